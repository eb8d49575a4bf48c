#pragma once
// The reachability tests' fixture: the whole program against the devserver (the world fixture),
// with what the tests do before the player's taps begin: the role's attributes set on the
// devserver, the function guides switched off on the device (as a GM switches them off: a guide's
// layer takes every touch but its own target's, and the guides are not the ways under test), a
// level raised past the function tips it brings, and the server clock at a time of day.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/models/obj_attr.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_role.h"
#include "support/world/world_tap.h"

class ReachWorld : public WorldFixture {
 protected:
  void SetAttr(OBJ_ATTR key, int64_t value) { ASSERT_TRUE(SetRoleAttr(*this, key, value)); }
  void SettleNewRole() { ASSERT_TRUE(::SettleNewRole(*this)); }
  void RaiseLevel(int level) { ASSERT_TRUE(::RaiseLevel(*this, level)); }
  void SkipGuide() { ASSERT_TRUE(::SkipGuide(*this)); }
  static bool Open(const char* view_name) { return ViewManager::Instance->IsOpen(view_name); }
  // The open windows, for a failure's message: what stood over a tap that did nothing.
  static std::string OpenViews() {
    std::string all;
    for (const std::string& name : ViewManager::Instance->GetOpenViewList()) all += (all.empty() ? "" : ", ") + name;
    return "open: " + all;
  }
};
