// The scene code on a headless stage: entering a scene from the main role's information (the
// map, the world size, the counted loads, the role in the object layer), the camera held back
// until the loading screen has closed, later scene changes ending their own loading, and the
// camera following the role afterwards.
#include <gtest/gtest.h>

#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "core/core_consts.h"
#include "core/core_host.h"
#include "game/perload/perload_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/scene/label.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/net/game_net.h"
#include "runtime/net/message_sink.h"
#include "runtime/net/protocol_pool.h"
#include "support/test_paths.h"

namespace {

class SceneTest : public CoreHost {
 protected:
  SceneTest() : registry(test_paths::AssetsDir()) {
    RegisterConfigCoreModules(registry);
    RegisterSceneModules(registry);
    registry.Require("scripts/config/config_map");
    config = std::make_unique<ConfigManager>();
    // The scene controller registers the scene messages and sends the role's moves.
    pool = std::make_unique<ProtocolPool>();
    net = std::make_unique<GameNet>(std::make_unique<MessageSink>());
    perload = std::make_unique<PerloadCtrl>();
    entry = std::make_unique<SceneCtrlEntry>();
    events.On(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { events.seen.push_back("enter"); });
  }
  ~SceneTest() override {
    entry.reset();
    perload.reset();
    net.reset();
    pool.reset();
    config.reset();
  }
  // The main role's information as RoleCtrl leaves it, announced.
  void RoleInfo(int64_t role_id, int scene_id, int x, int y, const std::string& name = "甲") {
    MainRoleVo& r = vo.GetMainRoleVo();
    r.role_id = r.obj_id = role_id;
    r.name = name;
    r.scene_id = scene_id;
    r.pos_x = x;
    r.pos_y = y;
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  }
  static Vec2 CameraOn(int x, int y) {
    auto [wx, wy] = RenderUnit::LogicToWorldXY(x, y);
    return Vec2(static_cast<float>(wx), static_cast<float>(wy + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  }
  Vec2 Camera() { return scene().GetCamera().GetViewCenter(); }
  MainRole* Role() { return entry->GetMainRole(); }

  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> config;
  std::unique_ptr<ProtocolPool> pool;
  std::unique_ptr<GameNet> net;
  GameVoManager vo;
  std::unique_ptr<PerloadCtrl> perload;
  std::unique_ptr<SceneCtrlEntry> entry;
  EventLog events;
};

TEST_F(SceneTest, EnteringASceneLoadsItsMapCountsItsLoadsAndHoldsTheCameraUntilLoadingEnds) {
  RoleInfo(7, 1, 10, 12);
  EXPECT_EQ(entry->scene.GetSceneId(), 1);
  EXPECT_EQ(entry->scene.GetSceneName(), "青石原野");
  EXPECT_EQ(events.seen, std::vector<std::string>{"enter"});
  ASSERT_NE(maps().GetGameMap(), nullptr);
  EXPECT_EQ(stage().GetWorldSize(), maps().GetGameMap()->GetMapPixelSize());
  EXPECT_EQ(stage().GetLogicWidth(), 104);

  // The table and the map are in; the images come on a later frame.
  EXPECT_TRUE(perload->GetIsLoading());
  EXPECT_EQ(perload->GetDoneCount(), 2);
  EXPECT_GT(perload->GetLoadCount(), 2);
  RunFrames(2);
  EXPECT_FALSE(perload->GetIsLoading());
  EXPECT_EQ(perload->GetPercent(), 100);

  // The role stands in the object layer with its name; the camera waits for the loading screen.
  ASSERT_NE(Role(), nullptr);
  EXPECT_EQ(entry->scene.GetObjListByType(SceneObjType::MainRole).size(), 1u);
  EXPECT_EQ(Role()->name_label()->getString(), "甲");
  EXPECT_TRUE(maps().IsMapLoading());
  EXPECT_EQ(maps().GetViewCenterPoint(), CameraOn(10, 12));
  EXPECT_NE(Camera(), CameraOn(10, 12));
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  EXPECT_FALSE(maps().IsMapLoading());
  EXPECT_EQ(Camera(), CameraOn(10, 12));
}

TEST_F(SceneTest, TheSameSceneAgainMovesTheRoleAndTheCameraFollows) {
  RoleInfo(7, 1, 10, 12);
  RunFrames(2);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  MainRole* first = Role();
  const int loads = perload->GetLoadCount();

  // The information again (a reconnection) in the same scene: no new scene, the role moved.
  RoleInfo(7, 1, 20, 30, "甲改");
  EXPECT_EQ(events.seen.size(), 1u);
  EXPECT_EQ(perload->GetLoadCount(), loads);
  EXPECT_EQ(Role(), first);
  EXPECT_EQ(Role()->GetVo().pos_x, 20);
  EXPECT_EQ(Role()->name_label()->getString(), "甲改");
  EXPECT_EQ(Camera(), CameraOn(20, 30));

  // A step of the role moves its drawing and the camera.
  entry->SetMainRolePos(21, 30);
  auto [wx, wy] = RenderUnit::LogicToWorldXY(21, 30);
  EXPECT_EQ(Role()->draw_obj().GetPos(), Vec2(static_cast<float>(wx), static_cast<float>(wy)));
  EXPECT_EQ(Camera(), CameraOn(21, 30));

  // Another role takes the main role's place; a tile with a zero coordinate leaves the camera.
  RoleInfo(8, 1, 0, 30);
  ASSERT_NE(Role(), nullptr);
  EXPECT_EQ(Role()->GetObjId(), 8);
  EXPECT_EQ(entry->scene.ObjCount(), 1u);
  EXPECT_EQ(Camera(), CameraOn(21, 30));
}

TEST_F(SceneTest, AnotherSceneStartsTheCountAgainAndGivesTheImagesBack) {
  RoleInfo(7, 1, 10, 12);
  RunFrames(2);
  const std::string body = MainRole::BodyAnim(0, 0).path;
  EXPECT_EQ(loader().getRefCount(body), 1);
  RoleInfo(7, 2, 3, 3);
  EXPECT_EQ(entry->scene.GetSceneId(), 2);
  EXPECT_EQ(events.seen.size(), 2u);
  EXPECT_EQ(perload->GetDoneCount(), 2);  // a new count: table and map of scene 2
  EXPECT_EQ(loader().getRefCount(body), 0);
  RunFrames(2);
  EXPECT_EQ(loader().getRefCount(body), 1);
  EXPECT_EQ(perload->GetPercent(), 100);
}

TEST_F(SceneTest, LaterSceneChangesEndTheirOwnLoadingOnceTheirLoadsAreDone) {
  events.On(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { events.seen.push_back("quit"); });
  // While the first scene's loading screen is up, a change leaves the ending to that screen.
  RoleInfo(7, 1, 10, 12);
  RoleInfo(7, 2, 3, 3);
  RunFrames(3);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"enter", "enter"}));
  EXPECT_TRUE(maps().IsMapLoading());
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  events.seen.clear();

  // A later change: entered at once, its loading ended on a frame after its loads are done.
  RoleInfo(7, 1, 20, 30);
  EXPECT_EQ(events.seen, std::vector<std::string>{"enter"});
  EXPECT_TRUE(maps().IsMapLoading());
  EXPECT_TRUE(perload->GetIsLoading());
  RunFrames(3);
  EXPECT_FALSE(perload->GetIsLoading());
  EXPECT_EQ(events.seen, (std::vector<std::string>{"enter", "quit"}));
  EXPECT_FALSE(maps().IsMapLoading());
  EXPECT_EQ(Camera(), CameraOn(20, 30));
  // Only once; the role's information again in the same scene changes no loading.
  RoleInfo(7, 1, 21, 30);
  RunFrames(3);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"enter", "quit"}));
}

}  // namespace

namespace {

// The main role's bubble over its head: each call plays one above the name, which rises and
// hides when it has played, to be played again by a later call; the model keeps the count and
// the last image.
TEST_F(SceneTest, TheHeadBubblePlaysOnceAndLeaves) {
  RoleInfo(7, 1, 10, 12);
  RunFrames(2);
  // The camera comes to the role, whose updates then run.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  RunFrames(2);
  MainRole* role = Role();
  ASSERT_NE(role, nullptr);
  Node* core = role->draw_obj().GetCoreNode(GRQ_SCENE_OBJ);
  ASSERT_NE(core, nullptr);
  const auto bubbles = [core](bool shown_only = true) {
    int n = 0;
    for (const auto& c : core->getChildren())
      if (c && c->getLocalZOrder() == InnerLayerType::Title && (c->isVisible() || !shown_only)) ++n;
    return n;
  };
  role->PlayLevelPaoDianEffect("res/xui/mainui/txt_bhpd.png");
  role->PlayLevelPaoDianEffect();
  EXPECT_EQ(bubbles(), 2) << "a second one beside the first";
  EXPECT_EQ(role->GetLevelPaoDianCount(), 2);
  EXPECT_EQ(role->GetLevelPaoDianImage(), "") << "the last call's image: the level bubble's own";
  RunFrames(static_cast<int>(WorldObj::kBubbleSeconds / kFrameSeconds) + 5);
  EXPECT_EQ(bubbles(), 0) << "hidden once played";
  role->PlayLevelPaoDianEffect();
  EXPECT_EQ(bubbles(), 1);
  EXPECT_EQ(bubbles(false), 2) << "a played bubble is played again, not made anew";
}

}  // namespace
