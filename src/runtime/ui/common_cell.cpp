#include "runtime/ui/common_cell.h"

#include <utility>

namespace {
std::function<std::optional<int>(int)> g_award_type_lookup;
}  // namespace

CommonCell::CommonCell() { SetIsShowTips(false); }

void CommonCell::SetAwardTypeLookup(std::function<std::optional<int>(int)> lookup) {
  g_award_type_lookup = std::move(lookup);
}

void CommonCell::SetItem(int item_id, int64_t count) {
  if (item_id <= 0) {
    ClearData();
    return;
  }
  SetData(ViewValue::Map({{"item_id", item_id}, {"num", count}}));
}

void CommonCell::OnFlush() {
  // A typed reward row shows the virtual item of its type; the row itself stays the cell's data.
  if (data_.IsTable() && !data_.Has("item_id") && data_["type"].AsInt() != 0) {
    const int type = static_cast<int>(data_["type"].AsInt());
    const int item_id = g_award_type_lookup ? g_award_type_lookup(type).value_or(0) : 0;
    ViewValue row = data_;
    data_.Set("item_id", item_id);
    BaseCell::OnFlush();
    data_ = std::move(row);
    return;
  }
  BaseCell::OnFlush();
}
