/*
 * Answers what can be synthesised now. OfferedRecipes narrows the configuration table to one tab,
 * profession and day, Syntheses divides the bag's usable material by a recipe's need, and the
 * reminder and badge counts are built from those two. Apart from the stored answer and the one-key
 * switch nothing is kept between calls, so there is no cache to refresh.
 */
#include "game/equip_compose/eq_compose_data.h"

#include "config/server/equip_synthesis_table.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

constexpr int kEquipTab = 1, kGodEquipTab = 3, kWarEquipTab = 4;

}  // namespace

EqComposeData::EqComposeData() : Singleton(this, "[EqComposeData]:Attempt to create singleton twice!") {}

EqComposeData::~EqComposeData() = default;

void EqComposeData::SetCompose(const SCComposeEquipResult& msg) {
  item_id = msg.item_id;
  eqcompose_type = msg.item_type;
  eqcompose_result = msg.result;
}

int EqComposeData::Prof() {
  return RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
}

int EqComposeData::Day() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

std::vector<EqComposeData::Offered> EqComposeData::OfferedRecipes(int tab, int prof, int day) {
  std::vector<Offered> out;
  const EquipSynthesisTable* t = EquipSynthesisConfig.get();
  const std::vector<SynthesisEntry>* entries = t ? SynthesisTab(*t, tab) : nullptr;
  if (!entries) return out;
  for (size_t e = 0; e < entries->size(); ++e) {
    const SynthesisEntry& row = (*entries)[e];
    // A row counts only when its type equals its place from 1: the third row (e = 2) needs type 3.
    if (row.type != static_cast<int>(e) + 1) continue;
    const std::vector<SynthesisRecipe>* recipes = row.RecipesOf(prof);
    if (!recipes) continue;
    for (size_t k = 0; k < recipes->size(); ++k) {
      const SynthesisRecipe& r = (*recipes)[k];
      // A recipe with openday 5 is left out on day 4 and offered from day 5.
      if (!r.IsRecipe() || r.openday > day) continue;
      // The pointers lead into the configuration table, so an Offered must not outlive it.
      out.push_back({static_cast<int>(e) + 1, static_cast<int>(k) + 1, &row, &r});
    }
  }
  return out;
}

int64_t EqComposeData::GetBagItemNum(int item_id, std::optional<int> bind_type) {
  if (!ItemData::Instance) return 0;
  int64_t n = 0;
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList()) {
    if (!item || item->item_id != item_id || EquipData::GetEquipHasStone(*item)) continue;
    if (bind_type && item->is_bind != *bind_type) continue;
    n += item->num;
  }
  return n;
}

int64_t EqComposeData::Syntheses(const SynthesisRecipe& recipe) {
  const SynthesisConsume* m = recipe.Material();
  if (!m || m->count <= 0) return 0;
  // Whole division: 7 units at 3 each allow 2 syntheses.
  return GetBagItemNum(m->id) / m->count;
}

int EqComposeData::GetData(int tab) {
  for (const Offered& o : OfferedRecipes(tab, Prof(), Day()))
    if (Syntheses(*o.recipe) > 0) return 1;
  return 0;
}

int64_t EqComposeData::GetItemNumData(int tab, int entry_number) {
  int64_t sum = 0;
  // Each recipe is measured against the whole bag on its own. With 6 units of a shared material,
  // recipes needing 2 and 3 add 3 and 2, so the sum is 5.
  for (const Offered& o : OfferedRecipes(tab, Prof(), Day()))
    if (o.entry == entry_number) sum += Syntheses(*o.recipe);
  return sum;
}

int EqComposeData::SetEquipData() { return GetData(kEquipTab); }
int EqComposeData::SetGodEquipmentData() { return GetData(kGodEquipTab); }
int EqComposeData::SetWarEquipmentData() { return GetData(kWarEquipTab); }
