/*
 * Drives a label that counts a fight's remaining seconds down. Loading and opening both take the
 * value from the model, and Tick shows seconds_ before lowering it, so the field holds what the
 * next tick will show. With 2 seconds left it starts at 3: opening shows 3, four ticks show 3, 2,
 * 1 and 0, and the fifth closes the bar.
 */
#include "game/cross_king_battle/cross_king_battle_top_view.h"

#include <algorithm>

#include "config/core/config_global.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_data.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"

namespace {

// The fight's seconds and the one the bar adds, so that it shows the end's own second too.
int64_t KingFightSecondsToShow() {
  return CrossKingBattleData::Instance ? CrossKingBattleData::Instance->GetPKEndTime() + 1 : 1;
}

}  // namespace

CrossKingBattleTopView::CrossKingBattleTopView() : XuiBaseView(ViewName::CrossKingBattleTop) {
  zorder = kZOrder;
  config_tab = {{king_battle_view::kLayout, 9, {0}}};
}

CrossKingBattleTopView::~CrossKingBattleTopView() { DeleteMe(); }

std::string CrossKingBattleTopView::GetTimeText() const {
  auto* label = dynamic_cast<Label*>(GetWidget("lbl_time"));
  return label ? label->getString() : std::string();
}

void CrossKingBattleTopView::ShowTime(const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_time"))) label->setString(text);
}

void CrossKingBattleTopView::OpenCallBack() {
  // Read again here because a reopening may find the layout still loaded, with the count of the
  // last showing.
  seconds_ = KingFightSecondsToShow();
  ticks_ = 0;
  // The bar's right-middle point at the screen's right edge less the notch, its top 15 px down.
  if (Node* root = GetRootNode()) {
    const Size screen = king_battle_view::ScreenSize();
    const float h = root->getContentSize().height;
    root->setAnchorPoint(Vec2(1, 0.5f));
    // The anchor is at mid-height, hence h / 2: a bar 60 high on a 720 screen sits at 675, its top
    // at 705.
    root->setPosition(screen.width - GetAdaptNotchUIOff(Config.MainUIOffDir.Right), screen.height - kTopMargin - h / 2);
  }
  ShowTime(TimeUtil::FormatSecond(seconds_, 3));
  if (!timer_.pending()) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void CrossKingBattleTopView::LoadCallBack(int, int) {
  seconds_ = KingFightSecondsToShow();
  ShowTime(TimeUtil::FormatSecond(seconds_, 3));
}

void CrossKingBattleTopView::Tick() {
  ++ticks_;
  // Below 0, not at 0, so that 0 stays on the label for a full tick.
  if (seconds_ < 0) {
    ShowTime(kEndText);
    Close();
    return;
  }
  ShowTime(TimeUtil::FormatSecond(seconds_, 3));
  --seconds_;
}

void CrossKingBattleTopView::CloseCallBack() { timer_.Reset(); }

void CrossKingBattleTopView::ReleaseCallBack() {
  timer_.Reset();
  // ticks_ is left alone and keeps its last value until the next opening.
  seconds_ = 0;
}
