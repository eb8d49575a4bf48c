#include "game/guild/guild_activity_pd_view.h"

#include "config/core/config_global.h"
#include "game/common/common_func.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_util.h"
#include "platform/scene/director.h"
#include "runtime/time_service.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {
constexpr float kDesignWidth = 1136;
}  // namespace

void ActivityPanelPlace(Node* root, std::optional<float>& real_x) {
  if (!root) return;
  if (!real_x) {
    const float width = Director::Instance ? Director::Instance->GetWinSize().width : 0;
    real_x = width > 0 ? kDesignWidth / width * root->getPosition().x : root->getPosition().x;
  }
  root->setPosition({*real_x + GetAdaptNotchUIOff(Config.MainUIOffDir.Left), root->getPosition().y});
}

void ActivityPanelFold(Node* info_block, Node* arrow, bool folded) {
  if (info_block) info_block->setVisible(!folded);
  if (arrow) arrow->setScaleX(folded ? -1.0f : 1.0f);
}

GuildActivityPDView::GuildActivityPDView() : XuiBaseView(ViewName::GuildActivityPDView) {
  texture_path_list = {"res/xui/guild.png", "res/xui/fuben_left.png"};
  isAdaptNotch = true;
  config_tab = {{"guild_ui_cfg", 28, {0}}};
}

GuildActivityPDView::~GuildActivityPDView() { DeleteMe(); }

GatherBar* GuildActivityPDView::GetGatherBar() {
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return hud ? hud->GetGatherBar() : nullptr;
}

void GuildActivityPDView::LoadCallBack(int, int) {
  if (Node* arrow = GetWidget("img_on_off")) XUI::AddClickEventListener(arrow, [this] { OnClickFold(); }, true);
  built_ = GetWidget("layout_info_view") != nullptr;
  ActivityPanelPlace(GetRootNode(), real_x_);
  Start();
}

// Each opening takes the open window's end again: a panel opened again before its release
// (after it closed itself outside a window) counts down as at its first load.
void GuildActivityPDView::OpenCallBack() {
  if (IsLoaded() && built_ && !timer_.pending()) Start();
}

void GuildActivityPDView::Start() {
  end_time_ = GuildData::GetGuildPaoDianRemainTime();
  if (!end_time_) {
    Close();
    return;
  }
  if (GatherBar* bar = GetGatherBar()) {
    bar->Open();
    bar->SetGatherTime(GuildData::GetActivityPDInterval() + 1);
    bar->SetCompleteCallback([] {
      if (GatherBar* b = GetGatherBar())
        if (Node* eff = b->GetProEff()) eff->setVisible(true);
    });
  }
  RefreshView();
  UpdateTime();
  timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1));
}

void GuildActivityPDView::RefreshAdaptNotchPos() { ActivityPanelPlace(GetRootNode(), real_x_); }

void GuildActivityPDView::RefreshView() {
  if (!built_ || !GuildData::Instance) return;
  const auto [exp, coin] = GuildData::Instance->GetGuildPaoDianInfo();
  SetLabel(GetWidget("lbl_act_pd_exp"), std::to_string(exp));
  SetLabel(GetWidget("lbl_act_pd_coin"), std::to_string(coin));
  if (GatherBar* bar = GetGatherBar()) {
    bar->SetTipString(GuildFormat("GuildPaoDianTips", NumToStr(exp)));
    bar->SetGatherTime(GuildData::GetActivityPDInterval() + 1);
  }
}

void GuildActivityPDView::UpdateTime() {
  if (!end_time_ || !TimeService::Instance) return;
  const int64_t remaining = static_cast<int64_t>(*end_time_ - TimeService::Instance->GetServerTime());
  if (remaining > 0) {
    SetLabel(GetWidget("lbl_act_pd_time"), TimeUtil::FormatSecond(remaining, 2));
    return;
  }
  timer_.Reset();
  if (GatherBar* bar = GetGatherBar()) bar->Close();
  Close();
}

void GuildActivityPDView::OnClickFold() {
  folded_ = !folded_;
  ActivityPanelFold(GetWidget("layout_info_view"), GetWidget("img_on_off"), folded_);
}

void GuildActivityPDView::ReleaseCallBack() {
  timer_.Reset();
  end_time_.reset();
  folded_ = false;
  built_ = false;
  real_x_.reset();
}
