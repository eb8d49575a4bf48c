/*
 * Builds a strip of image buttons and translates between the tab numbers callers use and the built
 * positions that the inner RadioButton works with. Public methods turn a tab number into a
 * position through PositionOf, and positions go back out through TabOf. The toggles, titles_ and
 * title_nodes_ run parallel by position, so one position indexes them all. Create has to come
 * before calls that address a tab, because until then no number matches a toggle.
 */
#include "runtime/ui/tabbar_two.h"

#include <algorithm>

#include "platform/scene/stand_in.h"
#include "runtime/ui/xui.h"

TabbarTwo::TabbarTwo() = default;

TabbarTwo::~TabbarTwo() {
  if (Node* v = view_.get()) v->removeFromParent();
}

void TabbarTwo::Create(Node* parent, float x, float y, SelectCallback select_cb, const std::vector<std::string>& button_images,
                       const std::vector<TitleImages>& titles, bool vertical) {
  // A strip is built once: a second call does nothing while view_ is set. The empty check also
  // keeps button_images.size() - 1 below from wrapping.
  if (!parent || view_ || button_images.empty()) return;
  vertical_ = vertical;
  select_cb_ = std::move(select_cb);
  titles_ = titles;
  auto holder = Node::create();
  holder->setName("tabbar_two");
  holder->setPosition(x, y);
  view_ = parent->addChild(std::move(holder), 10);
  // Runs for selections made through the radio. Titles are swapped first, so the owner's callback
  // already finds them matching the new highlight.
  radio_.SetSelectCallBack([this](int position) {
    UpdateTitles();
    if (select_cb_) select_cb_(TabOf(position));
  });
  for (size_t k = 0; k < titles_.size(); ++k) {
    // With two images and four titles, k = 0, 1, 2, 3 picks images 0, 1, 1, 1.
    const std::string& image = button_images[std::min(k, button_images.size() - 1)];
    // An image without art stands in at the tab's default size.
    DeclareStandInSize(image, stand_in_size_);
    auto b = Button::create(image);
    // Overwritten on every pass, so Layout places all toggles by the last button's size.
    toggle_size_ = b->getContentSize();
    b->setAnchorPoint({0, 0});
    b->setName("tab_" + std::to_string(IndexOfPosition(static_cast<int>(k) + 1)));
    auto title = XUI::CreateImageView(toggle_size_.width / 2, toggle_size_.height / 2, titles_[k].normal);
    title->setAnchorPoint({0.5f, 0.5f});
    title->setName("title");
    Node* t = b->addChild(std::move(title), 2);
    title_nodes_.emplace_back(t);
    auto dot = XUI::CreateImageView(toggle_size_.width - 18, toggle_size_.height - 18, "res/xui/common/remind_dot.png");
    dot->setContentSize(Size(16, 16));
    dot->setName("remind");
    dot->setVisible(false);
    Node* d = b->addChild(std::move(dot), 5);
    Button* placed = view_->addChild(std::move(b));
    // No label is passed because the titles are images, which UpdateTitles swaps instead of the
    // radio.
    radio_.AddToggle(placed, nullptr, d, image);
  }
  Layout();
}

// Searches by TabOf, so it follows any custom numbering; when two positions share a number, the
// first wins. 0 means no such tab, and callers must check it before indexing with position - 1.
int TabbarTwo::PositionOf(int tab_index) const {
  if (tab_index <= 0) return 0;
  for (int p = 1; p <= radio_.GetCount(); ++p)
    if (TabOf(p) == tab_index) return p;
  return 0;
}

// With tab_indexes_ {7, 3} and three toggles, positions 1, 2, 3 give 7, 3 and 30; tab 10 then
// names no toggle.
int TabbarTwo::TabOf(int position) const {
  if (position < 1) return 0;
  if (position <= static_cast<int>(tab_indexes_.size())) return tab_indexes_[static_cast<size_t>(position - 1)];
  return IndexOfPosition(position);
}

void TabbarTwo::SetTabIndexes(std::vector<int> tab_indexes) {
  tab_indexes_ = std::move(tab_indexes);
  const auto& toggles = radio_.GetToggleList();
  for (size_t k = 0; k < toggles.size(); ++k)
    if (Node* v = toggles[k].view.get()) v->setName("tab_" + std::to_string(TabOf(static_cast<int>(k) + 1)));
}

// Stores positions, not tab numbers, so a later SetTabIndexes renumbers the toggles without moving
// them. Numbers are resolved with the numbering in force now, and unknown ones are dropped.
void TabbarTwo::SetPlaceOrder(const std::vector<int>& tab_indexes) {
  place_order_.clear();
  for (int tab : tab_indexes)
    if (const int p = PositionOf(tab); p >= 1) place_order_.push_back(p);
  Layout();
}

// Lists the ordered positions first, each once even if place_order_ repeats it, then the remaining
// ones in built order.
std::vector<int> TabbarTwo::GetPlacedTabs() const {
  std::vector<int> out;
  std::vector<bool> taken(static_cast<size_t>(radio_.GetCount()), false);
  for (int p : place_order_)
    if (!taken[static_cast<size_t>(p - 1)]) {
      taken[static_cast<size_t>(p - 1)] = true;
      out.push_back(TabOf(p));
    }
  for (int p = 1; p <= radio_.GetCount(); ++p)
    if (!taken[static_cast<size_t>(p - 1)]) out.push_back(TabOf(p));
  return out;
}

// With nothing selected the position is 0, which matches no toggle, so every title shows its
// normal image.
void TabbarTwo::UpdateTitles() {
  const int selected = radio_.GetSelectIndex();
  for (size_t k = 0; k < title_nodes_.size(); ++k)
    if (auto* img = title_nodes_[k].as<ImageView>())
      img->loadTexture(static_cast<int>(k) + 1 == selected ? titles_[k].selected : titles_[k].normal);
}

void TabbarTwo::ChangeToIndex(int tab_index) {
  const int position = PositionOf(tab_index);
  if (position < 1) return;
  radio_.ChangeToIndex(position);
  // A plain highlight does not go through the select callback, so the titles are refreshed here.
  UpdateTitles();
}

void TabbarTwo::SelectIndex(int tab_index) {
  const int position = PositionOf(tab_index);
  if (position >= 1) radio_.SelectIndex(position);
}

int TabbarTwo::GetCurSelectIndex() const {
  const int position = radio_.GetSelectIndex();
  return position > 0 ? TabOf(position) : 0;
}

void TabbarTwo::SetToggleVisible(int tab_index, bool visible) {
  const int position = PositionOf(tab_index);
  if (position < 1) return;
  radio_.SetToggleVisible(position, visible);
  Layout();
}

bool TabbarTwo::IsToggleVisible(int tab_index) const {
  const int position = PositionOf(tab_index);
  return position >= 1 && radio_.GetToggleList()[static_cast<size_t>(position - 1)].visible;
}

void TabbarTwo::SetRemindByIndex(int tab_index, bool shown, const std::string& image) {
  const int position = PositionOf(tab_index);
  if (position < 1) return;
  const RadioButton::Toggle& t = radio_.GetToggleList()[static_cast<size_t>(position - 1)];
  Node* d = t.remind.get();
  if (auto* img = t.remind.as<ImageView>(); img && !image.empty()) {
    // Loading a picture may resize the image, so the dot's size is put back afterwards.
    const Size keep = img->getContentSize();
    img->loadTexture(image);
    img->setContentSize(keep);
  }
  if (d) d->setVisible(shown);
}

bool TabbarTwo::GetRemindByIndex(int tab_index) const {
  const int position = PositionOf(tab_index);
  if (position < 1) return false;
  const Node* d = radio_.GetToggleList()[static_cast<size_t>(position - 1)].remind.get();
  return d && d->isVisible();
}

void TabbarTwo::SetSpaceInterval(float space) {
  space_ = space;
  Layout();
}

// Built order, hidden toggles included, unlike the placing order of GetPlacedTabs.
std::vector<int> TabbarTwo::GetFunTabIndexes() const {
  std::vector<int> out;
  for (int p = 1; p <= radio_.GetCount(); ++p) out.push_back(TabOf(p));
  return out;
}

Button* TabbarTwo::GetToggle(int tab_index) const {
  const int position = PositionOf(tab_index);
  return position >= 1 ? radio_.GetToggleList()[static_cast<size_t>(position - 1)].view.as<Button>() : nullptr;
}

ImageView* TabbarTwo::GetTitle(int tab_index) const {
  const int position = PositionOf(tab_index);
  return position >= 1 ? title_nodes_[static_cast<size_t>(position - 1)].as<ImageView>() : nullptr;
}

void TabbarTwo::Layout() { radio_.LayOut(vertical_, toggle_size_, space_, place_order_); }
