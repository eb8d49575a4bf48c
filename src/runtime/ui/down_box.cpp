/*
 * Wraps a DropDownList and filters what its callbacks report: a choice becomes an Entry with its
 * text, a selection made by code stays silent, and a box with touches off refuses to open. Until
 * Create has run there is no list, and texts or positions given before then are dropped.
 */
#include "runtime/ui/down_box.h"

#include "runtime/ui/system_hint.h"

void DownBox::Create(const Rect& rect) {
  if (list_) return;
  list_ = std::make_unique<DropDownList>(0, 0, rect.size.width, rect.size.height);
  list_->SetSelectCallBack([this](int index) {
    if (quiet_ || !select_cb_) return;
    const std::vector<std::string>& items = list_->GetItems();
    if (index < 1 || index > static_cast<int>(items.size())) {
      select_cb_(nullptr);
      return;
    }
    // The entry lives in this call only, so a receiver that needs it later copies it.
    const Entry entry(index, items[static_cast<size_t>(index - 1)]);
    select_cb_(&entry);
  });
  list_->SetOpenGuard([this] {
    if (!touch_enabled_ && !touch_tips_.empty() && SystemHint::Instance)
      SystemHint::Instance->FloatingTopRightText(touch_tips_);
    return touch_enabled_;
  });
}

void DownBox::SetListPopState(bool open) {
  if (list_) list_->SetOpen(open);
}

void DownBox::SetDataList(std::vector<std::string> texts) {
  if (list_) list_->SetItems(std::move(texts));
}

// A position outside the list (0: no row remembered yet) chooses nothing: the box goes on
// showing the entry it shows, rather than an empty face.
void DownBox::SetListSelectItem(int index) {
  if (!list_ || index < 1 || static_cast<size_t>(index) > list_->GetItems().size()) return;
  // SelectIndex calls back before it returns, so the flag mutes just this one report.
  quiet_ = true;
  list_->SelectIndex(index);
  quiet_ = false;
}

void DownBox::DeleteMe() {
  select_cb_ = nullptr;
  if (Layout* v = GetView(); v && v->getParent()) v->removeFromParent();
  list_.reset();
}
