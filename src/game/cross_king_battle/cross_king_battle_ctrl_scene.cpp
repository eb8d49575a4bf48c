// CrossKingBattleCtrl: the scene hook, the HUD columns of the arena and the battlefield, the HUD
// exit button and the rival-offline countdown.
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_least_views.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/xui.h"

namespace {

MainuiView* Hud() { return MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr; }

Layout* HudEffectLayer() {
  MainuiMultiLayout* root = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetRootLayout() : nullptr;
  return root ? root->EffectLayout() : nullptr;
}

// One column of the HUD table: what each part does in the arena, a battlefield, or when either
// is left. Parts the HUD has not built yet are skipped.
struct HudColumn {
  bool shield;          // SetFubenShieldVisibleThree
  bool map_strip;       // SetMapLayoutVisble
  bool other_icons;     // the icon bar's daily-activity and must-buy icons
  bool chat;            // the chat bar's root layout
  bool chat_stop_anim;  // its running actions stopped first
  bool chat_tips;       // the chat bar's tip icons
  bool top_right;       // the small parts' top-right layout
  std::optional<bool> task;  // the task tracker's layout; unset: unchanged
};

constexpr HudColumn kKingBattleColumn{false, false, false, false, false, false, false, false};
constexpr HudColumn kBattlefieldColumn{false, true, false, false, true, false, true, std::nullopt};
constexpr HudColumn kLeaveBattlefieldColumn{true, true, true, true, false, true, true, std::nullopt};
constexpr HudColumn kLeaveKingBattleColumn{true, true, true, true, true, true, true, true};

void ApplyColumn(const HudColumn& c) {
  if (MainuiCtrl* ctrl = MainuiCtrl::Instance) {
    ctrl->SetFubenShieldVisibleThree(c.shield);
    ctrl->SetMapLayoutVisble(c.map_strip);
  }
  if (MainuiView* hud = Hud()) {
    if (MainUiIconbar* bar = hud->GetIconbar()) bar->SetOtherIconVisible(c.other_icons);
    if (MainuiChat* chat = hud->GetChat()) {
      MainuiMultiLayout* root = c.chat_stop_anim ? chat->GetNeedAnimUiLayout() : chat->GetNeedAnimUiLayoutNotStopAnim();
      if (root) root->setVisible(c.chat);
      if (c.chat_tips) chat->ShowTipIcon();
      else chat->HideTipIcon();
    }
    if (MainuiSmallParts* parts = hud->GetSmallparts())
      if (MainuiMultiLayout* top_right = parts->GetTopRightLayout()) top_right->setVisible(c.top_right);
    if (c.task)
      if (MainuiTask* task = hud->GetTask())
        if (MainuiMultiLayout* sy = task->GetMainuiTaskSyLayout()) sy->setVisible(*c.task);
  }
}

}  // namespace

void CrossKingBattleCtrl::OnSceneLoadingEnter() {
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const int arena = CrossKingBattleData::GetKingBattleSceneId();
  // Other roles are enemies in the arena: the scene model learns which scene that is.
  if (Scene::Instance) Scene::Instance->cross_1v1_scene_id = arena;
  if (arena != 0 && scene_id == arena) {
    in_king_battle_ = true;
    OpenLoadingView();
    // The rival's offline time may come with the arena's scene change, before this scene has
    // entered: the countdown it asks for starts now.
    if (OffLineSecondsLeft() > 0) StartOffLineTime();
  } else {
    // The rival's offline time belongs to the match the role leaves.
    if (in_king_battle_) data_->SetRivalOffLineTime(0);
    in_king_battle_ = false;
    CloseCountDownView();
  }
  if (scene_id == CrossKingBattleData::Get3v3SceneId()) {
    in_3v3_ = true;
    OpenLoadingView();
    if (three_tip_view_->IsOpen()) three_tip_view_->Close();
  } else {
    in_3v3_ = false;
    CloseBattleView();
  }
  CloseTopView();
  UpdateMainUiLayout();
  CheckIsShowExitBattlefieldButton(scene_id);
}

void CrossKingBattleCtrl::UpdateMainUiLayout() {
  // Every column closes the transfer screen too.
  auto apply = [this](const HudColumn& column) {
    ApplyColumn(column);
    CloseEnterExitCrossView();
  };
  if (in_king_battle_ || in_3v3_) {
    king_layout_applied_ = true;
    apply(kKingBattleColumn);
  } else if (IsInBattlefieldScene()) {
    battlefield_layout_applied_ = true;
    apply(kBattlefieldColumn);
  } else {
    if (battlefield_layout_applied_) {
      battlefield_layout_applied_ = false;
      apply(kLeaveBattlefieldColumn);
    }
    if (king_layout_applied_) {
      king_layout_applied_ = false;
      apply(kLeaveKingBattleColumn);
    }
    StopOffLineTime();
  }
  SetExitButtonVisible();
}

// ---- the HUD exit button ----

void CrossKingBattleCtrl::EnsureExitButton() {
  if (exit_btn_.get()) return;
  Layout* layer = HudEffectLayer();
  if (!layer) return;
  const Size screen = MainuiScreenSize();
  const float x = screen.width - 60 - GetAdaptNotchUIOff(Config.MainUIOffDir.Right);
  auto btn = XUI::CreateButton(x, screen.height - 140, kExitBtnW, kExitBtnH,
                               Language::Instance ? Language::Instance->Text("Fuben", "ExitFuben") : "", ResPath::GetCommon("btn_004"));
  btn->setAnchorPoint(Vec2(0.5f, 0.5f));
  btn->setTitleFontSize(kExitBtnFontSize);
  const C3b olive = COLOR3B.OLIVE;
  btn->setTitleColor(Color3B{olive.r, olive.g, olive.b});
  btn->setName(kExitButtonName);
  btn->setVisible(false);
  XUI::AddClickEventListener(btn.get(), [] {
    if (Instance) Instance->ExitKingBattleFuBen();
  });
  exit_btn_ = NodeRef(layer->addChild(std::move(btn), kHudZOrder));
}

void CrossKingBattleCtrl::SetExitButtonVisible() {
  EnsureExitButton();
  if (Node* btn = exit_btn_.get()) btn->setVisible(in_king_battle_ || in_3v3_);
}

// ---- the rival-offline countdown ----

int64_t CrossKingBattleCtrl::OffLineSecondsLeft() const {
  const int64_t t = data_->GetRivalOffLineTime();
  if (t == 0) return 0;
  const double left = static_cast<double>(t) - TimeCtrl::GetServerMiniTime();
  return left < 0 ? 0 : static_cast<int64_t>(left);
}

void CrossKingBattleCtrl::EnsureOffLinePanel() {
  if (offline_panel_.get()) return;
  Layout* layer = HudEffectLayer();
  if (!layer) return;
  const Size screen = MainuiScreenSize();
  auto panel = XUI::CreateImageViewScale9(screen.width * 0.8f, screen.height - 80, kOffLinePanelW, kOffLinePanelH,
                                          ResPath::GetCommon("img9_14"));
  panel->setAnchorPoint(Vec2(0.5f, 0.5f));
  panel->setName(kOffLinePanelName);
  auto label = XUI::CreateText(kOffLinePanelW / 2, kOffLinePanelH / 2, kOffLinePanelW, 40, TextHAlign::Center, "", kOffLineFontSize);
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  offline_label_ = NodeRef(panel->addChild(std::move(label), kHudZOrder + 1));
  offline_panel_ = NodeRef(layer->addChild(std::move(panel), kHudZOrder));
}

Label* CrossKingBattleCtrl::GetOffLineLabel() const { return dynamic_cast<Label*>(offline_label_.get()); }

void CrossKingBattleCtrl::StartOffLineTime() {
  // One timer, whatever the number of messages: a running one keeps ticking towards the new time.
  if (!offline_timer_.pending()) offline_timer_ = GlobalTimerQuest::AddRunQuest([this] { OffLineTick(); }, 1);
  EnsureOffLinePanel();
  if (Node* panel = offline_panel_.get()) panel->setVisible(in_king_battle_);
}

void CrossKingBattleCtrl::OffLineTick() {
  const int64_t left = OffLineSecondsLeft();
  Node* panel = offline_panel_.get();
  if (left <= 0) {
    if (panel) panel->setVisible(false);
    StopOffLineTime();
    return;
  }
  if (panel) panel->setVisible(true);
  if (Label* label = GetOffLineLabel())
    label->setString(Language::Instance ? Language::Instance->Format("CrossKingBattle", "OffLineTime", TimeUtil::FormatSecond2MS(left))
                                        : std::string());
}

void CrossKingBattleCtrl::StopOffLineTime() {
  if (offline_timer_.pending()) {
    offline_timer_.Reset();
    // The rival's portrait in the head bar gets its colour back.
    if (MainuiView* hud = Hud())
      if (MainuiHeadBar* bar = hud->GetHeadbar())
        if (RoleHeadCell* head = bar->OtherRoleCell()) head->SetGrey(false);
  }
  if (Node* panel = offline_panel_.get()) panel->setVisible(false);
}
