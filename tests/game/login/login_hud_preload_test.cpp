// The login road builds the HUD while the login screens show, so that it is ready when the
// role enters the world; not while reconnecting on a cross server.
#include <gtest/gtest.h>

#include "game/login/login_host.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "runtime/view/view_manager.h"

namespace {

class HudPreload : public LoginHost {
 protected:
  HudPreload() {
    // Root nodes of opened or preloaded views go to stage, so the HUD has a parent without a
    // running scene.
    XuiBaseView::SetAddUiHook([this](std::unique_ptr<Node> n, int z) { return stage->addChild(std::move(n), z); });
  }
  ~HudPreload() override {
    // The HUD goes first, while the hook, the view manager and the stage are still there.
    hud.reset();
    XuiBaseView::SetAddUiHook(nullptr);
  }
  std::unique_ptr<Node> stage = Node::create();
  std::unique_ptr<ViewManager> views = std::make_unique<ViewManager>();
  std::unique_ptr<MainuiCtrl> hud;
};

TEST_F(HudPreload, StartOfTheRoadBuildsTheHudHiddenUnlessReconnectingOnACrossServer) {
  struct Case {
    const char* reconnecting;
    const char* cross;
    bool preloaded;
  };
  // Only the two conditions together stop the preload: a reconnection on an ordinary server still
  // builds the HUD, as the second row shows.
  const Case cases[] = {
      {"false", "", true},
      {"true", "", true},
      {"true", "10001##跨服##127.0.0.1##9001", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reconnecting) + "/" + c.cross);
    SetCache("PRVE_ACCOUNT_NAME", "acc1");
    SetCache("IS_RECONNECT_ING", c.reconnecting);
    SetCache("CROSS_SERVER_INFO", c.cross);
    // The old controller is dropped before the HUD it may have preloaded. The new HUD controller
    // must exist before StartLogin(), which is the call that triggers the build, and the cache is
    // written earlier still because StartLogin() reads it.
    ctrl.reset();
    hud.reset();
    hud = std::make_unique<MainuiCtrl>();
    ctrl = std::make_unique<LoginController>();
    ctrl->StartLogin();
    RunFrames(2);
    MainuiView& view = *hud->GetView();
    EXPECT_EQ(view.IsLoadedIndex(0), c.preloaded);
    EXPECT_EQ(view.IsBuilt(), c.preloaded);
    EXPECT_FALSE(view.IsOpen());
    if (c.preloaded) {
      EXPECT_FALSE(view.GetRealRootNode()->isVisible()) << "built hidden";
    }
  }
}

TEST_F(HudPreload, ABuiltHudIsKeptAndOpensWhenTheRoleEntersTheWorld) {
  hud = std::make_unique<MainuiCtrl>();
  ctrl->StartLogin();
  RunFrames(2);
  MainuiView& view = *hud->GetView();
  ASSERT_TRUE(view.IsBuilt());
  // The root's address identifies this build; a HUD that was released and built again would fail
  // the comparison after the second login.
  MainuiMultiLayout* root = view.GetRootLayout();
  ctrl->StartLogin();  // a later login of the same run
  RunFrames(2);
  EXPECT_EQ(view.GetRootLayout(), root) << "not released again";
  // The event stands for the role entering the world. The HUD opens within the call, so no frame
  // is run before the checks.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_TRUE(view.IsOpen());
  EXPECT_TRUE(view.GetRealRootNode()->isVisible());
  EXPECT_EQ(view.GetPartList().size(), 7u);
}

}  // namespace
