#include "game/equipment/equipment_data.h"

#include "base/log.h"
#include "config/core/config_manager.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {
std::shared_ptr<const EquipForgeTable>& SetTable() {
  static std::shared_ptr<const EquipForgeTable> table;
  return table;
}
}  // namespace

EquipmentData::EquipmentData() : Singleton(this, "[EquipmentData] Attempt to create a singleton twice!") {}

EquipmentData::~EquipmentData() = default;

std::shared_ptr<const EquipForgeTable> EquipmentData::GetConfig() {
  if (SetTable()) return SetTable();
  if (!ConfigManager::Instance) return nullptr;
  return ConfigManager::Instance->GetAutoConfig(table_path::kEquipForge).As<EquipForgeTable>();
}

void EquipmentData::SetConfig(std::shared_ptr<const EquipForgeTable> table) { SetTable() = std::move(table); }

int EquipmentData::GetAllStrengthLevel() const {
  int sum = 0;
  for (const auto& [slot, level] : strengthen_list_) sum += level;
  return sum;
}

void EquipmentData::SetEquipComposeRemind(int count) {
  compose_remind_ = count;
  GlobalEventSystem::Fire(OtherEventType::EQUIP_COMPOSE);
}
