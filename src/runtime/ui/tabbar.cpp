/*
 * Builds tab bars from buttons that act as a radio group. RadioButton knows toggles by position,
 * counted from 1, and handles selection, pictures and placing; Tabbar owns the bar's view and
 * translates between tab numbers and positions. ScrollTabbar defines its own MakeView,
 * ToggleParent and OnLaidOut to put the toggles into a scroll view. Creation runs through
 * PlaceView, then adds the toggles, then calls Layout, which has to run again whenever visibility,
 * spacing or order changes.
 */
#include "runtime/ui/tabbar.h"

#include <algorithm>
#include <string_view>

#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/xui.h"

namespace {
// The selected picture of a toggle's picture: "x_normal" pairs with "x_select", any other "x"
// with "x_select".
std::string SelectedImage(const std::string& normal) {
  // "tab_normal.png" and "tab.png" both give "tab_select.png", and "tab" without an extension
  // gives "tab_select". A stem that is nothing but "_normal" is kept whole, so the result never
  // loses its name.
  const auto dot = normal.rfind(".png");
  std::string stem = dot == std::string::npos ? normal : normal.substr(0, dot);
  constexpr std::string_view kNormal = "_normal";
  if (stem.size() > kNormal.size() && stem.compare(stem.size() - kNormal.size(), kNormal.size(), kNormal) == 0)
    stem.resize(stem.size() - kNormal.size());
  return stem + (dot == std::string::npos ? "_select" : "_select.png");
}

// A bar's toggle is a tab, also where its image's name reads as a check box's ("toggle_104").
void MarkAsTab(Button& toggle, const std::string& image) {
  if (StandInOfPath(image) == StandIn::CheckBox) toggle.setStandIn(StandIn::Tab);
}
}  // namespace

void RadioButton::AddToggle(Button* button, Label* title, Node* remind, const std::string& normal,
                            const std::string& selected, ImageView* image) {
  Toggle t;
  t.view = button;
  t.txt_title = title;
  t.remind = remind;
  t.image = image;
  // toggles_ and images_ grow together, so one index serves both lists.
  toggles_.push_back(t);
  images_.emplace_back(normal, selected.empty() ? SelectedImage(normal) : selected);
  // Taken after the push, so the first toggle gets 1. The click closure keeps this number and the
  // address of the radio, which therefore has to outlive the button's clicks.
  const int index = GetCount();
  if (button) button->addClickEventListener([this, index](Widget*) { SelectIndex(index); });
}

RadioButton::Toggle* RadioButton::GetToggle(int index) {
  if (index < 1 || index > GetCount()) return nullptr;
  return &toggles_[static_cast<size_t>(index - 1)];
}

// Changes the selection without telling the callback; SelectIndex is the variant that reports. An
// index out of range keeps the old selection.
void RadioButton::ChangeToIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  select_ = index;
  // Every toggle is redrawn, so the one selected before gets its normal picture back.
  for (int k = 1; k <= GetCount(); ++k) ShowImage(k);
}

void RadioButton::ShowImage(int k) {
  const Toggle& t = toggles_[static_cast<size_t>(k - 1)];
  const auto& img = images_[static_cast<size_t>(k - 1)];
  const std::string& path = k == select_ ? img.second : img.first;
  // A toggle with a picture of its own changes only that and keeps its background; otherwise the
  // button's own texture changes. In both cases the size is put back after loading, so new art
  // cannot alter the layout.
  if (auto* picture = t.image.as<ImageView>()) {
    const Size keep = picture->getContentSize();
    picture->loadTexture(path);
    picture->setContentSize(keep);
    return;
  }
  auto* b = t.view.as<Button>();
  if (!b) return;
  const Size keep = b->getContentSize();
  b->loadTextures(path);
  b->setContentSize(keep);
}

void RadioButton::SetToggleImages(int index, const std::string& normal, const std::string& selected) {
  if (index < 1 || index > GetCount()) return;
  images_[static_cast<size_t>(index - 1)] = {normal, selected.empty() ? SelectedImage(normal) : selected};
  // Redrawn at once, with the normal or selected picture according to the current selection.
  ShowImage(index);
}

std::pair<std::string, std::string> RadioButton::GetToggleImages(int index) const {
  if (index < 1 || index > GetCount()) return {};
  return images_[static_cast<size_t>(index - 1)];
}

void RadioButton::SelectIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  // The selection changes before the callback runs, so the callback already sees the new state.
  // Selecting the current index again reports again.
  ChangeToIndex(index);
  if (select_cb_) select_cb_(index);
}

void RadioButton::SetToggleVisible(int index, bool visible) {
  Toggle* t = GetToggle(index);
  if (!t) return;
  // Kept in the toggle as well as on the node because LayOut reads it; the other toggles close up
  // only when the bar is laid out again.
  t->visible = visible;
  if (Node* v = t->view.get()) v->setVisible(visible);
}

// Places the toggles in the given order of positions, then those the order leaves out, as they
// were added. Positions that repeat or do not exist are skipped: with four toggles, {3, 1, 3}
// gives 3, 1, 2, 4.
Size RadioButton::LayOut(bool vertical, Size toggle, float space, const std::vector<int>& order) const {
  std::vector<const Toggle*> placed;
  placed.reserve(toggles_.size());
  std::vector<bool> taken(toggles_.size(), false);
  for (int pos : order)
    if (pos >= 1 && pos <= static_cast<int>(toggles_.size()) && !taken[static_cast<size_t>(pos - 1)]) {
      taken[static_cast<size_t>(pos - 1)] = true;
      placed.push_back(&toggles_[static_cast<size_t>(pos - 1)]);
    }
  for (size_t k = 0; k < toggles_.size(); ++k)
    if (!taken[k]) placed.push_back(&toggles_[k]);
  float along = 0;
  for (const Toggle* tp : placed) {
    const Toggle& t = *tp;
    Node* v = t.view.get();
    // A hidden toggle takes no room, so the next one moves into its place.
    if (!v || !t.visible) continue;
    if (vertical) {
      // Vertical bars grow downwards from 0, and y is the toggle's bottom edge. With height 50 and
      // space 10 the first two stand at -50 and -110.
      along += toggle.height;
      v->setPosition(0, -along);
      along += space;
    } else {
      v->setPosition(along, 0);
      along += toggle.width + space;
    }
  }
  // Takes off the gap after the last toggle; the two toggles above give an extent of 110, not 120.
  if (along > 0) along -= space;
  return vertical ? Size(toggle.width, along) : Size(along, toggle.height);
}

// ---- Tabbar ----

Tabbar::Tabbar() = default;

Tabbar::~Tabbar() {
  // Takes the buttons out before the members go, as their click closures point into radio_.
  if (Node* v = view_.get()) v->removeFromParent();
}

std::unique_ptr<Node> Tabbar::MakeView() {
  auto v = Node::create();
  v->setName("tabbar");
  return v;
}

void Tabbar::PlaceView(Node* parent, float x, float y, SelectCallback select_cb, bool vertical) {
  // Must be set before MakeView, which in ScrollTabbar picks the scroll direction from it.
  vertical_ = vertical;
  view_ = parent->addChild(MakeView(), 10);
  view_->setPosition(x, y);
  // The radio counts positions; the bar's owner hears tab numbers.
  radio_.SetSelectCallBack([this, cb = std::move(select_cb)](int position) {
    if (cb) cb(TabOfPosition(position));
  });
}

Node* Tabbar::AddRemindDot(Button* button) {
  // Sits near the top right corner and relies on toggle_size_, so that has to be set from this
  // button first. A toggle of 100 by 40 gets its dot at (82, 22).
  auto dot = XUI::CreateImageView(toggle_size_.width - 18, toggle_size_.height - 18, "res/xui/common/remind_dot.png");
  dot->setContentSize(Size(16, 16));
  dot->setName("remind");
  dot->setVisible(false);
  return button->addChild(std::move(dot), 5);
}

void Tabbar::CreateWithNameList(Node* parent, float x, float y, SelectCallback select_cb,
                                const std::vector<std::string>& names, bool vertical,
                                const std::string& button_image) {
  // A bar is built once; with a view in place a further call changes nothing.
  if (!parent || view_) return;
  PlaceView(parent, x, y, std::move(select_cb), vertical);
  Node* holder = ToggleParent();
  for (size_t k = 0; k < names.size(); ++k) {
    // A toggle image without art stands in at the tab's default size, so the titles stand apart.
    DeclareStandInSize(button_image, stand_in_size_);
    auto b = Button::create(button_image);
    MarkAsTab(*b, button_image);
    // Each button overwrites this, so the last one's size sets the step for the whole bar in
    // Layout.
    toggle_size_ = b->getContentSize();
    b->setAnchorPoint({0, 0});
    b->setName("tab_" + std::to_string(k + 1));
    Label* title = b->getTitleLabel();
    b->setTitleText(names[k]);
    b->setTitleFontSize(20);
    Node* d = AddRemindDot(b.get());
    Button* placed = holder->addChild(std::move(b));
    // No selected image is passed, so AddToggle derives it from button_image.
    radio_.AddToggle(placed, title, d, button_image);
  }
  Layout();
}

void Tabbar::CreateWithPathList(Node* parent, float x, float y, SelectCallback select_cb,
                                const std::vector<std::string>& bg_paths, bool vertical,
                                const std::vector<std::pair<std::string, std::string>>& images,
                                const std::vector<std::string>& names) {
  if (!parent || view_) return;
  PlaceView(parent, x, y, std::move(select_cb), vertical);
  Node* holder = ToggleParent();
  for (size_t k = 0; k < bg_paths.size(); ++k) {
    DeclareStandInSize(bg_paths[k], stand_in_size_);
    auto b = Button::create(bg_paths[k]);
    MarkAsTab(*b, bg_paths[k]);
    toggle_size_ = b->getContentSize();
    b->setAnchorPoint({0, 0});
    b->setName("tab_" + std::to_string(k + 1));
    ImageView* picture = nullptr;
    // Without an entry in images the background itself serves as the normal picture, and its
    // selected counterpart is derived from its name.
    std::string normal = bg_paths[k], selected;
    if (k < images.size()) {
      normal = images[k].first;
      selected = images[k].second;
      // A picture without art stands in as the toggle's face.
      const Size face(toggle_size_.width - 16, toggle_size_.height - 12);
      DeclareStandInSize(normal, face);
      if (!selected.empty()) DeclareStandInSize(selected, face);
      auto img = XUI::CreateImageView(toggle_size_.width / 2, toggle_size_.height / 2, normal);
      img->setAnchorPoint({0.5F, 0.5F});
      img->setName("img_tab");
      if (k < names.size()) img->setStandInCaption(names[k]);
      picture = b->addChild(std::move(img), 1);
    } else if (k < names.size()) {
      b->setStandInCaption(names[k]);
    }
    Node* d = AddRemindDot(b.get());
    Button* placed = holder->addChild(std::move(b));
    radio_.AddToggle(placed, nullptr, d, normal, selected, picture);
  }
  Layout();
}

// pos_keys holds a sort key for each position, not the order itself: keys {3, 1, 2} place
// positions 2, 3, 1. Equal keys keep the order of adding, and positions without a key come last.
// The count is read now, so the toggles must exist before this call.
void Tabbar::SetBarsPosOrder(const std::vector<int>& pos_keys) {
  const int count = radio_.GetCount();
  std::vector<int> keyed;
  for (int pos = 1; pos <= count && pos <= static_cast<int>(pos_keys.size()); ++pos) keyed.push_back(pos);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](int a, int b) { return pos_keys[static_cast<size_t>(a - 1)] < pos_keys[static_cast<size_t>(b - 1)]; });
  for (int pos = static_cast<int>(keyed.size()) + 1; pos <= count; ++pos) keyed.push_back(pos);
  pos_order_ = std::move(keyed);
  Layout();
}

std::vector<int> Tabbar::GetPlacedOrder() const {
  if (!pos_order_.empty()) return pos_order_;
  std::vector<int> out;
  for (int pos = 1; pos <= radio_.GetCount(); ++pos) out.push_back(pos);
  return out;
}

// LayOut returns the extent of the visible toggles, and OnLaidOut gets it right after they are
// placed.
void Tabbar::Layout() { OnLaidOut(radio_.LayOut(vertical_, toggle_size_, space_, pos_order_)); }

void Tabbar::SetToggleVisible(int index, bool visible) {
  // An unknown tab number gives 0, which no toggle has.
  const int pos = PositionOfTab(index);
  if (pos < 1) return;
  radio_.SetToggleVisible(pos, visible);
  Layout();
}

void Tabbar::SetToggleImages(int index, const std::string& normal, const std::string& selected) {
  RadioButton::Toggle* t = radio_.GetToggle(PositionOfTab(index));
  if (!t) return;
  // A picture without art stands in at the size the toggle's face has.
  if (Node* face = t->image.get()) {
    DeclareStandInSize(normal, face->getContentSize());
    if (!selected.empty()) DeclareStandInSize(selected, face->getContentSize());
  }
  radio_.SetToggleImages(PositionOfTab(index), normal, selected);
}

std::pair<std::string, std::string> Tabbar::GetToggleImages(int index) const {
  return radio_.GetToggleImages(PositionOfTab(index));
}

void Tabbar::SetRemindByIndex(int index, bool shown, const std::string& image) {
  auto* t = radio_.GetToggle(PositionOfTab(index));
  if (!t) return;
  if (auto* img = t->remind.as<ImageView>(); img && !image.empty()) {
    // The loaded art must not change the dot's size, so the old one is put back.
    const Size keep = img->getContentSize();
    img->loadTexture(image);
    img->setContentSize(keep);
  }
  if (Node* d = t->remind.get()) d->setVisible(shown);
}

bool Tabbar::GetRemindByIndex(int index) {
  auto* t = radio_.GetToggle(PositionOfTab(index));
  return t && t->remind && t->remind->isVisible();
}

void Tabbar::SetRemindNumByIndex(int index, int n) {
  auto* t = radio_.GetToggle(PositionOfTab(index));
  auto* button = t ? t->view.as<Button>() : nullptr;
  if (!button) return;
  auto* badge = t->remind_num.as<Label>();
  // The number label is made on the first positive count and reused after that; until then a count
  // of 0 or less creates nothing. It lies one layer above the dot.
  if (!badge) {
    if (n <= 0) return;
    const Size s = button->getContentSize();
    auto made = XUI::CreateText(s.width - 30, s.height - 24, 28, 22, TextHAlign::Center, "", 16);
    made->setName("remind_num");
    badge = button->addChild(std::move(made), 6);
    t->remind_num = badge;
  }
  badge->setString(n > 0 ? std::to_string(n) : std::string());
  badge->setVisible(n > 0);
}

int Tabbar::GetRemindNumByIndex(int index) {
  auto* t = radio_.GetToggle(PositionOfTab(index));
  auto* badge = t ? t->remind_num.as<Label>() : nullptr;
  if (!badge || !badge->isVisible()) return 0;
  const std::string& s = badge->getString();
  // The label is the only store of the count. SetRemindNumByIndex writes either a decimal number
  // or nothing into it, and std::stoi depends on that.
  return s.empty() ? 0 : std::stoi(s);
}

void Tabbar::SetSpaceInterval(float space) {
  space_ = space;
  Layout();
}

// With tab_indexes_ {10, 20, 30}, tab 20 is position 2 and TabOfPosition turns 2 back into 20. An
// empty list means that tab numbers and positions are the same. A tab not in the list gives 0,
// which GetToggle rejects.
int Tabbar::PositionOfTab(int tab_index) const {
  if (tab_indexes_.empty()) return tab_index;
  auto it = std::find(tab_indexes_.begin(), tab_indexes_.end(), tab_index);
  return it == tab_indexes_.end() ? 0 : static_cast<int>(it - tab_indexes_.begin()) + 1;
}

int Tabbar::TabOfPosition(int position) const {
  if (tab_indexes_.empty()) return position;
  return position >= 1 && position <= static_cast<int>(tab_indexes_.size()) ? tab_indexes_[static_cast<size_t>(position - 1)]
                                                                             : 0;
}

std::pair<Node*, bool> Tabbar::GetToggleByIndex(int tab_index) {
  auto* t = radio_.GetToggle(PositionOfTab(tab_index));
  // A hidden toggle is answered like one that does not exist.
  if (!t || !t->visible) return {nullptr, false};
  return {t->view.get(), true};
}

// Hidden tabs are included; without a list of tab numbers the positions stand in for them.
std::vector<int> Tabbar::GetFunTabIndexes() const {
  if (!tab_indexes_.empty()) return tab_indexes_;
  std::vector<int> out;
  for (int k = 1; k <= static_cast<int>(radio_.GetToggleList().size()); ++k) out.push_back(k);
  return out;
}

// ---- ScrollTabbar ----

void ScrollTabbar::SetViewSize(float w, float h) {
  // Before the bar is created only the size is stored, and MakeView uses it later; afterwards the
  // view is resized and laid out again.
  view_size_ = Size(w, h);
  if (auto* s = GetScrollView()) {
    s->setContentSize(view_size_);
    Layout();
  }
}

void ScrollTabbar::jumpToRight() {
  if (ScrollView* s = GetScrollView()) {
    // For a vertical bar the far end is the bottom.
    if (vertical_) s->jumpToBottom();
    else s->jumpToRight();
  }
}

// Scrolls only as far as needed and leaves a toggle already in full view alone. With a view 300
// wide at offset 0, a toggle at 350 that is 100 wide gives an offset of -150, so it ends at the
// right edge. For a toggle larger than the view the second test wins and the far edge is aligned.
void ScrollTabbar::JumpToIndex(int index) {
  ScrollView* s = GetScrollView();
  RadioButton::Toggle* t = GetToggleOfTab(index);
  Node* v = t && t->visible ? t->view.get() : nullptr;
  if (!s || !v) return;
  const Rect box = v->getBoundingBox();  // in the inner container
  const Size view = s->getContentSize();
  Vec2 at = s->getInnerContainerPosition();
  if (vertical_) {
    if (box.origin.y + at.y < 0) at.y = -box.origin.y;
    if (box.origin.y + box.size.height + at.y > view.height) at.y = view.height - box.size.height - box.origin.y;
  } else {
    if (box.origin.x + at.x < 0) at.x = -box.origin.x;
    if (box.origin.x + box.size.width + at.x > view.width) at.x = view.width - box.size.width - box.origin.x;
  }
  s->setInnerContainerPosition(at);
}

std::unique_ptr<Node> ScrollTabbar::MakeView() {
  // A positive space_interval_V replaces the spacing before the first layout.
  space_ = space_interval_V > 0 ? space_interval_V : space_;
  auto s = XUI::CreateScrollView(0, 0, view_size_.width, view_size_.height,
                                 vertical_ ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
  s->setName("scroll_tabbar");
  return s;
}

// Toggles go into the inner container, so their boxes are in its coordinates, as JumpToIndex
// expects.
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
  // Read back and not taken from extent, so the shift follows the height the container really has.
  // At a height of 110, toggles at -50 and -110 move to 60 and 0.
  const float top = s->getInnerContainerSize().height;
  for (const auto& t : GetRadioButton().GetToggleList()) {
    Node* v = t.view.get();
    // LayOut sets every visible toggle's position afresh, so this shift does not add up over
    // repeated layouts, but it may run only once after each.
    if (v && t.visible) v->setPositionY(v->getPositionY() + top);
  }
  // Any new layout of a vertical bar, such as after hiding a tab, therefore scrolls it back to the
  // start.
  s->jumpToTop();
}
