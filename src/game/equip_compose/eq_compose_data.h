#pragma once
// EqComposeData: the equipment synthesis model. It keeps the window's one-key switch (for the
// run, never stored on the device) and the server's last synthesis answer; everything else it
// counts at each call from the bag, the role's profession, the open-server day and the recipe
// table, so the counts follow a profession change or a new day at once.
//
// A material's usable count leaves out the bag records that carry inlaid gems. A recipe whose
// material count is 0 allows no synthesis.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/singleton.h"

struct SCComposeEquipResult;
struct SynthesisEntry;
struct SynthesisRecipe;

namespace RemindName {
inline constexpr const char* EquipCompose = "EquipCompose";
inline constexpr const char* MaterialCompose = "MaterialCompose";
inline constexpr const char* GodEquipmentCompose = "GodEquipmentCompose";
inline constexpr const char* WarEquipmentCompose = "WarEquipmentCompose";
}  // namespace RemindName

namespace RemindGroupName {
// The synthesis window's HUD icon: its three counted tabs.
inline constexpr const char* EqComposeGroup = "EqComposeGroup";
}  // namespace RemindGroupName

class EqComposeData : public Singleton<EqComposeData> {
 public:
  EqComposeData();
  ~EqComposeData();

  // An offered recipe: its entry (number from 1), the recipe's key in the profession's list.
  struct Offered {
    int entry = 0;
    int key = 0;
    const SynthesisEntry* row = nullptr;
    const SynthesisRecipe* recipe = nullptr;
  };

  void SetCompose(const SCComposeEquipResult& msg);
  std::optional<int> GetComposeResult() const { return eqcompose_result; }
  std::optional<int> GetItemId() const { return item_id; }
  std::optional<int> GetComposeType() const { return eqcompose_type; }

  void SetKeyCompose(int on) { is_onekey_compose = on != 0 ? 1 : 0; }
  int GetKeyCompose() const { return is_onekey_compose; }

  // The role's profession and the open-server day, read now.
  static int Prof();
  static int Day();
  // The recipes of a tab that profession `prof` may use on day `day`: entries whose `type` is
  // their number, from the profession's list, opened by the day, with material and product.
  static std::vector<Offered> OfferedRecipes(int tab, int prof, int day);
  // The usable count of a material: the bag records of that id without inlaid gems, of every
  // bind state or only of `bind_type`.
  static int64_t GetBagItemNum(int item_id, std::optional<int> bind_type = std::nullopt);
  // Syntheses the bag's usable material allows for one recipe (0 for a count of 0).
  static int64_t Syntheses(const SynthesisRecipe& recipe);
  // 1 when the bag allows a synthesis of an offered recipe of the tab, else 0.
  static int GetData(int tab);
  // The syntheses the bag allows over the offered recipes of the entry whose `type` is
  // entry_number.
  static int64_t GetItemNumData(int tab, int entry_number);
  // GetData of tabs 1, 3 and 4; they set nothing.
  static int SetEquipData();
  static int SetGodEquipmentData();
  static int SetWarEquipmentData();

 private:
  int is_onekey_compose = 0;
  std::optional<int> item_id, eqcompose_type, eqcompose_result;
};
