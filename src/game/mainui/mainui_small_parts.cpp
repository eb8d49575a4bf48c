// MainuiSmallParts: construction, show states, notch placement, the experience bar, the two
// joysticks and the low frame-rate hint.
#include "game/mainui/mainui_small_parts.h"

#include <cmath>
#include <cstdio>

#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/xui_base_view.h"
#include "game/login/login_controller.h"
#include "game/mainui/be_attack_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "runtime/game_math.h"
#include "runtime/models/scene.h"
#include "runtime/ui/joystick.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kExpBgHeight = 10;
constexpr float kExpBarHeight = 7;
constexpr float kExpDescEnd = 20;     // the amount ends this far right of the centre
constexpr float kExpPercentStart = 24;  // the percentage starts this far right of the centre
// The texts sit on the bar, clear of the chat box that stands 10 px above the screen bottom.
constexpr float kExpTextY = -2;
constexpr int kLowFpsZ = 100;

// The hook, when set, replaces the login view as the source of the answer. Without either, loading
// counts as not open and the joystick may move the role.
bool MapLoadingOpen() {
  if (MainuiSmallParts::map_loading_open) return MainuiSmallParts::map_loading_open();
  if (!LoginController::Instance) return false;
  LoginViewPort* v = LoginController::Instance->GetLoginView();
  return v && v->IsOpen();
}
}  // namespace

MainuiSmallParts::MainuiSmallParts(MainuiView* view) : view_(view) {
  InitTopRight();
  InitBeAtked();
}

MainuiSmallParts::~MainuiSmallParts() {
  DeleteTopRight();
  DeleteBeAtk();
  // The repeating quest holds a bare `this`, so it goes before the nodes and layouts it uses.
  sceneJoystickDelayTimer.Reset();
  if (Node* n = scene_joystick_bg.get()) n->removeFromParent();
  if (Node* n = scene_joystick.get()) n->removeFromParent();
  exp_prog_bar.reset();
  if (Node* n = img_back.get()) n->removeFromParent();
  if (Node* n = layout_lowfps.get()) n->removeFromParent();
  if (Node* n = exp_prog.get()) n->removeFromParent();
  if (Node* n = text_exp_desc.get()) n->removeFromParent();
  if (Node* n = text_exp_percent.get()) n->removeFromParent();
  if (mt_layout_top_right) mt_layout_top_right->removeFromParent();
  if (mt_left_layout) mt_left_layout->removeFromParent();
}

void MainuiSmallParts::Init(MainuiMultiLayout& root) {
  mt_layout_root = &root;
  // The left layout has to exist before InitJoystick, which returns without a joystick when it
  // finds no texture layer there. The notch offsets come last, once the layouts are in place.
  mt_left_layout = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {0, 0}, &root, 10);
  InitTopRightUi();
  InitJoystick();
  InitExpBar();
  RefreshAdaptNotchPos(true);
}

// ---- show states and notch ----

void MainuiSmallParts::SimplifyMode(bool is_record) {
  // Records whether the top right layout is shown and changes nothing itself; ResetShowState puts
  // that back, and does nothing until a first record exists.
  if (is_record && mt_layout_top_right) blayot_top_right = mt_layout_top_right->isVisible();
}

void MainuiSmallParts::ResetShowState() {
  if (mt_layout_top_right && blayot_top_right) mt_layout_top_right->setVisible(*blayot_top_right);
}

void MainuiSmallParts::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  // Each side moves inwards by its own notch offset: on a 1280-wide screen, offsets of 40 put the
  // left layout at x 40 and the top right one at 1240.
  if (mt_left_layout) mt_left_layout->setPositionX(GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
  if (mt_layout_top_right)
    mt_layout_top_right->setPositionX(MainuiScreenSize().width - GetAdaptNotchUIOff(Config.MainUIOffDir.Right));
  isShowMultiGuajiIcon();
}

// ---- experience bar ----

void MainuiSmallParts::InitExpBar() {
  if (!mt_layout_root) return;
  const Size screen = MainuiScreenSize();
  if (Layout* tex = mt_layout_root->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, screen.width, kExpBgHeight, ResPath::GetFCommon("pro_bg"));
    bg->setAnchorPoint({0, 0});
    tex->addChild(std::move(bg));
    auto bar = XUI::CreateLoadingBar(0, 1, ResPath::GetFCommon("pro_002"), 0);
    bar->setAnchorPoint({0, 0});
    bar->setContentSize({screen.width, kExpBarHeight});
    exp_prog = NodeRef(tex->addChild(std::move(bar), 1));
    for (int i = 1; i <= 9; ++i) {
      auto mark = XUI::CreateImageView(static_cast<float>(i) * screen.width / 10, kExpBgHeight / 2,
                                       ResPath::GetMainui("exp_line"));
      tex->addChild(std::move(mark), 2);
    }
  }
  exp_prog_bar = std::make_unique<ProgressBar>();
  exp_prog_bar->SetView(exp_prog.as<LoadingBar>());
  exp_prog_bar->SetTotalTime(kExpTotalTime);
  const AnimRes tail = ResPath::GetEffectAnimPath(kExpTailEffect);
  exp_prog_bar->SetHeadEffect(tail.path, tail.name, kExpEffectOffset);
  if (Layout* text = mt_layout_root->TextLayout()) {
    const float cx = screen.width / 2;
    // Both texts are half a screen wide. At a width of 1280 the amount runs from 20 to 660,
    // right-aligned, and the percentage starts at 664, so the gap between them stays 4 pixels as
    // the numbers grow.
    const float w = cx;
    const C3b g = COLOR3B.GREEN;
    text_exp_desc = NodeRef(text->addChild(
        XUI::CreateText(cx + kExpDescEnd - w, kExpTextY, w, kExpFontSize + 4, TextHAlign::Right, "", kExpFontSize)));
    text_exp_percent = NodeRef(text->addChild(XUI::CreateText(cx + kExpPercentStart, kExpTextY, w, kExpFontSize + 4,
                                                              TextHAlign::Left, "", kExpFontSize, Color3B{g.r, g.g, g.b})));
  }
}

std::string MainuiSmallParts::ExpDescText(double cur_exp, double max_exp) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "EXP: %0.f/%0.f", cur_exp, max_exp);
  return buf;
}

std::string MainuiSmallParts::ExpPercentText(double percent) {
  // Cut, not rounded: 16.666 shows 16.66. The small lift keeps 0.29 * 100 from reading 28.99.
  const double cut = std::floor(percent * 100 + 1e-7) / 100;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", cut);
  std::string s = buf;
  // Trims the zeros, then a bare point: 12.50 becomes 12.5 and 50.00 becomes 50. The search for
  // the point guards whole numbers, whose own zeros would go otherwise.
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return "(" + s + "%)";
}

void MainuiSmallParts::SetExpProgValue(double cur_exp, double max_exp) {
  // Written as a negation so that NaN is refused along with zero and negative maxima. The early
  // return also leaves is_first_set_exp set, so the first valid value still goes in directly.
  if (!(max_exp > 0)) return;
  double percent = 100 * cur_exp / max_exp;
  if (percent > 100) percent = 100;
  if (exp_prog_bar) {
    if (is_first_set_exp) {
      exp_prog_bar->SetPercent(static_cast<float>(percent));
    } else {
      // A lower percent is a level-up: the bar empties before it fills to the new value.
      if (percent < exp_prog_bar->GetTargetPercent()) exp_prog_bar->SetPercent(0);
      // From 90 to 5 the bar is first set to 0 and then runs up to 5; an equal or higher percent
      // runs on without that reset.
      exp_prog_bar->SetPercent(static_cast<float>(percent), true);
    }
  }
  is_first_set_exp = false;
  if (auto* l = text_exp_desc.as<Label>()) l->setString(ExpDescText(cur_exp, max_exp));
  if (auto* l = text_exp_percent.as<Label>()) l->setString(ExpPercentText(percent));
}

// ---- joysticks ----

void MainuiSmallParts::InitJoystick() {
  Layout* tex = mt_left_layout ? mt_left_layout->TextureLayout() : nullptr;
  if (!tex) return;
  auto stick = XUI::CreateJoystick(init_pos.x, init_pos.y, ResPath::GetFMainui("img_004"), ResPath::GetFMainui("img_0020"));
  stick->setEventInterval(kJoystickInterval);
  stick->setOpacity(kJoystickIdleOpacity);
  stick->setListener([this](Joystick*, int type, float fx, float fy) { OnJoystickEvent(type, fx, fy); });
  joystick = NodeRef(tex->addChild(std::move(stick), -2));
}

Joystick* MainuiSmallParts::GetJoystick() const { return joystick.as<Joystick>(); }

void MainuiSmallParts::OnJoystickEvent(int event_type, float fx, float fy) {
  Node* stick = joystick.get();
  // Release is handled before the dead zone test, since a stick back at rest would be filtered out
  // there and the role would walk on.
  if (event_type == Joystick::kReleased) {
    if (SceneObj* obj = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr)
      if (auto* role = dynamic_cast<MainRole*>(obj)) role->StopMove();
    if (stick) stick->setOpacity(kJoystickIdleOpacity);
    return;
  }
  if (stick) stick->setOpacity(255);
  if (event_type == Joystick::kTouched && view_) {
    view_->ShowMainuiNormalView();
    view_->SetHideChatBtn();
  }
  // The zone is a square: a push counts as soon as one axis exceeds kDeadZone. The test comes
  // after the opacity and view changes, so a light touch still does those.
  if (std::fabs(fx) <= kDeadZone && std::fabs(fy) <= kDeadZone) return;
  // Walking comes from held events alone, so a first touch just wakes the view, and none starts
  // while the map is loading.
  if (event_type != Joystick::kHeld || MapLoadingOpen()) return;
  MoveMainRole(fx, fy);
}

void MainuiSmallParts::MoveMainRole(float fx, float fy) {
  SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  const GameMath::Vec2 step = GameMath::DirOffset(GameMath::GetDirectionNumber(fx, fy));
  const auto [wx, wy] = role->GetRealPos();
  Vec2 screen(static_cast<float>(wx), static_cast<float>(wy));
  // The role's world position goes to screen space before the offset is added, so kWalkAhead is a
  // screen distance and the move is handled like a click ahead of the role. Without a render unit
  // the world position is used as it is.
  if (HandleRenderUnit) screen = HandleRenderUnit->WorldToScreen(screen);
  MainuiCtrl::MoveMainRoleByClick(screen + Vec2(static_cast<float>(step.x), static_cast<float>(step.y)) * kWalkAhead);
}

void MainuiSmallParts::SetJoyStickVisible(bool visible) {
  if (Node* n = joystick.get()) n->setVisible(visible);
}

void MainuiSmallParts::SetJoyStickPos(std::optional<Vec2> pos) {
  Node* n = joystick.get();
  if (!n) return;
  if (!pos) {
    n->setPosition(init_pos.x, init_pos.y);
    return;
  }
  // init_pos is already in the parent's space and is used directly above; a given position is in
  // world space and must be converted.
  const Vec2 local = n->getParent() ? n->getParent()->convertToNodeSpace(*pos) : *pos;
  n->setPosition(local.x, local.y);
}

void MainuiSmallParts::ShowSceneJoystick(std::optional<Vec2> initPos, std::optional<Vec2> pos) {
  // The running quest carries the points of the last call, so it is dropped first, also when a
  // missing point ends the drag.
  sceneJoystickDelayTimer.Reset();
  if (!initPos || !pos) {
    SetNodeVisible(joystick, true);
    SetNodeVisible(scene_joystick_bg, false);
    SetNodeVisible(scene_joystick, false);
    return;
  }
  Layout* tex = mt_left_layout ? mt_left_layout->TextureLayout() : nullptr;
  if (!tex) return;
  if (!scene_joystick_bg.get()) {
    auto bg = XUI::CreateImageView(0, 0, ResPath::GetMainui("img_004"));
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setVisible(false);
    scene_joystick_bg = NodeRef(tex->addChild(std::move(bg), -2));
    auto thumb = XUI::CreateImageView(0, 0, ResPath::GetMainui("img_0020"));
    thumb->setAnchorPoint({0.5f, 0.5f});
    thumb->setVisible(false);
    scene_joystick = NodeRef(tex->addChild(std::move(thumb), -1));
  }
  Node* bg = scene_joystick_bg.get();
  Node* thumb = scene_joystick.get();
  // The base is placed just when it is hidden, that is at the start of a drag; later calls leave
  // it and move the thumb alone. So visibility must be switched on after this test.
  if (bg && thumb && !bg->isVisible()) {
    const Vec2 at = tex->convertToNodeSpace(*initPos);
    bg->setPosition(at.x, at.y);
    thumb->setPosition(at.x, at.y);
  }
  const Vec2 a = *initPos, b = *pos;
  SceneJoystickStep(a, b);
  // Repeats the step with copies of both points, so the role keeps walking even when no new call
  // comes.
  sceneJoystickDelayTimer =
      ScopedQuest(GlobalTimerQuest::AddRunQuest([this, a, b] { SceneJoystickStep(a, b); }, kJoystickInterval));
  SetNodeVisible(joystick, false);
  SetNodeVisible(scene_joystick_bg, true);
  SetNodeVisible(scene_joystick, true);
}

void MainuiSmallParts::SceneJoystickStep(Vec2 initPos, Vec2 pos) {
  Node* bg = scene_joystick_bg.get();
  Node* thumb = scene_joystick.get();
  const float fx = pos.x - initPos.x, fy = pos.y - initPos.y;
  if (bg && thumb) {
    const float distance = static_cast<float>(
        GameMath::GetDistance({initPos.x, initPos.y}, {pos.x, pos.y}, true));
    const float bw = bg->getContentSize().width / 2, bh = bg->getContentSize().height / 2;
    Vec2 at = pos;
    // Beyond the base's half width the thumb is pulled back to its edge: with half sizes of 50, an
    // offset of (80, 60) at distance 100 becomes (40, 30). The walk below still gets the uncut
    // offset.
    if (distance > bw) at = initPos + Vec2(fx * bw / distance, fy * bh / distance);
    Node* parent = thumb->getParent();
    const Vec2 local = parent ? parent->convertToNodeSpace(at) : at;
    thumb->setPosition(local.x, local.y);
  }
  MoveMainRole(fx, fy);
}

void MainuiSmallParts::SetNodeVisible(const NodeRef& ref, bool visible) {
  if (Node* n = ref.get()) n->setVisible(visible);
}

// ---- low frame-rate hint ----

void MainuiSmallParts::SetShieldingDescIconVisble(bool visible) {
  if (!layout_lowfps.get()) {
    // Hiding a panel that was not built yet builds nothing; the first call that shows it does.
    if (!visible || !mt_layout_root) return;
    Layout* eff = mt_layout_root->EffectLayout();
    if (!eff) return;
    const Size screen = MainuiScreenSize();
    // Leaves the notch offset and the panel's own width on the right, and the y below leaves the
    // height of the top right area above the panel.
    const float x = screen.width - GetAdaptNotchUIOff(Config.MainUIOffDir.Right) - kLowFpsSize.width;
    const float y = screen.height - kTopRightSize.height - kLowFpsSize.height;
    auto panel = XUI::CreateLayout(x, y, kLowFpsSize.width, kLowFpsSize.height);
    auto bg = XUI::CreateImageViewScale9(0, 0, kLowFpsSize.width, kLowFpsSize.height, ResPath::GetFCommon("img9_29"));
    bg->setAnchorPoint({0, 0});
    panel->addChild(std::move(bg));
    const std::string tips = Language::Instance ? Language::Instance->Text("Mainui", "HideLayoutTips") : std::string();
    auto text = XUI::CreateText(8, 5, kLowFpsSize.width - 40, 20, TextHAlign::Left, tips, 16);
    text->setName("lowfps_text");
    panel->addChild(std::move(text), 1);
    auto close = XUI::CreateImageView(kLowFpsSize.width - 15, kLowFpsSize.height / 2,
                                      ResPath::GetFMainui("task_tips_close"), true);
    close->setName("lowfps_close");
    Node* panel_raw = panel.get();
    // Closing hides the panel and keeps it, so a later call with true shows the same one. The
    // listener goes through a NodeRef and does nothing if that gives null.
    XUI::AddClickEventListener(close.get(), [ref = NodeRef(panel_raw)] {
      if (Node* p = ref.get()) p->setVisible(false);
    });
    panel->addChild(std::move(close), 2);
    layout_lowfps = NodeRef(eff->addChild(std::move(panel), kLowFpsZ));
  }
  if (Node* n = layout_lowfps.get()) n->setVisible(visible);
}
