// EquipmentData: the slot tempering line: the records, the table lookups and the suit levels.
#include <algorithm>

#include "config/core/table_list.h"
#include "game/equipment/equipment_data.h"

namespace {

// Slots start at 0 and the upper bound is inclusive, so MAX_STRENGTHEN_SLOT is itself a valid
// slot.
bool IsSlot(int slot) { return slot >= 0 && slot <= MAX_STRENGTHEN_SLOT; }

// No record at all reads as 0; a record, even of level 0, lowers the minimum.
constexpr int kNoRecordLevel = 100000;

}  // namespace

// A slot without a record gets a default one carrying the slot number, so callers need no separate
// case for it.
EQUIP_STRENGTHEN_INFO EquipmentData::GetOneCuiLianList(int slot) const {
  auto it = cui_lian_list_.find(slot);
  if (it != cui_lian_list_.end()) return it->second;
  EQUIP_STRENGTHEN_INFO r;
  r.slot = slot;
  return r;
}

// Unlike GetOneCuiLianList, this keeps a slot with no record apart from a slot whose record is at
// level 0.
std::optional<int> EquipmentData::GetOneCuiLianLvByEquipIndex(int slot) const {
  auto it = cui_lian_list_.find(slot);
  if (it == cui_lian_list_.end()) return std::nullopt;
  return it->second.strengthen_level;
}

const AttrList* EquipmentData::GetCuiLianAttrCfg(int slot, int level) {
  // Slots count from 0 but Nth counts from 1, hence slot + 1 below; levels already start at 1 and
  // are used as they are.
  if (!IsSlot(slot) || level <= 0 || !EquipPosInjectSoulCfg) return nullptr;
  const std::vector<AttrList>* levels = Nth(EquipPosInjectSoulCfg->EquipPosCuiLianAttrCfg, slot + 1);
  return levels ? Nth(*levels, level) : nullptr;
}

EquipmentData::CuiLianCost EquipmentData::GetCuiLianConsume(int slot, int level) {
  CuiLianCost c;
  if (!IsSlot(slot) || level <= 0 || !EquipPosInjectSoulCfg) return c;
  const std::vector<EquipCuiLianCost>* levels = Nth(EquipPosInjectSoulCfg->EquipPosCuiLianConsumes, slot + 1);
  const EquipCuiLianCost* row = levels ? Nth(*levels, level) : nullptr;
  // A level with no row, such as one past the table's end, returns the default cost.
  if (!row) return c;
  c.cost = CostRecordOf(row->consume);
  c.circle = row->circle.value_or(0);
  return c;
}

std::pair<int, const EquipCuiLianSuitRow*> EquipmentData::GetCurCoordinatesCuiLianLvConfig() const {
  int lowest = kNoRecordLevel;
  for (const auto& [slot, r] : cui_lian_list_)
    if (!IsCancelEquipIndex(slot)) lowest = std::min(lowest, r.strengthen_level);
  // The start value survives when there are no records or when IsCancelEquipIndex excludes them
  // all; both cases mean level 0.
  if (lowest == kNoRecordLevel) lowest = 0;
  const EquipCuiLianSuitRow* kept = nullptr;
  if (EquipPosInjectSoulCfg)
    for (const EquipCuiLianSuitRow& r : EquipPosInjectSoulCfg->EquiPosCuiLianSuitAttrCfg) {
      // The scan relies on rows ascending by cuilianLv. With a lowest level of 9 and rows at 5 and
      // 10, it keeps the row at 5 and stops at 10.
      if (r.cuilianLv > lowest) break;
      kept = &r;
    }
  return {lowest, kept};
}

// Without a given level, the current suit level is used. The first row above it is returned with
// its level, again relying on ascending rows.
std::pair<int, const EquipCuiLianSuitRow*> EquipmentData::GetNextCoordinatesCuiLianConfigByCurLevel(
    std::optional<int> cur_lv) const {
  const int level = cur_lv.value_or(GetCurCoordinatesCuiLianLvConfig().first);
  if (!EquipPosInjectSoulCfg || EquipPosInjectSoulCfg->EquiPosCuiLianSuitAttrCfg.empty()) return {0, nullptr};
  const std::vector<EquipCuiLianSuitRow>& rows = EquipPosInjectSoulCfg->EquiPosCuiLianSuitAttrCfg;
  for (const EquipCuiLianSuitRow& r : rows)
    if (r.cuilianLv > level) return {r.cuilianLv, &r};
  // With nothing higher left, the last row is still returned so there are attributes to show, and
  // the level 0 marks that there is no next step.
  return {0, &rows.back()};
}

// This total includes the slots that IsCancelEquipIndex keeps out of the suit level.
int EquipmentData::GetAllCuiLianLevel() const {
  int sum = 0;
  for (const auto& [slot, r] : cui_lian_list_) sum += r.strengthen_level;
  return sum;
}
