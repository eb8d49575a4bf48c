#include "runtime/ui/common_cell.h"

CommonCell::CommonCell() { SetIsShowTips(false); }

void CommonCell::SetItem(int item_id, int64_t count) {
  if (item_id <= 0) {
    ClearData();
    return;
  }
  SetData(ViewValue::Map({{"item_id", item_id}, {"num", count}}));
}
