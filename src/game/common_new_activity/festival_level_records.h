#pragma once
// The level, fairyland and charm pages' data: the config rows their host windows hand the store
// and the page records their builders make (the sub-records stand in protocol/festival_records.h).
// The baby achievement's record is the consecutive recharge page's (festival_login_records.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// ---- config rows ----

// A level reward: the level it needs (`needLevel`, or `nLevel` in the lists that name it so) and
// its awards.
struct LevelRewardRow {
  std::optional<int64_t> needLevel;
  std::optional<int64_t> nLevel;
  std::vector<AwardEntry> awards;
  FIELDS(needLevel, nLevel, awards)
};
using LevelRewardConfig = std::vector<LevelRewardRow>;

// A fairyland kill milestone: the kills it needs and its awards.
struct FairylandRow {
  int64_t killMon = 0;
  std::vector<AwardEntry> awards;
  FIELDS(killMon, awards)
};
using FairylandConfig = std::vector<FairylandRow>;

// A charm point milestone: the points it needs and its awards.
struct CharmRow {
  int64_t count = 0;
  std::vector<AwardEntry> awards;
  FIELDS(count, awards)
};
using CharmConfig = std::vector<CharmRow>;

// ---- page records ----

// A level reward row beside its config row: its place from 1, the host view, the level it needs,
// its claim state and, on the baby pages, the page type its claim goes out under.
struct LevelRewardItem {
  LevelRewardRow row;
  int index = 0;
  std::string viewName;
  int64_t needLevel = 0;
  int32_t nStatus = 0;
  std::optional<int> actType;
};
struct LevelRewardPageRecord {
  std::vector<LevelRewardItem> tStatusList;  // claimed last
  int64_t nCurLevel = 0;
};

// A fairyland milestone; its flag and host view only with a server record.
struct FairylandMilestone {
  FairylandRow row;
  std::optional<int32_t> flag;
  std::optional<std::string> viewname;
};
struct FairylandPageRecord {
  std::optional<std::vector<FairylandMilestone>> config;  // in config order
  std::optional<FestivalFairylandRecord> actData;
};

// A charm milestone: a copy of its config row and its status (0 not reached, 1 claimed, 2
// claimable).
struct CharmItem {
  CharmRow row;
  int32_t status = 0;
};
struct CharmPageRecord {
  std::vector<CharmItem> tGiftList;
  std::optional<int64_t> nMaxCount;
  int64_t nPoint = 0;
};

// ---- builders and red-dot counters ----

namespace festival_levels {

// The raw flags of host view 25's level pages, the baby achievement and the fairyland: 0 with the
// target met is claimable, 1 claimed, anything else not reached.
int RawFlagState(int32_t flag, bool met);

FestivalPageRecord HuaShenLevelReward(const FestivalCall& call, const FestivalLevelRewardRecord* r, const LevelRewardConfig* c);
int HuaShenLevelRewardCount(const FestivalCall& call, const FestivalLevelRewardRecord* r, const LevelRewardConfig* c);
FestivalPageRecord Fairyland(const FestivalCall& call, const FestivalFairylandRecord* r, const FairylandConfig* c);
int FairylandCount(const FestivalCall& call, const FestivalFairylandRecord* r, const FairylandConfig* c);
FestivalPageRecord QiXiCharming(const FestivalCall& call, const FestivalCharmRecord* r, const CharmConfig* c);
int QiXiCharmingCount(const FestivalCall& call, const FestivalCharmRecord* r, const CharmConfig* c);

}  // namespace festival_levels
