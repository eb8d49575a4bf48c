/*
 * Turns one touch into a stream of offset reports. The begin moves the thumb, reports at once and
 * starts a timer; moves only update offset_, which the timer then sends; the end stops the timer,
 * centres the thumb and reports offset 0. Follow alone turns a finger position into an offset,
 * measured in the node's own coordinates.
 */
#include "runtime/ui/joystick.h"

#include "platform/scene/stand_in.h"
#include "runtime/ui/xui.h"

namespace {
// Without art the ring still needs room for the thumb to travel, and the thumb a finger's size.
constexpr Size kStandInRing{128, 128};
constexpr Size kStandInThumb{56, 56};
}  // namespace

std::unique_ptr<Joystick> Joystick::create(std::string_view ring_path, std::string_view thumb_path) {
  auto j = std::make_unique<Joystick>();
  // Declared before the images are created, because the ring's size read below becomes the
  // widget's size and so the thumb's reach.
  DeclareStandInSize(ring_path, kStandInRing);
  DeclareStandInSize(thumb_path, kStandInThumb);
  auto ring = ImageView::create(ring_path);
  const Size size = ring->getContentSize();
  j->setContentSize(size);
  j->setAnchorPoint({0.5f, 0.5f});
  ring->setAnchorPoint({0.5f, 0.5f});
  ring->setPosition(size.width / 2, size.height / 2);
  j->ring_ = NodeRef(j->addChild(std::move(ring)));
  auto thumb = ImageView::create(thumb_path);
  thumb->setAnchorPoint({0.5f, 0.5f});
  thumb->setPosition(size.width / 2, size.height / 2);
  j->thumb_ = NodeRef(j->addChild(std::move(thumb), 1));
  j->setTouchEnabled(true);
  return j;
}

bool Joystick::onTouchBeganW(Touch& t) {
  if (!Widget::onTouchBeganW(t)) return false;
  held_ = true;
  // Runs before the report, so the first one already carries the finger's offset.
  Follow(t.location);
  Report(kTouched);
  // The held report repeats on its own, so a finger that stays still keeps reporting.
  repeat_ = ScopedQuest(GlobalTimerQuest::AddRunQuest(
      [this] {
        if (held_) Report(kHeld);
      },
      interval_));
  return true;
}

void Joystick::onTouchMovedW(Touch& t) {
  Widget::onTouchMovedW(t);
  if (held_) Follow(t.location);
}

void Joystick::onTouchEndedW(Touch& t, bool cancelled) {
  Widget::onTouchEndedW(t, cancelled);
  // The end of a touch that was not taken reports nothing.
  if (!held_) return;
  held_ = false;
  repeat_.Reset();
  // Cleared before the report, so the listener gets zeros and finds the stick no longer held.
  offset_ = Vec2(0, 0);
  const Size size = getContentSize();
  if (Node* th = thumb_.get()) th->setPosition(size.width / 2, size.height / 2);
  Report(kReleased);
}

void Joystick::Follow(Vec2 world) {
  const Size size = getContentSize();
  const Vec2 centre(size.width / 2, size.height / 2);
  Vec2 off = convertToNodeSpace(world) - centre;
  const float radius = size.width / 2;
  const float d = off.length();
  // With a radius of 64, a finger at (96, 128) is 160 away, so the offset is scaled by 0.4 to
  // (38.4, 51.2) and keeps its direction.
  if (radius > 0 && d > radius) off = off * (radius / d);
  offset_ = off;
  if (Node* th = thumb_.get()) th->setPosition(centre.x + off.x, centre.y + off.y);
}

void Joystick::Report(int type) {
  if (listener_) listener_(this, type, offset_.x, offset_.y);
}

namespace XUI {
std::unique_ptr<Joystick> CreateJoystick(float x, float y, std::string_view ring_path, std::string_view thumb_path) {
  auto j = Joystick::create(ring_path, thumb_path);
  j->setPosition(x, y);
  return j;
}
}  // namespace XUI
