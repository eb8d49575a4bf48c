/*
 * Turns dispatched touches into presses, clicks and scroll drags, and widget state into draw
 * commands. A touch enters through the listener that setTouchEnabled registers: the began handler
 * claims it after a hit test, and the later handlers follow it and run callbacks that may remove
 * the widget. Once a press is dragged past the threshold, the nearest enclosing scroll view takes
 * the drag over, while the child goes on receiving the touch and forwards it. Scroll views move
 * one inner container within clamped bounds, and lists place their items inside it. Edit boxes
 * share a single focus reference.
 */
#include "platform/scene/widgets.h"

#include <algorithm>

#include "base/strings.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"

// ---- Widget ----

Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

// The focused edit box is held by a NodeRef, which empties by itself when the box goes.
Widget::~Widget() = default;

void Widget::addTouchEventListener(TouchCallback fn) { touch_cb_ = std::move(fn); }
void Widget::addClickEventListener(ClickCallback fn) { click_cb_ = std::move(fn); }

// A nonzero listener_ is what counts as enabled, so no separate flag can drift from the
// registration. Without a director nothing is registered and the widget stays as it was.
void Widget::setTouchEnabled(bool on) {
  if (on == isTouchEnabled()) return;
  if (!Director::Instance) return;
  auto& d = Director::Instance->GetEventDispatcher();
  if (!on) {
    d.removeEventListener(listener_);
    listener_ = 0;
    return;
  }
  // The dispatcher drops this listener when the widget goes, so capturing `this` is safe.
  EventListenerTouchOneByOne l;
  l.swallowTouches = swallow_;
  l.onTouchBegan = [this](Touch& t, TouchEvent&) { return onTouchBeganW(t); };
  l.onTouchMoved = [this](Touch& t, TouchEvent&) { onTouchMovedW(t); };
  l.onTouchEnded = [this](Touch& t, TouchEvent&) { onTouchEndedW(t, false); };
  l.onTouchCancelled = [this](Touch& t, TouchEvent&) { onTouchEndedW(t, true); };
  listener_ = d.addTouchListener(std::move(l), this);
}

void Widget::setSwallowTouches(bool on) {
  if (swallow_ == on) return;
  swallow_ = on;
  // The listener got its own copy of the flag when it was registered, so a new value takes effect
  // only by registering again.
  if (isTouchEnabled()) {
    setTouchEnabled(false);
    setTouchEnabled(true);
  }
}

void Widget::setEnabled(bool on) {
  if (on != enabled_) markDrawDirty();
  enabled_ = on;
  // A press under way ends with CANCELED here, which also brings back the unshrunk scale.
  if (!on && pressed_) cancelPress();
}

// The clipping ancestors count because a child can lie outside the visible part of its view: a
// list row scrolled out of sight must not take touches meant for what is drawn there.
bool Widget::hitTestWidget(Vec2 world) const {
  if (!isVisibleInTree() || !hitTest(world)) return false;
  for (const Node* p = getParent(); p; p = p->getParent())
    if (p->clipsChildren() && !p->hitTest(world)) return false;
  return true;
}

void Widget::setPressed(bool on) {
  // Without this return a second press would save the already shrunk scale: 1 becomes 0.9, then
  // 0.81, and the release would restore 0.9 instead of 1.
  if (pressed_ == on) return;
  pressed_ = on;
  highlighted_ = on;
  markDrawDirty();
  if (press_scale_on_) {
    if (on) {
      saved_sx_ = getScaleX();
      saved_sy_ = getScaleY();
      setScale(saved_sx_ * press_scale_, saved_sy_ * press_scale_);
    } else {
      setScale(saved_sx_, saved_sy_);
    }
  }
  onPressStateChanged(on);
}

bool Widget::onTouchBeganW(Touch& t) {
  if (!enabled_ || !hitTestWidget(t.location)) return false;
  began_ = moved_ = t.location;
  handed_over_ = false;
  setPressed(true);
  NodeRef self(this);
  if (touch_cb_) touch_cb_(this, TouchEventType::BEGAN);
  // The BEGAN callback may have removed the widget; the touch is then left unclaimed, since
  // nothing remains to follow it.
  return self.get() != nullptr;
}

void Widget::onTouchMovedW(Touch& t) {
  if (handed_over_) {
    // The view is looked up on each move rather than remembered, so a widget taken out of its
    // scroll view just stops dragging it.
    if (ScrollView* s = findScrollParent()) s->continueTakenTouch(t);
    return;
  }
  moved_ = t.location;
  // This runs before the inside test below, so a fast flick that leaves the widget in one move
  // still scrolls: pressed_ is still set at that point. Once the finger has slid off and released
  // the press, a drag is not handed over until it comes back inside.
  if (pressed_ || highlighted_) {
    ScrollView* s = findScrollParent();
    // The distance is measured in a straight line from where the touch began, whatever the view's
    // direction: 10 points are still a press, 11 start a drag.
    if (s && s != this && t.location.distance(began_) > ScrollView::kScrollThreshold) {
      handed_over_ = true;
      // The child hears CANCELED before the view starts to move, so a drag that began on a button
      // does not click it.
      cancelPress();
      s->takeOverTouch(t);
      return;
    }
  }
  bool inside = hitTestWidget(t.location);
  // The press follows the finger: sliding off releases the look and sliding back on restores it,
  // with no click either way until the touch ends.
  if (pressed_ != inside && enabled_) setPressed(inside);
  NodeRef self(this);
  if (touch_cb_) touch_cb_(this, TouchEventType::MOVED);
}

void Widget::onTouchEndedW(Touch& t, bool cancelled) {
  if (handed_over_) {
    handed_over_ = false;
    if (ScrollView* s = findScrollParent()) s->endTakenTouch(t, cancelled);
    return;
  }
  ended_ = t.location;
  bool was_pressed = pressed_;
  // Released before the hit test, so that the end of the touch is tested against the widget at its
  // normal scale and not the shrunk one.
  setPressed(false);
  bool inside = !cancelled && enabled_ && hitTestWidget(t.location);
  NodeRef self(this);
  if (touch_cb_) touch_cb_(this, inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
  // The callback may have removed the widget, and click_cb_ would have gone with it.
  if (!self.get()) return;
  // With press scaling on, the widget must still have been pressed at the end. Without it, ending
  // inside is enough, which is how a scroll view, which claims touches without becoming pressed,
  // can still be clicked.
  if (inside && (was_pressed || !press_scale_on_) && click_cb_) click_cb_(this);
}

// Sends ENDED and then the click, the order a real tap ends in, but without BEGAN, a hit test or a
// change of the pressed state.
void Widget::performClick() {
  if (!enabled_) return;
  if (touch_cb_) touch_cb_(this, TouchEventType::ENDED);
  if (click_cb_) click_cb_(this);
}

void Widget::cancelPress() {
  bool was = pressed_;
  setPressed(false);
  // CANCELED goes out only if a press was really held, so calling this on an idle widget tells the
  // listener nothing.
  if (was && touch_cb_) touch_cb_(this, TouchEventType::CANCELED);
}

// The search starts at the parent, so a scroll view nested in another finds the outer one and
// never itself.
ScrollView* Widget::findScrollParent() const {
  for (Node* p = getParent(); p; p = p->getParent())
    if (auto* s = dynamic_cast<ScrollView*>(p)) return s;
  return nullptr;
}

// ---- Layout ----

Layout::~Layout() = default;
std::unique_ptr<Layout> Layout::create() { return std::make_unique<Layout>(); }

void Layout::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!bg_on_) return;
  DrawCommand& c = addCommand(list, DrawCommand::Kind::Rect, world, opacity);
  c.color = Color4B{bg_color_.r, bg_color_.g, bg_color_.b, MulOpacity(bg_opacity_, opacity)};
}

// ---- ImageView ----

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

std::unique_ptr<ImageView> ImageView::create(std::string_view path) {
  auto v = std::make_unique<ImageView>();
  if (!path.empty()) v->loadTexture(path);
  return v;
}

void ImageView::loadTexture(std::string_view path) {
  path_ = std::string(path);
  label_ = ImageLabel(path);
  texture_ = AcquireTexture(path);
  markDrawDirty();
  // A 9-slice image keeps the size it was given, which it stretches its texture to; any other
  // image (or a 9-slice one that has no size yet) takes its texture's size. A missing image that
  // nobody gave a size stands in at the size of the image it replaces.
  const bool sized = getContentSize().width > 0 && getContentSize().height > 0;
  // For example, a plain 80x80 view takes 64x64 from a file of that size, but stays 80x80 when the
  // image is missing and unsized. A view with no size yet takes the 12x12 marker.
  if ((!scale9_ || !sized) && !(sized && KeepsSizeFor(*texture_)))
    setContentSize(Size(static_cast<float>(texture_->width), static_cast<float>(texture_->height)));
}

void ImageView::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!texture_) return;
  size_t at = list.size();
  // The command is added only to have its common fields filled in; the copy is kept as a template
  // and the list cut back, so that AppendImage alone decides which commands are emitted.
  DrawCommand base = addCommand(list, DrawCommand::Kind::Image, world, opacity);
  list.commands.resize(at);
  base.text = label_;
  base.caption = caption_;
  Rect src(0, 0, static_cast<float>(texture_->width), static_cast<float>(texture_->height));
  AppendImage(list, base, texture_.get(), src, getContentSize(), scale9_, insets_);
}

// ---- Button ----

Button::~Button() = default;

// The child list owns the label and title_ only points to it. Touch is not enabled here but in
// loadTextures.
Button::Button() {
  auto t = Label::create("", 20);
  title_ = addChild(std::move(t), 1);
}

std::unique_ptr<Button> Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  auto b = std::make_unique<Button>();
  b->loadTextures(normal, pressed, disabled);
  return b;
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  normal_ = normal.empty() ? nullptr : AcquireTexture(normal);
  normal_path_ = std::string(normal);
  pressed_ = pressed.empty() ? nullptr : AcquireTexture(pressed);
  disabled_ = disabled.empty() ? nullptr : AcquireTexture(disabled);
  label_ = ImageLabel(normal);
  markDrawDirty();
  // As an image: a 9-slice button keeps the size it was given, and so does one whose new image
  // is missing and of no known size.
  const bool has_size = getContentSize().width > 0 && getContentSize().height > 0;
  const bool sized = has_size && (scale9_ || (normal_ && KeepsSizeFor(*normal_)));
  if (normal_ && !sized) setContentSize(Size(static_cast<float>(normal_->width), static_cast<float>(normal_->height)));
  setTouchEnabled(true);
}

void Button::setContentSize(Size s) {
  Widget::setContentSize(s);
  // Keeps the title in the middle whenever the size changes, including when a new image sets it.
  if (title_) title_->setPosition(s.width / 2, s.height / 2);
}

void Button::setTitleText(std::string_view text) { title_->setString(text); }
std::string Button::getTitleText() const { return title_->getString(); }
void Button::setTitleFontSize(float s) { title_->setFontSize(s); }
void Button::setTitleColor(Color3B c) { title_->setTextColor(Color4B{c.r, c.g, c.b, 255}); }

void Button::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  // The disabled image wins over the pressed one, and a state without an image of its own falls
  // back to the normal one. A disabled button that falls back is grayed below, so it still looks
  // disabled.
  const Texture* tex = !isEnabled() && disabled_ ? disabled_.get()
                       : isHighlighted() && pressed_ ? pressed_.get()
                                                     : normal_.get();
  if (!tex) return;
  size_t at = list.size();
  DrawCommand base = addCommand(list, DrawCommand::Kind::Image, world, opacity);
  list.commands.resize(at);
  base.text = label_;
  base.caption = caption_;
  if (!isEnabled() && !disabled_) base.gray = true;
  Rect src(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
  AppendImage(list, base, tex, src, getContentSize(), scale9_, insets_);
}

// ---- ScrollView ----

std::unique_ptr<ScrollView> ScrollView::create() { return std::make_unique<ScrollView>(); }

ScrollView::~ScrollView() = default;

ScrollView::ScrollView() {
  setClippingEnabled(true);
  setTouchEnabled(true);
  auto in = Layout::create();
  // With the anchor at the bottom left, the container's position is its corner in view space,
  // which the clamping and jump arithmetic rely on.
  in->setAnchorPoint({0, 0});
  inner_ = addChild(std::move(in));
}

void ScrollView::setContentSize(Size s) {
  Layout::setContentSize(s);
  // Setting the same inner size again enforces the minimum for the new view size and clamps the
  // position once more. inner_ is null until the constructor has added the container.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size s) {
  Size view = getContentSize();
  Size old = inner_->getContentSize();
  s.width = std::max(s.width, view.width);
  s.height = std::max(s.height, view.height);
  // Keeps the top edge where it was, so growing a vertical list does not move what is shown.
  Vec2 p = inner_->getPosition();
  inner_->setContentSize(s);
  // Y grows upward, so a taller container must move down to keep its top in place. With a view 100
  // high, going from 200 to 300 at y = -100 gives y = -200, which still shows the top.
  if (old.height != s.height) p.y -= s.height - old.height;
  setInnerContainerPosition(p);
}

// Positions run from view minus inner size up to 0: a 100-high view over a 300-high container
// allows y from -200 (top shown) to 0 (bottom shown). The min with 0 keeps the lower bound from
// passing the upper one, which std::clamp requires.
void ScrollView::setInnerContainerPosition(Vec2 p) {
  Size view = getContentSize(), in = inner_->getContentSize();
  p.x = std::clamp(p.x, std::min(0.f, view.width - in.width), 0.f);
  p.y = std::clamp(p.y, std::min(0.f, view.height - in.height), 0.f);
  inner_->setPosition(p);
}

void ScrollView::jumpToTop() {
  setInnerContainerPosition({inner_->getPositionX(), getContentSize().height - inner_->getContentSize().height});
}
void ScrollView::jumpToBottom() { setInnerContainerPosition({inner_->getPositionX(), 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, inner_->getPositionY()}); }
void ScrollView::jumpToRight() {
  setInnerContainerPosition({getContentSize().width - inner_->getContentSize().width, inner_->getPositionY()});
}
void ScrollView::jumpToPercentVertical(float percent) {
  float range = inner_->getContentSize().height - getContentSize().height;
  float k = std::clamp(percent, 0.f, 100.f) / 100.f;
  // With a range of 200, 0 percent gives -200 (the top), 25 percent gives -150 and 100 percent
  // gives 0 (the bottom).
  setInnerContainerPosition({inner_->getPositionX(), -range + range * k});
}
void ScrollView::jumpToPercentHorizontal(float percent) {
  float range = inner_->getContentSize().width - getContentSize().width;
  float k = std::clamp(percent, 0.f, 100.f) / 100.f;
  setInnerContainerPosition({-range * k, inner_->getPositionY()});
}

void ScrollView::dragBy(Vec2 delta) {
  if (direction_ == ScrollDirection::Vertical) delta.x = 0;
  if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
  // The drag is in screen points; the inner container moves in this view's space.
  AffineTransform inv = getNodeToWorldTransform().inverse();
  // Subtracting the mapped origin removes the translation, leaving only the scale and rotation
  // that apply to a distance. In a view shown at twice its size, a 10-point drag moves the content
  // by 5.
  Vec2 local = inv.apply(delta) - inv.apply({0, 0});
  setInnerContainerPosition(inner_->getPosition() + local);
}

bool ScrollView::onTouchBeganW(Touch& t) { return isEnabled() && hitTestWidget(t.location); }
void ScrollView::onTouchMovedW(Touch& t) { dragBy(t.getDelta()); }
// Covers the whole way since the touch began, so the content catches up with the finger after the
// threshold; the moves that follow add only their own deltas.
void ScrollView::takeOverTouch(Touch& t) { dragBy(t.location - t.start); }
void ScrollView::continueTakenTouch(Touch& t) { dragBy(t.getDelta()); }
void ScrollView::endTakenTouch(Touch& /*t*/, bool cancelled) {
  reportTouch(cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED);
}

// ---- ItemListView ----

ItemListView::ItemListView() = default;

std::unique_ptr<ItemListView> ItemListView::create() { return std::make_unique<ItemListView>(); }
ItemListView::~ItemListView() {
  // A request may still be waiting for its frame, so the update registration is given back here.
  if (update_scheduled_) unscheduleUpdate();
}

Node* ItemListView::pushBackCustomItem(std::unique_ptr<Node> item) { return insertCustomItem(std::move(item), items_.size()); }

Node* ItemListView::insertCustomItem(std::unique_ptr<Node> item, size_t index) {
  if (!item) return nullptr;
  Node* p = inner_->addChild(std::move(item));
  // inner_ owns the node, while items_ holds plain pointers in display order. An index past the
  // end appends.
  items_.insert(items_.begin() + static_cast<long>(std::min(index, items_.size())), p);
  if (auto_layout_) doLayout();
  return p;
}

void ItemListView::removeItem(size_t index) {
  if (index >= items_.size()) return;
  Node* p = items_[index];
  // Taken out of items_ first, because removing the node from its parent may destroy it and no
  // stale pointer may remain in the list.
  items_.erase(items_.begin() + static_cast<long>(index));
  p->removeFromParent();
  if (auto_layout_) doLayout();
}

void ItemListView::removeAllItems() {
  items_.clear();
  inner_->removeAllChildren();
  // Runs even with automatic layout off, so the container shrinks back to the view's size at once.
  doLayout();
}

void ItemListView::moveFirstItemToEnd() {
  if (items_.size() < 2) return;
  // Only the order in items_ changes; the nodes keep their places until the next layout.
  std::rotate(items_.begin(), items_.begin() + 1, items_.end());
}

void ItemListView::requestDoLayout() {
  layout_requested_ = true;
  if (!update_scheduled_ && Director::Instance) {
    scheduleUpdate();
    update_scheduled_ = true;
  }
}

void ItemListView::update(double /*dt*/) {
  if (update_scheduled_) {
    // Unscheduled before the layout runs, so that a Refresh listener can request another pass and
    // get it on a later update. If doLayout was called directly in the meantime, the request is
    // already cleared and no Refresh is sent.
    unscheduleUpdate();
    update_scheduled_ = false;
  }
  if (!layout_requested_) return;
  doLayout();
  Report(EventType::Refresh);
}

void ItemListView::Report(EventType e) {
  if (listener_fn_) listener_fn_(this, e, 0);
}

bool ItemListView::onTouchBeganW(Touch& t) {
  if (!ScrollView::onTouchBeganW(t)) return false;
  Report(EventType::Began);
  return true;
}

void ItemListView::onTouchEndedW(Touch& t, bool cancelled) {
  // The base handler runs callbacks that may remove the list, so the event is reported only if it
  // still exists.
  NodeRef self(this);
  ScrollView::onTouchEndedW(t, cancelled);
  if (self.get()) Report(cancelled ? EventType::Canceled : EventType::Ended);
}

void ItemListView::takeOverTouch(Touch& t) {
  // The touch began on a child, so the list has not reported it yet; this gives the later Ended or
  // Canceled its matching Began.
  Report(EventType::Began);
  ScrollView::takeOverTouch(t);
}

void ItemListView::endTakenTouch(Touch& /*t*/, bool cancelled) { Report(cancelled ? EventType::Canceled : EventType::Ended); }

long ItemListView::getIndex(const Node* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return static_cast<long>(i);
  return -1;
}

void ItemListView::addEventListener(EventListener fn) { listener_fn_ = std::move(fn); }

// Adds up the items' extents, sizes the container, then places the items from the top or the left.
// Three items 40 high with padding 5 and margin 10 need 10 + 120 + 20 = 150; the first spans 105
// to 145 and the last 5 to 45. Direction Both is laid out as vertical.
void ItemListView::doLayout() {
  layout_requested_ = false;
  bool vertical = getDirection() != ScrollDirection::Horizontal;
  float total = items_.empty() ? 0 : 2 * padding_;
  for (size_t i = 0; i < items_.size(); ++i) {
    Size s = items_[i]->getContentSize();
    total += (vertical ? s.height : s.width) + (i ? margin_ : 0);
  }
  Size view = getContentSize();
  if (vertical) setInnerContainerSize(Size(view.width, total));
  else setInnerContainerSize(Size(total, view.height));
  // Read back because the container is never smaller than the view: a short vertical list must
  // start from the view's top edge, not from its own total height.
  Size in = inner_->getContentSize();
  float pos = vertical ? in.height - padding_ : padding_;
  for (size_t i = 0; i < items_.size(); ++i) {
    Node* n = items_[i];
    Size s = n->getContentSize();
    Vec2 a = n->getAnchorPoint();
    if (i) pos += vertical ? -margin_ : margin_;
    if (vertical) {
      const float x = gravity_ == Gravity::CenterHorizontal ? (in.width - s.width) / 2 : 0;
      // Positions refer to the anchor point, so the anchor's share of the size is added to the
      // wanted bottom-left corner; items with different anchors still line up.
      n->setPosition(x + a.x * s.width, pos - s.height + a.y * s.height);
      pos -= s.height;
    } else {
      n->setPosition(pos + a.x * s.width, in.height - s.height + a.y * s.height);
      pos += s.width;
    }
  }
}

// ---- EditBox ----

namespace {
// One focus for all edit boxes: attaching a box replaces the previous one without notifying it.
NodeRef g_focused;
}

EditBox::~EditBox() = default;

EditBox::EditBox() {
  auto l = Label::create("", 20);
  l->setAnchorPoint({0, 0.5f});
  label_ = addChild(std::move(l));
  setTouchEnabled(true);
}

std::unique_ptr<EditBox> EditBox::create(Size size, float font_size) {
  auto e = std::make_unique<EditBox>();
  e->label_->setFontSize(font_size);
  e->setContentSize(size);
  e->refresh();
  return e;
}

// The label is anchored at its left middle, so this position sets the text flush left and centres
// it vertically.
void EditBox::setContentSize(Size s) {
  Widget::setContentSize(s);
  if (label_) {
    label_->setPosition(0, s.height / 2);
    label_->setDimensions(s.width, 0);
  }
}

void EditBox::setText(std::string_view text) {
  // The limit counts characters, not bytes, so a multi-byte character is never split: a limit of 3
  // turns "añbc" into "añb", which is 4 bytes. The new text is built apart because the argument
  // may view text_ itself, as it does from setMaxLength.
  if (max_length_ > 0 && Utf8Len(text) > static_cast<size_t>(max_length_)) {
    std::string cut;
    size_t n = 0;
    Utf8ForEach(text, [&](std::string_view ch) {
      if (n++ < static_cast<size_t>(max_length_)) cut.append(ch);
    });
    text_ = cut;
  } else {
    text_ = std::string(text);
  }
  refresh();
}

void EditBox::setPlaceHolder(std::string_view text) {
  placeholder_ = std::string(text);
  refresh();
}

void EditBox::setMaxLength(int n) {
  max_length_ = n;
  // Trims the present text at once; raising the limit later does not bring back what was cut.
  setText(text_);
}

void EditBox::setInputFlag(InputFlag f) {
  flag_ = f;
  refresh();
}

void EditBox::setFontColor(Color4B c) {
  font_color_ = c;
  refresh();
}

void EditBox::setPlaceholderFontColor(Color4B c) {
  placeholder_color_ = c;
  refresh();
}

std::string EditBox::getDisplayText() const {
  if (text_.empty()) return placeholder_;
  // One star per character, so an accented letter stored in two bytes shows as one.
  if (flag_ == InputFlag::Password) return std::string(Utf8Len(text_), '*');
  return text_;
}

// The label holds its own copy of text and colour, so each setter that affects either must end
// here.
void EditBox::refresh() {
  if (!label_) return;
  label_->setString(getDisplayText());
  label_->setTextColor(text_.empty() ? placeholder_color_ : font_color_);
}

void EditBox::insertText(std::string_view text) { setText(text_ + std::string(text)); }

void EditBox::deleteBackward() {
  if (text_.empty()) return;
  auto chars = Utf8Chars(text_);
  // Drops all bytes of the last character, so the text stays valid UTF-8.
  text_.resize(text_.size() - chars.back().size());
  refresh();
}

void EditBox::attachWithIME() { g_focused = NodeRef(this); }
void EditBox::detachWithIME() {
  if (g_focused.get() == this) g_focused.reset();
}
EditBox* EditBox::GetFocused() { return g_focused.as<EditBox>(); }

void EditBox::registerScriptEditBoxHandler(EditHandler handler) { edit_handler_ = std::move(handler); }

void EditBox::finishEditing() {
  detachWithIME();
  // The handler may change the text or remove the box; nothing here runs after it.
  if (edit_handler_) {
    // The copy keeps the function alive while it runs, even if it destroys the box or registers
    // another handler.
    EditHandler handler = edit_handler_;
    handler(this, "return");
  }
}

void EditBox::onTouchEndedW(Touch& t, bool cancelled) {
  Widget::onTouchEndedW(t, cancelled);
  if (!cancelled && hitTestWidget(t.location)) attachWithIME();
}

// ---- LoadingBar ----

LoadingBar::~LoadingBar() = default;

std::unique_ptr<LoadingBar> LoadingBar::create(std::string_view path, float percent) {
  auto b = std::make_unique<LoadingBar>();
  if (!path.empty()) b->loadTexture(path);
  b->setPercent(percent);
  return b;
}

void LoadingBar::loadTexture(std::string_view path) {
  texture_ = AcquireTexture(path);
  path_ = std::string(path);
  label_ = ImageLabel(path);
  // Takes the image's size even for an unsized placeholder, so a caller that wants another size
  // sets it after loading.
  setContentSize(Size(static_cast<float>(texture_->width), static_cast<float>(texture_->height)));
}

void LoadingBar::setPercent(float p) {
  const float clamped = std::clamp(p, 0.f, 100.f);
  // Compared after clamping, so going from 120 to 150 causes no redraw.
  if (clamped == percent_) return;
  percent_ = clamped;
  markDrawDirty();
}

void LoadingBar::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  Size s = getContentSize();
  if (texture_ && texture_->placeholder) {
    // A missing bar image stands in as its whole track with the fill drawn from the percentage.
    DrawCommand& c = addCommand(list, DrawCommand::Kind::Image, world, opacity);
    c.texture = texture_.get();
    c.text = label_;
    return;
  }
  float w = s.width * percent_ / 100.f;
  if (w <= 0) return;
  // A bar 200 wide at 25 percent fills 50: from x = 0 when it grows from the left, from x = 150
  // when it grows from the right.
  float x = direction_ == Direction::LEFT ? 0 : s.width - w;
  DrawCommand& c = addCommand(list, texture_ ? DrawCommand::Kind::Image : DrawCommand::Kind::Rect, world, opacity);
  c.local = Rect(x, 0, w, s.height);
  if (texture_) {
    c.texture = texture_.get();
    // k converts bar units to texture pixels, so the fill reveals the image instead of squeezing
    // it. A 100-pixel texture on a 200-wide bar gives k = 0.5, and at 50 percent the 100-wide fill
    // shows 50 pixels.
    float k = texture_->width > 0 ? static_cast<float>(texture_->width) / std::max(1.f, s.width) : 1;
    c.source = Rect(x * k, 0, w * k, static_cast<float>(texture_->height));
    c.text = label_;
  }
}
