/*
 * Runs a timed entrance. LoadCallBack builds the bar and the digits on the loaded layout, and
 * Begin restarts the slide, the count and the bar at each showing. Two timers run side by side:
 * count_timer_ only changes the digits, while done_ alone decides when Complete closes the window
 * and hands over to the next one. Both callbacks hold the window's pointer, so the timers are
 * reset on close and on release.
 */
#include "game/cross_king_battle/cross_king_battle_loading_view.h"

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "game/cross_king_battle/role_info_render.h"
#include "game/login/main_prober.h"
#include "runtime/ui/progress_bar.h"

namespace {

// The arena image folder's count digits: "num_<digit>.png".
constexpr const char* kLoadingDigits = "res/xui/cross_king_battle/num_";

}  // namespace

CrossKingBattleLoadingView::CrossKingBattleLoadingView() : XuiBaseView(ViewName::CrossKingBattleLoading) {
  king_battle_view::ModalFixed(*this);
  texture_path_list = {king_battle_view::kCrossAtlas, king_battle_view::kNumberAtlas};
  config_tab = {{king_battle_view::kLayout, 7, {0}}};
}

CrossKingBattleLoadingView::~CrossKingBattleLoadingView() { DeleteMe(); }

void CrossKingBattleLoadingView::LoadCallBack(int, int) {
  const Size screen = king_battle_view::ScreenSize();
  // The window covers the screen and takes every touch.
  if (Node* root = GetRootNode()) {
    root->setContentSize(screen);
    if (auto* w = dynamic_cast<Widget*>(root)) w->setTouchEnabled(true);
  }
  if (Node* row = GetWidget("layout_loading")) row->setContentSize(screen);
  if (Node* bg = GetWidget("img_bg")) {
    bg->setPosition(screen.width / 2, screen.height / 2);
    bg->setScale(MainProber::GetWinSizeScale());
  }
  // The bar's running time and the delay of done_ are the same constant, so the bar fills just as
  // Complete runs; changing one alone would part them.
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_loading"))) {
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(bar);
    bar_->SetTotalTime(kLoadingSeconds);
    const AnimRes tail = ResPath::GetEffectUiAnimPath(kTailEffectId);
    bar_->SetHeadEffect(tail.path, tail.name);
    if (Node* head = bar_->GetHead()) head->setScale(kTailScale);
  }
  // The fighter cards' layer: no cards in this window.
  if (Node* cards = GetWidget("layout_role_card")) cards->setVisible(false);
  // Each axis is stretched by its own factor, so the halves span the screen even if its shape
  // differs from the design's: a screen 1.25 times as wide and equally high gives sx 1.25 and sy
  // 1.
  const float sx = screen.width / MainProber::GAME_DESIGN_WIDTH, sy = screen.height / MainProber::GAME_DESIGN_HEIGHT;
  for (const char* half : {"layout_up", "layout_down"})
    if (Node* n = GetWidget(half)) {
      n->setScaleX(sx);
      n->setScaleY(sy);
    }
  if (Node* layer = GetWidget("layout_num")) {
    number_ = std::make_unique<NumberBar>();
    number_->SetRootPath(kLoadingDigits);
    number_->SetGravity(1);
    // The layer takes over the digits' node here, while number_ stays with the window and goes on
    // setting the value.
    if (auto v = number_->TakeView()) {
      const Size s = layer->getContentSize();
      v->setPosition(s.width / 2, s.height / 2);
      layer->addChild(std::move(v), 1);
    }
  }
}

void CrossKingBattleLoadingView::ShowIndexCallBack(int) { Begin(); }

void CrossKingBattleLoadingView::Begin() {
  const Size screen = king_battle_view::ScreenSize();
  Node* up = GetWidget("layout_up");
  Node* down = GetWidget("layout_down");
  Node* layer = GetWidget("layout_num");
  if (down) {
    // Anchor and position are set again at each showing, so the slide starts from the same place
    // wherever the last one left the half.
    down->setAnchorPoint(Vec2(0.5f, 0));
    down->setPosition(screen.width / 2, 0);
    CommonAction::ShowOpenMatchAction(down, -kEntranceOffset, kEntranceSeconds);
  }
  if (layer) {
    layer->setAnchorPoint(Vec2(0.5f, 1));
    layer->setPosition(screen.width / 2, screen.height);
    // Hidden until the upper half has come in; the callback of its slide shows the layer again.
    layer->setVisible(false);
  }
  if (up) {
    up->setAnchorPoint(Vec2(0.5f, 1));
    up->setPosition(screen.width / 2, screen.height);
    // The slide can end after the layer is gone, so the callback holds a NodeRef and checks it
    // instead of keeping a bare pointer.
    NodeRef count_layer(layer);
    CommonAction::ShowOpenMatchAction(up, kEntranceOffset, kEntranceSeconds, [count_layer] {
      if (Node* n = count_layer.get()) n->setVisible(true);
    });
  } else if (layer) {
    // With no upper half there is no slide to wait for, so the count shows at once.
    layer->setVisible(true);
  }
  count_ = CrossKingBattleData::GetCountDownTime();
  if (number_) number_->SetNumber(count_);
  count_timer_.Reset();
  // The first number is already drawn, so a count of 3 needs three ticks, for 2, 1 and 0. A count
  // of 0 starts no timer.
  if (count_ > 0) count_timer_ = GlobalTimerQuest::AddTimesTimer([this] { CountDown(); }, 1, count_);
  if (bar_) {
    // Back to empty first: a bar left full by the last showing would have nothing to run through.
    bar_->SetPercent(0);
    bar_->SetPercent(100, true);
  }
  done_ = GlobalTimerQuest::AddDelayTimer([this] { Complete(); }, kLoadingSeconds);
}

void CrossKingBattleLoadingView::CountDown() {
  if (count_ > 0) --count_;
  if (number_) number_->SetNumber(count_);
}

void CrossKingBattleLoadingView::Complete() {
  CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance;
  // The count-down window is opened before this one closes. Without a controller the window still
  // closes, but nothing follows it.
  if (ctrl) ctrl->OpenCountDownView();
  Close();
  if (!ctrl) return;
  if (ctrl->IsIn3v3Scene()) ctrl->OpenBattleHpView();
  else ctrl->CloseBattleView();
}

void CrossKingBattleLoadingView::UpdateRoleBattlePower() {
  const CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance;
  CrossKingBattleData* data = CrossKingBattleData::Instance;
  if (!ctrl || !data) return;
  std::vector<KingBattleFighterCard> left, right;
  if (ctrl->IsInKingBattleScene()) {
    left = data->GetLeftRoleDataList();
    right = data->GetRightRoleDataList();
  } else if (ctrl->IsIn3v3Scene()) {
    left = data->GetThreeVSThreeLeftRoleInfos();
    right = data->GetThreeVSThreeRightRoleInfos();
  }
  // Cards and records pair up by position and the shorter list sets the end. In any other scene
  // both record lists stay empty and no card is touched.
  for (size_t i = 0; i < left_cards_.size() && i < left.size(); ++i) left_cards_[i]->SetData(ViewValue::Object(left[i]));
  for (size_t i = 0; i < right_cards_.size() && i < right.size(); ++i) right_cards_[i]->SetData(ViewValue::Object(right[i]));
}

void CrossKingBattleLoadingView::CloseCallBack() {
  // Without this, a window closed early would still reach Complete and open the count-down window.
  done_.Reset();
  count_timer_.Reset();
}

void CrossKingBattleLoadingView::ReleaseCallBack() {
  done_.Reset();
  count_timer_.Reset();
  bar_.reset();
  number_.reset();
  left_cards_.clear();
  right_cards_.clear();
}
