#pragma once
// CrossKingBattleCountDownView: the last seconds before a fight (view name
// CrossKingBattleCountDown), after the loading window. It counts the seconds left until the
// fight starts, one a second, ends with the "start" image fading out over 1 s and hands over to
// the fight timer bar. Opened after the start (or without a rival) it hands over at once.
#include <cstdint>
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class NumberBar;

class CrossKingBattleCountDownView : public XuiBaseView {
 public:
  static constexpr double kStartFadeSeconds = 1;
  static constexpr float kHeightFactor = 0.8f;

  CrossKingBattleCountDownView();
  ~CrossKingBattleCountDownView() override;

  // The seconds the next tick shows.
  int64_t GetSecondsLeft() const { return seconds_; }
  NumberBar* GetNumber() const { return number_.get(); }
  Node* GetStartImage() const { return start_img_.get(); }
  // Seconds to the fight's start: the arena's in the arena scene, the three-versus-three
  // fight's in that scene, 0 elsewhere.
  static int64_t SecondsToStart();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Begin();
  void Tick();
  void End();
  void HandOver();

  std::unique_ptr<NumberBar> number_;
  NodeRef start_img_;
  int64_t seconds_ = 0;
  ScopedQuest timer_;
  ScopedQuest hand_over_;
};
