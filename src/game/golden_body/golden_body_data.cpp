#include "game/golden_body/golden_body_data.h"

#include "config/tables/item_config.h"
#include "runtime/models/role_data.h"

GoldenBodyData::GoldenBodyData() : Singleton(this, "[GoldenBodyData] Attemp to create a singleton twice !") {}

std::optional<std::map<int, ItemPtr>> GoldenBodyData::GetBagbaseEquiList() const {
  const ItemData* items = ItemData::Instance;
  if (!items) return std::nullopt;
  const std::map<int, ItemPtr>& bag = items->GetBagItemDataList();
  if (bag.empty()) return std::nullopt;
  const RoleData* role = RoleData::Instance;
  const int64_t sex = role ? role->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  const int64_t prof = role ? role->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::map<int, ItemPtr> out;
  int n = 0;
  for (const auto& [cell, record] : bag) {
    (void)cell;
    const ItemConfigRecord* cfg = record ? ItemData::Config(record->item_id) : nullptr;
    if (!cfg || cfg->type != ItemType::itBaseEquip) continue;
    bool excluded = false;
    for (const ItemUseCond& c : cfg->conds.value_or(std::vector<ItemUseCond>{})) {
      if (c.cond == UseCondition::ucGender && c.value != sex) excluded = true;
      if (c.cond == UseCondition::ucJob && c.value != 0 && c.value != prof) excluded = true;
    }
    if (!excluded) out[++n] = record;
  }
  return out;
}
