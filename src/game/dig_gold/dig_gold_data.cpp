#include "game/dig_gold/dig_gold_data.h"

#include <algorithm>

#include "config/server/treasure_map_drop_table.h"
#include "config/server/treasure_map_table.h"
#include "game/bag/item_data.h"
#include "game/mainui/mainui_data.h"

DigGoldData::DigGoldData() : Singleton(this, "[DigGoldData] Attemp to create a singleton twice !") {}

DigGoldData::GoldData DigGoldData::GetGoldData() const {
  const auto count = [](int item_id) {
    return ItemData::Instance ? static_cast<int>(ItemData::Instance->GetItemNumInBagById(item_id)) : 0;
  };
  if (const int n = count(kMapItem); n > 0) return {kMapItem, n, 2};
  return {kFallbackMapItem, count(kFallbackMapItem), 1};
}

const AwardList* DigGoldData::GetCfg() const {
  if (!TreasureMapDropCfg) return nullptr;
  auto it = TreasureMapDropCfg->DropItem.find(GetGoldData().item_id);
  return it == TreasureMapDropCfg->DropItem.end() ? nullptr : &it->second.itemGroup;
}

int DigGoldData::GetLeftWaBaoTimes() const {
  // The HUD counts the VIP extra in its total; leaving it out here would disagree with the HUD
  // and go below 0 once the extra digs are used.
  if (!MainuiData::Instance) return 0;
  return std::max(0, MainuiData::Instance->GetMibaoTotalTimes() - MainuiData::Instance->GetMibaoUseCount());
}

int DigGoldData::GetFubenId() {
  if (!TreasureMapCfg) return 0;
  auto it = TreasureMapCfg->NormalFuben.find(kFallbackMapItem);
  return it == TreasureMapCfg->NormalFuben.end() ? 0 : it->second.fubenId;
}
