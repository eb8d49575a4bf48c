#pragma once
// HallowData: the hallow screens' model. It holds no state: every answer is read at the call
// from the recipe table's tabs 5 to 7, the bamboo-hat levels (EquipStoveCfg.HatUpgrade), the
// bag, the worn god-hat slot, the role's profession and sex and the open-server day, so the
// counts follow a new day, a profession or sex change and the bag at once.
//
// Window tabs 1 to 3 are the recipe tabs 5 to 7 (tab + 4); tab 4 is the bamboo hat.
//
// An offered recipe: one in the entry's list for the profession, opened by the day, and either
// (an entry without sex) the entry's `type` is its number in the tab, or (an entry with sex) the
// sex is the role's. A material count of 0 allows no synthesis.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "game/common/view_def.h"

struct HatUpgradeRow;
struct SynthesisEntry;
struct SynthesisRecipe;

namespace RemindName {
inline constexpr const char* GodWeapon = "GodWeapon";
inline constexpr const char* GodEquip = "HallowGodEquip";
inline constexpr const char* GodAccessories = "GodAccessories";
inline constexpr const char* BambooHat = "BambooHat";
}  // namespace RemindName

namespace RemindGroupName {
// The hallow window's HUD icon: its four reminders.
inline constexpr const char* HallowGroup = "HallowGroup";
}  // namespace RemindGroupName

// The window's tabs; the synthesis tabs must stay 1 to 3 (recipe tab = tab + 4).
namespace TabIndex {
inline constexpr int hallow_god_epuip = Of("hallow_god_epuip");
inline constexpr int hallow_god_armer = Of("hallow_god_armer");
inline constexpr int hallow_accessory = Of("hallow_accessory");
inline constexpr int hallow_bamboo_hat = Of("hallow_bamboo_hat");
static_assert(hallow_god_epuip == 1 && hallow_god_armer == 2 && hallow_accessory == 3 && hallow_bamboo_hat == 4);
}  // namespace TabIndex

class HallowData : public Singleton<HallowData> {
 public:
  struct PYXTYPE {
    static constexpr int SQ = 5;
    static constexpr int SJ = 6;
    static constexpr int SP = 7;
  };
  // A recipe record of a listed entry (the window keeps these per row).
  struct ConsumeRecord {
    struct Product {
      int item_id = 0;
      int64_t num = 0;
      int is_bind = 0;
    } item;
    struct Material {
      int item_id = 0;
      int item_count = 0;
    } consume;
    int current_type = 0;        // the entry's number in its recipe tab
    int current_item_index = 0;  // the recipe's key in the profession's list
    int effect = 0;              // the product's UI effect (item_eff)
    int count = 0;               // 1 when the bag allows one synthesis of it
  };

  HallowData();
  ~HallowData();

  static int Prof();
  static int Sex();
  static int Day();

  // The recipe tab of window tab 1, 2 or 3 (5, 6, 7); nothing for another tab.
  static std::optional<int> GetComposeType(int tab);
  // The worn slot a tab shows: the god-hat slot for the bamboo-hat tab; nothing otherwise.
  static std::optional<int> GetEquipIndex(int tab);
  // The level (from 1) and row of the hat item; nothing when no row has it.
  static std::optional<std::pair<int, const HatUpgradeRow*>> GetBamBooConfig(int item_id);
  // Whether a recipe of an entry is offered to (prof, sex, day); `number` is the entry's place.
  static bool IsOffered(const SynthesisEntry& entry, int number, const SynthesisRecipe& recipe, int sex, int day);
  // Whole syntheses the bag allows for `count` units of item `id` (0 for a count of 0).
  static int64_t Syntheses(int item_id, int count);
  // The synthesis reminder of window tab 1, 2 or 3: 1 when the bag allows a synthesis of an
  // offered recipe, else 0.
  static int GetSignData(int tab);
  static int GetGodWeaponData() { return GetSignData(TabIndex::hallow_god_epuip); }
  static int GetGodEquipData() { return GetSignData(TabIndex::hallow_god_armer); }
  static int GetGodAccessoriesData() { return GetSignData(TabIndex::hallow_accessory); }
  // The bamboo-hat reminder: 0 up to day 7; 1 without a worn hat; else 1 when the bag holds the
  // next level's material.
  static int GetBambooHatData();
  // The recipe records of entry `type` (its place) of window tab `tab` for (prof, sex, day).
  static std::vector<ConsumeRecord> GetConsumeData(int tab, int type, int prof, int sex, int day);
};
