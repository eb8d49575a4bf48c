#pragma once
// RemindManager: the red-dot counts. A feature registers one counting function per reminder
// name and calls DoRemind (name) when its model changes; the manager recounts and, when the
// count changed, fires REMIND_CAHANGE (name, num) and then, for every group holding the name
// whose sum changed, REMINDGROUP_CAHANGE (group, sum). The HUD shows dots by group.
//
// - GetRemind of a name that was never counted (or has no counter) is 0.
// - A name may belong to several groups; groups are declared with SetRemindGroup /
//   AddRemindToGroup (the game's remind definitions) and members may be added later.
// - A counter registered with is_timer_check is also recounted once a second, or, with a longer
//   period, at the first timer tick once that period has passed on the frame clock since its last
//   timed recount (a frame that jumps the clock on by the period recounts it at once).
// - A counter that calls DoRemind for its own name while it counts is not re-entered (logged).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/singleton.h"
#include "runtime/timer_quest.h"

class RemindManager : public Singleton<RemindManager> {
 public:
  using CheckRemindFn = std::function<int(const std::string& remind_name)>;
  static constexpr double kTimerCheckInterval = 1.0;

  RemindManager();
  ~RemindManager();
  RemindManager(const RemindManager&) = delete;
  RemindManager& operator=(const RemindManager&) = delete;

  // A second registration for the same name replaces the first (the count is kept).
  void RegisterCheckRemind(CheckRemindFn fn, const std::string& remind_name, bool is_timer_check = false,
                           double timer_period = kTimerCheckInterval);
  void UnRegisterCheckRemind(const std::string& remind_name);
  // Recounts the name; returns the new count.
  int DoRemind(const std::string& remind_name);
  // A value that one count depends on changed from old_value to new_value: recounts the name
  // when the change crosses need_count (old below it and new at or above it, or the reverse)
  // and does nothing otherwise. For a count that depends on that value alone this is the same
  // as a recount, without the recount's cost on every change.
  void RefreshDoRemindList(const std::string& remind_name, int key, int64_t new_value, int64_t need_count,
                           int64_t old_value);
  // Recounts every registered name (e.g. after the day changes).
  void DoAllRemind();
  int GetRemind(const std::string& remind_name) const;

  void SetRemindGroup(const std::string& group_name, const std::vector<std::string>& remind_names);
  void AddRemindToGroup(const std::string& group_name, const std::string& remind_name);
  int GetRemindGroup(const std::string& group_name) const;
  const std::vector<std::string>& GetRemindGroupMembers(const std::string& group_name) const;

 private:
  struct Check {
    // Shared, so a count holds its counter (which may re-register or unregister itself) without
    // copying its captures.
    std::shared_ptr<const CheckRemindFn> fn;
    bool timer = false;
    double period = kTimerCheckInterval;
    double next_due = 0;  // frame clock of the next timed recount, for a period above the tick
  };
  void SetRemindNum(const std::string& remind_name, int num);
  int SumGroup(const std::string& group_name) const;
  void UpdateTimer();
  void OnTimer();

  std::unordered_map<std::string, Check> checks_;
  std::vector<std::string> check_order_;  // registration order, for DoAllRemind and the timer
  std::vector<std::string> due_;          // the timer's last due names, kept for their buffers
  std::unordered_map<std::string, int> nums_;
  std::unordered_map<std::string, std::vector<std::string>> groups_;          // group -> members
  std::unordered_map<std::string, std::vector<std::string>> groups_of_name_;  // name -> groups
  std::unordered_map<std::string, int> group_nums_;  // last fired sums
  // The names being counted now (nested counts) are the first counting_n_ of counting_: copies
  // (a counter may drop the text it was called with) assigned into texts that keep their
  // storage, so a count allocates nothing for the guard.
  std::vector<std::string> counting_;
  size_t counting_n_ = 0;
  ScopedQuest timer_;
};
