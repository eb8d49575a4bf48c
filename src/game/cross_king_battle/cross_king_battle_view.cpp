#include "game/cross_king_battle/cross_king_battle_view.h"

#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"

namespace {
constexpr const char* kCfg = CrossKingBattleView::kLayout;
constexpr const char* kCrossAtlas = "res/xui/cross_king_battle.png";
constexpr const char* kNumberAtlas = "res/xui/ui_number.png";

// A modal window that only its own buttons close, released 5 s after it closes.
void ModalFixed(XuiBaseView& v) {
  v.is_modal = true;
  v.is_any_click_close = false;
  v.close_mode = CloseMode::CloseDestroy;
}
// A modal window that a click outside it closes, released 5 s after it closes.
void ModalLoose(XuiBaseView& v) {
  v.is_modal = true;
  v.is_any_click_close = true;
  v.close_mode = CloseMode::CloseDestroy;
}
}  // namespace

CrossKingBattleView::CrossKingBattleView() : XuiBaseView(ViewName::CrossKingBattle) {
  ModalLoose(*this);
  def_index = TabIndex::cross_king_battle_match;
  texture_path_list = {"res/xui/title.png",         kCrossAtlas,           "res/xui/f_rankinglist.png",
                       "res/xui/f_military.png",    "res/xui/f_npc_dialog.png", "res/xui/baipiao_gift.png"};
  config_tab = {{kCfg, 1, {0}},
                {kCfg, 2, {TabIndex::cross_king_battle_match}},
                {kCfg, 11, {TabIndex::cross_king_shop}},
                {kCfg, 5, {TabIndex::cross_king_rank}}};
}
CrossKingBattleView::~CrossKingBattleView() { DeleteMe(); }

// ---- the loading window ----

CrossKingBattleLoadingView::CrossKingBattleLoadingView() : XuiBaseView(ViewName::CrossKingBattleLoading) {
  ModalFixed(*this);
  texture_path_list = {kCrossAtlas, kNumberAtlas};
  config_tab = {{kCfg, 7, {0}}};
}
CrossKingBattleLoadingView::~CrossKingBattleLoadingView() { DeleteMe(); }

void CrossKingBattleLoadingView::OpenCallBack() {
  done_ = GlobalTimerQuest::AddDelayTimer([this] { Complete(); }, kLoadingSeconds);
}

void CrossKingBattleLoadingView::CloseCallBack() { done_.Reset(); }
void CrossKingBattleLoadingView::ReleaseCallBack() { done_.Reset(); }

void CrossKingBattleLoadingView::Complete() {
  // The bar is full: the count-down follows, and in the three-versus-three scene the team HP
  // window opens (elsewhere it closes).
  if (CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance) {
    ctrl->OpenCountDownView();
    if (ctrl->IsIn3v3Scene()) ctrl->OpenBattleHpView();
    else ctrl->CloseBattleView();
  }
  Close();
}

CrossKingBattleRankingView::CrossKingBattleRankingView() : XuiBaseView(ViewName::CrossKingBattleRanking) {
  ModalLoose(*this);
  texture_path_list = {"res/xui/f_rankinglist.png"};
  config_tab = {{kCfg, 3, {0}}};
}
CrossKingBattleRankingView::~CrossKingBattleRankingView() { DeleteMe(); }

CrossKingBattleBaoXiangView::CrossKingBattleBaoXiangView() : XuiBaseView(ViewName::CrossKingBattleBaoXiang) {
  ModalLoose(*this);
  texture_path_list = {kCrossAtlas};
  config_tab = {{kCfg, 6, {0}}};
}
CrossKingBattleBaoXiangView::~CrossKingBattleBaoXiangView() { DeleteMe(); }

// ---- the count-down window ----

CrossKingBattleCountDownView::CrossKingBattleCountDownView() : XuiBaseView(ViewName::CrossKingBattleCountDown) {
  ModalFixed(*this);
  texture_path_list = {kCrossAtlas};
  // No layout of its own: an empty root stands for the count number and the start image.
}
CrossKingBattleCountDownView::~CrossKingBattleCountDownView() { DeleteMe(); }

void CrossKingBattleCountDownView::OpenCallBack() {
  // Its count comes with the fight screens: it ends at once, on the next frame, and hands over
  // to the fight timer bar (which opens only in the arena scene).
  end_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->OpenTopView();
        Close();
      },
      0);
}
void CrossKingBattleCountDownView::CloseCallBack() { end_.Reset(); }
void CrossKingBattleCountDownView::ReleaseCallBack() { end_.Reset(); }

CrossKingBattleResultView::CrossKingBattleResultView() : XuiBaseView(ViewName::CrossKingBattleResult) {
  ModalFixed(*this);
  texture_path_list = {kCrossAtlas, kNumberAtlas};
  config_tab = {{kCfg, 8, {0}}};
}
CrossKingBattleResultView::~CrossKingBattleResultView() { DeleteMe(); }

CrossKingBattleTopView::CrossKingBattleTopView() : XuiBaseView(ViewName::CrossKingBattleTop) {
  zorder = kZOrder;
  config_tab = {{kCfg, 9, {0}}};
}
CrossKingBattleTopView::~CrossKingBattleTopView() { DeleteMe(); }

CrossKingBattleHistoryView::CrossKingBattleHistoryView() : XuiBaseView(ViewName::CrossKingBattleHistory) {
  ModalLoose(*this);
  texture_path_list = {"res/xui/title.png"};
  config_tab = {{kCfg, 12, {0}}};
}
CrossKingBattleHistoryView::~CrossKingBattleHistoryView() { DeleteMe(); }

CrossThreeTipView::CrossThreeTipView() : XuiBaseView("") {
  ModalLoose(*this);
  config_tab = {{kCfg, 4, {0}}};
}
CrossThreeTipView::~CrossThreeTipView() { DeleteMe(); }

CrossThreeAcceptView::CrossThreeAcceptView() : XuiBaseView("") {
  ModalFixed(*this);
  config_tab = {{kCfg, 13, {0}}};
}
CrossThreeAcceptView::~CrossThreeAcceptView() { DeleteMe(); }

ThreeVsBattleView::ThreeVsBattleView() : XuiBaseView("") {
  texture_path_list = {"res/xui/common.png"};
  config_tab = {{kCfg, 10, {0}}};
}
ThreeVsBattleView::~ThreeVsBattleView() { DeleteMe(); }

CrossKingBattleCreatorResultView::CrossKingBattleCreatorResultView() : XuiBaseView(ViewName::CreatorResultView) {
  ModalFixed(*this);
  texture_path_list = {kCrossAtlas};
  config_tab = {{kCfg, 14, {0}}};
}
CrossKingBattleCreatorResultView::~CrossKingBattleCreatorResultView() { DeleteMe(); }
