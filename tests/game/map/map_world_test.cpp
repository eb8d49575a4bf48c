// The scene map in the whole program against the devserver: a quick teleport to an NPC of the
// main city and the door record of the scene entered, the walk back through the door the route
// search names, the boss positions of a scene and the server's NPC list.
#include <gtest/gtest.h>

#include "core/map_data.h"
#include "core/gamemap_helper.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/map/map_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "support/world/world_fixture.h"

namespace {

class MapWorld : public WorldFixture {
 protected:
  // Where the walk stands, for a failed wait.
  static std::string WalkState() {
    const MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr;
    std::string open;
    if (ViewManager::Instance)
      for (const std::string& name : ViewManager::Instance->GetOpenViewList()) open += " " + name;
    return "scene " + std::to_string(SceneId()) + " tile " + std::to_string(Tile().first) + "," + std::to_string(Tile().second) +
           (role && role->IsMoveIng() ? " walking" : " standing") + (MoveCache::is_valid ? " cached" : "") +
           (GuideCtrl::Instance && GuideCtrl::Instance->is_auto_task ? " auto-task" : "") + " open:" + open;
  }
  static int SceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }
  static std::pair<int, int> Tile() {
    const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
    return {vo.pos_x, vo.pos_y};
  }
};

TEST_F(MapWorld, QuickTeleportToTheMainCityAndItsBosses) {
  ASSERT_TRUE(EnterWorld({.account = "map_world", .scenario = R"({"dev_accounts":true,"replies":[
    {"when":"CSMapBossInfoReq","match":{},
     "send":[{"msg":"SCMapBossInfo","fields":{"sceneId":2,"bossList":[{"bossId":140,"x":30,"y":40,"bossName":"魔王"}]}}]}]})"}))
      << failure();
  ASSERT_EQ(SceneId(), 1);
  ASSERT_NE(MapData::Instance, nullptr);
  EXPECT_FALSE(MapData::Instance->GetDoorList(1).empty());  // the first scene's record, from its entry
  EXPECT_TRUE(MapData::Instance->GetDoorList(2).empty());

  // Row 23 leads to the main city's storage keeper (npc 12, standing at 64,110).
  MapCtrl::QuickTelepotNoAlert(23);
  ASSERT_TRUE(RunUntil([] { return SceneId() == 2; }));
  EXPECT_EQ(Tile(), std::make_pair(65, 110));
  const nlohmann::json sent = Received("CSCommonTelePort");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["fields"]["transmit_type"], 7);
  EXPECT_EQ(sent[0]["fields"]["param_value_1"], 12);
  EXPECT_EQ(sent[0]["fields"]["param_value_2"], 2);
  EXPECT_EQ(MapData::Instance->GetDoorList(2).size(), 5u);

  // The client asks for the bosses' positions once on its own after the teleport: that answer
  // (the scenario's list) is in before the request this test makes is counted.
  ASSERT_TRUE(RunUntil([] { return !MapData::Instance->GetBossList().empty(); }));
  int fired = 0;
  ScopedEvent on(GlobalEventSystem::Bind(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE, [&] { ++fired; }));
  MapCtrl::ReqMapBossInfo();
  ASSERT_TRUE(RunUntil([&] { return fired > 0; }));
  Advance(0.5);
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(MapData::Instance->GetBossList().size(), 1u);
  EXPECT_EQ(MapData::Instance->GetBossList()[0].bossName, "魔王");

  // The server's NPC list of a scene is kept as sent.
  const nlohmann::json npc = {{"npc_id", 12}, {"name", "仓库"}, {"x", 64}, {"y", 110}};
  ASSERT_TRUE(SendMsg("SCNpcConfig", {{"scene_id", 2}, {"npc_list", nlohmann::json::array({npc})}}));
  ASSERT_TRUE(RunUntil([] { return MapData::Instance->GetServerNpcList(2) != nullptr; }));
  ASSERT_EQ(MapData::Instance->GetServerNpcList(2)->size(), 1u);
  EXPECT_EQ((*MapData::Instance->GetServerNpcList(2))[0].name, "仓库");
}

TEST_F(MapWorld, AWalkBackToTheFirstSceneGoesThroughTheDoorOfItsRoute) {
  ASSERT_TRUE(EnterWorld({.account = "map_door"})) << failure();
  // The new role's welcome window goes first; the automatic main task would then walk the role
  // to its first NPC.
  ASSERT_TRUE(PassWelcome());
  MapCtrl::QuickTelepotNoAlert(23);
  ASSERT_TRUE(RunUntil([this] { return SceneId() == 2 && InWorld(); }))
      << "scene " << SceneId() << " loading " << (HandleGameMapHandler && HandleGameMapHandler->IsMapLoading())
      << " role " << (Scene::Instance && Scene::Instance->GetMainRole());
  ASSERT_EQ(Tile(), std::make_pair(65, 110));
  ASSERT_EQ(MapData::Instance->GetDoorList(2).size(), 5u);

  // The main city's last door leads back to the first scene.
  const std::optional<SceneDoor> door = MapData::Instance->GetDoorCfg(2, 1);
  ASSERT_TRUE(door.has_value());
  EXPECT_EQ(std::make_pair(door->x, door->y), std::make_pair(5, 210));
  EXPECT_EQ(door->to_scene_id, 1);

  GuajiCtrl::Instance->MoveToPos(1, 80, 150);
  ASSERT_TRUE(SceneCtrlEntry::Instance->GetMainRole()->IsMoveIng());
  EXPECT_TRUE(MoveCache::cross_scene);
  // The walk to the door is about a hundred tiles, some 1,000 frames of the whole program: on a
  // busy machine under the sanitizers that is well over a minute, which the wait this walk once
  // missed did not allow. The bound is for a hung walk only; its message says where it stopped.
  ASSERT_TRUE(RunUntil([] { return SceneId() == 1; }, 200)) << "through the door: " << WalkState();
  // The step onto the door is what the devserver took the role through on.
  const nlohmann::json steps = Received("CSObjMove");
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back()["fields"]["pos_x"], 5);
  EXPECT_EQ(steps.back()["fields"]["pos_y"], 210);

  // In the first scene the walk goes on from the arrival tile to the target.
  ASSERT_TRUE(RunUntil([this] {
    const MainRole* role = SceneCtrlEntry::Instance->GetMainRole();
    return InWorld() && role && !role->IsMoveIng() && Tile() == std::make_pair(80, 150);
  }, 120)) << WalkState();
  EXPECT_FALSE(MoveCache::is_valid);
  // The last step's report may still be on its way to the devserver when the role stands still.
  EXPECT_TRUE(RunUntil([this] {
    const nlohmann::json moves = Received("CSObjMove");
    return !moves.empty() && moves.back()["fields"]["pos_x"] == 80 && moves.back()["fields"]["pos_y"] == 150;
  }, 10)) << "the last reported step";
}

TEST_F(MapWorld, TheMapWindowShowsTheFirstSceneAndATapWalksThere) {
  ASSERT_TRUE(EnterWorld({.account = "map_window"})) << failure();
  // The new role's welcome window goes first; the automatic main task would then walk the role
  // to its first NPC.
  ASSERT_TRUE(PassWelcome());
  ASSERT_EQ(SceneId(), 1);
  MapView* view = MapCtrl::Instance->GetMapView();
  // A tap on the HUD's top-right corner opens the map window.
  Node* corner = MainuiCtrl::Instance->GetView()->GetSmallparts()->GetTopRightNode("img_001");
  ASSERT_NE(corner, nullptr);
  const Vec2 corner_at = corner->convertToWorldSpace({corner->getContentSize().width / 2, corner->getContentSize().height / 2});
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, corner_at);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, corner_at);
  ASSERT_TRUE(RunUntil([&] { return view->IsOpen() && view->map_area() && view->VisibleNpcMarks() > 0; }));
  EXPECT_EQ(view->VisibleNpcMarks(), static_cast<int>(MapData::GetNpcList(1).size()));
  ASSERT_NE(view->role_mark(), nullptr);
  const auto [rx, ry] = Tile();
  EXPECT_EQ(view->role_mark()->getPosition(), view->PositionChangeToLittle(rx, ry));

  // A tap ten tiles to the right of the role, on the map area.
  const Vec2 local = view->PositionChangeToLittle(rx + 10, ry);
  const Vec2 at = view->map_area()->convertToWorldSpace(local);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, at);
  Director::Instance->GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, at);
  const std::tuple<int, int, int> click = MapData::Instance->GetClickLayoutPosition();
  const int cx = std::get<1>(click), cy = std::get<2>(click);
  EXPECT_NEAR(cx, rx + 10, 1);
  EXPECT_NEAR(cy, ry, 1);
  auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole());
  ASSERT_NE(role, nullptr);
  ASSERT_TRUE(RunUntil([&] { return view->path_node()->getItemCount() > 0; }))
      << "path " << role->GetMovePath().size() << " open " << view->IsOpen() << " at " << Tile().first << ","
      << Tile().second << " click " << cx << "," << cy << " from " << rx << "," << ry;
  ASSERT_TRUE(RunUntil([&] {
    const auto [x, y] = Tile();
    return std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1;
  }));
  EXPECT_TRUE(RunUntil([&] { return view->path_node()->getItemCount() == 0; }));
}

}  // namespace
