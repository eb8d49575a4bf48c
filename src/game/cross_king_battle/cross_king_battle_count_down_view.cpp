/*
 * Counts down to a fight, shows a fading start image and then closes in favour of the top view.
 * Begin resets everything at each showing, Tick draws the number, End puts up the image and
 * HandOver finishes. A showing that comes too late skips from Begin to HandOver. Closing stops
 * both timers and the image's action, so nothing pending outlives the window's showing.
 */
#include "game/cross_king_battle/cross_king_battle_count_down_view.h"

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "game/login/main_prober.h"
#include "game/mainui/mainui_ctrl.h"
#include "platform/scene/actions.h"
#include "runtime/ui/progress_bar.h"

namespace {

void ReEvaluateKingBattleTaskPanel() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetFubenShieldVisible();
}

}  // namespace

CrossKingBattleCountDownView::CrossKingBattleCountDownView() : XuiBaseView(ViewName::CrossKingBattleCountDown) {
  king_battle_view::ModalFixed(*this);
  texture_path_list = {king_battle_view::kCrossAtlas};
}

CrossKingBattleCountDownView::~CrossKingBattleCountDownView() { DeleteMe(); }

int64_t CrossKingBattleCountDownView::SecondsToStart() {
  const CrossKingBattleCtrl* ctrl = CrossKingBattleCtrl::Instance;
  const CrossKingBattleData* data = CrossKingBattleData::Instance;
  // A missing controller or model gives 0, which Begin treats like a fight that has already
  // started.
  if (!ctrl || !data) return 0;
  if (ctrl->IsInKingBattleScene()) return data->GetCountDownTotalTime();
  if (ctrl->IsIn3v3Scene()) return data->GetTVTCountDownTotalTime();
  return 0;
}

void CrossKingBattleCountDownView::LoadCallBack(int, int) {
  Node* root = GetRootNode();
  if (!root) return;
  // The root stands at the screen's origin, scaled like a picture of the design size; what it
  // holds is placed in screen terms through that scale.
  const float scale = MainProber::GetWinSizeScale();
  root->setAnchorPoint(Vec2(0, 0));
  root->setPosition(0, 0);
  root->setScale(scale);
  const Size screen = king_battle_view::ScreenSize();
  number_ = std::make_unique<NumberBar>();
  number_->SetRootPath(ResPath::GetFUINumberRoot() + "zhuansheng_");
  number_->SetGravity(1);
  // The root takes ownership of the number's node; number_ still reaches it through GetView to
  // hide and show it.
  if (auto v = number_->TakeView()) {
    // The root's scale multiplies child positions, so they are divided by it first. On a 1280 by
    // 720 screen with scale 0.5 this gives (1280, 1152), which lands at (640, 576).
    v->setPosition(screen.width / 2 / scale, screen.height * kHeightFactor / scale);
    root->addChild(std::move(v), 1);
  }
}

void CrossKingBattleCountDownView::ShowIndexCallBack(int) { Begin(); }

void CrossKingBattleCountDownView::Begin() {
  // An image from an earlier showing may still hang on the root, and Tick left the number hidden,
  // so both are put back to their start state.
  if (Node* img = start_img_.get()) img->removeFromParent();
  start_img_ = NodeRef();
  if (number_) {
    number_->SetText("");
    if (Node* v = number_->GetView()) v->setVisible(true);
  }
  seconds_ = SecondsToStart();
  ReEvaluateKingBattleTaskPanel();
  timer_.Reset();
  if (seconds_ <= 0) {
    // Past the start: the timer bar at once. The close waits for the next frame, as this runs
    // inside the opening.
    hand_over_ = GlobalTimerQuest::AddDelayTimer([this] { HandOver(); }, 0);
    return;
  }
  // The first tick comes a second later, and the number stays blank until then.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void CrossKingBattleCountDownView::Tick() {
  if (seconds_ <= 0) {
    if (number_)
      if (Node* v = number_->GetView()) v->setVisible(false);
    timer_.Reset();
    End();
    return;
  }
  // Draws the value read on the previous tick, then reads the next one. If Begin read 3, the ticks
  // show 3, 2 and 1, and the tick after that finds 0 and ends the count.
  if (number_) number_->SetNumber(seconds_);
  seconds_ = SecondsToStart();
}

void CrossKingBattleCountDownView::End() {
  ReEvaluateKingBattleTaskPanel();
  Node* root = GetRootNode();
  if (!root) return;
  const float scale = root->getScale();
  const Size screen = king_battle_view::ScreenSize();
  auto img = XUI::CreateImageView(screen.width / 2 / scale, screen.height * kHeightFactor / scale, ResPath::GetFCrossKingBattle("start"));
  img->setAnchorPoint(Vec2(0.5f, 0.5f));
  img->setName("img_start");
  Node* shown = root->addChild(std::move(img), 2);
  // The image was moved into the root, so only a reference is kept, for the close and the next
  // Begin.
  start_img_ = shown;
  shown->runAction(Sequence::make(FadeOut::create(kStartFadeSeconds), CallFunc::create([this] { HandOver(); })));
}

void CrossKingBattleCountDownView::HandOver() {
  hand_over_.Reset();
  // Closes first, then opens the top view; OpenTopView itself does nothing outside the arena
  // scene.
  Close();
  if (CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->OpenTopView();
}

void CrossKingBattleCountDownView::CloseCallBack() {
  timer_.Reset();
  hand_over_.Reset();
  // The fade ends by calling HandOver on this view. Stopping it keeps a window closed midway from
  // opening the top view afterwards.
  if (Node* img = start_img_.get()) img->stopAllActions();
}

void CrossKingBattleCountDownView::ReleaseCallBack() {
  timer_.Reset();
  hand_over_.Reset();
  number_.reset();
  start_img_ = NodeRef();
}
