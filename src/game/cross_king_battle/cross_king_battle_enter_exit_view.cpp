#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"

#include <filesystem>

#include "base/settings.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color3B kVersionColor{0x1C, 0xF2, 0x1C};
constexpr Color3B kTipColor{225, 232, 225};

Size ScreenSize() {
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return HandleRenderUnit->GetSize();
  return Size(1136, 640);
}
}  // namespace

CrossKingBattleEnterExitCrossView::CrossKingBattleEnterExitCrossView()
    : XuiBaseView(ViewName::CrossKingBattleEnterExitCross) {
  is_modal = true;
  is_any_click_close = false;
  is_async_load = false;
  close_mode = CloseMode::CloseDestroy;
  zorder = kZOrder;
}

CrossKingBattleEnterExitCrossView::~CrossKingBattleEnterExitCrossView() { DeleteMe(); }

std::string CrossKingBattleEnterExitCrossView::GetLoadingBgPath() {
  if (auto bg = AgentAdapter::HookText(AgentAdapter::Get().GetLoadingbgName)) return *bg;
  const char* platform_bg = "res/platform_res/platform_first_bg.jpg";
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::path(Settings::AssetsDir()) / platform_bg, ec)) return platform_bg;
  return "res/xui/login/loading_bg_first.jpg";
}

std::string CrossKingBattleEnterExitCrossView::TipText(int show_type) {
  const char* key = show_type == kShowExit ? "ExitCenterServer" : "EnterCenterServer";
  return Language::Instance ? Language::Instance->Text("CrossKingBattle", key) : std::string();
}

void CrossKingBattleEnterExitCrossView::LoadCallBack(int, int) {
  Node* root = GetRootNode();
  if (!root) return;
  const Size screen = ScreenSize();
  root->setContentSize(screen);
  // The screen takes every touch: nothing under it can be reached while the hop runs.
  if (auto* layout = dynamic_cast<Layout*>(root)) layout->setTouchEnabled(true);

  auto bg = XUI::CreateImageView(screen.width / 2, screen.height / 2, GetLoadingBgPath());
  bg->setAnchorPoint(Vec2(0.5f, 0.5f));
  bg->setContentSize(screen);
  node_t_list["img_bg"] = root->addChild(std::move(bg), 0);

  auto up = XUI::CreateImageView(screen.width / 2, kBarY, ResPath::GetLogin("loading_up"));
  up->setAnchorPoint(Vec2(0.5f, 0.5f));
  root->addChild(std::move(up), 997);
  auto bar = XUI::CreateLoadingBar(screen.width / 2, kBarY, ResPath::GetLogin("loading_progress"), 100);
  bar->setAnchorPoint(Vec2(0.5f, 0.5f));
  node_t_list["loading_bar"] = root->addChild(std::move(bar), 998);

  if (const std::string version = VersionLabelText(); !version.empty())
    node_t_list["lbl_version"] =
        root->addChild(XUI::CreateText(screen.width - 100, 22, 100, 25, TextHAlign::Left, version, 20, kVersionColor), 5);
  auto tip = XUI::CreateText(screen.width / 2, kTipY, screen.width, 30, TextHAlign::Center, "", kTipFontSize, kTipColor);
  tip->setAnchorPoint(Vec2(0.5f, 0.5f));
  tip->enableOutline(Color4B{0, 0, 0, 255}, 1);
  node_t_list["lbl_tip"] = root->addChild(std::move(tip), 1000);
}

void CrossKingBattleEnterExitCrossView::SetType(int show_type) {
  show_type_ = show_type;
  if (show_type == kShowExit && CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->CloseResultView();
  ShowTip();
}

void CrossKingBattleEnterExitCrossView::OpenCallBack() { ShowTip(); }

void CrossKingBattleEnterExitCrossView::ShowTip() {
  if (auto* tip = dynamic_cast<Label*>(GetWidget("lbl_tip"))) tip->setString(TipText(show_type_));
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("loading_bar"))) bar->setPercent(100);
}

void CrossKingBattleEnterExitCrossView::ReleaseCallBack() {}
