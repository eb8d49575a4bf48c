#include "runtime/ui/tabbar.h"

#include <algorithm>

#include "platform/scene/stand_in.h"
#include "runtime/ui/xui.h"

namespace {
std::string SelectedImage(const std::string& normal) {
  auto dot = normal.rfind(".png");
  return dot == std::string::npos ? normal + "_select" : normal.substr(0, dot) + "_select.png";
}
}  // namespace

void RadioButton::AddToggle(Button* button, Label* title, Node* remind, const std::string& normal,
                            const std::string& selected) {
  Toggle t;
  t.view = button;
  t.txt_title = title;
  t.remind = remind;
  toggles_.push_back(t);
  images_.emplace_back(normal, selected.empty() ? SelectedImage(normal) : selected);
  const int index = GetCount();
  if (button) button->addClickEventListener([this, index](Widget*) { SelectIndex(index); });
}

RadioButton::Toggle* RadioButton::GetToggle(int index) {
  if (index < 1 || index > GetCount()) return nullptr;
  return &toggles_[static_cast<size_t>(index - 1)];
}

void RadioButton::ChangeToIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  select_ = index;
  for (int k = 1; k <= GetCount(); ++k) {
    auto* b = toggles_[static_cast<size_t>(k - 1)].view.as<Button>();
    if (!b) continue;
    const auto& img = images_[static_cast<size_t>(k - 1)];
    const Size keep = b->getContentSize();
    b->loadTextures(k == index ? img.second : img.first);
    b->setContentSize(keep);
  }
}

void RadioButton::SelectIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  ChangeToIndex(index);
  if (select_cb_) select_cb_(index);
}

void RadioButton::SetToggleVisible(int index, bool visible) {
  Toggle* t = GetToggle(index);
  if (!t) return;
  t->visible = visible;
  if (Node* v = t->view.get()) v->setVisible(visible);
}

// ---- Tabbar ----

Tabbar::Tabbar() = default;

Tabbar::~Tabbar() {
  if (Node* v = view_.get()) v->removeFromParent();
}

std::unique_ptr<Node> Tabbar::MakeView() {
  auto v = Node::create();
  v->setName("tabbar");
  return v;
}

void Tabbar::CreateWithNameList(Node* parent, float x, float y, SelectCallback select_cb,
                                const std::vector<std::string>& names, bool vertical,
                                const std::string& button_image) {
  if (!parent || view_) return;
  vertical_ = vertical;
  view_ = parent->addChild(MakeView(), 10);
  view_->setPosition(x, y);
  radio_.SetSelectCallBack(std::move(select_cb));
  Node* holder = ToggleParent();
  for (size_t k = 0; k < names.size(); ++k) {
    auto b = Button::create(button_image);
    // A toggle image with no size of its own (no art and none declared: a marker) takes the
    // tab's default size, so the titles stand apart.
    if (b->getContentSize().width <= kStandInMarkerSize) b->setContentSize(Size(120, 48));
    toggle_size_ = b->getContentSize();
    b->setAnchorPoint({0, 0});
    b->setName("tab_" + std::to_string(k + 1));
    Label* title = b->getTitleLabel();
    b->setTitleText(names[k]);
    b->setTitleFontSize(20);
    auto dot = XUI::CreateImageView(toggle_size_.width - 18, toggle_size_.height - 18, "res/xui/common/remind_dot.png");
    dot->setContentSize(Size(16, 16));
    dot->setName("remind");
    dot->setVisible(false);
    Node* d = b->addChild(std::move(dot), 5);
    Button* placed = holder->addChild(std::move(b));
    radio_.AddToggle(placed, title, d, button_image);
  }
  Layout();
}

void Tabbar::Layout() {
  float along = 0;
  for (const auto& t : radio_.GetToggleList()) {
    Node* v = t.view.get();
    if (!v || !t.visible) continue;
    if (vertical_) {
      along += toggle_size_.height;
      v->setPosition(0, -along);
      along += space_;
    } else {
      v->setPosition(along, 0);
      along += toggle_size_.width + space_;
    }
  }
  if (along > 0) along -= space_;
  OnLaidOut(vertical_ ? Size(toggle_size_.width, along) : Size(along, toggle_size_.height));
}

void Tabbar::SetToggleVisible(int index, bool visible) {
  const int pos = PositionOfTab(index);
  if (pos < 1) return;
  radio_.SetToggleVisible(pos, visible);
  Layout();
}

void Tabbar::SetRemindByIndex(int index, bool shown) {
  if (auto* t = radio_.GetToggle(index))
    if (Node* d = t->remind.get()) d->setVisible(shown);
}

bool Tabbar::GetRemindByIndex(int index) {
  auto* t = radio_.GetToggle(index);
  return t && t->remind && t->remind->isVisible();
}

void Tabbar::SetSpaceInterval(float space) {
  space_ = space;
  Layout();
}

int Tabbar::PositionOfTab(int tab_index) const {
  if (tab_indexes_.empty()) return tab_index;
  auto it = std::find(tab_indexes_.begin(), tab_indexes_.end(), tab_index);
  return it == tab_indexes_.end() ? 0 : static_cast<int>(it - tab_indexes_.begin()) + 1;
}

std::pair<Node*, bool> Tabbar::GetToggleByIndex(int tab_index) {
  auto* t = radio_.GetToggle(PositionOfTab(tab_index));
  if (!t || !t->visible) return {nullptr, false};
  return {t->view.get(), true};
}

std::vector<int> Tabbar::GetFunTabIndexes() const {
  if (!tab_indexes_.empty()) return tab_indexes_;
  std::vector<int> out;
  for (int k = 1; k <= static_cast<int>(radio_.GetToggleList().size()); ++k) out.push_back(k);
  return out;
}

// ---- ScrollTabbar ----

void ScrollTabbar::SetViewSize(float w, float h) {
  view_size_ = Size(w, h);
  if (auto* s = GetScrollView()) {
    s->setContentSize(view_size_);
    Layout();
  }
}

std::unique_ptr<Node> ScrollTabbar::MakeView() {
  space_ = space_interval_V > 0 ? space_interval_V : space_;
  auto s = XUI::CreateScrollView(0, 0, view_size_.width, view_size_.height,
                                 vertical_ ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
  s->setName("scroll_tabbar");
  return s;
}

Node* ScrollTabbar::ToggleParent() {
  auto* s = GetScrollView();
  return s ? static_cast<Node*>(s->getInnerContainer()) : nullptr;
}

void ScrollTabbar::OnLaidOut(Size extent) {
  auto* s = GetScrollView();
  if (!s) return;
  if (!vertical_) {
    s->setInnerContainerSize(Size(extent.width, view_size_.height));
    return;
  }
  // Vertical toggles were placed downwards from 0; shift them into the inner container.
  s->setInnerContainerSize(Size(view_size_.width, extent.height));
  const float top = s->getInnerContainerSize().height;
  for (const auto& t : GetRadioButton().GetToggleList()) {
    Node* v = t.view.get();
    if (v && t.visible) v->setPositionY(v->getPositionY() + top);
  }
  s->jumpToTop();
}
