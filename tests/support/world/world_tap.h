#pragma once
// A tap in the middle of a node through the stage's touch dispatch, as a finger gives it: the
// world tests press the real widgets, so a node that does not take touches shows as a failure.
//
// TapAt taps a point of a node (a place on a map). TapHudWayTo taps the player's way from the HUD
// to a window as a guide would point it: the HUD node the window's guide lookup names (its icon,
// or first the button that unfolds the icons), one tap at a time, each followed by frames until
// the window opens or the HUD names another node.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/director.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

inline void TapAt(Node* node, Vec2 local) {
  ASSERT_NE(node, nullptr);
  const Vec2 at = node->convertToWorldSpace(local);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, at);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, at);
}

inline void Tap(Node* node) {
  ASSERT_NE(node, nullptr);
  const Size s = node->getContentSize();
  TapAt(node, {s.width / 2, s.height / 2});
}

// True once the window is open; at most `taps` taps.
inline bool TapHudWayTo(WorldFixture& w, const std::string& view_name, int taps = 3) {
  ViewManager* vm = ViewManager::Instance;
  auto shown = [](Node* node) {
    for (Node* n = node; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return node != nullptr;
  };
  for (int i = 0; i < taps && vm && !vm->IsOpen(view_name); ++i) {
    // The HUD lays its icons out again a frame after a change; a node that stays hidden (a gated
    // icon) is no way in.
    Node* node = nullptr;
    if (!w.RunUntil([&] { return shown(node = vm->GetUiNode("MainUi", view_name).first); }, 3)) return false;
    Tap(node);
    w.RunUntil([&] { return vm->IsOpen(view_name) || vm->GetUiNode("MainUi", view_name).first != node; });
    // An unfolding panel slides in: its icons are tapped where they come to rest.
    if (!vm->IsOpen(view_name)) w.Advance(0.5);
  }
  return vm && vm->IsOpen(view_name);
}
