/*
 * Drives a collapsible side panel from values stored by the setters. The dungeon id, kind and
 * remaining time are read when the layout loads, so they have to be set before that. LoadCallBack
 * fills the texts, wires the clicks and starts a one-second quest, and each tick redraws the time
 * from due_time_. Releasing the layout clears both times and stops the quest, while the kill
 * ranking window stays until the destructor.
 */
#include "game/fuben/fuben_view/fuben_fkc_view.h"

#include <algorithm>
#include <string>

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/fuben_left_view.h"
#include "game/ranking_list/common_rank2.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color3B kFkcTextColor{0xFF, 0xE9, 0xB9};
void SetFkcRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, 16.f, kFkcTextColor);
}
}  // namespace

FubenFkcView::FubenFkcView() : XuiBaseView() {
  texture_path_list = {"res/xui/f_fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 14, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FubenFkcView::~FubenFkcView() {
  if (kill_rank_) kill_rank_->DeleteMe();
  DeleteMe();
}

// Clamps before formatting: a due time of 1000 read at 1030 gives 0, not -30. Without the language
// table the bare formatted time is returned.
std::string FubenFkcView::TimeLine(int64_t due_time, int64_t now) {
  const std::string time = TimeUtil::FormatSecond(std::max<int64_t>(0, due_time - now), 2);
  return Language::Instance ? Language::Instance->Format("MaterialFB", "FubenTimeText", time) : time;
}

void FubenFkcView::LoadCallBack(int, int) {
  if (fuben_id_ <= 0 && remain_time_ <= 0) return;
  tick_.Reset();
  if (Node* leave = GetWidget("btn_leave_fuben")) leave->setVisible(true);
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) {
    title->loadTexture("res/xui/f_fuben_left/fun_ben_title_" + std::to_string(fuben_type_) + ".png");
    if (fuben_type_ == FuBenType::BossFuben) title->setScale(1.f);
    else if (fuben_type_ == FuBenType::MaterialFuBen) title->setScale(0.8f);
  }
  // The first text comes from remain_time_ as it was handed in; from the first tick on, the label
  // is computed from due_time_ and the device clock.
  const std::string time = TimeUtil::FormatSecond(remain_time_, 2);
  SetFkcRich(GetWidget("rich_fuben_time"),
          Language::Instance ? Language::Instance->Format("MaterialFB", "FubenTimeText", time) : time);
  tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1.0);
  if (Node* arrow = GetWidget("img_on_off")) {
    if (auto* w = dynamic_cast<Widget*>(arrow)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(arrow, [this] { ChangeViewVis(); });
  }
  if (Node* b = GetWidget("btn_1")) XUI::AddClickEventListener(b, [] {});
  if (Node* b = GetWidget("btn_2")) XUI::AddClickEventListener(b, [this] { OpenPointsRank(); });
  if (Node* b = GetWidget("btn_rank")) XUI::AddClickEventListener(b, [this] { OpenKillRank(); });
  SetFkcRich(GetWidget("rich_des"), Language::Instance ? Language::Instance->Text("Fuben", "babyfkcT") : std::string());
}

void FubenFkcView::UpdateTime() {
  // This counter only feeds GetRemainTime; the label below does not depend on it, so a late tick
  // cannot make the shown time drift.
  --remain_time_;
  SetFkcRich(GetWidget("rich_fuben_time"), TimeLine(due_time_, TimeService::DeviceWholeSeconds()));
}

void FubenFkcView::ChangeViewVis() {
  expanded_ = !expanded_;
  if (Node* info = GetWidget("layout_info_view")) info->setVisible(expanded_);
  if (Node* arrow = GetWidget("img_on_off")) arrow->setScaleX(expanded_ ? 1.f : -1.f);
}

void FubenFkcView::OpenPointsRank() {
  if (FubenCtrl::Instance)
    FubenCtrl::Instance->OpenAwardRank(FubenData::CommonBossChangeViewType(view_type_), TabIndex::common_rank_2);
}

void FubenFkcView::OpenKillRank() {
  // Created on the first click and reused afterwards, so repeated clicks reopen the same window.
  // Its rows are then set to an empty list.
  if (!kill_rank_) kill_rank_ = std::make_unique<CommonRank2>("");
  kill_rank_->Open();
  kill_rank_->Flush(0);
  kill_rank_->SetRankDataList({});
}

void FubenFkcView::ReleaseCallBack() {
  remain_time_ = 0;
  due_time_ = 0;
  // The quest's callback captures this and writes to layout widgets, so it has to stop when the
  // layout goes.
  tick_.Reset();
}
