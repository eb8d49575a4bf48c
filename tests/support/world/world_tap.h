#pragma once
// A tap in the middle of a node through the stage's touch dispatch, as a finger gives it: the
// world tests press the real widgets, so a node that does not take touches shows as a failure.
//
// TapAt taps a point of a node (a place on a map). TapHudWayTo taps the player's way from the HUD
// to a window as a guide would point it: the HUD node the window's guide lookup names (its icon,
// or first the button that unfolds the icons, or the layout switch when the icon lies in the
// layout not shown), one tap at a time, each followed by frames until the window opens or the HUD
// names another node. A tap beside the screen fails the test: no finger reaches it.
#include <gtest/gtest.h>

#include <string>

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/director.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

// Whether a finger can touch the point: the touch dispatch would find a node beside the screen
// too, a player's finger never does.
inline bool FingerReaches(Vec2 at) {
  const Director& d = *Director::Instance;
  return at.x >= 0 && at.y >= 0 && at.x <= d.GetScreenWidth() && at.y <= d.GetScreenHeight();
}

inline Vec2 TapCentreOf(const Node* node) {
  const Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

inline void TapAt(Node* node, Vec2 local) {
  ASSERT_NE(node, nullptr);
  const Vec2 at = node->convertToWorldSpace(local);
  ASSERT_TRUE(FingerReaches(at)) << "a tap at (" << at.x << ", " << at.y << ") lies beside the screen";
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, at);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, at);
}

inline void Tap(Node* node) {
  ASSERT_NE(node, nullptr);
  const Size s = node->getContentSize();
  TapAt(node, {s.width / 2, s.height / 2});
}

inline bool ShownOnStage(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  return node != nullptr;
}

// Whether a finger reaches the HUD node where it is now.
inline bool HudNodeReachable(const Node* node) {
  const MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return FingerReaches(TapCentreOf(node)) && !(hud && hud->GetIconbar() && hud->GetIconbar()->FuncPanelCovers(node));
}

// A HUD node of the layout not shown (the function icons beside the screen in the normal layout,
// the chat bar below it in the function one, a top icon under the slid-in function panel) comes
// in by the layout switch, as a guide leads: the switch tapped and the swap let settle. False,
// with the test failed, when the node lies beside the screen and no switch is on it.
inline bool BringHudNodeOnScreen(WorldFixture& w, const Node* node) {
  if (HudNodeReachable(node)) return true;
  Node* layout_switch = ViewManager::Instance->GetUiNode("MainUi", "chat_control").first;
  if (!ShownOnStage(layout_switch) || !FingerReaches(TapCentreOf(layout_switch))) {
    ADD_FAILURE() << "the HUD node at (" << TapCentreOf(node).x << ", " << TapCentreOf(node).y
                  << ") lies beside the screen or under the function panel and no layout switch is on it";
    return false;
  }
  Tap(layout_switch);
  return w.RunUntil([&] { return HudNodeReachable(node); });
}

// A tap on a HUD node where a player finds it.
inline void TapHud(WorldFixture& w, Node* node) {
  ASSERT_TRUE(ShownOnStage(node));
  ASSERT_TRUE(BringHudNodeOnScreen(w, node));
  w.Advance(0.3);  // the swap's slide ends
  Tap(node);
}

// True once the window is open; at most `taps` taps.
inline bool TapHudWayTo(WorldFixture& w, const std::string& view_name, int taps = 4) {
  ViewManager* vm = ViewManager::Instance;
  for (int i = 0; i < taps && vm && !vm->IsOpen(view_name); ++i) {
    // The HUD lays its icons out again a frame after a change; a node that stays hidden (a gated
    // icon) is no way in.
    Node* node = nullptr;
    if (!w.RunUntil([&] { return ShownOnStage(node = vm->GetUiNode("MainUi", view_name).first); }, 3)) return false;
    if (!HudNodeReachable(node)) {
      if (!BringHudNodeOnScreen(w, node)) return false;
      ++i;
      w.Advance(0.3);
    }
    Tap(node);
    w.RunUntil([&] { return vm->IsOpen(view_name) || vm->GetUiNode("MainUi", view_name).first != node; });
    // An unfolding panel slides in: its icons are tapped where they come to rest.
    if (!vm->IsOpen(view_name)) w.Advance(0.5);
  }
  return vm && vm->IsOpen(view_name);
}
