#pragma once
// ProgressTimer: a picture covered by a radial sweep. The percentage says how much of it is
// covered; in reverse direction the covered part shrinks counter-clockwise as the percentage
// falls from 100 to 0 (a cooldown). The drawing shows the picture while any part is covered.
// CheckBox: a two-picture toggle with a label; a tap selects it and calls back (a selected box
// stays selected, the caller unselects its neighbours).
// TouchLayout: a touch area that hands every phase of its touches on with the touch itself, so
// the owner can tell fingers apart by id.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/widgets.h"

class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };
  static std::unique_ptr<ProgressTimer> create(std::string_view path);
  void setType(Type t) { type_ = t; }
  Type getType() const { return type_; }
  void setReverseDirection(bool r) { reverse_ = r; }
  bool isReverseDirection() const { return reverse_; }
  // Clamped to [0, 100].
  void setPercentage(float p);
  float getPercentage() const { return percent_; }
  Node* getSprite() const { return sprite_.get(); }

 private:
  NodeRef sprite_;
  Type type_ = Type::Radial;
  bool reverse_ = false;
  float percent_ = 0;
};

class TouchLayout : public Layout {
 public:
  using TouchFn = std::function<void(TouchLayout*, TouchEventType, const Touch&)>;
  static std::unique_ptr<TouchLayout> create(Size size);
  void SetTouchFn(TouchFn fn) { fn_ = std::move(fn); }

 protected:
  bool onTouchBeganW(Touch& t) override;
  void onTouchMovedW(Touch& t) override;
  void onTouchEndedW(Touch& t, bool cancelled) override;

 private:
  TouchFn fn_;
};

class CheckBox : public Widget {
 public:
  static std::unique_ptr<CheckBox> create(std::string_view off_image, std::string_view on_image,
                                          std::string_view label = "", float font_size = 16);
  void setSelected(bool on);
  bool isSelected() const { return selected_; }
  // Called after a tap selected the box.
  void SetSelectCallBack(std::function<void()> fn) { on_select_ = std::move(fn); }

 private:
  NodeRef off_, on_;
  bool selected_ = false;
  std::function<void()> on_select_;
};
