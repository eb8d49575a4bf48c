#pragma once
// The back-office activity tables: BackstageAct1Config (online-time rewards, a time-limited
// discount shop, discount gift packs, a gold rebate and a condition turntable) and
// BackstageAct4Config (the festival celebration: daily login, cumulative recharge and
// consumption, their rankings and a limited shop). The server switches the activities on and
// off; a sub-type id is the key of that sub-activity's data in the server's info message.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBackstageAct1Config = "BackstageAct/BackstageAct1Config";
inline constexpr std::string_view kBackstageAct4Config = "BackstageAct/BackstageAct4Config";
inline constexpr std::string_view kOpenServerAloneDiscountCfg = "BackstageAct/OpenServerAloneDiscountCfg";
}  // namespace server_path

// A threshold row of the activity lists; ranking rows add maxRankCnt.
struct BackstageRow {
  int32_t index = 0;  // the number a claim request carries
  int32_t targetVal = 0;
  int32_t limit = 0;
  AwardList awards;
  std::optional<int32_t> maxRankCnt;
  FIELDS(index, targetVal, limit, awards, maxRankCnt)
};

struct DiscountGoodsRow {
  int32_t index = 0;  // slot number; the server names the slots on offer
  int32_t type = 0;   // currency kind of the price
  int32_t price = 0;
  int32_t oldPrice = 0;  // -1: shown as "not sold"
  int32_t prob = 0;      // the server's draw weight
  int32_t limitCount = 0;
  int32_t discount = 0;
  AwardList item;  // the first entry for the player's profession is the goods shown
  FIELDS(index, type, price, oldPrice, prob, limitCount, discount, item)
};
struct TimelimitDiscountConfig {
  int32_t refreshTime = 0;  // seconds between the server's refreshes
  int32_t refreshYb = 0;    // gold for one refresh on demand
  int32_t limitCount = 0;
  std::vector<DiscountGoodsRow> list;
  FIELDS(refreshTime, refreshYb, limitCount, list)
};

// One purchase tier of a special-offer gift: a gift (`index`) has one row per tier, the first
// purchase buying tier 1, the second tier 2, ...; each tier has its own cost and awards.
struct DiscountGiftRow {
  int32_t index = 0;
  int32_t subIndex = 0;
  int32_t originalPrice = 0;  // the price shown struck through
  AwardList consumes;         // the cost: its first entry's count is the price
  AwardList awards;
  FIELDS(index, subIndex, originalPrice, consumes, awards)
};
// The gold rebate wheel, per gear (from 1): its grades, each with its gold cost and the texts of
// the wheel's awards.
struct YBRebateAwardText {
  std::string desc;
  FIELDS(desc)
};
struct YBRebateGrade {
  AwardList consume;
  std::vector<YBRebateAwardText> drawAward;
  FIELDS(consume, drawAward)
};
struct YBRebateGear {
  std::vector<YBRebateGrade> config;
  FIELDS(config)
};
// The condition turntable's award library, per gear: the recharge that earns a draw, the awards
// shown, and the slot libraries (a library's slots share its LibID; `pos` is a slot's place in
// its library, `index` its award index; sex and job absent or 0 for every role).
struct CondTurntableSlot {
  int32_t LibID = 0;
  int32_t pos = 0;
  int32_t index = 0;
  std::optional<int32_t> sex;
  std::optional<int32_t> job;
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  std::optional<int32_t> bind;
  std::optional<int32_t> effect;
  FIELDS(LibID, pos, index, sex, job, type, id, count, bind, effect)
};
struct CondTurntableLibs {
  std::vector<std::vector<CondTurntableSlot>> lib;
  FIELDS(lib)
};
struct CondTurntableGear {
  int64_t onceValue = 0;
  AwardList clientShowAward;
  CondTurntableLibs server;
  CondTurntableLibs personal;
  FIELDS(onceValue, clientShowAward, server, personal)
};

struct BackstageAct1Table {
  int32_t OnlineAwardType = 0;
  int32_t TimelimitDiscountType = 0;
  int32_t DiscountGiftType = 0;
  int32_t YBRebateType = 0;
  int32_t CondTurntableType = 0;
  std::vector<BackstageRow> OnlineAwardCfg;
  TimelimitDiscountConfig TimelimitDiscountCfg;
  std::vector<DiscountGiftRow> DiscountGiftCfg;
  std::vector<YBRebateGear> YBRebateCfg;
  std::vector<CondTurntableGear> CondTurntableCfg;
  int32_t payScore = 0;  // points per turntable draw
  FIELDS(OnlineAwardType, TimelimitDiscountType, DiscountGiftType, YBRebateType, CondTurntableType, OnlineAwardCfg,
         TimelimitDiscountCfg, DiscountGiftCfg, YBRebateCfg, CondTurntableCfg, payScore)
};

// A good of the daily shop (one list per day of the sub-activity, "list1", "list2", ...): its
// number, price (0 free), the price shown struck through, how many the player may buy, the items
// it sells, its discount in tenths (10 or absent: none) and the condition it shows.
struct DailyShopCond {
  int32_t codeIdx = 0;  // a member of OpenServerAloneDiscountCfg.condType
  int64_t needVal = 0;
  FIELDS(codeIdx, needVal)
};
struct DailyShopRow {
  int32_t index = 0;
  int64_t price = 0;
  int64_t oldPrice = 0;
  int32_t limitCount = 0;
  AwardList item;
  std::optional<int32_t> discount;
  std::optional<DailyShopCond> condCfg;
  FIELDS(index, price, oldPrice, limitCount, item, discount, condCfg)
};

struct BackstageAct4Table {
  int32_t DayLoginType = 0;
  int32_t CumulativeRechargeType = 0;
  int32_t RechargeRankType = 0;
  int32_t CumulativeConsumeType = 0;
  int32_t ConsumeRankType = 0;
  int32_t LimitedBuyShopType = 0;
  std::vector<BackstageRow> DayLoginCfg;
  std::vector<BackstageRow> CumulativeRechargeCfg;
  std::vector<BackstageRow> RechargeRankCfg;
  std::vector<BackstageRow> CumulativeConsumeCfg;
  std::vector<BackstageRow> ConsumeRankCfg;
  std::vector<int32_t> SubActOpenDay;  // {first, last} activity day of sub-types 1, 2, ...
  // The daily shop's goods by list name ("list" and the day).
  std::map<std::string, std::vector<DailyShopRow>> LimitedBuyShopCfg;
  FIELDS(DayLoginType, CumulativeRechargeType, RechargeRankType, CumulativeConsumeType, ConsumeRankType,
         LimitedBuyShopType, DayLoginCfg, CumulativeRechargeCfg, RechargeRankCfg, CumulativeConsumeCfg, ConsumeRankCfg,
         SubActOpenDay, LimitedBuyShopCfg)
};

// The codes of the conditions a daily-shop good may show (OpenServerAloneDiscountCfg.condType).
struct DiscountCondTypes {
  int32_t actorLevel = 0;  // circle and level: needVal div 10000 and mod 10000
  int32_t wingLevel = 0;
  int32_t strengLevel = 0;
  int32_t rideLevel = 0;
  int32_t tianshuLevel = 0;
  int32_t huanyinLevel = 0;
  int32_t diamondLevel = 0;
  FIELDS(actorLevel, wingLevel, strengLevel, rideLevel, tianshuLevel, huanyinLevel, diamondLevel)
};
struct OpenServerAloneDiscountTable {
  DiscountCondTypes condType;
  FIELDS(condType)
};

// The loaded globals; null until their module has loaded.
extern TableGlobal<BackstageAct1Table> BackstageAct1Config;
extern TableGlobal<BackstageAct4Table> BackstageAct4Config;
extern TableGlobal<OpenServerAloneDiscountTable> OpenServerAloneDiscountCfg;

// ---- what the activity pages compute

// The {first, last} activity days of sub-type `sub_type`; nothing when the list has no pair.
std::optional<std::pair<int32_t, int32_t>> SubActDays(const std::vector<int32_t>& open_days, int32_t sub_type);
// A tab is shown while first <= open day <= last; a sub-type without a pair is closed.
bool SubActTabOpen(const std::vector<int32_t>& open_days, int32_t sub_type, int32_t open_day);
// Seconds left on the tab's countdown: to today's end (server day) plus (last - open day) days,
// or to the activity's end for a sub-type without a pair; never below 0.
int64_t SubActCountdown(const std::vector<int32_t>& open_days, int32_t sub_type, int32_t open_day, int64_t now,
                        int64_t today_end, int64_t activity_end);

// Today's login gift: the row at position `open_day`, or row 1 when there is none.
const BackstageRow* DayLoginGift(const std::vector<BackstageRow>& rows, int32_t open_day);

// A threshold row with its state (CAN_AWARD, NOT_ENOUGH or HAD_GET_AWARD).
struct ThresholdRowState {
  const BackstageRow* row = nullptr;
  int32_t state = 0;
};
// flags: the server's per-row flag by index (1: claimed; missing or 0: not). Claimable rows first,
// then rows below target, then claimed rows; each group in row order.
std::vector<ThresholdRowState> ThresholdRowList(const std::vector<BackstageRow>& rows,
                                                const std::map<int32_t, int32_t>& flags, int64_t progress);

// Fills the ranking places in order from the ranked values: a place takes the next candidate
// when the candidate reaches its targetVal; otherwise it stays empty and the same candidate is
// tried against the next place. Result: per place, the position in `ranked` (from 0) or nothing.
std::vector<std::optional<size_t>> FillRankPlaces(const std::vector<BackstageRow>& places,
                                                  const std::vector<int64_t>& ranked);
// The same by the places' least values.
std::vector<std::optional<size_t>> FillRankPlacesByTarget(const std::vector<int64_t>& targets,
                                                          const std::vector<int64_t>& ranked);

// Online seconds now: the server's count in its message plus the local time since the message.
int64_t OnlineSeconds(double local_now, double protocoltime, int64_t server_online_seconds);
bool OnlineAwardClaimable(const BackstageRow& row, int32_t flag, int64_t online_seconds);
// "online_time_" followed by the row's minutes.
std::string OnlineAwardImage(const BackstageRow& row);

// The goods a discount row shows to a profession: its first item entry for that profession.
const AwardEntry* DiscountGoodsItem(const DiscountGoodsRow& row, int32_t job);
// Purchases left (never below 0); the buy button greys out at 0.
int32_t DiscountPurchasesLeft(const DiscountGoodsRow& row, int32_t bought);
// Turntable draws the points pay for; 0 when the table sets no price.
int64_t CondTurntableDraws(int64_t points, int32_t payScore);

void RegisterBackstageActTables(ModuleRegistry& registry);
