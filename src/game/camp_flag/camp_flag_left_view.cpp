/*
 * Shows the camp scores and a countdown that runs locally between server messages. The first load
 * wires the buttons, draws the scores and starts the one-second timer; each flush redraws the
 * scores and replaces the countdown with the model's time. Release stops the timer and restores
 * the starting state for the next load.
 */
#include "game/camp_flag/camp_flag_left_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "game/camp_flag/camp_flag_ctrl.h"
#include "game/camp_flag/camp_flag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

void SetText(Node* n, const std::string& text) {
  // The cast yields null for a missing widget as well as for one of another type, so both are
  // skipped quietly.
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

void SetBar(Node* n, int percent) {
  if (auto* bar = dynamic_cast<LoadingBar*>(n)) bar->setPercent(static_cast<float>(percent));
}

std::string Text(const char* key) { return Language::Instance ? Language::Instance->Text("CampFlag", key) : std::string(); }

}  // namespace

CampFlagLeftView::CampFlagLeftView() : XuiBaseView(ViewName::CampFlagLeft) {
  texture_path_list = {"res/xui/common.png", "res/xui/camp_flag.png"};
  config_tab = {{"camp_flag_ui_cfg", 2, {0}}};
  can_penetrate = true;
  background_opacity = 0;
}

CampFlagLeftView::~CampFlagLeftView() { DeleteMe(); }

void CampFlagLeftView::LoadCallBack(int, int loaded_times) {
  // A later call would add the click listeners again and restart the countdown.
  if (loaded_times != 1) return;
  auto click = [this](const char* name, std::function<void()> fn) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
  };
  click("btn_exit", [this] { OnClickExit(); });
  click("btn_tips", [this] { OnClickTips(); });
  click("img_on_off", [this] { OnClickToggle(); });
  expanded_ = true;
  DrawScores();
  // The label starts at zero, and the activity's full length is stored only after that draw. With
  // a length of 600 the first tick shows 599, unless a flush has put the server's time there
  // before.
  remain_time_ = 0;
  ShowTime();
  remain_time_ = CampFlagData::GetActivityLastTime();
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1.0);
}

void CampFlagLeftView::OnFlush(const XuiFlushParam&, int) {
  DrawScores();
  remain_time_ = CampFlagData::Instance ? CampFlagData::Instance->GetLimitTime() : 0;
  ShowTime();
}

void CampFlagLeftView::DrawScores() {
  // A flush can arrive while the panel is not loaded, when there are no widgets to fill.
  if (!IsLoaded() || !CampFlagData::Instance) return;
  const CampFlagData& d = *CampFlagData::Instance;
  const std::string total = std::to_string(CampFlagData::GetTotalScore());
  SetText(GetWidget("lbl_my_score"), std::to_string(d.GetScoreMy()) + "/" + total);
  SetText(GetWidget("lbl_enemy_score"), std::to_string(d.GetScoreEnemy()) + "/" + total);
  SetBar(GetWidget("prog9_my_score"), d.GetScorePercentMy());
  SetBar(GetWidget("prog9_enemy_score"), d.GetScorePercentEnemy());
}

void CampFlagLeftView::ShowTime() { SetText(GetWidget("txt_remain_time"), TimeUtil::FormatSecond(remain_time_, 3)); }

void CampFlagLeftView::Tick() {
  if (remain_time_ > 0) --remain_time_;
  ShowTime();
}

void CampFlagLeftView::OnClickExit() { CampFlagCtrl::SendCmapFlagOperate(2); }

void CampFlagLeftView::OnClickTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(Text("TipContent"), Text("TipTitle"));
}

void CampFlagLeftView::OnClickToggle() {
  // The flag is flipped first because both the body's visibility and the arrow are taken from the
  // new value: expanded shows the body and arrow_up.
  expanded_ = !expanded_;
  if (Node* body = GetWidget("layout_camp_flag_left")) body->setVisible(expanded_);
  if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_on_off")))
    img->loadTexture(ResPath::GetMainui(expanded_ ? "arrow_up" : "arrow_down"));
}

void CampFlagLeftView::ReleaseCallBack() {
  // The timer's callback captures this panel, so it is stopped before the state is put back.
  tick_.Reset();
  remain_time_ = 0;
  expanded_ = true;
}
