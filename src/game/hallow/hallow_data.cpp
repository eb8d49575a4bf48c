/*
 * Turns the recipe and hat tables, the role, the bag and the worn slot into reminder flags and
 * recipe records. GetSignData and GetConsumeData take the same path: window tab to recipe tab, the
 * entry's list for the profession, IsOffered as the filter, Syntheses as the material count. The
 * dots and the window's lists therefore agree on what can be made. The bamboo hat goes its own
 * way, from the worn item through GetBamBooConfig to the next row's material.
 */
#include "game/hallow/hallow_data.h"

#include "config/server/achieve_tables.h"
#include "config/server/equip_synthesis_table.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// The bamboo-hat reminder waits for the eighth open-server day.
constexpr int kBambooHatFirstDay = 8;

}  // namespace

HallowData::HallowData() : Singleton(this, "[HallowData] Attempt to create a singleton twice !") {}

HallowData::~HallowData() = default;

int HallowData::Prof() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
}

int HallowData::Sex() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
}

int HallowData::Day() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

std::optional<int> HallowData::GetComposeType(int tab) {
  switch (tab) {
    case TabIndex::hallow_god_epuip: return PYXTYPE::SQ;
    case TabIndex::hallow_god_armer: return PYXTYPE::SJ;
    case TabIndex::hallow_accessory: return PYXTYPE::SP;
    default: return std::nullopt;
  }
}

std::optional<int> HallowData::GetEquipIndex(int tab) {
  if (tab == TabIndex::hallow_bamboo_hat) return EquipIndex::itGodHatsPos;
  return std::nullopt;
}

std::optional<std::pair<int, const HatUpgradeRow*>> HallowData::GetBamBooConfig(int item_id) {
  const EquipStoveCfgTable* t = EquipStoveCfg.get();
  if (!t) return std::nullopt;
  // The first row that awards the item wins, and its place gives the level: index 0 is level 1.
  // The returned pointer refers into the config table, which keeps ownership.
  for (size_t i = 0; i < t->HatUpgrade.size(); ++i)
    if (t->HatUpgrade[i].award.id == item_id) return std::make_pair(static_cast<int>(i) + 1, &t->HatUpgrade[i]);
  return std::nullopt;
}

bool HallowData::IsOffered(const SynthesisEntry& entry, int number, const SynthesisRecipe& recipe, int sex, int day) {
  // Callers dereference the material and the award unchecked once this returns true, so the
  // IsRecipe test must stay first. The opening day itself counts: openday 10 is refused on day 9
  // and passes on day 10.
  if (!recipe.IsRecipe() || recipe.openday > day) return false;
  return entry.sex ? *entry.sex == sex : entry.type == number;
}

int64_t HallowData::Syntheses(int item_id, int count) {
  // Keeps a count of 0 out of the division below, which rounds down: 7 owned at 3 each gives 2.
  if (count <= 0 || !ItemData::Instance) return 0;
  return ItemData::Instance->GetItemNumInBagById(item_id) / count;
}

int HallowData::GetSignData(int tab) {
  const std::optional<int> recipe_tab = GetComposeType(tab);
  const EquipSynthesisTable* t = EquipSynthesisConfig.get();
  const std::vector<SynthesisEntry>* entries = t && recipe_tab ? SynthesisTab(*t, *recipe_tab) : nullptr;
  if (!entries) return 0;
  const int prof = Prof(), sex = Sex(), day = Day();
  int64_t sum = 0;
  for (size_t e = 0; e < entries->size(); ++e) {
    const SynthesisEntry& entry = (*entries)[e];
    // An entry may have no list for this profession; it adds nothing.
    const std::vector<SynthesisRecipe>* recipes = entry.RecipesOf(prof);
    if (!recipes) continue;
    for (const SynthesisRecipe& r : *recipes)
      if (IsOffered(entry, static_cast<int>(e) + 1, r, sex, day)) sum += Syntheses(r.Material()->id, r.Material()->count);
  }
  return sum > 0 ? 1 : 0;
}

int HallowData::GetBambooHatData() {
  if (Day() < kBambooHatFirstDay) return 0;
  const ItemRecord* hat = EquipData::Instance ? EquipData::Instance->GetGridData(EquipIndex::itGodHatsPos) : nullptr;
  if (!hat) return 1;
  // The next level is looked up as the worn id plus 1, which relies on consecutive award ids. When
  // no row awards that id, there is no material and the answer is 0.
  const auto next = GetBamBooConfig(hat->item_id + 1);
  const ConsumeEntry* m = next ? next->second->Material() : nullptr;
  if (!m) return 0;
  return Syntheses(m->id, m->count) >= 1 ? 1 : 0;
}

std::vector<HallowData::ConsumeRecord> HallowData::GetConsumeData(int tab, int type, int prof, int sex, int day) {
  std::vector<ConsumeRecord> out;
  const std::optional<int> recipe_tab = GetComposeType(tab);
  const EquipSynthesisTable* t = EquipSynthesisConfig.get();
  const std::vector<SynthesisEntry>* entries = t && recipe_tab ? SynthesisTab(*t, *recipe_tab) : nullptr;
  // `type` counts from 1, so it is checked before the subtraction and the cast to an unsigned
  // index.
  if (!entries || type < 1 || type > static_cast<int>(entries->size())) return out;
  const SynthesisEntry& entry = (*entries)[static_cast<size_t>(type - 1)];
  const std::vector<SynthesisRecipe>* recipes = entry.RecipesOf(prof);
  if (!recipes) return out;
  for (size_t k = 0; k < recipes->size(); ++k) {
    const SynthesisRecipe& r = (*recipes)[k];
    if (!IsOffered(entry, type, r, sex, day)) continue;
    ConsumeRecord rec;
    rec.item = {r.award->id, r.award->count, r.award->bind};
    rec.consume = {r.Material()->id, r.Material()->count};
    rec.current_type = type;
    // The key is the place in the profession's full list, not in `out`: if recipe 1 is not
    // offered, the first record carries 2.
    rec.current_item_index = static_cast<int>(k) + 1;
    rec.effect = r.item_eff.value_or(0);
    rec.count = Syntheses(rec.consume.item_id, rec.consume.item_count) > 0 ? 1 : 0;
    out.push_back(rec);
  }
  return out;
}
