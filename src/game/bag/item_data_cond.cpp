// The use and wear conditions of ItemData: whether the main role meets an item's conditions,
// the level and circle an item requires, whether bag equipment is worth recycling, which item
// types have a use action, and whether the bag holds an item that asks for a choice on use.
#include <algorithm>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/circles/circles_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/role_data.h"

namespace {

// Without RoleData every attribute reads as 0, so a condition asking for level 50 fails while a
// minimum of 0 still passes.
int64_t ItemCondAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The models of other features the conditions read; 0 while a model is not there.
int64_t EquipStarTotal() { return EquipStarCtrl::Instance ? EquipStarCtrl::Instance->data->GetEquipStarByType() : 0; }
int64_t RebirthLevel() { return CirclesData::Instance ? CirclesData::Instance->GetCircleLv() : 0; }
int64_t FreeVipLevel() { return VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data->GetFreeVipLevel() : 0; }

// Lets callers loop without testing conds first. The fallback list is static because a reference
// to it is returned; a local one would dangle.
const std::vector<ItemUseCond>& CondsOf(const ItemConfigRecord& cfg) {
  static const std::vector<ItemUseCond> kNone;
  return cfg.conds ? *cfg.conds : kNone;
}

}  // namespace

// The conditions are joined by "and": the first one that fails ends the check. An item with no
// config or no condition list is refused, whereas a list that is present but empty passes.
bool ItemData::IsEnoughEquipCond(int item_id) {
  const ItemConfigRecord* cfg = Config(item_id);
  if (!cfg || !cfg->conds) return false;
  for (const auto& c : *cfg->conds) {
    const int64_t v = c.value;
    switch (c.cond) {
      case UseCondition::ucLevel: if (ItemCondAttr(OBJ_ATTR::CREATURE_LEVEL) < v) return false; break;
      case UseCondition::ucGender: if (v != ItemCondAttr(OBJ_ATTR::ACTOR_SEX)) return false; break;
      // A job value of 0 admits every profession; any other value must equal the role's own.
      case UseCondition::ucJob: if (v != 0 && v != ItemCondAttr(OBJ_ATTR::ACTOR_PROF)) return false; break;
      case UseCondition::ucMinCircle: if (ItemCondAttr(OBJ_ATTR::ACTOR_CIRCLE) < v) return false; break;
      case UseCondition::ucEquipStar: if (EquipStarTotal() < v) return false; break;
      case UseCondition::ucMinFlyHeaven: if (ItemCondAttr(OBJ_ATTR::ACTOR_FLY_HEAVEN) < v) return false; break;
      case UseCondition::ucMinRebirthLv: if (RebirthLevel() < v) return false; break;
      case UseCondition::ucFreeCostVip: if (FreeVipLevel() < v) return false; break;
      // A condition kind without a case above does not block the item.
      default: break;
    }
  }
  return true;
}

// Looks at gender and job alone, so an item whose level or circle minimum is not met can pass here
// and still fail IsEnoughEquipCond.
bool ItemData::IsEnoughUseCond(const ItemRecord* record) {
  const ItemConfigRecord* cfg = Config(record ? record->item_id : 0);
  if (!cfg || !cfg->conds) return false;
  // For these runes, tianQiLevel 3 to 6 inclusive, smith_1 alone decides and the conditions below
  // are not read. The config must still carry a condition list to get this far.
  if (cfg->type == ItemType::itLittleElementRune && cfg->tianQiLevel >= 3 && cfg->tianQiLevel <= 6)
    return record->smith_1 != 0;
  for (const auto& c : *cfg->conds) {
    if (c.cond == UseCondition::ucGender && c.value != ItemCondAttr(OBJ_ATTR::ACTOR_SEX)) return false;
    if (c.cond == UseCondition::ucJob && c.value != 0 && c.value != ItemCondAttr(OBJ_ATTR::ACTOR_PROF)) return false;
  }
  return true;
}

// A requirement the item does not name keeps the default of ItemLevel. If a kind occurs twice, the
// later entry wins: ucLevel 60 followed by ucLevel 80 gives level 80.
ItemLevel ItemData::GetItemLevel(int item_id) {
  ItemLevel out;
  const ItemConfigRecord* cfg = Config(item_id);
  if (!cfg) return out;
  for (const auto& c : CondsOf(*cfg)) {
    const int v = static_cast<int>(c.value);
    if (c.cond == UseCondition::ucLevel) out.level = v;
    else if (c.cond == UseCondition::ucMinCircle) out.circle = v;
    else if (c.cond == UseCondition::ucMinFlyHeaven) out.fly_heaven = v;
    else if (c.cond == UseCondition::ucMinRebirthLv) out.rebirth = v;
  }
  return out;
}

// Equipment the role cannot wear is recyclable whatever its score, so the gender and job tests
// come before the comparison with the worn piece. Types outside 1 to equipMaxType are refused at
// once.
bool ItemData::GetIsCanRecycle(int item_id) {
  const ItemConfigRecord* cfg = Config(item_id);
  if (!cfg || cfg->type < 1 || cfg->type > ItemType::equipMaxType) return false;
  for (const auto& c : CondsOf(*cfg)) {
    // Gender 2 never marks a piece as unwearable, just as job 0 does not on the next line.
    if (c.cond == UseCondition::ucGender && c.value != 2 && c.value != ItemCondAttr(OBJ_ATTR::ACTOR_SEX)) return true;
    if (c.cond == UseCondition::ucJob && c.value != 0 && c.value != ItemCondAttr(OBJ_ATTR::ACTOR_PROF)) return true;
  }
  const int64_t score = CommonDataManager::GetAttrSetScore(cfg->staitcAttrs);
  const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetEquipByType(cfg->type, cfg->nGodDemonType) : nullptr;
  const ItemConfigRecord* worn_cfg = worn ? Config(worn->item_id) : nullptr;
  // With nothing worn to compare against, or no config for what is worn, the piece is kept.
  if (!worn_cfg) return false;
  // A tie counts as recyclable: against a worn score of 500, a piece of 500 returns true and one
  // of 501 returns false.
  return score <= CommonDataManager::GetAttrSetScore(worn_cfg->staitcAttrs);
}

// A type has a use action only if it is listed here; a new usable type must be added to the array.
bool ItemData::CanUseItemType(int type) {
  static constexpr int kUsable[] = {102, 103, 104, 105, 113, 115, 122, 123, 124, 125, 126, 127, 128, 129, 131, 137, 138, 140};
  return std::find(std::begin(kUsable), std::end(kUsable), type) != std::end(kUsable);
}

// Empty cells and records without a config are passed over, and the walk stops at the first match.
bool ItemData::GetIsHasQuickUseItem() const {
  for (const auto& [cell, rec] : grid_data_list) {
    const ItemConfigRecord* cfg = rec ? Config(rec->item_id) : nullptr;
    if (cfg && cfg->choose_use == 1) return true;
  }
  return false;
}
