/*
 * Builds and refreshes the transfer screen in code. BuildNodes runs both on load and on each
 * opening and makes only the nodes whose names are no longer found, so repeated calls add no
 * duplicates. SetType records the direction and may come before the nodes exist, because
 * OpenCallBack writes the tip again once they do. The progress bar is a helper object beside its
 * scene node: it is made together with the node and dropped in ReleaseCallBack.
 */
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"

#include <filesystem>

#include "base/settings.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view_settings.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/main_prober.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color3B kVersionColor{0x1C, 0xF2, 0x1C};
constexpr Color3B kTipColor{225, 232, 225};
// The layers of the screen's nodes, bottom to top.
constexpr int kBgZ = 0, kLogoZ = 2, kVersionZ = 5, kFrameZ = 996, kOverlayZ = 997, kBarZ = 998, kTipZ = 1000;
// Both are distances to the logo's centre. At 360 by 150 its top edge lies 110 - 75 = 35 below the
// screen's top and its left edge 220 + 180 = 400 left of the middle.
constexpr float kLogoTop = 110, kLogoLeftOfCentre = 220;
// The sizes the pictures are drawn at, whatever their own: the logo, the bar's frame and the bar
// with its overlay.
constexpr Size kLogoSize{360, 150}, kFrameSize{640, 34}, kBarSize{620, 22};
}  // namespace

CrossKingBattleEnterExitCrossView::CrossKingBattleEnterExitCrossView()
    : XuiBaseView(ViewName::CrossKingBattleEnterExitCross) {
  is_modal = true;
  is_any_click_close = false;
  is_async_load = false;
  close_mode = CloseMode::CloseDestroy;
  zorder = kZOrder;
}

// DeleteMe is called at this level because a virtual call made later, from the base destructor,
// would no longer reach this class's overrides.
CrossKingBattleEnterExitCrossView::~CrossKingBattleEnterExitCrossView() { DeleteMe(); }

std::string CrossKingBattleEnterExitCrossView::GetLoadingBgPath() {
  if (auto bg = AgentAdapter::HookText(AgentAdapter::Get().GetLoadingbgName)) return *bg;
  const char* platform_bg = "res/platform_res/platform_first_bg.jpg";
  // The error-code form of exists does not throw; a path that cannot be checked counts as absent
  // and the client's own picture is used.
  std::error_code ec;
  // The check needs the full path under the assets directory, but the relative one is returned, in
  // the same form as the fallback below.
  if (std::filesystem::exists(std::filesystem::path(Settings::AssetsDir()) / platform_bg, ec)) return platform_bg;
  return "res/xui/login/loading_bg_first.jpg";
}

std::string CrossKingBattleEnterExitCrossView::GetLogoPath() {
  if (auto logo = AgentAdapter::HookText(AgentAdapter::Get().GetLogoResName)) return *logo;
  return ResPath::GetPainting("loading_bg_first");
}

std::string CrossKingBattleEnterExitCrossView::TipText(int show_type) {
  // An unknown type leaves the key null, which must be tested before the text lookup.
  const char* key = show_type == kShowEnter ? "EnterCenterServer" : show_type == kShowExit ? "ExitCenterServer" : nullptr;
  return key && Language::Instance ? Language::Instance->Text("CrossKingBattle", key) : std::string();
}

void CrossKingBattleEnterExitCrossView::LoadCallBack(int, int) { BuildNodes(); }

void CrossKingBattleEnterExitCrossView::BuildNodes() {
  Node* root = GetRootNode();
  if (!root) return;
  const Size screen = king_battle_view::ScreenSize();
  root->setContentSize(screen);
  // The screen takes every touch: nothing under it can be reached while the hop runs.
  if (auto* layout = dynamic_cast<Layout*>(root)) layout->setTouchEnabled(true);
  auto missing = [this](const char* name) { return GetWidget(name) == nullptr; };

  if (missing("img_bg")) {
    auto bg = XUI::CreateImageView(screen.width / 2, screen.height / 2, GetLoadingBgPath());
    bg->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The picture is laid out at the design size and then scaled by the window's factor, so it
    // follows the window while its content size stays fixed.
    bg->setContentSize(Size(MainProber::GAME_DESIGN_WIDTH, MainProber::GAME_DESIGN_HEIGHT));
    bg->setScale(MainProber::GetWinSizeScale());
    node_t_list["img_bg"] = root->addChild(std::move(bg), kBgZ);
  }
  if (missing("img_logo")) {
    auto logo = XUI::CreateImageView(screen.width / 2 - kLogoLeftOfCentre, screen.height - kLogoTop, GetLogoPath());
    logo->setAnchorPoint(Vec2(0.5f, 0.5f));
    logo->setContentSize(kLogoSize);
    node_t_list["img_logo"] = root->addChild(std::move(logo), kLogoZ);
  }
  if (missing("img_loading_frame")) {
    auto frame = XUI::CreateImageView(screen.width / 2, kBarY, ResPath::GetLogin("loading"));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setContentSize(kFrameSize);
    node_t_list["img_loading_frame"] = root->addChild(std::move(frame), kFrameZ);
  }
  if (missing("img_loading_up")) {
    auto up = XUI::CreateImageView(screen.width / 2, kBarY, ResPath::GetLogin("loading_up"));
    up->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The overlay and the bar share one size and centre inside the frame, leaving (640 - 620) / 2
    // = 10 at each end and (34 - 22) / 2 = 6 above and below.
    up->setContentSize(kBarSize);
    node_t_list["img_loading_up"] = root->addChild(std::move(up), kOverlayZ);
  }
  if (missing("loading_bar")) {
    auto bar = XUI::CreateLoadingBar(screen.width / 2, kBarY, ResPath::GetLogin("loading_progress"), 0);
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    bar->setContentSize(kBarSize);
    // The node is moved into the tree here, so bar is empty afterwards and the returned pointer is
    // the one to use.
    LoadingBar* placed = root->addChild(std::move(bar), kBarZ);
    node_t_list["loading_bar"] = placed;
    // Made anew with each new node, since a helper kept from before would still refer to the node
    // that is gone.
    bar_ = std::make_unique<ProgressBar>();
    bar_->SetView(placed);
    bar_->SetTotalTime(kBarSeconds);
    bar_->SetHeadEffect(kBarTail, "");
  }
  if (missing("lbl_version")) {
    // Empty while the build names no assets version.
    node_t_list["lbl_version"] = root->addChild(
        XUI::CreateText(screen.width - 100, 22, 100, 25, TextHAlign::Left, VersionLabelText(), 20, kVersionColor), kVersionZ);
  }
  if (missing("lbl_tip")) {
    // Starts empty because the direction may still change; ShowTip fills it in.
    auto tip = XUI::CreateText(screen.width / 2, kTipY, screen.width, 30, TextHAlign::Center, "", kTipFontSize, kTipColor);
    tip->setAnchorPoint(Vec2(0.5f, 0.5f));
    tip->enableOutline(Color4B{0, 0, 0, 255}, 1);
    node_t_list["lbl_tip"] = root->addChild(std::move(tip), kTipZ);
  }
}

void CrossKingBattleEnterExitCrossView::SetType(int show_type) {
  show_type_ = show_type;
  // The result window belongs to the fight being left, so only the way back closes it; the
  // controller may not exist yet, hence the test.
  if (show_type == kShowExit && CrossKingBattleCtrl::Instance) CrossKingBattleCtrl::Instance->CloseResultView();
  ShowTip();
}

void CrossKingBattleEnterExitCrossView::OpenCallBack() {
  // The nodes must come before ShowTip and the bar, as both do nothing when theirs is missing.
  BuildNodes();
  ShowTip();
  // The bar fills in a second and stays full; its end does nothing.
  if (bar_) {
    // Setting 0 first, without the second argument, makes a repeated opening fill from empty again
    // instead of staying at the 100 it reached before.
    bar_->SetPercent(0);
    bar_->SetPercent(100, true);
  }
}

void CrossKingBattleEnterExitCrossView::ShowTip() {
  // The cast gives null when the label does not exist, so SetType can be called before the screen
  // is built.
  if (auto* tip = dynamic_cast<Label*>(GetWidget("lbl_tip"))) tip->setString(TipText(show_type_));
}

void CrossKingBattleEnterExitCrossView::ReleaseCallBack() { bar_.reset(); }
