/*
 * Translates between strengthen slots and worn slots, and hands out the forge configuration. Both
 * slot lookups read one array, so a change to it reaches both directions. A table given to
 * SetConfig is kept in a function-level static and takes precedence over the one from
 * ConfigManager.
 */
#include "game/equipment/equipment_data.h"

#include "base/log.h"
#include "config/core/config_manager.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_compose_state.h"
#include "config/server/compose_tables.h"
#include "runtime/models/role_data.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {
std::shared_ptr<const EquipForgeTable>& SetTable() {
  static std::shared_ptr<const EquipForgeTable> table;
  return table;
}

// Strengthen slot -> worn slot; the decoration has none.
constexpr int kWornSlotOf[STRENGTH_INDEX::StrengthCount + 1] = {
    EquipIndex::Weapon,   EquipIndex::Dress,     EquipIndex::Helmet, EquipIndex::Necklace,
    -1,                   EquipIndex::Bracelet,  EquipIndex::BraceletR, EquipIndex::Ring,
    EquipIndex::RingR,    EquipIndex::Girdle,    EquipIndex::Shoes};
static_assert(kWornSlotOf[STRENGTH_INDEX::Decoration] == -1);
}  // namespace

EquipmentData::EquipmentData()
    : Singleton(this, "[EquipmentData] Attemp to create a singleton twice !"),
      BaseData(ViewName::Equipment),
      compose_(std::make_unique<EquipmentComposeState>()) {}

// Defined here because destroying compose_ needs the complete EquipmentComposeState, which this
// source includes.
EquipmentData::~EquipmentData() = default;

// A result of -1 stands both for a slot out of range and for the decoration.
int EquipmentData::GetEquipIndex(int slot) {
  if (slot < STRENGTH_INDEX::Weapon || slot > STRENGTH_INDEX::StrengthCount) return -1;
  return kWornSlotOf[slot];
}

int EquipmentData::GetStrengthIndex(int equip_index) {
  // Without this check, -1 would match the decoration's entry in the table and return its slot.
  if (equip_index < 0) return -1;
  for (int slot = STRENGTH_INDEX::Weapon; slot <= STRENGTH_INDEX::StrengthCount; ++slot)
    if (kWornSlotOf[slot] == equip_index) return slot;
  return -1;
}

std::vector<std::string> EquipmentData::GetNameList() {
  return EquipPosStrongConfig ? EquipPosStrongConfig->EquiPosName : std::vector<std::string>{};
}

std::shared_ptr<const EquipForgeTable> EquipmentData::GetConfig() {
  if (SetTable()) return SetTable();
  if (!ConfigManager::Instance) return nullptr;
  // Reached only while no table is set; SetConfig with null brings this path back.
  return ConfigManager::Instance->GetAutoConfig(table_path::kEquipForge).As<EquipForgeTable>();
}

void EquipmentData::SetConfig(std::shared_ptr<const EquipForgeTable> table) { SetTable() = std::move(table); }
