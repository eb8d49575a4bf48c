/*
 * Builds a button with a hidden list view under it and keeps the choice as a position from 1,
 * where 0 means none and the placeholder shows. A touch on a row and a call to SelectIndex take
 * the same path: store the position, retitle the button, close the list, call back. Whether the
 * list is open is not stored but read from the list view's visibility.
 */
#include "runtime/ui/drop_down_list.h"

#include "runtime/ui/base_render.h"
#include "runtime/ui/xui.h"

namespace {

// One entry of the open list: its text on a dark row.
class DropDownItemRender : public BaseRender {
 public:
  DropDownItemRender(float w, float h) { SetContentSize(Size(w, h)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    const Size s = GetContentSize();
    auto label = XUI::CreateText(0, 0, s.width, s.height, TextHAlign::Left, "", 18);
    label_ = GetView()->addChild(std::move(label), 1);
  }
  void OnFlush() override {
    if (auto* l = label_.as<Label>()) l->setString(data_.AsString());
  }

 private:
  NodeRef label_;
};

}  // namespace

DropDownList::DropDownList(float x, float y, float w, float h, int rows) {
  own_root_ = XUI::CreateLayout(x, y, w, h);
  // AddTo gives own_root_ away, so GetView relies on this weak handle.
  root_ = NodeRef(own_root_.get());
  auto box = XUI::CreateButton(w / 2, h / 2, w, h, "", "res/xui/common/bg_dropdown.png");
  box->setAnchorPoint(Vec2(0.5f, 0.5f));
  box_ = NodeRef(own_root_->addChild(std::move(box), 1));
  XUI::AddClickEventListener(box_.get(), [this] { TouchBox(); });
  // A row count below 1 is taken as 1. With h 30 and 6 rows the list is 180 high and starts at y
  // -180, just under the box.
  const float list_h = h * static_cast<float>(rows < 1 ? 1 : rows);
  list_ = ListView::Create(0, -list_h, w, list_h, ScrollDirection::Vertical,
                           [w, h] { return std::make_unique<DropDownItemRender>(w, h); });
  list_->SetSelectCallBack([this](BaseRender*, int index) { SelectIndex(index); });
  list_->AddTo(own_root_.get(), 2);
  if (ScrollView* v = list_->GetView()) v->setVisible(false);
}

DropDownList::~DropDownList() = default;

void DropDownList::AddTo(Node* parent, int z) {
  if (own_root_ && parent) parent->addChild(std::move(own_root_), z);
}

void DropDownList::SetItems(std::vector<std::string> items, std::string placeholder) {
  items_ = std::move(items);
  placeholder_ = std::move(placeholder);
  std::vector<ViewValue> data;
  data.reserve(items_.size());
  for (const std::string& s : items_) data.emplace_back(s);
  list_->SetDataList(std::move(data));
  // No callback here, unlike SelectIndex(0), which also clears the choice.
  select_index_ = 0;
  if (auto* b = box_.as<Button>()) b->setTitleText(placeholder_);
}

void DropDownList::SelectIndex(int index) {
  select_index_ = index >= 1 && static_cast<size_t>(index) <= items_.size() ? index : 0;
  if (auto* b = box_.as<Button>()) b->setTitleText(select_index_ ? items_[static_cast<size_t>(select_index_ - 1)] : placeholder_);
  SetOpen(false);
  // The index goes out as given: with three entries, SelectIndex(7) stores 0 but reports 7, so the
  // receiver checks the range itself.
  if (select_cb_) select_cb_(index);
}

void DropDownList::TouchBox() {
  // The guard is asked only on the way to open; an open list can be closed regardless.
  if (!IsOpen() && open_guard_ && !open_guard_()) return;
  SetOpen(!IsOpen());
}

std::string DropDownList::GetSelectText() const {
  return select_index_ ? items_[static_cast<size_t>(select_index_ - 1)] : std::string();
}

void DropDownList::SetOpen(bool open) {
  if (ScrollView* v = list_->GetView()) v->setVisible(open);
}

bool DropDownList::IsOpen() const {
  ScrollView* v = list_->GetView();
  return v && v->isVisible();
}
