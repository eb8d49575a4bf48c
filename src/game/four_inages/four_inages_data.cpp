#include "game/four_inages/four_inages_data.h"

#include "config/tables/item_config.h"
#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

bool FourInagesData::CanWearEquip(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg || cfg->type != ItemType::itFourInages) return false;
  return ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::FourSymbolsView).allowed;
}
