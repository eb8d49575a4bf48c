/*
 * Holds rewards and a title, and writes them to the widgets at each flush. SetData may come before
 * the window is loaded, because the values wait in the members; release drops only the list.
 */
#include "game/tips/display_item_view.h"

#include "game/common/view_def.h"
#include "game/tips/award_cell_list.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

DisplayItemView::DisplayItemView() : XuiBaseView(ViewName::DisplayItemView) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 1, {0}}};
}

DisplayItemView::~DisplayItemView() { DeleteMe(); }

void DisplayItemView::SetData(std::vector<AwardEntry> rewards, std::string title) {
  rewards_ = std::move(rewards);
  title_ = std::move(title);
  Flush();
}

void DisplayItemView::LoadCallBack(int, int loaded_times) {
  // Later load callbacks must not build a second list over the first.
  if (loaded_times != 1) return;
  auto ph = ph_list.find("ph_item_list");
  if (ph != ph_list.end()) item_list_ = AwardCellList::Create(GetWidget("layout_display_item"), ph->second);
}

void DisplayItemView::OnFlush(const XuiFlushParam&, int) {
  // An empty title leaves the label as it is, so text from an earlier SetData can remain.
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_title")); l && !title_.empty()) l->setString(title_);
  AwardCellList::Show(item_list_.get(), rewards_);
}

void DisplayItemView::ReleaseCallBack() { item_list_.reset(); }
