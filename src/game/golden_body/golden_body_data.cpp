/*
 * Answers questions about the golden body by reading the role attributes, worn equipment, bag and
 * config tables afresh on each call, so there is no cached state to refresh. The level selects an
 * upgrade row, and that row drives the wear limit, the reminder and the attribute share. Missing
 * data mostly becomes 0 or an empty row, which the callers treat as not activated or past the top.
 */
#include "game/golden_body/golden_body_data.h"

#include <cmath>

#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "game/common/common_data_manager.h"
#include "runtime/models/role_data.h"

namespace {

// Without a role model every attribute reads 0, so the golden body then counts as not activated.
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

GoldenBodyData::GoldenBodyData() : Singleton(this, "[GoldenBodyData] attempt to create singleton twice!") {}

GoldBodyUpgradeRow GoldenBodyData::GetItemCfg(int level) {
  const GoldBodySysTable* t = GoldBodySysConfig.get();
  // Levels count from 1 and the vector from 0: level 1 reads upgrade[0]. Level 0 and a level past
  // the last row both give an empty row, whose unset needVal is how callers recognise the end.
  if (!t || level < 1 || static_cast<size_t>(level) > t->upgrade.size()) return {};
  return t->upgrade[static_cast<size_t>(level - 1)];
}

int GoldenBodyData::GetLevel() { return static_cast<int>(Attr(OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL)); }

int64_t GoldenBodyData::GetSoul() { return Attr(OBJ_ATTR::ACTOR_CIRCLE_SOUL); }

int GoldenBodyData::GetLimitLevel(int add) {
  const GoldBodyUpgradeRow row = GetItemCfg(GetLevel() + add);
  if (!row.needVal) return 0;
  // Integer division drops the remainder: an equipMaxLevel of 7500 allows circle 7.
  return row.equipMaxLevel.value_or(0) / 1000;
}

// The level test is needed because at level 0 the limit is 0 too, and a piece asking for circle 0
// would pass the comparison alone.
bool GoldenBodyData::GetGoldenBodyMaxLevel(int min_circle) { return GetLevel() > 0 && min_circle <= GetLimitLevel(); }

bool GoldenBodyData::IsWearableNow(int item_id) {
  // Item id 0 or an item without a config leaves ok true, so callers must check for a real item
  // themselves.
  const ItemConfigRecord* cfg = item_id != 0 ? ItemData::Config(item_id) : nullptr;
  bool ok = true;
  if (cfg)
    for (const ItemUseCond& c : cfg->conds.value_or(std::vector<ItemUseCond>{}))
      if (c.cond == UseCondition::ucMinCircle) ok = GetGoldenBodyMaxLevel(static_cast<int>(c.value));
  return ok;
}

int GoldenBodyData::GetGoldenBodyRemind() {
  const GoldBodySysTable* t = GoldBodySysConfig.get();
  const int open = t && !t->openLevel.empty() ? t->openLevel.front() : 0;
  if (Attr(OBJ_ATTR::ACTOR_CIRCLE) < open) return 0;
  const int level = GetLevel();
  // Activation is signalled without looking at the soul. From level 1 on the next row decides: if
  // it needs 500, a soul of 499 gives 0 and 500 gives 1.
  if (level == 0) return 1;
  const GoldBodyUpgradeRow next = GetItemCfg(level + 1);
  if (!next.needVal) return 0;
  return *next.needVal <= GetSoul() ? 1 : 0;
}

std::optional<std::map<int, ItemPtr>> GoldenBodyData::GetBagbaseEquiList() const {
  const ItemData* items = ItemData::Instance;
  if (!items) return std::nullopt;
  const std::map<int, ItemPtr>& bag = items->GetBagItemDataList();
  // An empty bag gives no list, while a bag in which nothing qualifies gives an empty map.
  if (bag.empty()) return std::nullopt;
  const int64_t sex = Attr(OBJ_ATTR::ACTOR_SEX);
  const int64_t prof = Attr(OBJ_ATTR::ACTOR_PROF);
  std::map<int, ItemPtr> out;
  int n = 0;
  for (const auto& [cell, record] : bag) {
    (void)cell;
    const ItemConfigRecord* cfg = record ? ItemData::Config(record->item_id) : nullptr;
    if (!cfg || cfg->type != ItemType::itBaseEquip) continue;
    bool excluded = false;
    for (const ItemUseCond& c : cfg->conds.value_or(std::vector<ItemUseCond>{})) {
      if (c.cond == UseCondition::ucGender && c.value != sex) excluded = true;
      // A job condition of 0 admits every profession; the gender test has no such exception.
      if (c.cond == UseCondition::ucJob && c.value != 0 && c.value != prof) excluded = true;
    }
    // The number rises only for kept records, so the keys run 1, 2, 3 without gaps, and the bag
    // grid relies on that to find record k + 1 for cell k.
    if (!excluded) out[++n] = record;
  }
  return out;
}

AttrListF GoldenBodyData::AllRoleGoldenBodyAttr() {
  AttrListF sum;
  if (const EquipData* equip = EquipData::Instance)
    for (int pos = kFirstPos; pos <= kLastPos; ++pos) {
      const ItemRecord* worn = equip->GetGridData(pos);
      const ItemConfigRecord* cfg = worn ? ItemData::Config(worn->item_id) : nullptr;
      if (!cfg) continue;
      AttrListF piece;
      for (const ItemStaticAttr& a : cfg->staitcAttrs)
        piece.push_back(AttrEntryF{a.type, static_cast<double>(a.value), std::nullopt});
      sum = CommonDataManager::AddAttr(piece, std::move(sum));
    }
  const GoldBodyUpgradeRow row = GetItemCfg(GetLevel());
  if (!row.attrRatio) return {};
  // Scaling comes after the summing, so rounding happens once per total: two pieces giving 5 each
  // at 50 percent make 5, where rounding each piece first would make 4.
  for (AttrEntryF& a : sum) a.value = std::floor(a.value * *row.attrRatio / 100);
  return sum;
}
