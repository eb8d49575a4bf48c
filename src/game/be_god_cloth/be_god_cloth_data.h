#pragma once
// BeGodClothData: the appearance event as the server last told it (SCFengShenFashionInfo): the
// task flags (and their raw number), the reward flags, the event's time value, and the login
// reminder flag (1 from each login until the window opens). It answers the tab red dots, the
// event's open rule (the gate asks it for BeGodClothView, so the HUD icon follows it) and the
// first-four-rewards count the HUD reads for its second icon effect.
//
// The time value is the seconds left when the server sent it; the server cannot know this
// client's frame clock, so the model stamps the frame clock at arrival and keeps the event's end
// on that clock (GetActEndTime), which the window counts down to.
#include <cstdint>
#include <vector>

#include "base/singleton.h"
#include "config/server/feng_shen_fashion_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BeGodClothData : public Singleton<BeGodClothData> {
 public:
  // The rows of the event's List (and the window's tabs).
  static constexpr int kRewards = 5;
  // The mount's row: three tasks, the others two.
  static constexpr int kMountRow = 5;
  // The raw task number that closes the event.
  static constexpr uint32_t kClosedTaskState = 31;

  BeGodClothData();

  // ---- the message's stores ----
  // Keeps n as the raw task number and its decoded flag list.
  void storeFengShenTaskState(uint32_t n);
  // Keeps the decoded flag list only.
  void storeFengShenAwardState(uint32_t n);
  // Keeps t as received and the end it names on the frame clock (now + t).
  void storeActTime(int64_t t);

  // ---- reads ----
  // The decoded lists, flag i at position i - 1; empty before the first message.
  const std::vector<int>& getTaskState() const { return task_state; }
  const std::vector<int>& getAwardState() const { return award_state; }
  // The raw task-state number (0 before the first message); the open rule compares it.
  uint32_t GetBitAwardState() const { return bit_task_state; }
  // The time value as received, 0 before the first message.
  int64_t getActLeftTime() const { return activity_leftTime; }
  // The frame-clock time at which the event ends (the arrival stamp plus the time value).
  double GetActEndTime() const { return act_end_time; }
  // Flag t of the task list, flag k of the reward list: 1 or 0, 0 for a missing element.
  int TaskFlag(int t) const { return Flag(task_state, t); }
  int AwardFlag(int k) const { return Flag(award_state, k); }
  // Whether reward k has a flag and it reads 0 (a missing flag counts as claimed).
  bool AwardUnclaimed(int k) const;

  // ---- the table ----
  // The task list of row k of List (empty for a missing row).
  std::vector<int32_t> getCurTaskIndex(int k) const;
  // Every TaskConfig row of each task index of row k, in the list's order.
  std::vector<FengShenTaskRow> getCurTaskCfg(int k) const;
  // The first award of row k; an empty record for a missing row.
  AwardEntry getCurAwardItem(int k) const;
  // Row k of List (null when missing).
  const FengShenRewardRow* getCurAwardCfg(int k = 1) const;
  std::vector<int32_t> getFashionCfg() const;
  // Entry k of FashionCfg, 0 when missing.
  int32_t getCurFashionId(int k) const;
  // The title over the window, 1 when the table gives none.
  int32_t getTitleIndex() const;

  // ---- the rules ----
  // Tab k's red dot: its finished tasks while its reward is unclaimed and enough are done (two
  // for tabs 1 to 4, three for the mount); 0 while the event's time value is not above 0.
  int GetRedNum(int k) const;
  // Whether the event's window (and HUD icon) is offered.
  bool BeGodOpen() const;
  // 1 when the first four rewards are all claimed, else 0.
  int GetFirstChargeRemindNum() const;
  // The finished tasks of row k.
  int FinishedTasks(int k) const;

  void SetIsFirstLogin(int v) { isLogin = v; }
  int GetIsFirstLogin() const { return isLogin; }

 private:
  static int Flag(const std::vector<int>& flags, int i);
  std::shared_ptr<const FengShenFashionTable> Table() const { return FengShenFashionCfg.shared(); }

  uint32_t bit_task_state = 0;
  std::vector<int> task_state;
  std::vector<int> award_state;
  int64_t activity_leftTime = 0;
  double act_end_time = 0;
  int isLogin = 1;
  FunOpenCheck fun_open_check_{ViewName::BeGodClothView, [this] { return BeGodOpen(); }};
};
