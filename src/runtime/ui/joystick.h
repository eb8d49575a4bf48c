#pragma once
// Joystick: the widget kit's on-screen stick. A ring image with a thumb image over its centre;
// a touch that begins on the ring takes the thumb, which follows the finger up to the ring's
// edge. The listener hears (sender, event type, fx, fy), fx and fy the thumb's offset from the
// centre in the widget's pixels (y up): type 0 when the touch begins, type 1 while it is held
// or moved (repeated every event interval, also when the finger stays still) and type 2 when it
// ends or is cancelled (the thumb returns to the centre, offset 0).
#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/widgets.h"
#include "runtime/timer_quest.h"

class Joystick : public Widget {
 public:
  enum Event { kTouched = 0, kHeld = 1, kReleased = 2 };
  using Listener = std::function<void(Joystick* sender, int event_type, float fx, float fy)>;

  static std::unique_ptr<Joystick> create(std::string_view ring_path, std::string_view thumb_path);

  void setListener(Listener fn) { listener_ = std::move(fn); }
  // Seconds between the held reports.
  void setEventInterval(double seconds) { interval_ = seconds > 0 ? seconds : 0; }
  double getEventInterval() const { return interval_; }
  bool isHeld() const { return held_; }
  Vec2 getOffset() const { return offset_; }
  ImageView* getRing() const { return ring_.as<ImageView>(); }
  ImageView* getThumb() const { return thumb_.as<ImageView>(); }

 protected:
  bool onTouchBeganW(Touch& t) override;
  void onTouchMovedW(Touch& t) override;
  void onTouchEndedW(Touch& t, bool cancelled) override;

 private:
  void Follow(Vec2 world);
  void Report(int type);

  NodeRef ring_, thumb_;
  Listener listener_;
  double interval_ = 0.1;
  bool held_ = false;
  Vec2 offset_;
  ScopedQuest repeat_;
};
