/*
 * Fills a bar from the clock. The constructor hangs hidden nodes under the parent, Open shows
 * them, and SetGatherTime starts a timer whose Tick derives the percent from elapsed time. Calling
 * Close early stops that timer without running the completion callback.
 */
#include "game/mainui/gather_bar.h"

#include "game/common/res_path.h"
#include "game/mainui/mainui_part.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/status.h"
#include "runtime/ui/xui.h"

GatherBar::GatherBar(Node* parent) {
  if (!parent) return;
  const Size screen = MainuiScreenSize();
  auto view = XUI::CreateLayout(screen.width / 2, kBottom, kSize.width, kSize.height);
  view->setAnchorPoint({0.5f, 0.5f});
  view->setVisible(false);
  auto bg = XUI::CreateImageViewScale9(0, 0, kSize.width, kSize.height, ResPath::GetMainui("gather_bar_bg"));
  view->addChild(std::move(bg));
  auto bar = XUI::CreateLoadingBar(0, 0, ResPath::GetMainui("gather_bar"), 0);
  bar->setContentSize(kSize);
  bar_ = view->addChild(std::move(bar), 1);
  auto tip = XUI::CreateText(0, kSize.height, kSize.width, kSize.height, TextHAlign::Center, "", 18);
  tip_label_ = view->addChild(std::move(tip), 2);
  view_ = parent->addChild(std::move(view), kZOrder);
}

GatherBar::~GatherBar() {
  if (Node* v = view_.get()) v->removeFromParent();
}

void GatherBar::Open() {
  open_ = true;
  if (Node* v = view_.get()) v->setVisible(true);
}

void GatherBar::Close() {
  open_ = false;
  tick_.Reset();
  if (Node* v = view_.get()) v->setVisible(false);
}

void GatherBar::SetGatherTime(double seconds) {
  start_ = Status::NowTime;
  duration_ = seconds > 0 ? seconds : 0;
  tick_.Reset();
  if (auto* b = bar_.as<LoadingBar>()) b->setPercent(0);
  // Without a timer service the bar does not advance after the first Tick below.
  if (GlobalTimerQuest::Instance) tick_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 0));
  // Run at once, so a duration of 0 completes inside this call, callback included.
  Tick();
}

void GatherBar::SetTipString(const std::string& text) {
  tip_ = text;
  if (auto* l = tip_label_.as<Label>()) l->setString(text);
}

float GatherBar::GetPercent() const {
  auto* b = bar_.as<LoadingBar>();
  return b ? b->getPercent() : 0.f;
}

void GatherBar::Tick() {
  // Started at 10 with a duration of 4, time 11 gives 0.25, shown as 25 percent.
  const double done = duration_ > 0 ? (Status::NowTime - start_) / duration_ : 1;
  if (auto* b = bar_.as<LoadingBar>()) b->setPercent(static_cast<float>(done >= 1 ? 100 : done * 100));
  if (done < 1) return;
  // Must precede the callback, or it would shut a bar just reopened there.
  Close();
  // The callback may open the bar again for a next action.
  if (auto fn = complete_) fn();
}
