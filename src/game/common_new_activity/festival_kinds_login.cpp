// The login, online and task target pages: the daily and accumulated login, the online time,
// the liveness, task and thanking rewards and the task aims, with their records and red dots.
#include <algorithm>
#include <cmath>

#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_login_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "runtime/status.h"

namespace festival_logins {

// Frame-clock differences carry rounding: a whole second a hair short still counts.
constexpr double kClockSlack = 1e-6;

// A missing record or config leaves the page record at its defaults, so the status is filled only
// together with its awards.
FestivalPageRecord LoginAward(const FestivalCall&, const FestivalLoginAwardRecord* r, const LoginAwardConfig* c) {
  LoginAwardPageRecord out;
  if (r && c) {
    out.nStatus = r->nStatus;
    out.tAwards = c->awards;
  }
  return KindValuePtr::Make(std::move(out));
}
int LoginAwardCount(const FestivalCall&, const FestivalLoginAwardRecord* r, const LoginAwardConfig* c) {
  return r && c && r->nStatus == GameEnum::SERVER_UNRECEIVED ? 1 : 0;
}

FestivalPageRecord ContinueLogin(const FestivalCall& call, const FestivalContinueLoginRecord* r, const ContinueLoginConfig* c) {
  ContinueLoginPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  for (size_t k = 0; k < c->size(); ++k) {
    // A config row the server sent no flag for counts as not yet claimable, so a short flag list
    // still yields every row.
    const int32_t flag = k < r->flag_list.size() ? r->flag_list[k] : GameEnum::SERVER_UNRECEIVED;
    // The index is the one-based config position, stored before sorting so that a moved row still
    // knows its place in the config.
    out.tListLogin.push_back({(*c)[k].awardItem, static_cast<int>(k + 1), std::string(call.view_name), flag});
  }
  // Claimed rows after every other, each group in config order.
  std::stable_sort(out.tListLogin.begin(), out.tListLogin.end(), [](const ContinueLoginItem& a, const ContinueLoginItem& b) {
    // When just one of the two is claimed, a goes first exactly if b is the claimed one. With rows
    // 1 and 2 of four claimed, the order becomes 3, 4, 1, 2.
    const bool ca = a.nStatus == GameEnum::SERVER_ALREADYRECEIVED, cb = b.nStatus == GameEnum::SERVER_ALREADYRECEIVED;
    if (ca != cb) return cb;
    return a.index < b.index;
  });
  return KindValuePtr::Make(std::move(out));
}
// Looks only at the server's flags; the config is not consulted, so the dot can light before it is
// there.
int ContinueLoginCount(const FestivalCall&, const FestivalContinueLoginRecord* r, const ContinueLoginConfig*) {
  if (!r) return 0;
  return std::find(r->flag_list.begin(), r->flag_list.end(), GameEnum::SERVER_CANRECEIVED) != r->flag_list.end() ? 1 : 0;
}

// The server's online seconds are a snapshot taken at sending. Storing the local clock on arrival
// lets later reads add the time since, so this has to run for each received record before its time
// is read.
void StampOnlineRecord(FestivalOnlineAwardRecord& r) { r.nOnLineTimeSever = Status::NowTime; }

int64_t OnlineSecondsFrom(int64_t seconds, double stamp) {
  const double since = std::max(0.0, Status::NowTime - stamp);
  return std::max<int64_t>(0, seconds) + static_cast<int64_t>(std::floor(since + kClockSlack));
}

FestivalPageRecord OnlineAward(const FestivalCall& call, const FestivalOnlineAwardRecord* r, const OnlineAwardConfig* c) {
  OnlineAwardPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // Read once, so that the page total and each row below show the same time even though the clock
  // runs on.
  out.nOnlineTime = OnlineSecondsNow(*r);
  for (size_t k = 0; k < c->size(); ++k) {
    // A missing flag reads as 0, the same value OnlineAwardCount treats as still to be taken.
    const int32_t flag = k < r->tOnlineFlags.size() ? r->tOnlineFlags[k] : 0;
    out.tListAwards.push_back({(*c)[k].onlineTime, (*c)[k].award, std::string(call.view_name), flag, out.nOnlineTime});
  }
  return KindValuePtr::Make(std::move(out));
}
// Unlike the other red dots here, this returns how many rows are reached and still at flag 0, not
// just 0 or 1.
int OnlineAwardCount(const FestivalCall&, const FestivalOnlineAwardRecord* r, const OnlineAwardConfig* c) {
  if (!r || !c) return 0;
  const int64_t online = OnlineSecondsNow(*r);
  // With no time online nothing is counted, not even a row whose required time is 0.
  if (online <= 0) return 0;
  // Flags without a config row are skipped.
  int n = 0;
  for (size_t k = 0; k < r->tOnlineFlags.size() && k < c->size(); ++k)
    if (r->tOnlineFlags[k] == 0 && OnlineRowReached((*c)[k].onlineTime, online)) ++n;
  return n;
}

namespace {
// Server lists may be shorter than the config expects; an entry past the end counts as 0 progress
// or a 0 target instead of being read out of bounds.
int64_t At(const std::vector<int64_t>& v, size_t k) { return k < v.size() ? v[k] : 0; }
// Every aim met (an empty list is): each count at least its target (a missing target is 0).
bool AllAimsMet(const FestivalLivenessRecord& r, const LivenessConfig& c) {
  // The server's progress list drives the loop. With progress {5, 3} and the single target {5},
  // the second aim is compared with 0 and passes.
  for (size_t k = 0; k < r.tCurrentAmisList.size(); ++k)
    if (r.tCurrentAmisList[k] < At(c.Cons, k)) return false;
  return true;
}
}  // namespace

FestivalPageRecord Liveness(const FestivalCall&, const FestivalLivenessRecord* r, const LivenessConfig* c) {
  LivenessPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  for (size_t k = 0; k < r->tCurrentAmisList.size(); ++k)
    out.tCurrentAmisList.push_back({.questVal = At(c->Cons, k), .itemCount = r->tCurrentAmisList[k]});
  out.tRewardList = c->ActivityReward;
  // The server's flag does not say that the aims are met, so that is worked out here: an
  // unreceived flag with every aim met becomes 2, and all else passes unchanged. LivenessCount
  // tests the same condition, so the dot and the page's 2 agree.
  out.nFlag = r->nFlag == GameEnum::COMMON_SERVER_UNRECEIVED && AllAimsMet(*r, *c) ? 2 : r->nFlag;
  return KindValuePtr::Make(std::move(out));
}
int LivenessCount(const FestivalCall&, const FestivalLivenessRecord* r, const LivenessConfig* c) {
  return r && c && r->nFlag == GameEnum::COMMON_SERVER_UNRECEIVED && AllAimsMet(*r, *c) ? 1 : 0;
}

FestivalPageRecord TaskReward(const FestivalCall&, const FestivalTaskRewardRecord* r, const TaskRewardConfig* c) {
  TaskRewardPageRecord out;
  // Filled by position, so these five values must stay in the order of the record's fields.
  if (r && c) out = {r->nFinishTimes, r->nGetCount, c->needMons, c->limit, c->awards};
  return KindValuePtr::Make(std::move(out));
}
int TaskRewardCount(const FestivalCall&, const FestivalTaskRewardRecord* r, const TaskRewardConfig* c) {
  // Besides missing data, this keeps a needMons of 0 out of the division below.
  if (!r || !c || c->needMons <= 0) return 0;
  // Integer division counts whole rewards only. With needMons 10 and 35 completions, 3 are earned:
  // the dot shows at 2 taken and goes out at 3. With a limit of 3, 50 completions earn 5, yet the
  // dot stays out after the third; a limit of 0 or less means no cap.
  const int64_t earned = r->nFinishTimes / c->needMons;
  // With a cap the dot goes out once every reward is taken, though more completions come in.
  if (c->limit > 0 && r->nGetCount >= c->limit) return 0;
  return r->nGetCount < earned ? 1 : 0;
}

FestivalPageRecord DailyTask(const FestivalCall& call, const FestivalDailyTaskRecord* r, const DailyTaskConfig* c) {
  DailyTaskPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  // The award lists decide how many aims there are, so a third list still gives a row with its
  // rewards but leaves target and progress at their defaults.
  for (size_t k = 0; k < c->awards.size(); ++k) {
    FestivalAim aim{.viewName = std::string(call.view_name), .tRewardList = c->awards[k]};
    // The first two aims are the kills and the recharge; more carry no progress.
    if (k == 0) {
      aim.questVal = c->needMons;
      aim.itemCount = r->nkillCount;
    } else if (k == 1) {
      aim.questVal = c->needYb;
      aim.itemCount = r->nRechargeNum;
    }
    out.tAimList.push_back(std::move(aim));
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord HappyAchievement(const FestivalCall& call, const FestivalHappyAchievementRecord* r,
                                    const HappyAchievementConfig* c) {
  // Gives an empty value here, not a default record as the other builders in this namespace do, so
  // a reader must be ready for no record at all.
  if (!r || !c) return {};
  HappyAchievementPageRecord out;
  // The order has to match the config's Cons list: kills, recharge, then hunts. A fourth or later
  // target is shown with progress 0.
  const int64_t counts[] = {r->nkillCount, r->nRechargeNum, r->nXunbaoTimes};
  for (size_t k = 0; k < c->Cons.size(); ++k)
    out.tAimList.push_back({.questVal = c->Cons[k], .itemCount = k < 3 ? counts[k] : 0, .viewName = std::string(call.view_name)});
  out.nAhievePoint = r->nAchievePoint;
  out.nTargetPoint = c->MaxPoint;
  out.tRewardList = c->ActivityReward;
  return KindValuePtr::Make(std::move(out));
}

namespace {
// A quest the config lacks has target 0, so any progress of 0 or more meets it.
int64_t QuestTarget(const ThankMotherConfig& c, size_t k) { return k < c.questInfo.size() ? c.questInfo[k].questVal : 0; }
// Both the page and the red dot decide through this test. With targets 5 and 3, progress 5 and 3
// is due while 5 and 2 is not; any status other than unreceived rules it out, whatever the
// progress.
bool ThanksDue(const FestivalThankMotherRecord& r, const ThankMotherConfig& c) {
  return r.nStatus == GameEnum::COMMON_SERVER_UNRECEIVED && At(r.tQuestData, 0) >= QuestTarget(c, 0) &&
         At(r.tQuestData, 1) >= QuestTarget(c, 1);
}
}  // namespace

FestivalPageRecord ThankMother(const FestivalCall&, const FestivalThankMotherRecord* r, const ThankMotherConfig* c) {
  ThankMotherPageRecord out;
  // Without data nothing is offered: the default is a state that is not claimable.
  out.nStatus = GameEnum::SERVER_UNRECEIVED;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.tAwards = c->awards;
  out.nTurnTableCount = At(r->tQuestData, 0);
  out.nTurnTableCfg = QuestTarget(*c, 0);
  out.nTharvestCount = At(r->tQuestData, 1);
  out.nTharvestCfg = QuestTarget(*c, 1);
  // Claimable is derived here from the progress; when thanks are not due, the server's own status
  // is shown.
  out.nStatus = ThanksDue(*r, *c) ? GameEnum::SERVER_CANRECEIVED : r->nStatus;
  return KindValuePtr::Make(std::move(out));
}
int ThankMotherCount(const FestivalCall&, const FestivalThankMotherRecord* r, const ThankMotherConfig* c) {
  return r && c && ThanksDue(*r, *c) ? 1 : 0;
}

namespace {
// A task's state: claimable while the server's state is 0 and the list's progress reaches the
// target, claimed at state 1, else not reached.
int TaskFlag(int32_t state, int64_t value, int64_t cond) {
  // For a target of 100, state 0 gives claimable at 100 and not reached at 99. State 1 gives
  // claimed at any progress, and any other state reads as not reached.
  if (state == 0 && value >= cond) return GameEnum::SERVER_CANRECEIVED;
  if (state == 1) return GameEnum::SERVER_ALREADYRECEIVED;
  return GameEnum::SERVER_UNRECEIVED;
}
}  // namespace

// Fills in two stages: titles as soon as the config is there, rows and flags only once the record
// is too. The result is a ContinueChargePageRecord, and readers have to ask for that type.
FestivalPageRecord Achievement(const FestivalCall& call, const FestivalAchievementRecord* r, const AchievementConfig* c) {
  ContinueChargePageRecord out;
  if (!c) return KindValuePtr::Make(std::move(out));
  // The tab titles come from the config alone: the page has its tabs before the server answers.
  for (const AchievementTaskList& list : c->TaskListCfg) out.tTabGroup.push_back(list.title);
  if (!r) return KindValuePtr::Make(std::move(out));
  for (size_t i = 0; i < c->TaskListCfg.size(); ++i) {
    const AchievementTaskList& list = c->TaskListCfg[i];
    // A list the server did not send is still built, with progress 0 and state 0 for each task, so
    // that the award lists, flags and tab titles keep the same index.
    const FestivalAchievementList* entry = i < r->tTaskList.size() ? &r->tTaskList[i] : nullptr;
    // One progress number serves the whole list: each task compares it with its own cond, so tasks
    // of 10, 20 and 30 at value 20 have the first two reached.
    const int64_t value = entry ? entry->value : 0;
    std::vector<ConsumeDayItem> rows;
    std::vector<int32_t> flags;
    for (size_t j = 0; j < list.taskList.size(); ++j) {
      const AchievementTask& task = list.taskList[j];
      const int32_t state = entry && j < entry->stateAry.size() ? entry->stateAry[j] : 0;
      ConsumeDayItem row;
      row.awards = task.awards;
      row.needRecharge = task.cond;
      row.flag = TaskFlag(state, value, task.cond);
      row.viewname = std::string(call.view_name);
      row.index = static_cast<int>(j + 1);
      row.desc = task.desc;
      row.value = value;
      row.type = list.type;
      // Collected before the sort, so the flags stay in config order while the rows do not. The
      // flag of a sorted row is found at its index - 1, not at its position. The flag is also read
      // before the row is moved away.
      flags.push_back(row.flag);
      rows.push_back(std::move(row));
    }
    // Claimed rows sink to the end, and the one-based index keeps config order within both groups.
    std::stable_sort(rows.begin(), rows.end(), [](const ConsumeDayItem& a, const ConsumeDayItem& b) {
      const bool ca = a.flag == GameEnum::SERVER_ALREADYRECEIVED, cb = b.flag == GameEnum::SERVER_ALREADYRECEIVED;
      if (ca != cb) return cb;
      return a.index < b.index;
    });
    out.tAwardList.push_back(std::move(rows));
    out.tFlags.push_back(std::move(flags));
  }
  return KindValuePtr::Make(std::move(out));
}
int AchievementCount(const FestivalCall&, const FestivalAchievementRecord* r, const AchievementConfig* c) {
  if (!r || !c) return 0;
  // Stops at the shorter of the two lists, so a list the server did not send cannot light the dot.
  for (size_t i = 0; i < c->TaskListCfg.size() && i < r->tTaskList.size(); ++i) {
    const FestivalAchievementList& entry = r->tTaskList[i];
    const std::vector<AchievementTask>& tasks = c->TaskListCfg[i].taskList;
    // Uses the same TaskFlag as the page, with a missing state again read as 0, so the dot lights
    // for a row the page shows as claimable. The first one found settles it.
    for (size_t j = 0; j < tasks.size(); ++j)
      if (TaskFlag(j < entry.stateAry.size() ? entry.stateAry[j] : 0, entry.value, tasks[j].cond) == GameEnum::SERVER_CANRECEIVED)
        return 1;
  }
  return 0;
}

}  // namespace festival_logins

void RegisterLoginTaskKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fl = festival_logins;
  FESTIVAL_PAGE_TYPE(kinds, OnlineAward);
  FESTIVAL_PAGE_TYPE(kinds, LoginAward);
  FESTIVAL_PAGE_TYPE(kinds, Liveness);
  FESTIVAL_PAGE_TYPE(kinds, ContinueLogin);
  FESTIVAL_PAGE_TYPE(kinds, ThankMother);
  FESTIVAL_PAGE_TYPE(kinds, HappyAchievement);
  FESTIVAL_PAGE_TYPE(kinds, TaskReward);
  FESTIVAL_PAGE_TYPE(kinds, DailyTask);

  FillFestivalKind<FestivalLoginAwardRecord, LoginAwardConfig>(kinds, T::LoginAward,
                                                               {.build = &fl::LoginAward, .count = &fl::LoginAwardCount});
  FillFestivalKind<FestivalContinueLoginRecord, ContinueLoginConfig>(
      kinds, T::ContinueLogin, {.build = &fl::ContinueLogin, .count = &fl::ContinueLoginCount});
  // The on_receive hook stamps the arrival time; without it the elapsed seconds would be measured
  // from a stamp this code never set.
  FillFestivalKind<FestivalOnlineAwardRecord, OnlineAwardConfig>(
      kinds, T::OnlineAward, {.build = &fl::OnlineAward, .count = &fl::OnlineAwardCount, .on_receive = &fl::StampOnlineRecord});
  FillFestivalKind<FestivalLivenessRecord, LivenessConfig>(kinds, T::Liveness,
                                                           {.build = &fl::Liveness, .count = &fl::LivenessCount});
  FillFestivalKind<FestivalTaskRewardRecord, TaskRewardConfig>(kinds, T::TaskReward,
                                                               {.build = &fl::TaskReward, .count = &fl::TaskRewardCount});
  // The daily task and the happy achievement show progress only: no red dot.
  FillFestivalKind<FestivalDailyTaskRecord, DailyTaskConfig>(kinds, T::DailyTask, {.build = &fl::DailyTask});
  FillFestivalKind<FestivalHappyAchievementRecord, HappyAchievementConfig>(kinds, T::HappyAchievement,
                                                                           {.build = &fl::HappyAchievement});
  FillFestivalKind<FestivalThankMotherRecord, ThankMotherConfig>(kinds, T::ThankMother,
                                                                 {.build = &fl::ThankMother, .count = &fl::ThankMotherCount});
}

// The baby achievement's record and red dot (its page type is declared with the level pages).
void RegisterAchievementKind(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FillFestivalKind<FestivalAchievementRecord, AchievementConfig>(
      kinds, T::babyAchievement, {.build = &festival_logins::Achievement, .count = &festival_logins::AchievementCount});
}
