#pragma once
// The reward-list and ranking kinds of the operation framework: their config types (the lists
// of the host views' server tables) and the records their builders make (the builder fields of
// the activity-info record, read back with Record<T> ()).
//
// Config lists come in several shapes: a list of rows; rows per gear (`config [nGear]`); rows
// per gear and day (`config [nGear] [configIndex]`); rows per rank type (`config [rank type]`);
// and kind 18's positional pair {rows, panel type}. OtRowTree reads any nesting of lists of
// rows, so one config type serves the kinds whose shape depends on the view; the builders pick
// the level they read, and a level that is not there gives an empty list.
//
// Rows of a record refer to their config rows, which the record keeps alive (its act_config),
// and carry the fields the builder writes beside them: nothing is written into a table or an
// entry.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "protocol/ot_entries.h"

// A config row of the reward lists: its own number, the amount to reach, the awards, its
// open-day window {first, last}, the day it belongs to, a limit and a state (a milestone with a
// state other than 0 cannot be claimed).
struct OtRewardRow {
  int32_t index = 0;
  int64_t targetVal = 0;
  AwardList awards;
  std::optional<std::vector<int32_t>> openDayInfo;
  std::optional<int32_t> targetDay;
  std::optional<int32_t> actDayAward;
  int64_t limit = 0;
  std::optional<int32_t> state;
  FIELDS(index, targetVal, awards, openDayInfo, targetDay, actDayAward, limit, state)
};

// A config list: rows, lists of rows, or lists of such lists (and bare numbers where a list
// holds them, as kind 18's panel type).
struct OtRowTree {
  std::vector<OtRewardRow> rows;  // the elements that are rows, in order
  std::vector<OtRowTree> lists;   // the elements that are lists, in order
  std::vector<int64_t> numbers;   // the elements that are whole numbers, in order
  AwardList items;                // the rows read as award items, for a list of the awards themselves

  // The nested list at position i from 1; null when there is none.
  const OtRowTree* List(std::optional<int32_t> i) const;
  // Reads a list's JSON text; false with the element's path and the reason when an element is
  // neither a row, a list nor a whole number, or a row does not read.
  static bool ReadJson(std::string_view json, OtRowTree& out, std::string& error);
};

// Kind 18's config: {rows, panel type}, positionally. Any other shape is refused.
struct OtRankPanelConfig {
  OtRowTree rows;
  std::optional<int64_t> panel_type;
  static bool ReadJson(std::string_view json, OtRankPanelConfig& out, std::string& error);
};

// ---- records

// Kinds 1 and 9: the day's awards, their index and the claim button's state (ACT_ENUM).
struct OtLoginRecord {
  AwardList awards;
  int32_t awards_index = 1;
  int32_t btn_state = 0;
};

// A row of a target list with its state: ACT_ENUM's state and the sort key 1 (claimable),
// 2 (below target) or 3 (claimed).
struct OtTargetRow {
  const OtRewardRow* cfg = nullptr;
  int32_t nStatus = 0;
  int32_t nStatusIndex = 0;
  std::string viewname;
  int32_t act_type = 0;
  int32_t view_type = 0;
};
struct OtTargetRecord {
  std::vector<OtTargetRow> listAry;
};

// Kind 14: rows in config order with the server's state (3 claimable, 2 claimed).
struct OtStateRow {
  const OtRewardRow* cfg = nullptr;
  int32_t nStatus = 0;
  std::string viewname;
  int32_t act_type = 0;
};
struct OtStateListRecord {
  std::vector<OtStateRow> listAry;
};

// Kind 3: the rows of each day with their states.
struct OtDayRow {
  const OtRewardRow* cfg = nullptr;
  int32_t nStatus = 0;
};
struct OtDayList {
  std::string viewname;
  int32_t act_type = 0;
  std::vector<OtDayRow> rows;
};
struct OtDayListRecord {
  std::map<int32_t, OtDayList> day_info;
};

// Kind 23: every row shown; the page and the counter work out the states as the clock runs.
struct OtShowItem {
  const OtRewardRow* cfg = nullptr;
  std::string viewname;
  int32_t act_type = 0;
};
struct OtOnlineRecord {
  std::vector<OtShowItem> showItem;
};
// The online seconds now: the server's count at arrival plus the frame clock since then.
int64_t OtOnlineSecondsNow(const OtOnlineEntry& entry, double now);

// Kind 30: the awards per target amount, today's targets, the flags and today's recharge.
struct OtContinueItem {
  const AwardList* awards = nullptr;
  int64_t needRecharge = 0;
  int32_t flag = 0;  // GameEnum::SERVER_* (claimed when the server names no flag)
  std::string viewname;
  std::optional<int32_t> Day;
  int32_t index = 0;
  int32_t act_type = 0;  // the sub-activity the row's claim is for
};
struct OtContinueRecord {
  std::map<int64_t, std::vector<OtContinueItem>> tAwardList;
  std::vector<int64_t> tTabGroup;
  std::vector<int32_t> tFlags;
  int64_t nRechargeNum = 0;
  std::optional<int32_t> nActOpenDay;
};

// Kind 33.
struct OtBlessConfig {
  int64_t singleRe = 0;
  AwardList awards;
  int64_t rechargeNum = 0;
  int64_t leftRewardTime = 0;
  int32_t nowIndex = 1;
};
struct OtBlessRecord {
  OtBlessConfig tConfig;
};

// Kind 34: the milestones (their entry is the record's act_data) and the progress in percent.
struct OtMilestoneRecord {
  std::vector<const OtRewardRow*> tConfig;
  double proNum = 0;
};

// Kind 54: the day's target, awards, worth, today's recharge and state (GameEnum::COMMON_*).
struct OtDailyChargeRecord {
  int32_t configIndex = 0;
  int64_t nRechargeNum = 0;
  int64_t nWorthNum = 0;
  AwardList tAwards;
  int64_t nTodayCharge = 0;
  int32_t nStatus = 1;
};

// Kind 55: the days the server offers a stage on, sorted claimable first.
struct OtStageRecord {
  int32_t day = 0;
  int64_t chargeNum = 0;
  const OtRewardRow* cfg = nullptr;
  int32_t bFlag = 0;
  bool isBuy = false;
};
struct OtMultiStageRecord {
  std::vector<OtStageRecord> dataList;
  int64_t cCount = 0;
};

// Kinds 13 and 18: config rows (numbered from 1) with the player placed on each, if any.
struct OtPlacedRow {
  const OtRewardRow* cfg = nullptr;
  int32_t rank = 0;
  std::optional<OtRankPlayer> role;
  std::string view_name;
  std::optional<int32_t> atType;  // kind 13: the rank type
};
struct OtRankRecord {
  std::vector<OtPlacedRow> rankAry;
  int64_t panel_type = 1;  // kind 18
};

// Kinds 37 and 38: config rows with the name and total of the player who reached them.
struct OtTotalRankRow {
  const OtRewardRow* cfg = nullptr;
  int32_t rank = 0;
  int32_t view_type = 0;
  std::optional<std::string> name;
  std::optional<int64_t> totalVal;
};
struct OtTotalRankRecord {
  std::vector<OtTotalRankRow> rank_info;
  int64_t curConSumeCount = 0;
  int64_t comfortCount = 0;
  std::optional<AwardList> comfortReward;
};

// ---- the shared rules

// A row with a window is in force on day d when first <= d <= last; a row without one always.
bool OtRowInForce(const OtRewardRow& row, int32_t day);
// The target-row rule: rows with their states, sorted claimable, below target, claimed, then by
// the row's own index. flags [i] is row i's claim flag (absent: not claimed).
std::vector<OtTargetRow> OtTargetRows(const std::vector<const OtRewardRow*>& rows,
                                      const std::vector<std::optional<int32_t>>& flags, int64_t now_value,
                                      const std::string& view_name, int32_t act_type, int32_t view_type);
// The second placement form: rows in config order, each given the first player from a pointer
// on whose total reaches it; the pointer moves by one whatever the position found.
std::vector<std::optional<size_t>> OtPlaceSecondForm(const std::vector<int64_t>& targets,
                                                     const std::vector<int64_t>& totals);
