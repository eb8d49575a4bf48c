/*
 * Loads the carnival's table and works out what its sub-activities show: reward states, rank
 * places, the wishing bar, gift tiers and shop counts. The functions keep no state; the player's
 * progress comes in as arguments next to the configured rows. Claim checks put the claimed mark
 * before the amount, so a collected reward does not become claimable again as totals grow.
 */
#include "config/server/cross_gold_rank_table.h"

#include <algorithm>

#include "config/core/table_reader.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<CrossGoldRankActTable> CrossGoldRankActConfig{ServerModule(server_path::kCrossGoldRankActConfig)};

namespace {

struct CrossGoldRankFile {
  CrossGoldRankActTable CrossGoldRankActConfig;
  FIELDS(CrossGoldRankActConfig)
};

// Widths in percent that add up to 100, one per milestone in order.
constexpr double kWishSegments[] = {12, 22, 22, 22, 22};

}  // namespace

std::pair<AwardList, AwardList> CarnivalLoginRows(const AwardList& login) {
  std::pair<AwardList, AwardList> rows;
  // Indexes 0 and 2 are entries 1 and 3; a shorter list just leaves a row with fewer entries or
  // none.
  for (size_t i = 0; i < login.size(); ++i) (i == 0 || i == 2 ? rows.first : rows.second).push_back(login[i]);
  return rows;
}

std::string ContinueChargeImage(const ContinueChargeRow& row) { return "touzi_day_" + std::to_string(row.index); }

// The claimed test comes first, so the current day reads as claimed once collected. With last
// claimed day 1 and current day 4, days 2 and 3 are NOT_ENOUGH and only day 4 is CAN_AWARD.
int32_t ContinueChargeDayState(int32_t day, int32_t last_claimed_day, int32_t current_day) {
  if (day <= last_claimed_day) return HAD_GET_AWARD;
  if (day == current_day) return CAN_AWARD;
  return NOT_ENOUGH;
}

bool ContinueChargeRemind(const CrossGoldRankActTable& t, int32_t last_claimed_day, int32_t current_day) {
  return std::any_of(t.ContinueChargeCfg.begin(), t.ContinueChargeCfg.end(), [&](const ContinueChargeRow& r) {
    return ContinueChargeDayState(r.index, last_claimed_day, current_day) == CAN_AWARD;
  });
}

int32_t TotalChargeState(const TotalChargeRow& row, int32_t flag, int64_t total) {
  if (flag != 0) return HAD_GET_AWARD;
  return total >= row.zs ? CAN_AWARD : NOT_ENOUGH;
}

// Only the target values of the rows go into the matching; result positions index `ranked`, not
// rankList.
std::vector<std::optional<size_t>> CarnivalRankPlaces(const CrossChargeRankConfig& cfg, const std::vector<int64_t>& ranked) {
  std::vector<int64_t> targets;
  for (const CrossRankRow& r : cfg.rankList) targets.push_back(r.targetVal);
  return FillRankPlacesByTarget(targets, ranked);
}

bool CarnivalPersonAwardClaimable(const CrossChargeRankConfig& cfg, bool claimed, int64_t total) {
  return !claimed && total >= cfg.personCharge;
}

bool WishMilestoneClaimable(const WishDrawAward& row, int64_t draw_total, bool marked) {
  return !marked && row.count <= draw_total;
}

// Adds the full width of each milestone reached, then a share of the next one. With counts 10 and
// 30 and 20 draws, the bar is 12 + 22 * 10 / 20 = 23.
double WishProgressPercent(const WishingTreeConfig& cfg, int64_t draw_total) {
  double percent = 0;
  int64_t prev = 0;
  const size_t n = std::min(cfg.drawAwards.size(), std::size(kWishSegments));
  for (size_t k = 0; k < n; ++k) {
    const int64_t at = cfg.drawAwards[k].count;
    if (draw_total >= at) {
      percent += kWishSegments[k];
      prev = at;
      continue;
    }
    // Needs a rising count, which keeps the divisor above zero; otherwise the segment adds
    // nothing.
    if (at > prev && draw_total > prev)
      percent += kWishSegments[k] * static_cast<double>(draw_total - prev) / static_cast<double>(at - prev);
    return percent;
  }
  // With fewer than five milestones the bar ends at the sum of their widths, such as 56 for three.
  return n == std::size(kWishSegments) ? 100.0 : percent;
}

std::vector<std::vector<SurpriseTier>> DailySurpriseGroups(const CrossGoldRankActTable& t, int32_t day) {
  const DailySurprisedRow* found = nullptr;
  // There is no early exit, so a later row wins where day ranges overlap.
  for (const DailySurprisedRow& r : t.DailySurprisedCfg)
    if (r.minDay <= day && day <= r.maxDay) found = &r;
  return found ? found->giftCfg : std::vector<std::vector<SurpriseTier>>{};
}

// The result points into `group`, which must outlive it. DailySurpriseGroups returns a copy, so
// keep that in a variable before taking a tier from it. An empty group gives a null tier.
SurpriseTierShown DailySurpriseTier(const std::vector<SurpriseTier>& group, int32_t bought) {
  if (group.empty()) return {};
  if (bought < 0) bought = 0;
  if (static_cast<size_t>(bought) >= group.size()) return {&group.back(), true};
  return {&group[static_cast<size_t>(bought)], false};
}

// A row without a limit also gives 0, so test limitCount before reading 0 as sold out.
int32_t ShenMiShopLeft(const ShenMiShopRow& row, int32_t bought) { return std::max(0, row.limitCount.value_or(0) - bought); }

int32_t ShenMiShopCurrencyIcon(const ShenMiShopRow& row) { return row.type == 0 || row.type == 1 ? 1 : 3; }

bool HuoYueClaimable(const HuoYueRow& row, int64_t value, bool claimed) { return !claimed && value >= row.value; }

void RegisterCrossGoldRankTable(ModuleRegistry& registry) {
  RegisterGlobals<CrossGoldRankFile>(registry, ServerModule(server_path::kCrossGoldRankActConfig),
                                     [](const std::string&, CrossGoldRankFile&& f) {
                                       CrossGoldRankActConfig = std::make_shared<const CrossGoldRankActTable>(
                                           std::move(f.CrossGoldRankActConfig));
                                     });
}
