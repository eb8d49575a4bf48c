#pragma once
// The draw kinds of the operation framework: the dials, the tiered draw, the wish, the luck
// treasure and lucky bag, the rebate wheel, the turntables, fishing, the marble board, the dice
// board and the lantern. Their config types (the lists of the host views' server tables) and the
// records their builders make. As with the other kinds, a record may point into its config,
// which the record keeps alive (its act_config).
//
// A config list that the server tables leave empty ("[]") reads as the kind's empty config.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/marble_record.h"
#include "game/common_new_activity/wheel_draw_config.h"

// An open-day window {first, last}, both in; a row without one is in force every day.
bool OtDayInWindow(const std::optional<std::vector<int32_t>>& window, int32_t day);

// ---- configs

// Per gear (from 1) one table, or the one table of a view without gears.
template <class T>
struct OtGearTables {
  std::vector<T> gears;      // the list's elements, when it is a list of tables
  std::optional<T> single;   // the table itself, when it is one
  // The table a record of `gear` reads: per gear on a view with gears, else the one table.
  const T* Of(bool per_gear, std::optional<int32_t> gear) const {
    if (!per_gear) return single ? &*single : nullptr;
    const int32_t g = gear.value_or(1);
    if (g < 1 || static_cast<size_t>(g) > gears.size()) return nullptr;
    return &gears[static_cast<size_t>(g) - 1];
  }
  static bool ReadJson(std::string_view json, OtGearTables& out, std::string& error);
};
// The award library of the turntables, fishing, the marble board and the lantern, per gear.
using OtDrawLibConfig = OtGearTables<WheelDrawConfig>;

// Kind 4: the awards by open day, the cost of each draw of a day, the refreshes allowed.
struct OtDialAwardRow {
  std::optional<std::vector<int32_t>> openDay;
  AwardList awards;
  FIELDS(openDay, awards)
};
struct OtDialCostRow {
  int64_t score = 0;
  FIELDS(score)
};
struct OtDialConfig {
  std::vector<OtDialAwardRow> awardsCfg;
  std::vector<OtDialCostRow> consumeCfg;
  std::optional<int32_t> RefreshTimes;
  FIELDS(awardsCfg, consumeCfg, RefreshTimes)
  static bool ReadJson(std::string_view json, OtDialConfig& out, std::string& error);
};

// Kind 5: the awards by tier and open day, and the cost of each draw of a tier.
struct OtTierAwardRow {
  int32_t index = 0;
  int32_t tier = 0;
  std::optional<std::vector<int32_t>> openDay;
  AwardList awards;
  FIELDS(index, tier, openDay, awards)
};
struct OtTierCostRow {
  int32_t tier = 0;
  std::optional<std::vector<int32_t>> openDay;
  AwardList consumes;
  FIELDS(tier, openDay, consumes)
};
struct OtTieredDrawConfig {
  std::vector<OtTierAwardRow> MagicPasswordCfg;
  std::vector<OtTierCostRow> MagicPasswordConsume;
  FIELDS(MagicPasswordCfg, MagicPasswordConsume)
  static bool ReadJson(std::string_view json, OtTieredDrawConfig& out, std::string& error);
};

// Kind 17: the wish's awards as flat (type, id, count) triples, the progress awards, the points
// one wish costs.
struct OtWishProRow {
  int32_t index = 0;
  int64_t targetVal = 0;
  AwardList awards;
  FIELDS(index, targetVal, awards)
};
struct OtWishConfig {
  std::vector<int64_t> item;
  std::vector<OtWishProRow> proItem;
  std::optional<int64_t> jifen;
  FIELDS(item, proItem, jifen)
  static bool ReadJson(std::string_view json, OtWishConfig& out, std::string& error);
};

// Kinds 21 and 25: the positional pair {rows, points per draw}.
struct OtLuckRow {
  std::optional<std::vector<int32_t>> openDay;
  std::optional<int32_t> isShow;
  std::optional<int32_t> Showid;
  AwardList awards;
  FIELDS(openDay, isShow, Showid, awards)
};
struct OtLuckConfig {
  std::vector<OtLuckRow> rows;
  std::optional<int64_t> cost;
  static bool ReadJson(std::string_view json, OtLuckConfig& out, std::string& error);
};

// Kind 26: per gear the grade rows, each with its cost and the texts of its draw awards.
struct OtRebateAwardText {
  std::string desc;
  FIELDS(desc)
};
struct OtRebateGrade {
  AwardList consume;
  std::vector<OtRebateAwardText> drawAward;
  FIELDS(consume, drawAward)
};
struct OtRebateGear {
  std::vector<OtRebateGrade> config;
  FIELDS(config)
};
using OtYbRebateConfig = std::vector<OtRebateGear>;

// Kind 36: the ids shown on the dial (0: an empty place) and the award rows.
struct OtDialShowConfig {
  std::vector<int32_t> ShowItem;
  std::vector<OtDialAwardRow> awardsCfg;
  FIELDS(ShowItem, awardsCfg)
  static bool ReadJson(std::string_view json, OtDialShowConfig& out, std::string& error);
};

// Kind 42: per gear the wheel's slots, the point cost of each draw, the cost items.
struct OtFestSlotRow {
  AwardList awards;
  FIELDS(awards)
};
struct OtFestTurntableGear {
  std::vector<OtFestSlotRow> drawList;
  std::vector<int64_t> consumeScore;
  AwardList consume;
  FIELDS(drawList, consumeScore, consume)
};
using OtFestTurntableConfig = std::vector<OtFestTurntableGear>;

// Kind 52: the board, per gear or one table, and the dice cost (its first item is the die). A
// board is its ring of award cells (the first award shown on each) and its lap awards.
struct OtDiceCell {
  int32_t index = 0;
  std::optional<int32_t> type;
  AwardList awards;
  FIELDS(index, type, awards)
};
struct OtDiceLap {
  int32_t index = 0;
  AwardList awards;
  FIELDS(index, awards)
};
struct OtDiceBoard {
  std::vector<OtDiceCell> awardItems;
  std::vector<OtDiceLap> cyclesAwards;
  FIELDS(awardItems, cyclesAwards)
};
struct OtDiceConfig {
  OtGearTables<OtDiceBoard> gearCfg;
  AwardList consume;
  static bool ReadJson(std::string_view json, OtDiceConfig& out, std::string& error);
};

// Kind 12 (counted only): per gear the packets' slots.
struct OtRedPacketSlot {
  AwardList awards;
  FIELDS(awards)
};
// The rate shown to VIP levels range [0] to range [1], both in.
struct OtRedPacketRate {
  std::vector<int64_t> range;
  int64_t rate = 1;
  FIELDS(range, rate)
};
struct OtRedPacketGear {
  std::vector<OtRedPacketSlot> drawList;
  std::vector<OtRedPacketRate> vipRate;
  FIELDS(drawList, vipRate)
};
using OtRedPacketConfig = std::vector<OtRedPacketGear>;

// Kind 28 (counted only): the tasks to finish for the award.
struct OtAchievementConfig {
  int64_t needAchCnt = 0;
  FIELDS(needAchCnt)
  static bool ReadJson(std::string_view json, OtAchievementConfig& out, std::string& error);
};

// ---- records

// Kind 4: today's awards and the draws the points still pay for.
struct OtDialRecord {
  AwardList awards;
  int32_t syTime = 0;
};

// Kind 5: per tier the awards with their state (END: taken; none: no state), the cost of the
// next draw.
struct OtTierAward {
  int32_t index = 0;
  AwardEntry award;
  std::optional<int32_t> nStatus;
};
struct OtTieredDrawRecord {
  std::map<int32_t, std::vector<OtTierAward>> tierAwardsAry;
  AwardList consume;
};

struct OtWishRecord {
  int32_t drawNum = 0;
  int64_t hasDraw = 0;
  int64_t jindu = 0;
  int64_t nowValue = 0;
  std::string record;
  int64_t totaljindu = 0;
  AwardList award;
  std::vector<OtWishProRow> items;
  std::vector<int32_t> flag;  // by progress award index from 1 (element 0)
  std::string viewname;
  std::optional<int64_t> drawScroe;
};

// Kind 21: the awards shown, every row's effect by item id, the points per draw.
struct OtLuckTreasureRecord {
  AwardList showItem;
  std::map<int32_t, int32_t> effect;
  int64_t needYB = 0;
};
// Kind 25: the rows shown, every row's effect by item id.
struct OtLuckyBagRecord {
  std::vector<const OtLuckRow*> showItem;
  std::map<int32_t, int32_t> effect;
};

// Kind 26 (beside the entry, which is the record): the gear's grades, the grade reached, its
// cost, whether a draw is left and the slot a draw won.
struct OtYbRebateRecord {
  std::vector<OtRebateGrade> one_config;
  std::optional<OtRebateGrade> cfg;
  int64_t nNeedYB = 0;
  int32_t nLeftTimes = 0;
  int32_t nSelectIndex = 0;
};

// Kind 36.
struct OtDialShowItem {
  int32_t id = 0;
  int32_t index = 0;  // its number among the shown ids
  std::optional<int32_t> effect;
};
struct OtDialShowRecord {
  std::vector<OtDialShowItem> tConfig;
  std::map<int32_t, int32_t> effect;
  int64_t leftTimes = 0;
};

// Kind 40: the server-wide wins (fields of each record), the player's wins, the draws the points
// pay for.
struct OtCondTurntableRecord {
  std::vector<std::vector<std::string>> tRecordList;
  WheelAwardList personList;
  int64_t surplusCount = 0;
};

// Kind 42.
struct OtFestTurntableSlot {
  AwardList awards;
  int32_t index = 0;
  std::optional<int32_t> effect;
};
struct OtFestTurntableRecord {
  std::vector<OtFestTurntableSlot> tConfig;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> awardIndex;
  std::optional<int64_t> jifen;
  std::optional<int64_t> awardFlag;
  std::optional<int64_t> nCharge;
};

// Kind 49.
struct OtFishingRecord {
  int32_t nCanNum = 0;
  int32_t nFishTimes = 0;
  int64_t nOnceRechargeNum = 0;
  std::string sDaRenOwner;
  std::vector<std::vector<std::string>> tServerRecordList;
  WheelAwardList tPersionRecordList;
  std::vector<AwardEntry> tShowAwardList;
  WheelAwardList tAwardList;
};

// Kind 51: MarbleRecord (game/common_new_activity/marble_record.h).

// Kind 52 (beside the entry, which is the record): the board (none without a table for the
// gear), the dice cost, and the dice owned (0 here; the page counts them in the bag).
struct OtDiceRecord {
  std::optional<OtDiceBoard> cfg;
  AwardList consume;
  int64_t nhasNum = 0;
};

// Kind 53: the joy value, the gear's table and the lanterns lit.
struct OtLanternRecord {
  int64_t nCanNum = 0;
  const WheelDrawConfig* tSeverConfig = nullptr;
  std::vector<int32_t> tLanternList;
};

// The draws a kind-4 dial's points still pay for: whole cycles of the day's costs first, then the
// costs from today's next draw on until one is not affordable. A cost of 0 or below ends the
// walk; a cycle total of 0 or below counts no whole cycles.
int32_t OtDialDrawsLeft(int64_t schedule, int32_t done_today, const std::vector<int64_t>& costs);
// floor(points / per_draw); 0 for a price of 0 or below, or points below 0.
int64_t OtDrawsPaid(int64_t points, int64_t per_draw);
