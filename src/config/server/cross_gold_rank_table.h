#pragma once
// The cross-server gold ranking carnival (module BackstageAct/CrossGoldRankActConfig): nine
// sub-activities that run together while the server keeps the carnival open. A sub-type id is
// the key of the carnival's info message and the n_type of its request.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kCrossGoldRankActConfig = "BackstageAct/CrossGoldRankActConfig";
}

struct ContinueChargeRow {
  int32_t index = 0;  // day of the run
  int32_t zs = 0;     // gold to recharge on that day
  AwardList awards;
  FIELDS(index, zs, awards)
};
struct TotalChargeRow {
  int32_t index = 0;
  int32_t zs = 0;  // carnival recharge total that unlocks the row
  AwardList awards;
  FIELDS(index, zs, awards)
};
struct CrossRankRow {
  int32_t targetVal = 0;  // least recharge that can hold the row
  int32_t minRank = 0;
  int32_t maxRank = 0;
  AwardList awards;
  FIELDS(targetVal, minRank, maxRank, awards)
};
struct CrossChargeRankConfig {
  std::vector<CrossRankRow> rankList;
  int32_t personCharge = 0;  // least recharge for the participation reward
  AwardList personAward;
  FIELDS(rankList, personCharge, personAward)
};
struct WishDrawAward {
  int32_t count = 0;  // draw total that unlocks the milestone
  AwardList awards;
  FIELDS(count, awards)
};
struct WishAddDrawCnt {
  int32_t consumeCnt = 0;
  FIELDS(consumeCnt)
};
struct WishingTreeConfig {
  std::vector<WishDrawAward> drawAwards;
  AwardList clientShowLib;
  ConsumeList drawCost;
  WishAddDrawCnt addDrawCnt;
  FIELDS(drawAwards, clientShowLib, drawCost, addDrawCnt)
};
struct ShenMiShopRow {
  int32_t index = 0;
  AwardList item;  // the first entry is the goods
  int32_t price = 0;
  std::optional<int32_t> limitCount;  // the purchase limit; none for goods without one
  int32_t type = 0;  // currency of the price
  FIELDS(index, item, price, limitCount, type)
};
struct SurpriseTier {
  int32_t price = 0;
  AwardList awards;
  FIELDS(price, awards)
};
struct DailySurprisedRow {
  int32_t minDay = 0;
  int32_t maxDay = 0;
  std::vector<std::vector<SurpriseTier>> giftCfg;  // groups, each a list of tiers
  FIELDS(minDay, maxDay, giftCfg)
};
struct HuoYueRow {
  int32_t value = 0;
  AwardList awards;
  FIELDS(value, awards)
};
struct HuoYueDaLiConfig {
  std::vector<HuoYueRow> list;
  FIELDS(list)
};

struct CrossGoldRankActTable {
  int32_t limitOpenDay = 0;
  int32_t LoginType = 0;
  int32_t FirstChargeType = 0;
  int32_t ContinueChargeType = 0;
  int32_t TotalChargeType = 0;
  int32_t CrossChargeRankType = 0;
  int32_t WishingTreeType = 0;
  int32_t ShenMiShopType = 0;
  int32_t DailySurprisedType = 0;
  int32_t HuoYueDaLiType = 0;
  AwardList LoginCfg;
  AwardList FirstChargeCfg;
  std::vector<ContinueChargeRow> ContinueChargeCfg;
  std::vector<TotalChargeRow> TotalChargeCfg;
  CrossChargeRankConfig CrossChargeRankCfg;
  WishingTreeConfig WishingTreeCfg;
  std::vector<ShenMiShopRow> ShenMiShopCfg;
  std::vector<DailySurprisedRow> DailySurprisedCfg;
  HuoYueDaLiConfig HuoYueDaLiCfg;
  FIELDS(limitOpenDay, LoginType, FirstChargeType, ContinueChargeType, TotalChargeType, CrossChargeRankType,
         WishingTreeType, ShenMiShopType, DailySurprisedType, HuoYueDaLiType, LoginCfg, FirstChargeCfg,
         ContinueChargeCfg, TotalChargeCfg, CrossChargeRankCfg, WishingTreeCfg, ShenMiShopCfg, DailySurprisedCfg,
         HuoYueDaLiCfg)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<CrossGoldRankActTable> CrossGoldRankActConfig;

// ---- what the carnival computes (states are CAN_AWARD, NOT_ENOUGH or HAD_GET_AWARD)

// The login tab's rows: entries 1 and 3 above, the others below.
std::pair<AwardList, AwardList> CarnivalLoginRows(const AwardList& login);
// "touzi_day_" followed by the day.
std::string ContinueChargeImage(const ContinueChargeRow& row);
// Day d of the continuous recharge: claimed up to the last claimed day, claimable on the
// current recharge day, otherwise not yet reached.
int32_t ContinueChargeDayState(int32_t day, int32_t last_claimed_day, int32_t current_day);
bool ContinueChargeRemind(const CrossGoldRankActTable& t, int32_t last_claimed_day, int32_t current_day);
int32_t TotalChargeState(const TotalChargeRow& row, int32_t flag, int64_t total);
// Per rankList row, the position in `ranked` (recharge totals in rank order) that holds it.
std::vector<std::optional<size_t>> CarnivalRankPlaces(const CrossChargeRankConfig& cfg, const std::vector<int64_t>& ranked);
bool CarnivalPersonAwardClaimable(const CrossChargeRankConfig& cfg, bool claimed, int64_t total);
bool WishMilestoneClaimable(const WishDrawAward& row, int64_t draw_total, bool marked);
// The wishing tree's bar in percent: segments of 12, 22, 22, 22, 22 for the five milestones,
// the current one filled in proportion; 100 from the last milestone on.
double WishProgressPercent(const WishingTreeConfig& cfg, int64_t draw_total);
// The gift groups of the last row whose day range holds `day`; empty when none does.
std::vector<std::vector<SurpriseTier>> DailySurpriseGroups(const CrossGoldRankActTable& t, int32_t day);
// The tier a group shows after `bought` purchases: the next one, or the last marked sold out.
struct SurpriseTierShown {
  const SurpriseTier* tier = nullptr;
  bool sold_out = false;
};
SurpriseTierShown DailySurpriseTier(const std::vector<SurpriseTier>& group, int32_t bought);
// The purchases left of a limited row (a row without a limit has no count left to show).
int32_t ShenMiShopLeft(const ShenMiShopRow& row, int32_t bought);
// 1: the first currency icon (types 0 and 1); 3: the third.
int32_t ShenMiShopCurrencyIcon(const ShenMiShopRow& row);
// Liveness row i against the server's entry i.
bool HuoYueClaimable(const HuoYueRow& row, int64_t value, bool claimed);

void RegisterCrossGoldRankTable(ModuleRegistry& registry);
