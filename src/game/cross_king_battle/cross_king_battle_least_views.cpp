/*
 * Each constructor only records settings: how modal the window is, its own texture where it has
 * one, and one row of the shared layout under index 0. No hook is overridden, so these windows add
 * no behaviour to the base.
 */
#include "game/cross_king_battle/cross_king_battle_least_views.h"

#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"

using king_battle_view::kCrossAtlas;
using king_battle_view::kLayout;
using king_battle_view::ModalFixed;
using king_battle_view::ModalLoose;

CrossKingBattleRankingView::CrossKingBattleRankingView() : XuiBaseView(ViewName::CrossKingBattleRanking) {
  ModalLoose(*this);
  texture_path_list = {"res/xui/f_rankinglist.png"};
  config_tab = {{kLayout, 3, {0}}};
}
// Called here and not left to the base destructor, where virtual calls no longer reach the derived
// class.
CrossKingBattleRankingView::~CrossKingBattleRankingView() { DeleteMe(); }

CrossKingBattleBaoXiangView::CrossKingBattleBaoXiangView() : XuiBaseView(ViewName::CrossKingBattleBaoXiang) {
  ModalLoose(*this);
  texture_path_list = {kCrossAtlas};
  config_tab = {{kLayout, 6, {0}}};
}
CrossKingBattleBaoXiangView::~CrossKingBattleBaoXiangView() { DeleteMe(); }

CrossThreeTipView::CrossThreeTipView() : XuiBaseView("") {
  ModalLoose(*this);
  config_tab = {{kLayout, 4, {0}}};
}
CrossThreeTipView::~CrossThreeTipView() { DeleteMe(); }

CrossThreeAcceptView::CrossThreeAcceptView() : XuiBaseView("") {
  ModalFixed(*this);
  config_tab = {{kLayout, 13, {0}}};
}
CrossThreeAcceptView::~CrossThreeAcceptView() { DeleteMe(); }

