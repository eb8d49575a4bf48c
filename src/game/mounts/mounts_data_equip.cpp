// The ride equipment and soul infusion of MountsData.
#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/item_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/mounts/mounts_data.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

namespace {

// An absent optional is left out of the map instead of being sent as 0, so the receiver can tell
// "no index" from a real number.
ViewValue ToValue(const RideCellFlush& f) {
  ViewValue v = ViewValue::Map({{"is_list", f.is_list}, {"reason", f.reason}});
  if (f.item_id) v.Set(std::string("item_id"), ViewValue(*f.item_id));
  if (f.index) v.Set(std::string("index"), ViewValue(*f.index));
  return v;
}

}  // namespace

// Relies on the ride-equipment types being consecutive from itRideEquipArmor: that type is
// position 1, the type two above it position 3.
int MountsData::GetRideEquipPosByType(int item_type) {
  if (!ItemData::GetIsRideEquipType(item_type)) return -1;
  return item_type - ItemType::itRideEquipArmor + 1;
}

int MountsData::GetRideEquipPosByItemId(int item_id) {
  // Read from the item table itself: the bag's item display reads the mounts, so the mounts do
  // not ask the bag.
  const ItemConfigRecord* cfg = FindItemRow(item_id);
  // An item without a row gives -1, which the setters below treat as nothing to store.
  return cfg ? GetRideEquipPosByType(cfg->type) : -1;
}

std::optional<std::vector<std::string>> MountsData::GetRideEquipName() {
  if (!RideHoleConfig) return std::nullopt;
  return RideHoleConfig->HoleName;
}

// Position and level both count from 1: position 2 at level 3 reads holes[1][2]. Level 0, a
// position not yet strengthened, has no row and gives null.
const RideHoleLevelRow* MountsData::GetHolesQiangHuaInfo(int position, int level) {
  if (!RideHoleConfig || position < 1 || level < 1) return nullptr;
  const auto& holes = RideHoleConfig->Holes;
  if (static_cast<size_t>(position) > holes.size()) return nullptr;
  const auto& levels = holes[static_cast<size_t>(position) - 1];
  return static_cast<size_t>(level) <= levels.size() ? &levels[static_cast<size_t>(level) - 1] : nullptr;
}

std::optional<std::pair<const RideEquipSuitRow*, const RideEquipSuitRow*>> MountsData::GetRideEquipSuitConfig(
    int least) {
  if (!RideHoleConfig) return std::nullopt;
  const auto& tiers = RideHoleConfig->RideEquipSuitConfig;
  const RideEquipSuitRow* reached = nullptr;
  size_t next = 0;  // 0-based index of the next tier
  // The last tier in table order that is reached wins, so the tiers have to stand in ascending
  // level. With tiers at 5, 10 and 15, a least level of 12 gives (10, 15), 3 gives (null, 5) and
  // 20 gives (15, null).
  for (size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i].level <= least) {
      reached = &tiers[i];
      next = i + 1;
    }
  // Both pointers lead into RideHoleConfig and hold only while that table stays loaded.
  return std::make_pair(reached, next < tiers.size() ? &tiers[next] : nullptr);
}

// A position without a stored level counts as 0, so levels 3, 5 and 4 with the fourth position
// missing give 0, and no suit tier above level 0 is reached.
int MountsData::GetMinQiangHuaLevel() const {
  int least = GetOneQiangHuaLevel(RideEquipIndex::itRideEquipArmor);
  for (int p = RideEquipIndex::itRideEquipArmor; p <= RideEquipIndex::itRideEquipShoe; ++p)
    least = std::min(least, GetOneQiangHuaLevel(p));
  return least;
}

// Setters store first and flush afterwards, so the window reads the new state; without a view
// manager the stored data is still right.
void MountsData::FlushCells(const RideCellFlush& general, const RideCellFlush& qianghua) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_general_view, "update_cell_general",
                                   ToValue(general));
  ViewManager::Instance->FlushView(ViewName::Mounts, TabIndex::mounts_qianghua_view, "update_cell_qianghua",
                                   ToValue(qianghua));
}

// Replaces the whole table, so positions missing from the new one become empty. The flushes name
// no item or index because any cell may have changed.
void MountsData::SetRideGridData(std::map<int, ItemRecord> table) {
  tRideData = std::move(table);
  FlushCells({true, "list", {}, {}}, {true, "list", {}, {}});
}

// An item already at the position is overwritten. The general tab refreshes a single cell, while
// the strengthening tab is told to rebuild its list.
void MountsData::SetTakeOnRideEquip(const ItemRecord& record) {
  const int p = GetRideEquipPosByItemId(record.item_id);
  if (p <= 0) return;
  tRideData[p] = record;
  FlushCells({false, "add", record.item_id, p}, {true, "list", record.item_id, p});
}

void MountsData::SetTakeOffRideOn(const ItemRecord& record) {
  // The position comes from the item alone: whatever instance is stored there goes.
  const int p = GetRideEquipPosByItemId(record.item_id);
  // Items that are not ride equipment have position -1 and must neither touch the map nor flush.
  if (p <= 0) return;
  tRideData.erase(p);
  FlushCells({false, "delete", {}, p}, {true, "list", {}, p});
}

// The pointer leads into tRideData; do not keep it across a take-off or a new table. Null means an
// empty position.
const ItemRecord* MountsData::GetOneRideGridData(int position) const {
  auto it = tRideData.find(position);
  return it == tRideData.end() ? nullptr : &it->second;
}

void MountsData::SetQiangHuaLevel(std::map<int, int> table) {
  tRideQHLevel = std::move(table);
  FlushCells({true, "list", {}, {}}, {true, "list", {}, {}});
}

// The reverse of putting an item on: here the strengthening tab gets the single-cell change and
// the general tab the list refresh.
void MountsData::SetOneQiangHuaLevel(int position, int level) {
  tRideQHLevel[position] = level;
  FlushCells({true, "list", {}, position}, {false, "change", {}, position});
}

int MountsData::GetOneQiangHuaLevel(int position) const {
  auto it = tRideQHLevel.find(position);
  return it == tRideQHLevel.end() ? 0 : it->second;
}

// Also answers the open check of the strengthening and decompose tabs through fun_open_check_. An
// active mount is required before the day, circle and level limits are compared.
bool MountsData::IsOpenRideEquip() const {
  if (!RideHoleConfig || IsMountsNoActive() || !RoleData::Instance) return false;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::vector<int32_t>& need = RideHoleConfig->CircleLevels;
  const int64_t circle = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const int64_t level = RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  // CircleLevels holds the circle first and the level second; an entry left out counts as 0. With
  // {1, 80} and a required day of 3, circle 1 at level 80 opens on day 3, but level 79 does not.
  return open_day >= RideHoleConfig->OpenServerDays && circle >= (need.size() > 0 ? need[0] : 0) &&
         level >= (need.size() > 1 ? need[1] : 0);
}

// Level 1 is the first row; level 0, before any infusion, gives null.
const RideSoulLevelRow* MountsData::GetRideZhuHunCfg(int level) {
  if (!RideSoulConfig || level < 1 || static_cast<size_t>(level) > RideSoulConfig->levelCfg.size()) return nullptr;
  return &RideSoulConfig->levelCfg[static_cast<size_t>(level) - 1];
}

bool MountsData::IsShowZhuHunTabbar() const {
  if (!RideSoulConfig || !RoleData::Instance) return false;
  // Compares total stars, not stages: a needRideLevel of 11 is met from stage 3, star 1 on.
  return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL) >= RideSoulConfig->needRideLevel;
}
