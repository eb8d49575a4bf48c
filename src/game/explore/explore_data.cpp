/*
 * Keeps what the server last sent about the treasure hunt and works out the numbers behind its red
 * dots. The two setters that feed a reminder store their value first and then ask RemindManager to
 * recount, so a recount reads the new state. The queries read the role, bag and wish models at
 * call time and keep no copy, so they follow those models without being told, and a missing model
 * counts as nothing held.
 */
#include "game/explore/explore_data.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"

#include "config/server/dmkj_table.h"
#include "game/bag/item_data.h"
#include "game/common/special_use_item_id.h"
#include "game/xu_yuan/xu_yuan_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"

ExploreData::ExploreData() : Singleton(this, "[ExploreData]:Attempt to create singleton twice!") {}

void ExploreData::SetIsFirstLogin() {
  firstLogin = 0;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Explore_Loggin);
}

// Records that differ in none of the five keys, for example only in their series, compare as
// equal; the stable sorts below then keep them in their incoming order.
bool ExploreData::WarehouseLess(const MsgExploreItemRecord& a, const MsgExploreItemRecord& b) {
  // An untyped record reads as (false, 0): before every typed one.
  return std::make_tuple(a.type.has_value(), a.type.value_or(0), a.item_id, a.num, a.is_bind) <
         std::make_tuple(b.type.has_value(), b.type.value_or(0), b.item_id, b.num, b.is_bind);
}

void ExploreData::SetWearHouseData(std::vector<MsgExploreItemRecord> list) {
  storage_list = std::move(list);
  std::stable_sort(storage_list.begin(), storage_list.end(), &WarehouseLess);
}

size_t ExploreData::RemoveWearHouseItems(const std::vector<int64_t>& series) {
  const size_t before = storage_list.size();
  std::erase_if(storage_list, [&](const MsgExploreItemRecord& r) {
    return std::find(series.begin(), series.end(), r.series) != series.end();
  });
  std::stable_sort(storage_list.begin(), storage_list.end(), &WarehouseLess);
  // Counted from the sizes, so a series that is not held, or is named twice, adds nothing.
  return before - storage_list.size();
}

void ExploreData::SetRemindNum(std::optional<int> num) {
  // Stored before the manager check, so the count is kept even when nobody can be told about it.
  remind_num = num;
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(RemindName::Explore_New);
  RemindManager::Instance->DoRemind(RemindName::Explore_Exp);
}

int ExploreData::IsRemindShop() const {
  // The local shared pointer keeps this table alive through the loop even if DmkjCfg is replaced
  // meanwhile.
  std::shared_ptr<const DmkjTable> cfg = DmkjCfg;
  if (!cfg) return 0;
  for (const DmkjShopRow& row : cfg->shop)
    if (IsShopRowAffordable(row)) return 1;
  return 0;
}

namespace {

// The count a needed item asks; a record without one needs one (said once).
int32_t ShopNeedCount(const DmkjNeedItem& need) {
  if (need.count > 0) return need.count;
  // One flag serves all rows: only the first row found without a count is named in the log.
  static bool said = false;
  if (!said) {
    said = true;
    ErrorLog("[ExploreData] a shop row's needItem ", need.id, " has no count; one is needed");
  }
  return 1;
}

}  // namespace

bool ExploreData::IsShopRowAffordable(const DmkjShopRow& row) {
  const int64_t points = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE) : 0;
  // With a price of 500, 499 points fail and 500 pass; a row priced 0 or less skips this test and
  // depends on its item alone.
  if (row.point > 0 && points < row.point) return false;
  if (!row.needItem) return true;
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(row.needItem->id) : 0;
  return held >= ShopNeedCount(*row.needItem);
}

int ExploreData::GetXuYuanRemindNum() const {
  if (!XuYuanData::Instance) return 0;
  const XuYuanData& wish = *XuYuanData::Instance;
  const std::optional<XuYuanLevelRow> next = wish.GetXuyuanCfg(wish.GetXuyuanLV() + 1);
  // Without a row for the next level the answer is 0. If that row needs 100, an experience of
  // exactly 100 already gives 1.
  return next && next->needValue <= wish.GetXuyuanExp() ? 1 : 0;
}

int ExploreData::GetXunBaoRemind() const {
  if (!ItemData::Instance) return 0;
  return static_cast<int>(ItemData::Instance->GetItemNumInBagById(SpecialUseItemId::ExploreKeyId));
}

int ExploreData::GetXunbaoCountAwardState(int index) const {
  if (!xbCountInfo || !xbCountInfo->flagAry || index < 1) return 0;
  const std::vector<int32_t>& flags = *xbCountInfo->flagAry;
  // Award 3 reads flags[2]; with three flags, award 4 gives 0. The check for index < 1 above keeps
  // the subtraction from wrapping round.
  return static_cast<size_t>(index) <= flags.size() ? flags[static_cast<size_t>(index) - 1] : 0;
}
