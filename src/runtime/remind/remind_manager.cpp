/*
 * Counts reminders by name and reports changes to the name and to the groups that hold it. A
 * recount, asked for directly or by the timer, runs the registered counter and passes its result
 * to SetRemindNum, which stores it and fires events only on a difference. Counters and listeners
 * may call back in here, so loops that call them walk copies and new values are stored before
 * their event fires.
 */
#include "runtime/remind/remind_manager.h"

#include <algorithm>

#include "base/log.h"
#include "runtime/event_types.h"
#include "runtime/status.h"

namespace {
const std::vector<std::string> kNoMembers;
}

RemindManager::RemindManager() : Singleton(this, "[RemindManager] Attempt to create a singleton twice!") {}

RemindManager::~RemindManager() { timer_.Reset(); }

// A period under one tick is raised to it: 0.25 becomes 1.0. Registering a name again keeps its
// place in check_order_ but restarts its period from now.
void RemindManager::RegisterCheckRemind(CheckRemindFn fn, const std::string& remind_name, bool is_timer_check,
                                        double timer_period) {
  if (!fn || remind_name.empty()) {
    ErrorLog("RemindManager:RegisterCheckRemind needs a function and a name: ", remind_name);
    return;
  }
  if (!checks_.count(remind_name)) check_order_.push_back(remind_name);
  const double period = timer_period > kTimerCheckInterval ? timer_period : kTimerCheckInterval;
  checks_[remind_name] = Check{std::make_shared<const CheckRemindFn>(std::move(fn)), is_timer_check, period, Status::NowTime + period};
  UpdateTimer();
}

// The last count stays in nums_, so GetRemind and the group sums still include it.
void RemindManager::UnRegisterCheckRemind(const std::string& remind_name) {
  if (!checks_.erase(remind_name)) return;
  std::erase(check_order_, remind_name);
  UpdateTimer();
}

int RemindManager::DoRemind(const std::string& remind_name) {
  auto it = checks_.find(remind_name);
  if (it == checks_.end()) {
    DebugLog("RemindManager:DoRemind no counter for ", remind_name);
    return GetRemind(remind_name);
  }
  const auto counting_end = counting_.begin() + static_cast<std::ptrdiff_t>(counting_n_);
  if (std::find(counting_.begin(), counting_end, remind_name) != counting_end) {
    ErrorLog("RemindManager:DoRemind recount of ", remind_name, " while it counts");
    return GetRemind(remind_name);
  }
  // counting_ works as a stack whose used part is the first counting_n_ texts; it grows only when
  // counts nest deeper than before.
  if (counting_n_ == counting_.size()) counting_.emplace_back();
  counting_[counting_n_++].assign(remind_name);
  // Held: the counter may re-register or unregister itself.
  const std::shared_ptr<const CheckRemindFn> fn = it->second.fn;
  int num = 0;
  try {
    num = (*fn)(remind_name);
  } catch (...) {
    // Without this step a counter that throws would leave its name marked as counting, and later
    // recounts of it would be refused.
    --counting_n_;
    throw;
  }
  --counting_n_;
  SetRemindNum(remind_name, num);
  return num;
}

void RemindManager::DoAllRemind() {
  // A counter may change check_order_ while this runs. A name unregistered meanwhile is still in
  // the copy, but DoRemind finds no counter and keeps its count.
  const std::vector<std::string> names = check_order_;
  for (const auto& name : names) DoRemind(name);
}

int RemindManager::GetRemind(const std::string& remind_name) const {
  auto it = nums_.find(remind_name);
  return it == nums_.end() ? 0 : it->second;
}

void RemindManager::SetRemindNum(const std::string& remind_name, int num) {
  // A name never counted reads as 0, so a first count of 0 fires nothing.
  if (GetRemind(remind_name) == num) return;
  nums_[remind_name] = num;
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, remind_name, num);
  auto groups = groups_of_name_.find(remind_name);
  if (groups == groups_of_name_.end()) return;
  const std::vector<std::string> names = groups->second;  // listeners may add members
  for (const auto& group : names) {
    int sum = SumGroup(group);
    // The sum is stored before the event, so a listener that causes another recount is compared
    // with the new sum and the same change is not fired twice.
    int& last = group_nums_[group];
    if (sum == last) continue;
    last = sum;
    GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, group, sum);
  }
}

void RemindManager::SetRemindGroup(const std::string& group_name, const std::vector<std::string>& remind_names) {
  for (const auto& name : remind_names) AddRemindToGroup(group_name, name);
}

void RemindManager::AddRemindToGroup(const std::string& group_name, const std::string& remind_name) {
  auto& members = groups_[group_name];
  // A name listed twice would be added twice to the sum.
  if (std::find(members.begin(), members.end(), remind_name) != members.end()) return;
  members.push_back(remind_name);
  groups_of_name_[remind_name].push_back(group_name);
  // A member that already counts changes the group's sum.
  int sum = SumGroup(group_name);
  int& last = group_nums_[group_name];
  if (sum != last) {
    last = sum;
    GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, group_name, sum);
  }
}

int RemindManager::SumGroup(const std::string& group_name) const {
  auto it = groups_.find(group_name);
  if (it == groups_.end()) return 0;
  int sum = 0;
  for (const auto& name : it->second) sum += GetRemind(name);
  return sum;
}

int RemindManager::GetRemindGroup(const std::string& group_name) const { return SumGroup(group_name); }

const std::vector<std::string>& RemindManager::GetRemindGroupMembers(const std::string& group_name) const {
  auto it = groups_.find(group_name);
  return it == groups_.end() ? kNoMembers : it->second;
}

// One repeating quest serves every timed check: it starts with the first and stops when none is
// left. A pending quest is left alone, so registering more checks does not delay its next tick.
void RemindManager::UpdateTimer() {
  bool any = std::any_of(checks_.begin(), checks_.end(), [](const auto& kv) { return kv.second.timer; });
  if (!any) {
    timer_.Reset();
  } else if (!timer_.pending() && GlobalTimerQuest::Instance) {
    timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { OnTimer(); }, kTimerCheckInterval));
  }
}

void RemindManager::OnTimer() {
  // A tolerance for the clock's sums, so a period of whole ticks is met on its tick.
  constexpr double kSlack = 1e-6;
  const double now = Status::NowTime;
  // The names due are copied (a count may register or drop checks) into the buffers of the last
  // tick's, taken out while they are counted.
  std::vector<std::string> names = std::move(due_);
  size_t n = 0;
  for (const auto& name : check_order_) {
    auto it = checks_.find(name);
    if (it == checks_.end() || !it->second.timer) continue;
    Check& c = it->second;
    if (c.period > kTimerCheckInterval) {
      // With ticks at 1, 2, 3 and so on, a check registered at 0 with period 2.5 is due at 2.5 and
      // counted at 3; its next due time is then 5.5, so it is counted at 6.
      if (now + kSlack < c.next_due) continue;
      c.next_due = now + c.period;
    }
    if (n == names.size()) names.emplace_back();
    names[n++].assign(name);
  }
  // Counting starts only after check_order_ and checks_ have been walked, since a counter may
  // change both.
  for (size_t i = 0; i < n; ++i) DoRemind(names[i]);
  due_ = std::move(names);
}

void RemindManager::RefreshDoRemindList(const std::string& remind_name, int /*key*/, int64_t new_value,
                                        int64_t need_count, int64_t old_value) {
  // With need_count 10, a change from 8 to 12 recounts and one from 12 to 15 does not.
  const bool was = old_value >= need_count;
  const bool is = new_value >= need_count;
  if (was != is) DoRemind(remind_name);
}
