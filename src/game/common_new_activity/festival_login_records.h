#pragma once
// The login, online and baby achievement pages' data: the config rows their host windows hand
// the store and the page records their builders make (their sub-records stand with the other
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
FestivalPageRecord Achievement(const FestivalCall& call, const FestivalAchievementRecord* r, const AchievementConfig* c);
int AchievementCount(const FestivalCall& call, const FestivalAchievementRecord* r, const AchievementConfig* c);

}  // namespace festival_logins
