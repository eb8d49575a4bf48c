#pragma once
// EquipmentData: the equipment workshop's model, as far as the item lookups and the HUD ask it:
// the forge rows (quality and strengthen percentages) and the sum of the strengthen levels. The
// workshop feature keeps the strengthen list current.
#include <map>
#include <memory>
#include <optional>

#include "base/singleton.h"
#include "config/tables/item_tables.h"

// A recipe the quick-compose popup offers for its first consumed item.
struct ShowComposeRow {
  int id = 0;         // the first consumed item
  int nType = 0;      // the composite type
  int targetId = 0;   // the product (the first award)
  int count = 0;      // how many of the item one compose consumes
  int suitIndex = 0;
  int posIndex = 0;
};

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

  // The shown recipe (isShow, with a product) whose first consume is that item, as the role sees
  // the recipes; a later recipe of the same item replaces an earlier one. Gathered once, on the
  // first question after the compose table has loaded.
  std::optional<ShowComposeRow> GetIsShowCompose(int item_id);

 private:
  std::map<int, int> strengthen_list_;
  int compose_remind_ = 0;
  std::optional<std::map<int, ShowComposeRow>> show_compose_;
};
