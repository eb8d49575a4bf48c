#pragma once
// EquipmentData: the equipment workshop's model, as far as the item lookups and the HUD ask it:
// the forge rows (quality and strengthen percentages) and the sum of the strengthen levels. The
// workshop feature keeps the strengthen list current.
#include <map>
#include <memory>

#include "base/singleton.h"
#include "config/tables/item_tables.h"

// Element series of runes, equal to a rune row's nGodDemonType.
struct RUNE_TYPE {
  enum : int { RUNE_JIN = 0, RUNE_MU = 1, RUNE_SHUI = 2, RUNE_HUO = 3, RUNE_TU = 4 };
};

class EquipmentData : public Singleton<EquipmentData> {
 public:
  EquipmentData();
  ~EquipmentData();
  EquipmentData(const EquipmentData&) = delete;
  EquipmentData& operator=(const EquipmentData&) = delete;

  // The forge rows: the table set here, else the shipped one through the configuration loader;
  // null when neither is there.
  static std::shared_ptr<const EquipForgeTable> GetConfig();
  static void SetConfig(std::shared_ptr<const EquipForgeTable> table);

  // Slot -> strengthen level.
  void SetStrengthenList(std::map<int, int> list) { strengthen_list_ = std::move(list); }
  // The sum of the strengthen levels of every slot (0 for an empty list).
  int GetAllStrengthLevel() const;
  // The number of craftable compose recipes whose first reward beats the worn equipment, as the
  // compose screens last counted it (0 until they count). Each count announces
  // OtherEventType::EQUIP_COMPOSE.
  int GetEquipComposeRemind() const { return compose_remind_; }
  void SetEquipComposeRemind(int count);

 private:
  std::map<int, int> strengthen_list_;
  int compose_remind_ = 0;
};
