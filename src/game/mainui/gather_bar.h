#pragma once
// GatherBar: the progress bar of a timed action over the world screen (gathering, and the
// guild's timed action): opened, given a time and optionally a tip text, it fills up over that
// time, then closes itself and calls the completion callback. The HUD makes one when it is
// built, under its window root; the guild feature reaches it through the HUD.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

class LoadingBar;
class Label;

class GatherBar {
 public:
  static constexpr Size kSize{300, 24};
  static constexpr float kBottom = 200;  // the bar's centre above the screen bottom
  static constexpr int kZOrder = 50;

  explicit GatherBar(Node* parent);
  ~GatherBar();
  GatherBar(const GatherBar&) = delete;
  GatherBar& operator=(const GatherBar&) = delete;

  void Open();
  void Close();
  bool IsOpen() const { return open_; }
  // Starts the fill over `seconds` (from empty); 0 or less fills at once.
  void SetGatherTime(double seconds);
  void SetTipString(const std::string& text);
  const std::string& GetTipString() const { return tip_; }
  void SetCompleteCallback(std::function<void()> fn) { complete_ = std::move(fn); }
  // The bar's progress node (the guild feature puts its effect on it).
  Node* GetProEff() const { return bar_.get(); }
  Node* GetView() const { return view_.get(); }
  float GetPercent() const;

 private:
  void Tick();
  NodeRef view_, bar_, tip_label_;
  std::string tip_;
  bool open_ = false;
  double start_ = 0, duration_ = 0;
  ScopedQuest tick_;
  std::function<void()> complete_;
};
