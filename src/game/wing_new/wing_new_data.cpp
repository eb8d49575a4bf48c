/*
 * Derives an item's wing position from ItemData's test for wing equipment.
 */
#include "game/wing_new/wing_new_data.h"

#include "game/bag/item_data.h"

int WingNewData::GetWingEquipPosByItemId(int item_id) { return ItemData::GetIsWingEquip(item_id) ? 1 : -1; }
