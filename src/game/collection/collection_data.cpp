#include "game/collection/collection_data.h"

#include "config/core/table_list.h"
#include "config/server/dragon_equip_tables.h"
#include "config/tables/item_tables.h"
#include "game/common/color_tables.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"

namespace {
bool RoleIsMale() {
  int64_t sex = 0;
  if (RoleData::Instance) sex = RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX);
  else if (GameVoManager::Instance) sex = GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::ACTOR_SEX];
  return sex == GameEnum::MALE;
}
}  // namespace

int CollectionData::GetGragonSoulIndexByItemID(int item_id) {
  if (!DragonSoulEquipCfg) return 0;
  return DragonPositionOfItem(*DragonSoulEquipCfg, item_id).value_or(0);
}

std::pair<int, int> CollectionData::GetTreasureIndexByItemID(int item_id) {
  if (IdentyTreasureCfg) {
    const auto& groups = IdentyTreasureCfg->MaterialItemIDList;
    for (size_t g = 0; g < groups.size(); ++g)
      for (size_t p = 0; p < groups[g].size(); ++p)
        if (groups[g][p] == item_id) return {static_cast<int>(g + 1), static_cast<int>(p + 1)};
  }
  return {1, 1};
}

int CollectionData::GetGragonSoulEffectIndex(int item_id) {
  const ItemConfigRecord* cfg = FindItemRow(item_id);
  if (!DragonSoulEquipCfg || !cfg || cfg->type != ItemType::itFunctionItem) return 0;
  auto it = DragonSoulEquipCfg->DragonEquip.find(item_id);
  return it == DragonSoulEquipCfg->DragonEquip.end() ? 0 : it->second;
}

int CollectionData::GetGragonSoulResId(int index) {
  if (!DragonSoulEquipCfg) return 0;
  const std::vector<DragonAttrRow>* rows = Nth(DragonSoulEquipCfg->AttrCfg, index);
  const DragonAttrRow* first = rows ? Nth(*rows, 1) : nullptr;
  if (!first) return 0;
  return (RoleIsMale() ? first->male : first->fmale).value_or(0);
}
