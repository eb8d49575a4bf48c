/*
 * Joins the server's carnival records with the rows of CrossGoldRankActConfig and answers what the
 * window's pages and the reminders ask. The three GetCommon builders do the joining: they match
 * flags, tags and tasks to table rows by position and replace the stored record whole. The ranking
 * works the other way round: its raw list is stored, and places and the player's own rank are
 * worked out from it at each call. The reminder counts only read this state, so a record has to be
 * stored before its reminder is recounted. While the table is not loaded, lookups come back empty,
 * null or 0.
 */
#include "game/cross_ran_king/cross_ran_king_data.h"

#include <algorithm>
#include <cmath>

#include "config/server/common_def.h"
#include "game/common/act_enum.h"
#include "game/common/reward_states.h"
#include "game/effect/effect_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"

namespace {

// The table readers answer CAN_AWARD, NOT_ENOUGH or HAD_GET_AWARD; the pages read the server
// states of GameEnum (continuous recharge) and the button states of ACT_ENUM (cumulative rows).
int ServerState(int32_t table_state) {
  // Whatever is neither claimed nor claimable, NOT_ENOUGH included, falls through to the
  // unreceived state.
  if (table_state == HAD_GET_AWARD) return GameEnum::SERVER_ALREADYRECEIVED;
  if (table_state == CAN_AWARD) return GameEnum::SERVER_CANRECEIVED;
  return GameEnum::SERVER_UNRECEIVED;
}

int ButtonState(int32_t table_state) {
  if (table_state == HAD_GET_AWARD) return ACT_ENUM::BTN_STATE_END;
  if (table_state == CAN_AWARD) return ACT_ENUM::BTN_STATE_CAN;
  return ACT_ENUM::BTN_STATE_NO;
}

// The particles a draw button's result flies.
std::optional<int> FlyCount(int button) {
  switch (button) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    default: return std::nullopt;
  }
}

constexpr double kFlyTime = 1;

}  // namespace

int64_t CrossRanKingData::GetRemainTime() const {
  if (end_time == 0) return 0;
  // The difference is taken in double and floored: 1.6 seconds left count as 1, and less than a
  // second already as 0.
  const double left = static_cast<double>(end_time) - TimeCtrl::GetServerMiniTime();
  return left > 0 ? static_cast<int64_t>(std::floor(left)) : 0;
}

std::optional<int> CrossRanKingData::GetContinueChargeFlag(int32_t day) const {
  // With cur_get_day 2 and cur_charge_day 5, days 3 and 4 have no state, while days 1, 2, 5 and 6
  // go on to the table reader.
  if (day > cur_get_day && day < cur_charge_day) return std::nullopt;
  return ServerState(ContinueChargeDayState(day, cur_get_day, cur_charge_day));
}

void CrossRanKingData::GetCommonDailyTotalRecharge(const CrossRanKingRecharge& record) {
  CrossRanKingTotalRecord out;
  out.nDailyTotalRecharge = record.nowValue;
  // Without the table the amount is still stored, but the award list becomes empty and its
  // reminder 0.
  if (const CrossGoldRankActTable* t = GetCfg()) {
    out.tAwardList.reserve(t->TotalChargeCfg.size());
    for (size_t i = 0; i < t->TotalChargeCfg.size(); ++i) {
      const TotalChargeRow& row = t->TotalChargeCfg[i];
      // Flags belong to rows by position, not by row.index. A row past the end of the message's
      // array counts as flag 0, so a short message still shows each table row.
      const int32_t flag = i < record.ary.size() ? record.ary[i] : 0;
      out.tAwardList.push_back({row.index, row.zs, row.awards, ButtonState(TotalChargeState(row, flag, record.nowValue)),
                                CrossRanKingType::TotalCharge});
    }
  }
  data_recharge = std::move(out);
}

std::vector<CrossRanKingRankPlace> CrossRanKingData::SetConsumeRankInfo() const {
  std::vector<CrossRanKingRankPlace> out;
  const CrossGoldRankActTable* t = GetCfg();
  if (!t) return out;
  const CrossChargeRankConfig& cfg = t->CrossChargeRankCfg;
  // CarnivalRankPlaces sees the amounts alone, in the order received. It answers for each reward
  // row with a 0-based position in rankAry, or nothing, so this order must stay that of rankAry.
  std::vector<int64_t> ranked;
  ranked.reserve(consume_rank_list.rankAry.size());
  for (const CrossRanKingRankEntry& e : consume_rank_list.rankAry) ranked.push_back(e.totalVal);
  const std::vector<std::optional<size_t>> places = CarnivalRankPlaces(cfg, ranked);
  for (size_t i = 0; i < cfg.rankList.size(); ++i) {
    CrossRanKingRankPlace p{cfg.rankList[i], std::nullopt};
    // A ranked entry without a name holds its place but shows nobody.
    if (i < places.size() && places[i] && !consume_rank_list.rankAry[*places[i]].name.empty())
      p.occupant = consume_rank_list.rankAry[*places[i]];
    out.push_back(std::move(p));
  }
  return out;
}

// Finds the player's position m in the list, then the first reward row c whose target the amount
// meets, and counts down from that row's minRank. Example: targets 1000, 500, 100, with minRank 4
// on the third row, and amounts 600, 400, 300 with the player last. Then m = 3, c = 3 and r starts
// at 4; the 400 above misses 500, so r becomes 5; the 600 meets it and ends the count. The rank is
// 5.
int CrossRanKingData::GetMyConsumeRankName() const {
  const CrossGoldRankActTable* t = GetCfg();
  if (!t || !RoleData::Instance) return 0;
  const std::vector<CrossRanKingRankEntry>& ary = consume_rank_list.rankAry;
  const int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  size_t m = 0;  // 1-based position
  for (size_t i = 0; i < ary.size() && m == 0; ++i)
    if (ary[i].roleId == me) m = i + 1;
  if (m == 0) return 0;
  const std::vector<CrossRankRow>& rows = t->CrossChargeRankCfg.rankList;
  const int64_t mine = ary[m - 1].totalVal;
  size_t c = 0;  // 1-based row
  // Taking the first row that fits gives the best one only while the table lists its targets from
  // high to low.
  for (size_t i = 0; i < rows.size() && c == 0; ++i)
    if (rows[i].targetVal <= mine) c = i + 1;
  if (c == 0) return 0;
  // The first row has no row before it to compare with, so the position itself is the rank.
  if (c == 1) return static_cast<int>(m);
  // Every player above who misses the row before c pushes the rank one further down.
  int r = rows[c - 1].minRank;
  const int64_t above = rows[c - 2].targetVal;
  // p is unsigned and 1-based: the loop ends at p = 0 without reading ary[p - 1], and a player in
  // position 1 never enters it.
  for (size_t p = m - 1; p >= 1; --p) {
    if (ary[p - 1].totalVal >= above) break;
    ++r;
  }
  // The rank is never better than the position. If four players above all meet the row before and
  // minRank is 2, r stays 2 but the fifth player gets 5.
  return std::max(r, static_cast<int>(m));
}

std::vector<CrossRankRow> CrossRanKingData::ConsumeRankRankAwardCfg() const {
  const CrossGoldRankActTable* t = GetCfg();
  return t ? t->CrossChargeRankCfg.rankList : std::vector<CrossRankRow>{};
}

void CrossRanKingData::GetCommonChristmas(const std::optional<CrossRanKingChristmas>& record) {
  const CrossGoldRankActTable* t = GetCfg();
  // An empty list of milestones counts as a missing table: the record built earlier stays as it
  // was.
  if (!record || !t || t->WishingTreeCfg.drawAwards.empty()) return;
  const WishingTreeConfig& cfg = t->WishingTreeCfg;
  CrossRanKingChristmasRecord out;
  out.nActorCount = record->nActorCount;
  out.tClientShowLib = cfg.clientShowLib;
  out.nDrawCost = cfg.drawCost;
  for (size_t i = 0; i < cfg.drawAwards.size(); ++i) {
    const WishDrawAward& row = cfg.drawAwards[i];
    // Tags are matched by position too, and a milestone without a tag counts as unclaimed. The
    // stored index is 1-based.
    const int32_t tag = i < record->tAwardsTag.size() ? record->tAwardsTag[i] : 0;
    out.tSortData.push_back({static_cast<int>(i + 1), row.count, row.awards, tag, record->nActorCount});
  }
  out.nPerCont = WishProgressPercent(cfg, record->nActorCount);
  out.nRestCnt = record->nRestCnt;
  // The message's flag replaces the one SetChristmasStoreFlag may have written since the last
  // record.
  out.nStoreFlag = record->nStoreFlag;
  data_christmas = std::move(out);
}

void CrossRanKingData::StartEffect(int result) const {
  if (result != 1 || !HeavenTreasureCtrl::Instance || !EffectCtrl::Instance) return;
  const HeavenTreasureData& scratch = *HeavenTreasureCtrl::Instance->data;
  // The button and both ends of the flight are read from the draw scratch when the result arrives,
  // so they must have been set by then.
  const std::optional<int> count = FlyCount(scratch.GetCurIndex());
  if (!count) return;
  const auto& [start, end] = scratch.GetXunbaoEffectPos();
  EffectCtrl::Instance->ShowTargetEffect(start, end, count, kFlyTime);
}

void CrossRanKingData::SetChristmasStoreFlag(int count) {
  if (!data_christmas) return;
  data_christmas->nStoreFlag = count > 0 ? 1 : 0;
  // The recount has to follow the write, because GetChristmasNum reads nStoreFlag.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossRanKingChristmas);
}

// The result points into the loaded table and is not owned by the caller. It is null when no row
// has the index or the table is not loaded.
const ShenMiShopRow* CrossRanKingData::GetOneLimitShopCfgByIndex(int32_t index) const {
  const CrossGoldRankActTable* t = GetCfg();
  if (!t) return nullptr;
  for (const ShenMiShopRow& row : t->ShenMiShopCfg)
    if (row.index == index) return &row;
  return nullptr;
}

int32_t CrossRanKingData::GetDiscountsIndex(int32_t slot) const {
  for (const CrossRanKingBought& b : discounts_count_list)
    if (b.index == slot) return b.count + 1;
  return 1;
}

void CrossRanKingData::GetCommonLiveness(const std::optional<std::vector<CrossRanKingLivenessTask>>& list) {
  const CrossGoldRankActTable* t = GetCfg();
  // A missing list leaves the old tasks in place, whereas a list that arrived empty clears them.
  if (!list || !t || t->HuoYueDaLiCfg.list.empty()) return;
  const std::vector<HuoYueRow>& rows = t->HuoYueDaLiCfg.list;
  std::vector<CrossRanKingLivenessItem> out;
  // Tasks and rows are paired by position, so the surplus of the longer side is dropped.
  const size_t n = std::min(list->size(), rows.size());
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const CrossRanKingLivenessTask& task = (*list)[i];
    // The server's flag 1 settles the task as claimed. Progress is looked at only for flag 0, and
    // a task with another flag value stays not reached.
    int flag = CrossRanKingLivenessFlag::NotReached;
    if (task.flag == 1) flag = CrossRanKingLivenessFlag::Claimed;
    else if (task.flag == 0 && HuoYueClaimable(rows[i], task.value, false)) flag = CrossRanKingLivenessFlag::CanClaim;
    out.push_back({rows[i], task.value, flag, task.type});
  }
  data_liveness = std::move(out);
}

// The pointers lead to this object's own members, so they show later messages too and must not
// outlive it.
CrossRanKingData::DataInfo CrossRanKingData::GetDataInfo(int kind) const {
  switch (kind) {
    case 1: return &data_recharge;
    // The typed null keeps kind 2 on its own variant alternative, so a record not built yet
    // differs from an unknown kind.
    case 2: return data_christmas ? &*data_christmas : static_cast<const CrossRanKingChristmasRecord*>(nullptr);
    case 3: return &data_liveness;
    default: return std::monostate{};
  }
}

int CrossRanKingData::GetContinueChargeNum() const {
  const CrossGoldRankActTable* t = GetCfg();
  if (!t) return 0;
  // row.index serves as the day number. A day without a state compares unequal to
  // SERVER_CANRECEIVED and is passed over.
  for (const ContinueChargeRow& row : t->ContinueChargeCfg)
    if (GetContinueChargeFlag(row.index) == GameEnum::SERVER_CANRECEIVED) return 1;
  return 0;
}

int CrossRanKingData::GetTotalRechargeRemidNum() const {
  return std::any_of(data_recharge.tAwardList.begin(), data_recharge.tAwardList.end(),
                     [](const CrossRanKingTotalAward& a) { return a.nStatus == ACT_ENUM::BTN_STATE_CAN; })
             ? 1
             : 0;
}

int CrossRanKingData::GetChristmasNum() const {
  const CrossGoldRankActTable* t = GetCfg();
  if (!data_christmas || !t || t->WishingTreeCfg.drawAwards.empty()) return 0;
  const CrossRanKingChristmasRecord& c = *data_christmas;
  if (c.nStoreFlag > 0 || c.nRestCnt > 0) return 1;
  for (const CrossRanKingMilestone& m : c.tSortData) {
    // The check takes a table row, so one is made with just the needed count. Any tag other than 0
    // counts as claimed.
    WishDrawAward row;
    row.count = m.count;
    if (WishMilestoneClaimable(row, c.nActorCount, m.status != 0)) return 1;
  }
  return 0;
}

// Counts the tasks themselves, unlike the other reminders here, which stop at 1: three claimable
// tasks give 3.
int CrossRanKingData::GetLivenessNum() const {
  return static_cast<int>(std::count_if(data_liveness.begin(), data_liveness.end(), [](const CrossRanKingLivenessItem& i) {
    return i.flag == CrossRanKingLivenessFlag::CanClaim;
  }));
}
