#pragma once
// The arena's own windows as the controller creates them. Each opens and closes under its view
// name with its settings and layout rows; their screens come with their own work, and until then
// the operations the controller calls on them only keep what they are given.
//
//   CrossKingBattleView            the arena window (match, shop, ranking reward, ... tabs)
//   CrossKingBattleLoadingView     the arena scene's entrance: after 5 s the count-down follows
//   CrossKingBattleRankingView     the full ranking
//   CrossKingBattleBaoXiangView    the treasure chests
//   CrossKingBattleCountDownView   the last seconds before the fight: hands over to the top bar
//   CrossKingBattleResultView      a fight's result
//   CrossKingBattleTopView         the fight timer bar
//   CrossKingBattleHistoryView     the match history
//   CrossThreeTipView, CrossThreeAcceptView, ThreeVsBattleView   the three-versus-three invite,
//                                  acceptance and team HP windows (no view name: opened directly)
//   CrossKingBattleCreatorResultView  the creator battle's result (view name CreatorResultView)
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class CrossKingBattleView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "cross_king_battle_ui_cfg";
  CrossKingBattleView();
  ~CrossKingBattleView() override;
  // The tabs' states follow the last match answer (kept until the tab bar comes).
  void UpdateTabState() { ++tab_state_updates; }
  // The battlefield's prompt of that kind.
  void ShowAlert(int state) { last_alert = state; }

  int tab_state_updates = 0;
  std::optional<int> last_alert;
};

class CrossKingBattleLoadingView : public XuiBaseView {
 public:
  static constexpr double kLoadingSeconds = 5;
  CrossKingBattleLoadingView();
  ~CrossKingBattleLoadingView() override;
  // The player's fighter card shows the new battle power (kept until the cards come).
  void UpdateRoleBattlePower() { ++battle_power_updates; }

  int battle_power_updates = 0;

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Complete();
  ScopedQuest done_;
};

class CrossKingBattleRankingView : public XuiBaseView {
 public:
  CrossKingBattleRankingView();
  ~CrossKingBattleRankingView() override;
};

class CrossKingBattleBaoXiangView : public XuiBaseView {
 public:
  CrossKingBattleBaoXiangView();
  ~CrossKingBattleBaoXiangView() override;
};

class CrossKingBattleCountDownView : public XuiBaseView {
 public:
  CrossKingBattleCountDownView();
  ~CrossKingBattleCountDownView() override;

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  ScopedQuest end_;
};

class CrossKingBattleResultView : public XuiBaseView {
 public:
  CrossKingBattleResultView();
  ~CrossKingBattleResultView() override;
};

class CrossKingBattleTopView : public XuiBaseView {
 public:
  static constexpr int kZOrder = -9999;
  CrossKingBattleTopView();
  ~CrossKingBattleTopView() override;
};

class CrossKingBattleHistoryView : public XuiBaseView {
 public:
  CrossKingBattleHistoryView();
  ~CrossKingBattleHistoryView() override;
};

class CrossThreeTipView : public XuiBaseView {
 public:
  CrossThreeTipView();
  ~CrossThreeTipView() override;
};

class CrossThreeAcceptView : public XuiBaseView {
 public:
  CrossThreeAcceptView();
  ~CrossThreeAcceptView() override;
};

class ThreeVsBattleView : public XuiBaseView {
 public:
  ThreeVsBattleView();
  ~ThreeVsBattleView() override;
};

class CrossKingBattleCreatorResultView : public XuiBaseView {
 public:
  CrossKingBattleCreatorResultView();
  ~CrossKingBattleCreatorResultView() override;
};
