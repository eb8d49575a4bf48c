#pragma once
// CrossKingBattleLoadingView: the entrance into an arena fight (view name
// CrossKingBattleLoading), opened when the arena or the three-versus-three scene starts loading.
// Each opening: the frame's halves come in from below and above, then the count layer shows the
// arena's count-down seconds dropping to 0, one a second; the bar fills in 5 s, and when it is
// full the count-down window follows and this one closes (in the three-versus-three scene the
// team HP window opens, elsewhere it closes). It swallows every touch meanwhile.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class NumberBar;
class ProgressBar;
class RoleInfoRender;

class CrossKingBattleLoadingView : public XuiBaseView {
 public:
  static constexpr double kLoadingSeconds = 5;
  static constexpr int kTailEffectId = 990;
  static constexpr float kTailScale = 1.5f;
  static constexpr float kEntranceOffset = 400;
  static constexpr double kEntranceSeconds = 0.8;

  CrossKingBattleLoadingView();
  ~CrossKingBattleLoadingView() override;

  // Hands each fighter card its record again; the window shows no cards, so nothing changes.
  void UpdateRoleBattlePower();
  // The count the count layer shows.
  int GetCount() const { return count_; }
  ProgressBar* GetBar() const { return bar_.get(); }
  NumberBar* GetNumber() const { return number_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Begin();
  void Complete();
  void CountDown();

  std::unique_ptr<ProgressBar> bar_;
  std::unique_ptr<NumberBar> number_;
  std::vector<std::unique_ptr<RoleInfoRender>> left_cards_, right_cards_;
  int count_ = 0;
  ScopedQuest count_timer_;
  ScopedQuest done_;
};
