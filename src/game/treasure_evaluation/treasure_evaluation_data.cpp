/*
 * Looks for the first stored record of a class; records with an item id of 0 or less do not count.
 */
#include "game/treasure_evaluation/treasure_evaluation_data.h"

int TreasureEvaluationData::GetRemindNum(int store_class) const {
  for (const MsgItemRecord& r : storage_list_)
    if (r.btStoreClass == store_class && r.item_id > 0) return 1;
  return 0;
}
