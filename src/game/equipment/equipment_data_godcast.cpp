// EquipmentData: the god-cast lookups the god-equipment window's cast screen reads: the cast
// level of a god slot, and its attributes and costs per level from the god equipment's position
// strengthen rows. God slots index the rows directly, and a cost is the row's entry list itself.
#include "config/core/table_list.h"
#include "game/equipment/equipment_data.h"
#include "game/god_equip/god_equip_data.h"

GodCastStrengthRecord EquipmentData::GetOneGoldCastStrength(int slot) {
  const int32_t* worn = GodEquipConfig ? Nth(GodEquipConfig->GodEquipIndexCorrespondPos, slot) : nullptr;
  if (!worn || !GodEquipData::Instance) return GodCastStrengthRecord{worn ? *worn : 0, 0};
  return GodEquipData::Instance->GetOneGoldCastStrength(*worn);
}

const AttrList* EquipmentData::GetGodCastStrengthenAttrCfg(int slot, int level) {
  if (!GodEquipConfig || slot < 0 || slot > GodEquipConfig->GodEquipNumber) return nullptr;
  const std::vector<AttrList>* levels = Nth(GodEquipConfig->GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg, slot);
  return levels ? Nth(*levels, level) : nullptr;
}

const GodEquipCostList* EquipmentData::GetGodCastConsume(int slot, int level) {
  if (!GodEquipConfig) return nullptr;
  const std::vector<GodEquipCostList>* levels =
      Nth(GodEquipConfig->GodEquipPosStrongConfig.GodEquipPosStrongConsumes, slot);
  return levels ? Nth(*levels, level) : nullptr;
}

const GodEquipCostList* EquipmentData::GetGodCastMaxConsume(int slot) {
  if (!GodEquipConfig) return nullptr;
  const std::vector<GodEquipCostList>* levels =
      Nth(GodEquipConfig->GodEquipPosStrongConfig.GodEquipPosStrongConsumes, slot);
  return levels && !levels->empty() ? &levels->back() : nullptr;
}
