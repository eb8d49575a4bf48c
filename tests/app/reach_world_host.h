#pragma once
// The reachability tests' fixture: the whole program against the devserver (the world fixture),
// with what the tests do before the player's taps begin: the role's attributes set on the
// devserver, the function guides switched off on the device (as a GM switches them off: a guide's
// layer takes every touch but its own target's, and the guides are not the ways under test), a
// level raised past the function tips it brings, and the server clock at a time of day.
#include <gtest/gtest.h>

#include <string>

#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_clock.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

class ReachWorld : public WorldFixture {
 protected:
  void SetAttr(OBJ_ATTR key, int64_t value) {
    const std::string attr = std::to_string(static_cast<int>(key));
    ASSERT_EQ(Control("/dev/attr?account=" + account() + "&attrs=" +
                      HttpClient::UrlEncode("{\"" + attr + "\":" + std::to_string(value) + "}")),
              "ok 1");
    ASSERT_TRUE(RunUntil([key, value] { return RoleData::Instance->GetAttr(key) == value; }));
  }
  // After the welcome: no guide comes up any more.
  void CloseGuides() {
    SetAttr(OBJ_ATTR::ACTOR_GM_LEVEL, 4);
    AgentAdapter& agent = AgentAdapter::Get();
    PlatformAdapter::SaveShareValue((agent.GetPlatName ? agent.GetPlatName() : std::string()) + "save_close_guide", true);
    SkipGuide();
  }
  void RaiseLevel(int level) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    ASSERT_TRUE(PassFuncOpenTips());
    SkipGuide();
  }
  // A guide whose step offers no skip image is ended as that image would end it: the guide's
  // own way (its target) is not the way under test. A guide chained to it comes up next; an
  // overlay left without a running guide goes the same way.
  void SkipGuide() {
    ASSERT_TRUE(RunUntil([] {
      GuideView* overlay = GuideCtrl::Instance->GetView();
      if (!GuideCtrl::Instance->IsFuncGuideing() && !overlay->IsOpen()) return true;
      Node* skip = overlay->GetJumpImage();
      if (skip && skip->isVisible()) Tap(skip);
      else overlay->EndGuide();
      return false;
    }));
    Step();  // the overlay goes at the frame's end
  }
  static bool Open(const char* view_name) { return ViewManager::Instance->IsOpen(view_name); }
  bool SetServerClock(int64_t seconds_of_day) { return SetServerClockAt(*this, seconds_of_day); }
};
