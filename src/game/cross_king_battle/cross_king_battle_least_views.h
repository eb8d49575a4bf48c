#pragma once
// The arena's windows whose screens come with later work: each opens and closes under its view
// name (or, for the three-versus-three ones, directly) with its settings and layout row, and
// shows the row's frame.
//
//   CrossKingBattleRankingView        the full ranking
//   CrossKingBattleBaoXiangView       the treasure chests
//   CrossThreeTipView, CrossThreeAcceptView   the three-versus-three invite and acceptance
//                                     windows (no view name, nothing opens them)
#include "game/common/xui_base_view.h"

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

