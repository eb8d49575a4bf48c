#pragma once
// The equipment synthesis recipes (Equip/EquipSynthesisConfig): seven tabs of entries, each
// entry with its recipes by profession. Tabs 1 to 4 are the synthesis window's, 5 to 7 the
// hallow screens'. A recipe turns `count` units of its first material into its award; its key
// is its place (from 1) in the profession's list, so a recipe that cannot be used keeps its
// place and stays in the list (IsRecipe tells it apart).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipSynthesisConfig = "Equip/EquipSynthesisConfig";
}  // namespace server_path

struct SynthesisConsume {
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(id, count)
};

struct SynthesisAward {
  int32_t id = 0;
  int32_t count = 0;
  int32_t bind = 0;
  FIELDS(id, count, bind)
};

struct SynthesisRecipe {
  int32_t openday = 0;
  std::vector<SynthesisConsume> consume;  // only the first is used
  std::optional<SynthesisAward> award;
  std::optional<int32_t> item_eff;  // the hallow screens' UI effect of the product
  FIELDS(openday, consume, award, item_eff)

  // A row without material or product is no recipe: nothing can be made by it.
  bool IsRecipe() const { return !consume.empty() && award.has_value(); }
  const SynthesisConsume* Material() const { return consume.empty() ? nullptr : &consume.front(); }
};

struct SynthesisEntry {
  int32_t type = 0;  // the entry's number in its tab; an entry counts only when it matches
  int32_t id = 0;    // the item whose icon stands for the entry
  std::string name;
  std::optional<int32_t> sex;  // the god armour tab's entries are offered by sex
  std::map<int32_t, std::vector<SynthesisRecipe>> synthesis;  // profession -> recipes
  FIELDS(type, id, name, sex, synthesis)

  // The profession's recipes; null when the entry has no list for it.
  const std::vector<SynthesisRecipe>* RecipesOf(int32_t prof) const {
    auto it = synthesis.find(prof);
    return it == synthesis.end() ? nullptr : &it->second;
  }
};

// Tab (from 1) -> its entries in order (from 1).
using EquipSynthesisTable = std::vector<std::vector<SynthesisEntry>>;

inline constexpr int kSynthesisTabCount = 7;

// The tab's entries; null for a tab the table does not have.
const std::vector<SynthesisEntry>* SynthesisTab(const EquipSynthesisTable& t, int tab);

// "tab.entry.profession.key" of every row that is no recipe, in table order.
std::vector<std::string> SynthesisNonRecipes(const EquipSynthesisTable& t);

extern TableGlobal<EquipSynthesisTable> EquipSynthesisConfig;

void RegisterEquipSynthesisTable(ModuleRegistry& registry);
