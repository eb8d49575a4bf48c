#include "game/wear/wear_data.h"

#include "game/bag/item_data.h"

bool WearData::CheckWear(const ItemRecord& record, int /*wear_kind*/) {
  return record.series != 0 && ItemData::Config(record.item_id) != nullptr;
}
