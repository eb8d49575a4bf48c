/*
 * Shows one item with its name and count in a modal window. The first load creates the item cell,
 * each flush refills it, and release drops it. The item id and count outlive a flush, so one
 * without "param" redraws the last item.
 */
#include "game/shop/quick_buy_view.h"

#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

QuickBuyView::QuickBuyView() : XuiBaseView(ViewName::QuickBuy) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 1, {0}}};
}

// Called here because a virtual call from the base destructor would no longer reach this class's
// overrides.
QuickBuyView::~QuickBuyView() { DeleteMe(); }

// Later loads are ignored, so the cell is created just once per first load.
void QuickBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  auto ph = ph_list.find("ph_item");
  if (ph != ph_list.end()) item_cell_ = AwardCellList::Create(GetWidget("layout_quick_buy"), ph->second);
}

void QuickBuyView::OnFlush(const XuiFlushParam& param, int) {
  if (auto it = param.find("param"); it != param.end()) {
    // A value that is not a number reads 0: the window then shows no item.
    item_id_ = static_cast<int>(it->second[int64_t{1}].AsInt());
    // The list is keyed from 1: the item id, then the count.
    count_ = static_cast<int>(it->second[int64_t{2}].AsInt());
  }
  // Without an item the list stays empty and both labels are blanked, so nothing of an earlier
  // item remains.
  std::vector<AwardEntry> shown;
  if (item_id_ > 0) shown.push_back(AwardEntry{0, item_id_, count_});
  AwardCellList::Show(item_cell_.get(), shown);
  const ItemConfigRecord* cfg = item_id_ > 0 ? ItemData::Config(item_id_) : nullptr;
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_item_name"))) l->setString(cfg ? cfg->name : "");
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_count"))) l->setString(item_id_ > 0 ? "x" + std::to_string(count_) : "");
}

void QuickBuyView::ReleaseCallBack() { item_cell_.reset(); }
