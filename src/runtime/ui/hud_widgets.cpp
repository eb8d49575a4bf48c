/*
 * Builds three small widgets: a progress picture, a touch area that passes on the phases of a
 * touch, and a check box that a tap can only switch on. The picture widgets keep weak handles to
 * their child nodes and look them up before each use. The touch area runs the base class's
 * handling first and then the owner's function, watching for its own destruction in between.
 */
#include "runtime/ui/hud_widgets.h"

#include <algorithm>

#include "platform/scene/input.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::string_view path) {
  auto t = std::make_unique<ProgressTimer>();
  auto s = Sprite::create(path);
  const Size size = s->getContentSize();
  t->setContentSize(size);
  t->setAnchorPoint({0.5f, 0.5f});
  s->setAnchorPoint({0, 0});
  // Matches the starting percentage of 0; setPercentage shows the picture once the value is above
  // 0.
  s->setVisible(false);
  t->sprite_ = t->addChild(std::move(s));
  return t;
}

void ProgressTimer::setPercentage(float p) {
  percent_ = std::clamp(p, 0.f, 100.f);
  if (Node* s = sprite_.get()) s->setVisible(percent_ > 0);
}

std::unique_ptr<TouchLayout> TouchLayout::create(Size size) {
  auto l = std::make_unique<TouchLayout>();
  l->setAnchorPoint({0, 0});
  l->setContentSize(size);
  l->setTouchEnabled(true);
  return l;
}

bool TouchLayout::onTouchBeganW(Touch& t) {
  if (!Layout::onTouchBeganW(t)) return false;
  // The owner's function may destroy this node; the handle then reads null and the touch is not
  // taken.
  NodeRef self(this);
  if (fn_) fn_(this, TouchEventType::BEGAN, t);
  return self.get() != nullptr;
}

void TouchLayout::onTouchMovedW(Touch& t) {
  Layout::onTouchMovedW(t);
  if (fn_) fn_(this, TouchEventType::MOVED, t);
}

void TouchLayout::onTouchEndedW(Touch& t, bool cancelled) {
  // Guards against the base class's handling destroying this node, after which fn_ could not be
  // read.
  NodeRef self(this);
  Layout::onTouchEndedW(t, cancelled);
  if (self.get() && fn_) fn_(this, cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED, t);
}

std::unique_ptr<CheckBox> CheckBox::create(std::string_view off_image, std::string_view on_image,
                                           std::string_view label, float font_size) {
  auto b = std::make_unique<CheckBox>();
  auto off = Sprite::create(off_image);
  auto on = Sprite::create(on_image);
  const Size size = off->getContentSize();
  off->setAnchorPoint({0, 0});
  on->setAnchorPoint({0, 0});
  on->setVisible(false);
  b->off_ = b->addChild(std::move(off));
  b->on_ = b->addChild(std::move(on));
  float w = size.width;
  if (!label.empty()) {
    auto text = Label::create(label, font_size);
    text->setName("label");
    text->setAnchorPoint({0, 0.5f});
    text->setPosition(size.width + 4, size.height / 2);
    // A picture 20 wide and a text 50 wide give 20 + 4 + 50 = 74, so a tap on the text counts too.
    w += 4 + text->getContentSize().width;
    b->addChild(std::move(text));
  }
  b->setContentSize({w, size.height});
  b->setTouchEnabled(true);
  CheckBox* raw = b.get();
  b->addClickEventListener([raw](Widget*) {
    raw->setSelected(true);
    if (raw->on_select_) raw->on_select_();
  });
  return b;
}

// Does not call back, so an owner can unselect neighbours from inside the select callback without
// a chain of reports.
void CheckBox::setSelected(bool on) {
  selected_ = on;
  if (Node* n = on_.get()) n->setVisible(on);
  if (Node* n = off_.get()) n->setVisible(!on);
}
