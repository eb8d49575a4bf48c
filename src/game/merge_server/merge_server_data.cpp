/*
 * Keeps the last state the server sent for each section and answers the pages and reminders by
 * combining it with the library chosen by server_count. The library is looked up again on each
 * query, so a new count takes effect at the next call without any refresh. While no library
 * matches, queries that depend on it answer as closed, zero or empty.
 */
#include "game/merge_server/merge_server_data.h"

#include <algorithm>
#include <cmath>

#include "config/core/table_list.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/other_data.h"

// A value outside the known flags becomes NoCanDrawFlag, so an unexpected number from the server
// never offers a claim.
MergeDrawFlag ToMergeDrawFlag(int32_t v) {
  if (v == static_cast<int32_t>(MergeDrawFlag::CanDrawFlag)) return MergeDrawFlag::CanDrawFlag;
  if (v == static_cast<int32_t>(MergeDrawFlag::ArleadyDrawFlag)) return MergeDrawFlag::ArleadyDrawFlag;
  return MergeDrawFlag::NoCanDrawFlag;
}

MergeServerData::MergeServerData() : Singleton(this, "[MergeServerData] attempt to create singleton twice!") {}

// A section the message lacks returns to its start value, so no page keeps what the server no
// longer sends.
void MergeServerData::SetLoginSection(const std::optional<int32_t>& flag) {
  login_gift_fetch_flag = flag ? ToMergeDrawFlag(*flag) : MergeDrawFlag::NoCanDrawFlag;
}

// Both fields change together, so a claim flag is never paired with the recharge amount of an
// earlier message.
void MergeServerData::SetDailyRechargeSection(const std::optional<CombineDailyRechargeInfo>& info) {
  daily_recharge_fetch_flag = info ? ToMergeDrawFlag(info->isFetch) : MergeDrawFlag::NoCanDrawFlag;
  today_recharge_count = info ? info->today_charge_count : 0;
}

void MergeServerData::SetLimitShopSection(const std::optional<CombineLimitShopInfo>& info) {
  next_fresh_limit_shop_time = info ? info->next_fresh_time : 0;
  limit_shop_list = info ? info->item_list : std::vector<CombineLimitShopEntry>{};
}

void MergeServerData::SetRechargeRankSection(const std::optional<CombineRechargeRankInfo>& info) {
  recharge_rank_list = info ? *info : CombineRechargeRankInfo{};
}

// Slot 0 belongs to pack 1; HasBuyableTehuiGift relies on this order.
void MergeServerData::SetTehuiGiftSection(const std::optional<std::vector<int32_t>>& packs) {
  tehui_gift_data = packs ? *packs : std::vector<int32_t>{};
}

void MergeServerData::SetDustSection(const std::optional<int64_t>& num) { dust_num = num.value_or(0); }

// Returned as a shared pointer; callers keep it in a local for as long as they read the library's
// rows.
std::shared_ptr<const CombineActLib> MergeServerData::GetMergeCfg() const { return CombineActLibFor(server_count); }

// Day 0 when OtherData does not exist yet.
int MergeServerData::GetMergeServerDay() const {
  return OtherData::Instance ? OtherData::Instance->GetCombindDays(true) : 0;
}

bool MergeServerData::InCelebration() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  return lib && CombineCelebrationShown(*lib, GetMergeServerDay());
}

int64_t MergeServerData::GetRemainTime() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return 0;
  const double now = TimeCtrl::GetServerTime();
  // The time is cut to whole seconds, 100.9 becoming 100, while the end of the day is taken from
  // the uncut value.
  const int64_t t = static_cast<int64_t>(std::floor(now));
  return CombineCelebrationTimeLeft(*lib, GetMergeServerDay(), t, CommonFunc::GetNowDayTimeEnd(now));
}

// The server's flag alone does not make the gift claimable: CanDrawFlag must also be confirmed by
// the library for the current day and today's recharge amount. ArleadyDrawFlag is passed on
// without that check, so a claimed gift stays marked as claimed.
MergeDrawFlag MergeServerData::GetDailyRechargeDrawFlag() const {
  if (daily_recharge_fetch_flag == MergeDrawFlag::ArleadyDrawFlag) return MergeDrawFlag::ArleadyDrawFlag;
  if (daily_recharge_fetch_flag != MergeDrawFlag::CanDrawFlag) return MergeDrawFlag::NoCanDrawFlag;
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  return lib && CombineDailyRechargeClaimable(*lib, GetMergeServerDay(), true, today_recharge_count)
             ? MergeDrawFlag::CanDrawFlag
             : MergeDrawFlag::NoCanDrawFlag;
}

// Matches the row's own index field, not its position. The row is returned as a copy, so it stays
// valid after the local library pointer is released.
std::optional<CombineLimitGoods> MergeServerData::GetOneLimitShopCfgByIndex(int32_t index) const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return std::nullopt;
  for (const CombineLimitGoods& row : lib->limitShop)
    if (row.index == index) return row;
  return std::nullopt;
}

int32_t MergeServerData::GetLimitShopCost() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  return lib ? lib->refreshYb : 0;
}

bool MergeServerData::GetTehuiShopIsDone() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  return lib && CombineTeHuiShopOpen(*lib, teHuiShopIndex);
}

// Packs count from 1, and a pack beyond the end of the server's list counts as not bought. With
// three packs and a list of {2}, pack 1 is tested with 2 purchases and packs 2 and 3 with 0. The
// first buyable pack ends the search.
bool MergeServerData::HasBuyableTehuiGift() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return false;
  for (size_t pack = 1; pack <= lib->TeHuiGiftCfg.size(); ++pack) {
    const int32_t bought = pack <= tehui_gift_data.size() ? tehui_gift_data[pack - 1] : 0;
    if (CombineGiftBuyable(*lib, static_cast<int32_t>(pack), bought)) return true;
  }
  return false;
}

int32_t MergeServerData::IsShowCollectBossRedDot() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return 0;
  const ItemData* items = ItemData::Instance;
  // Each needed item is counted in the bag through this callback; without a bag model every count
  // is 0.
  return CombineBossJiziRemind(*lib, [items](int32_t id) { return items ? items->GetItemNumInBagById(id) : 0; });
}

// Lets the controller skip bag changes that cannot affect the boss-collection reminder.
bool MergeServerData::IsBossCollectItem(int32_t item_id) const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return false;
  for (const CombineBossJizi& row : lib->bossJizi)
    for (const ConsumeEntry& e : row.needItems)
      if (e.id == item_id) return true;
  return false;
}

std::vector<CombineRankAward> MergeServerData::RechargeRankRankAwardCfg() const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib) return {};
  // At most the first three rows. The minimum keeps the end iterator inside a shorter table: two
  // rows give two.
  const size_t n = std::min<size_t>(3, lib->rechargeRankAward.size());
  return {lib->rechargeRankAward.begin(), lib->rechargeRankAward.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Finds who holds place num, which need not be the num-th entry sent, since the library's rules
// decide the places and may leave one empty. With places {0, none, 1}, place 2 has no role and
// place 3 is rank_info[1].
std::optional<CombineRankRole> MergeServerData::GetRankRoleInfoByNumber(int num) const {
  std::shared_ptr<const CombineActLib> lib = GetMergeCfg();
  if (!lib || num < 1) return std::nullopt;
  std::vector<int64_t> charged;
  charged.reserve(recharge_rank_list.rank_info.size());
  // Filled in the order of rank_info, because the positions CombineRankPlaces returns are used
  // below as indexes into rank_info.
  for (const CombineRankRole& r : recharge_rank_list.rank_info) charged.push_back(r.yb);
  const std::vector<std::optional<size_t>> places = CombineRankPlaces(*lib, charged);
  const std::optional<size_t>* at = Nth(places, num);
  // Two cases end here: there is no such place at all, or the place exists but nobody holds it.
  if (!at || !*at) return std::nullopt;
  return recharge_rank_list.rank_info[**at];
}
