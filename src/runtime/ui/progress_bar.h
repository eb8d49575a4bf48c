#pragma once
// ProgressBar: a fill bar on a LoadingBar widget, set at once or run to a percent over time
// (on the frame clock, stepped by the Director), with an optional head effect riding the edge.
// NumberBar: a number drawn with one digit image per character: "<root><digit>.png". Without the
// digits' art it draws the number as one label in the normal font (gold, outlined: a bitmap font
// stands in as what it says).
#include <functional>
#include <memory>
#include <string>

#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"

class ProgressBar {
 public:
  ProgressBar() = default;
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;
  ~ProgressBar();
  // The bar widget (from a layout); the ProgressBar drives it without owning it.
  void SetView(LoadingBar* bar);
  LoadingBar* GetView() const { return bar_.as<LoadingBar>(); }
  // Seconds a full 0..100 run takes when tweening (default 0.5).
  void SetTotalTime(double seconds) { total_time_ = seconds > 0 ? seconds : 0; }
  // With tween, the fill runs from where it is to `percent` at the total time's speed.
  // With run_down, the fill first drops to `percent` at once and then runs down to 0 over the
  // total time (a cooldown bar).
  void SetPercent(float percent, bool tween = false, bool run_down = false);
  float GetCurPercent() const;
  float GetTargetPercent() const { return target_; }
  void SetUpdateCallback(std::function<void(float)> fn) { update_cb_ = std::move(fn); }
  void SetCompleteCallback(std::function<void()> fn) { complete_cb_ = std::move(fn); }
  void SetHeadEffect(std::string_view sheet, std::string_view anim, float offset_x = 0);
  // The head effect riding the edge (null without one), for its owner to scale or hide.
  Node* GetHead() const { return head_.get(); }

 protected:
  // What a bar with its own way of running (ProgressBar2) builds on.
  void PlaceHead();
  double total_time_ = 0.5;
  float target_ = 0;
  std::function<void(float)> update_cb_;

 private:
  void Step(double dt);
  NodeRef bar_, head_;
  float head_offset_ = 0;
  float speed_ = 0;  // percent a second; 0: not running
  std::function<void()> complete_cb_;
  int schedule_ = 0;
};

class NumberBar {
 public:
  NumberBar();
  NumberBar(const NumberBar&) = delete;
  NumberBar& operator=(const NumberBar&) = delete;
  ~NumberBar();
  std::unique_ptr<Node> TakeView() { return std::move(own_); }
  Node* GetView() const { return view_.get(); }
  // Digit images are "<root><ch>.png" for each character of the shown text.
  void SetRootPath(std::string root);
  void SetSpace(float space);
  // 0 left, 1 centre, 2 right of the view's origin.
  void SetGravity(int gravity);
  // The font size the number is drawn at when its digit images have no art.
  void SetFontSize(float size);
  void SetNumber(int64_t n);
  void SetText(const std::string& digits);
  const std::string& GetText() const { return text_; }
  // A percent sign after the digits, drawn from "<root>percent.png" (a rate such as 85%); the
  // shown text keeps only the digits.
  void SetHasPercent(bool on);
  bool HasPercent() const { return percent_; }
  // The digits framed as "(+85%)": "<root>left.png", "<root>plus.png", the digits (with the
  // percent sign when set) and "<root>right.png" (an added rate).
  void SetHasBracketPlus(bool on);
  bool HasBracketPlus() const { return bracket_plus_; }
  float GetNumberWidth() const { return width_; }

 private:
  void Rebuild();
  std::unique_ptr<Node> own_;
  NodeRef view_;
  std::string root_ = "res/xui/number/default_";
  std::string text_;
  float space_ = 0, width_ = 0;
  float font_size_ = 22;
  int gravity_ = 0;
  bool percent_ = false;
  bool bracket_plus_ = false;
};
