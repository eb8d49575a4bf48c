#pragma once
// CrossKingBattleTopView: the fight timer bar (view name CrossKingBattleTop) at the top right of
// the arena scene, under every other window. It counts the seconds left in the fight from the
// rival record's end, one a second, and closes itself (its label "pk结束") on the first tick
// after showing 0.
#include <cstdint>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class CrossKingBattleTopView : public XuiBaseView {
 public:
  static constexpr int kZOrder = -9999;
  static constexpr float kTopMargin = 15;
  static constexpr const char* kEndText = "pk结束";

  CrossKingBattleTopView();
  ~CrossKingBattleTopView() override;

  // The seconds the next tick shows (0 at rest).
  int64_t GetShowSeconds() const { return seconds_; }
  // Ticks since the bar opened.
  int GetTicks() const { return ticks_; }
  std::string GetTimeText() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void ShowTime(const std::string& text);
  int64_t seconds_ = 0;
  int ticks_ = 0;
  ScopedQuest timer_;
};
