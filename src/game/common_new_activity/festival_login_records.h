#pragma once
// The login, online, task and baby achievement pages' data: the config rows their host windows
// hand the store and the page records their builders make (their sub-records stand with the other
// festival sub-records, protocol/festival_records.h).
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/festival_target_records.h"
#include "protocol/festival_records.h"

// ---- config rows ----

// The daily login: today's gift.
struct LoginAwardConfig {
  std::vector<AwardEntry> awards;
  FIELDS(awards)
};

// An accumulated login target: its awards (the row's place is its login-day count).
struct ContinueLoginRow {
  std::vector<AwardEntry> awardItem;
  FIELDS(awardItem)
};
using ContinueLoginConfig = std::vector<ContinueLoginRow>;

// An online time target: the online seconds it needs and its awards.
struct OnlineAwardRow {
  int64_t onlineTime = 0;
  std::vector<AwardEntry> award;
  FIELDS(onlineTime, award)
};
using OnlineAwardConfig = std::vector<OnlineAwardRow>;

// A baby achievement task: its text (which carries the progress), its target and awards; a task
// list: its tab title, the kind of task (which baby window it is done in) and its tasks.
struct AchievementTask {
  std::string desc;
  int64_t cond = 0;
  std::vector<AwardEntry> awards;
  FIELDS(desc, cond, awards)
};
struct AchievementTaskList {
  std::string title;
  int32_t type = 0;
  std::vector<AchievementTask> taskList;
  FIELDS(title, type, taskList)
};
struct AchievementConfig {
  std::vector<AchievementTaskList> TaskListCfg;
  FIELDS(TaskListCfg)
};

// The liveness reward: each aim's target (aim order) and the reward.
struct LivenessConfig {
  std::vector<int64_t> Cons;
  std::vector<AwardEntry> ActivityReward;
  FIELDS(Cons, ActivityReward)
};
// The task reward: completions per reward, the most rewards (0: no cap), the reward.
struct TaskRewardConfig {
  int64_t needMons = 0;
  int32_t limit = 0;
  std::vector<AwardEntry> awards;
  FIELDS(needMons, limit, awards)
};
// The daily task: kills and recharge needed, one award list per aim.
struct DailyTaskConfig {
  int64_t needMons = 0;
  int64_t needYb = 0;
  std::vector<std::vector<AwardEntry>> awards;
  FIELDS(needMons, needYb, awards)
};
// The happy achievement: the aims' targets, the points target and the reward.
struct HappyAchievementConfig {
  std::vector<int64_t> Cons;
  int64_t MaxPoint = 0;
  std::vector<AwardEntry> ActivityReward;
  FIELDS(Cons, MaxPoint, ActivityReward)
};
// The thanking award: the targets of its two quests and the award.
struct ThankQuest {
  int64_t questVal = 0;
  FIELDS(questVal)
};
struct ThankMotherConfig {
  std::vector<ThankQuest> questInfo;
  std::vector<AwardEntry> awards;
  FIELDS(questInfo, awards)
};

// ---- page records ----

struct LoginAwardPageRecord {
  int nStatus = 1;
  std::vector<AwardEntry> tAwards;
};

struct ContinueLoginItem {
  std::vector<AwardEntry> awardItem;
  int index = 0;  // the row's place in the config, from 1: its login-day count and its claim
  std::string view_name;
  int nStatus = 0;
};
struct ContinueLoginPageRecord {
  int nDailyLogin = 0;
  std::vector<ContinueLoginItem> tListLogin;
};

struct OnlineAwardItem {
  int64_t onlineTime = 0;  // 0: a row without a target, never reached
  std::vector<AwardEntry> award;
  std::string view_name;
  int nStatus = 0;  // 0 not claimed
  int64_t nOnlineTime = 0;  // the record's online time, which the row's state is read against
};
struct OnlineAwardPageRecord {
  int64_t nOnlineTime = 0;  // today's online seconds when the record was built
  std::vector<OnlineAwardItem> tListAwards;
};

// An aim with its target and the player's count.
struct FestivalAim {
  int64_t questVal = 0;
  int64_t itemCount = 0;
  std::string viewName;                 // the task pages' aims
  std::vector<AwardEntry> tRewardList;  // the daily task's aims
};
// The liveness reward: its aims, its reward and its flag (2 claimable: every aim met while the
// server's flag is unclaimed; else the server's flag).
struct LivenessPageRecord {
  std::vector<FestivalAim> tCurrentAmisList;
  std::vector<AwardEntry> tRewardList;
  int32_t nFlag = 0;
};
struct TaskRewardPageRecord {
  int64_t nFinishTimes = 0;
  int32_t nGetCount = 0;
  int64_t nNeedMons = 0;
  int32_t nGetLimit = 0;
  std::vector<AwardEntry> tAwards;
};
// The daily task's aims: the kills and the recharge, each with its awards; no claim.
struct DailyTaskPageRecord {
  std::vector<FestivalAim> tAimList;
};
struct HappyAchievementPageRecord {
  std::vector<FestivalAim> tAimList;
  int64_t nAhievePoint = 0;
  int64_t nTargetPoint = 0;
  std::vector<AwardEntry> tRewardList;
};
// The thanking award: the two quests' counts and targets; `nStatus` claimable once both are met
// while the server's flag is unclaimed, else the server's flag (the builder's default is a state
// that offers nothing).
struct ThankMotherPageRecord {
  std::vector<AwardEntry> tAwards;
  int64_t nTurnTableCount = 0;
  int64_t nTurnTableCfg = 0;
  int64_t nTharvestCount = 0;
  int64_t nTharvestCfg = 0;
  int32_t nStatus = 0;
};

// The baby achievement's record is the consecutive recharge page's (ContinueChargePageRecord):
// one tab per task list, its tasks as rows carrying their text, progress and list kind.

// ---- builders and red-dot counters ----

namespace festival_logins {

FestivalPageRecord LoginAward(const FestivalCall& call, const FestivalLoginAwardRecord* r, const LoginAwardConfig* c);
int LoginAwardCount(const FestivalCall& call, const FestivalLoginAwardRecord* r, const LoginAwardConfig* c);
FestivalPageRecord ContinueLogin(const FestivalCall& call, const FestivalContinueLoginRecord* r, const ContinueLoginConfig* c);
int ContinueLoginCount(const FestivalCall& call, const FestivalContinueLoginRecord* r, const ContinueLoginConfig* c);
// Online `seconds` at the frame-clock reading `stamp`, counted on to the frame clock now (whole
// seconds); below 0 counts as 0.
int64_t OnlineSecondsFrom(int64_t seconds, double stamp);
// The online seconds of a stored record now: counted on from its arrival.
inline int64_t OnlineSecondsNow(const FestivalOnlineAwardRecord& r) { return OnlineSecondsFrom(r.nOnLineTime, r.nOnLineTimeSever); }
FestivalPageRecord OnlineAward(const FestivalCall& call, const FestivalOnlineAwardRecord* r, const OnlineAwardConfig* c);
int OnlineAwardCount(const FestivalCall& call, const FestivalOnlineAwardRecord* r, const OnlineAwardConfig* c);
// The frame-clock stamp of an arriving online record.
void StampOnlineRecord(FestivalOnlineAwardRecord& r);
// Whether an online row is reached at `online` seconds: a target set and at most the time.
inline bool OnlineRowReached(int64_t target, int64_t online) { return target > 0 && target <= online; }
FestivalPageRecord Liveness(const FestivalCall& call, const FestivalLivenessRecord* r, const LivenessConfig* c);
int LivenessCount(const FestivalCall& call, const FestivalLivenessRecord* r, const LivenessConfig* c);
FestivalPageRecord TaskReward(const FestivalCall& call, const FestivalTaskRewardRecord* r, const TaskRewardConfig* c);
// 1 while a reward is earned and not taken: completions / needMons above the rewards taken, and
// with a cap, the rewards taken below it; 0 for no batch size.
int TaskRewardCount(const FestivalCall& call, const FestivalTaskRewardRecord* r, const TaskRewardConfig* c);
FestivalPageRecord DailyTask(const FestivalCall& call, const FestivalDailyTaskRecord* r, const DailyTaskConfig* c);
// No record at all without a server record or config.
FestivalPageRecord HappyAchievement(const FestivalCall& call, const FestivalHappyAchievementRecord* r,
                                    const HappyAchievementConfig* c);
FestivalPageRecord ThankMother(const FestivalCall& call, const FestivalThankMotherRecord* r, const ThankMotherConfig* c);
int ThankMotherCount(const FestivalCall& call, const FestivalThankMotherRecord* r, const ThankMotherConfig* c);
FestivalPageRecord Achievement(const FestivalCall& call, const FestivalAchievementRecord* r, const AchievementConfig* c);
int AchievementCount(const FestivalCall& call, const FestivalAchievementRecord* r, const AchievementConfig* c);

}  // namespace festival_logins
