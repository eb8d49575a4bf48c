/*
 * Builds up to three parallel layouts and applies each operation to whichever of them exist at
 * that moment. The Create functions fill the handle slots through MakeLayer, the setters and
 * actions fan out through Each, and the getters read a single representative through AnyLayout.
 * Those getters speak for the whole bundle only while its layers are changed through the bundle
 * and not one by one. Touches enter through the texture layer alone, and their press feedback goes
 * back out through setScale to the other layers.
 */
#include "game/mainui/mainui_multi_layout.h"

#include "platform/scene/actions.h"

// A null parent leaves the slot untouched, so a layer the parent bundle lacks is also lacking in
// the child bundle. Filling a slot again only replaces the handle; the earlier layer stays in its
// parent node.
Layout* MainuiMultiLayout::MakeLayer(Kind k, Node* parent, int zorder) {
  if (!parent) return nullptr;
  auto layer = Layout::create();
  layer->setAnchorPoint({0.5f, 0.5f});
  // The parent takes ownership here and `layer` is empty afterwards, so the code goes on with the
  // raw pointer that addChild returns.
  Layout* l = parent->addChild(std::move(layer), zorder, zorder);
  layers_[k] = l;
  return l;
}

// Bundles sharing one plain parent need begins at least 3 apart to stay unmixed: begin 0 takes
// z-orders 1 to 3, begin 3 takes 4 to 6.
void MainuiMultiLayout::CreateByParent(Node* parent_node, int zorder_begin) {
  MakeLayer(kTexture, parent_node, zorder_begin + 1);
  MakeLayer(kText, parent_node, zorder_begin + 2);
  MakeLayer(kEffect, parent_node, zorder_begin + 3);
}

// One z-order serves all three layers because each competes only with siblings inside the parent's
// layer of its own kind.
void MainuiMultiLayout::CreateByMultiLayout(const MainuiMultiLayout* parent, int zorder) {
  if (!parent) return;
  MakeLayer(kTexture, parent->TextureLayout(), zorder);
  MakeLayer(kText, parent->TextLayout(), zorder);
  MakeLayer(kEffect, parent->EffectLayout(), zorder);
}

// A kind left out here also stays out of bundles created under this one, since their MakeLayer
// then gets a null parent.
void MainuiMultiLayout::CreateHalf(const MainuiMultiLayout* parent, bool exist_text, bool exist_eff) {
  if (!parent) return;
  MakeLayer(kTexture, parent->TextureLayout(), 0);
  if (exist_text) MakeLayer(kText, parent->TextLayout(), 0);
  if (exist_eff) MakeLayer(kEffect, parent->EffectLayout(), 0);
}

// The layers must exist before the geometry is set, as the setters store nothing for later layers.
// A null parent still yields a bundle, but one without layers on which the setters do nothing.
std::unique_ptr<MainuiMultiLayout> MainuiMultiLayout::CreateMultiLayout(float x, float y, Vec2 anchor_point, Size size,
                                                                        const MainuiMultiLayout* parent, int zorder) {
  auto m = std::make_unique<MainuiMultiLayout>();
  m->CreateByMultiLayout(parent, zorder);
  m->setPosition(x, y);
  m->setAnchorPoint(anchor_point);
  m->setContentSize(size);
  return m;
}

// Looks in the order texture, text, effect and takes the first live layer, so the answer moves on
// to the next kind when a layer goes away.
Layout* MainuiMultiLayout::AnyLayout() const {
  for (const NodeRef& r : layers_)
    if (Layout* l = r.as<Layout>()) return l;
  return nullptr;
}

// ---- geometry ----

void MainuiMultiLayout::setPosition(float x, float y) {
  Each([&](Layout& l) { l.setPosition(x, y); });
}
void MainuiMultiLayout::setPositionX(float x) {
  Each([&](Layout& l) { l.setPositionX(x); });
}
void MainuiMultiLayout::setPositionY(float y) {
  Each([&](Layout& l) { l.setPositionY(y); });
}
Vec2 MainuiMultiLayout::getPosition() const {
  Layout* l = AnyLayout();
  return l ? l->getPosition() : Vec2();
}
void MainuiMultiLayout::setAnchorPoint(Vec2 p) {
  Each([&](Layout& l) { l.setAnchorPoint(p); });
}
Vec2 MainuiMultiLayout::getAnchorPoint() const {
  Layout* l = AnyLayout();
  return l ? l->getAnchorPoint() : Vec2();
}
void MainuiMultiLayout::setContentSize(Size s) {
  Each([&](Layout& l) { l.setContentSize(s); });
}
Size MainuiMultiLayout::getContentSize() const {
  Layout* l = AnyLayout();
  return l ? l->getContentSize() : Size();
}
void MainuiMultiLayout::setScale(float s) {
  Each([&](Layout& l) { l.setScale(s); });
}
void MainuiMultiLayout::setScaleX(float s) {
  Each([&](Layout& l) { l.setScaleX(s); });
}
void MainuiMultiLayout::setScaleY(float s) {
  Each([&](Layout& l) { l.setScaleY(s); });
}
// Without layers the scale reads as the neutral 1, not 0, so OnTouch or a caller computing from it
// keeps a usable value.
float MainuiMultiLayout::getScale() const {
  Layout* l = AnyLayout();
  return l ? l->getScale() : 1.f;
}
float MainuiMultiLayout::getScaleX() const {
  Layout* l = AnyLayout();
  return l ? l->getScaleX() : 1.f;
}
float MainuiMultiLayout::getScaleY() const {
  Layout* l = AnyLayout();
  return l ? l->getScaleY() : 1.f;
}

void MainuiMultiLayout::setVisible(bool visible) {
  // Kept apart from the layers' own flags because setOpacity changes those too; this one holds
  // only what was asked for through setVisible.
  is_visible_ = visible;
  Each([&](Layout& l) { l.setVisible(visible); });
}
// Reads the layer's flag, not is_visible_: after setOpacity(0) this is false although the bundle
// still counts as visible for setOpacity.
bool MainuiMultiLayout::isVisible() const {
  Layout* l = AnyLayout();
  return l && l->isVisible();
}

void MainuiMultiLayout::setOpacity(int opacity) {
  if (is_visible_) {
    const bool shown = opacity > 0;
    Each([&](Layout& l) { l.setVisible(shown); });
  }
  // Clamped before the cast, since a plain narrowing to 8 bits would wrap: 256 would become 0. So
  // 300 gives 255 and -20 gives 0.
  const uint8_t o = static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
  Each([&](Layout& l) { l.setOpacity(o); });
}
int MainuiMultiLayout::getOpacity() const {
  Layout* l = AnyLayout();
  return l ? l->getOpacity() : 0;
}

Vec2 MainuiMultiLayout::convertToWorldSpace(Vec2 p) const {
  Layout* l = AnyLayout();
  return l ? l->convertToWorldSpace(p) : p;
}
Vec2 MainuiMultiLayout::convertToNodeSpace(Vec2 p) const {
  Layout* l = AnyLayout();
  return l ? l->convertToNodeSpace(p) : p;
}
// For a child bundle this is the parent bundle's layer of the same kind as the first live layer,
// so layers of one bundle can have different parents.
Node* MainuiMultiLayout::getParent() const {
  Layout* l = AnyLayout();
  return l ? l->getParent() : nullptr;
}
// The pointers are borrowed from the scene graph; use them before anything removes those children.
std::vector<Node*> MainuiMultiLayout::getChildren() const {
  std::vector<Node*> out;
  Each([&](Layout& l) {
    for (const auto& c : l.getChildren()) out.push_back(c.get());
  });
  return out;
}

// ---- actions ----

void MainuiMultiLayout::runAction(const Action& action) {
  Each([&](Layout& l) { l.runAction(action.clone()); });
}
void MainuiMultiLayout::stopAllActions() {
  Each([](Layout& l) { l.stopAllActions(); });
}
// Stopping everything first means a move also cuts short a running fade, and a fade a running
// move. To combine them, pass one action to runAction, which stops nothing.
void MainuiMultiLayout::MoveTo(double time_s, float x, float y) {
  Each([&](Layout& l) {
    l.stopAllActions();
    // The leading :: is needed, because inside the class the plain name finds this member function
    // instead of the action type.
    l.runAction(::MoveTo::create(time_s, Vec2(x, y)));
  });
}
void MainuiMultiLayout::MoveBy(double time_s, float dx, float dy) {
  Each([&](Layout& l) {
    l.stopAllActions();
    l.runAction(::MoveBy::create(time_s, Vec2(dx, dy)));
  });
}
void MainuiMultiLayout::FadeIn(double time_s) {
  Each([&](Layout& l) {
    l.stopAllActions();
    l.runAction(::FadeIn::create(time_s));
  });
}
void MainuiMultiLayout::FadeOut(double time_s) {
  Each([&](Layout& l) {
    l.stopAllActions();
    l.runAction(::FadeOut::create(time_s));
  });
}

// The children go first because leaving the parent may destroy the layer. Resetting each handle
// then makes later calls on the bundle skip it, even if someone else still keeps the node alive.
void MainuiMultiLayout::removeFromParent() {
  for (NodeRef& r : layers_) {
    if (Layout* l = r.as<Layout>()) {
      l->removeAllChildren();
      l->removeFromParent();
    }
    r.reset();
  }
}

// ---- touches ----

void MainuiMultiLayout::setSwallowTouches(bool flag) {
  if (Layout* t = TextureLayout()) {
    // False switches off touch itself as well, so a later call with false also silences a listener
    // added by AddClickEventListener.
    t->setTouchEnabled(flag);
    t->setSwallowTouches(flag);
  }
}

void MainuiMultiLayout::SetBgColor(Color3B color) {
  if (Layout* t = TextureLayout()) {
    t->setBackGroundColor(color);
    t->setBackGroundColorOpacity(kBgOpacity);
  }
}

void MainuiMultiLayout::AddClickEventListener(std::function<void()> callback) {
  Layout* t = TextureLayout();
  if (!t) return;
  // This callback captures no bundle pointer and therefore needs no life check; what the caller's
  // own callback captured must outlive the layer.
  t->addClickEventListener([callback = std::move(callback)](Widget*) {
    if (callback) callback();
  });
  t->setTouchEnabled(true);
  // The weak token expires when the bundle's life_ is destroyed, so the lambda below tests it
  // before using `this`.
  std::weak_ptr<char> alive = life_;
  t->addTouchEventListener([this, alive](Widget* w, TouchEventType type) {
    if (!alive.expired()) OnTouch(w, type);
  });
}

void MainuiMultiLayout::OnTouch(Widget* w, TouchEventType type) {
  switch (type) {
    case TouchEventType::BEGAN:
      // The rest scale is read only for the first touch down. With a rest scale of 1.0, a second
      // touch during the press would otherwise read 1.1 and enlarge to 1.2, and the bundle would
      // never return to 1.0.
      if (touch_count_ == 0) rest_scale_ = getScale();
      ++touch_count_;
      setScale(rest_scale_ + kPressScaleAdd);
      enlarged_ = true;
      break;
    case TouchEventType::MOVED: {
      const bool inside = w->hitTestWidget(w->getTouchMovePosition());
      // enlarged_ limits the work to the moments the touch crosses the edge; moves that stay on
      // one side set no scale.
      if (!inside && enlarged_) {
        setScale(rest_scale_);
        enlarged_ = false;
      } else if (inside && !enlarged_) {
        setScale(rest_scale_ + kPressScaleAdd);
        enlarged_ = true;
      }
      break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      setScale(rest_scale_);
      enlarged_ = false;
      // The guard keeps an end without a counted begin from pushing the count below zero, which
      // would make the zero test at the next press fail.
      if (touch_count_ > 0) --touch_count_;
      break;
  }
}
