// The world the fight reads: objects entering, changing and leaving through the scene messages,
// bad object messages, monster ids no table knows, the main role's walk with its events, reports and camera, and the
// console's role positions.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/settings.h"
#include "config/server/relive_tables.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "fight_host.h"
#include "game/guaji/guaji_ctrl.h"
#include "platform/scene/label.h"

namespace {

// Feeds scene messages to the client as if the server had sent them and checks the objects,
// events, reports and camera that result. The constructor enters the scene and then subscribes to
// the object events, each of which becomes a short string in seen, so a test can compare both the
// order and the number of events. Objects come from Add or from an injected SCObjEnter, walks from
// DoMoveOperate, and a walk gets on only when Advance moves the clock. What the client reports
// back is read from sink().
class WorldObjectsTest : public FightHost {
 protected:
  WorldObjectsTest() {
    // Comes before the subscriptions, so the main role's own creation is not recorded and the
    // exact comparisons of seen start empty.
    EnterAs(1, 5, 5);
    log.On(ObjectEventType::OBJ_CREATE, [this](SceneObj* o) { seen.push_back("create " + std::to_string(o->GetObjId())); });
    log.On(ObjectEventType::OBJ_ATTR_CHANGE, [this](SceneObj* o) { seen.push_back("attr " + std::to_string(o->GetObjId())); });
    log.On(ObjectEventType::OBJ_DEAD, [this](SceneObj* o) { seen.push_back("dead " + std::to_string(o->GetObjId())); });
    log.On(ObjectEventType::OBJ_DELETE, [this](SceneObj* o) {
      // The suffix records whether the object can still be looked up while the event runs, that
      // is, whether listeners are told before the removal.
      seen.push_back("delete " + std::to_string(o->GetObjId()) + (scene().GetObjectByObjId(o->GetObjId()) ? " (in scene)" : ""));
    });
    log.On(ObjectEventType::MAIN_ROLE_DEAD, [this] { seen.push_back("main dead"); });
    log.On(ObjectEventType::MAIN_ROLE_MOVE_START, [this] { seen.push_back("move start"); });
    log.On(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { seen.push_back("move end"); });
  }
  // Qualified to reach the platform scene that owns the camera; plain scene() is the one the tests
  // ask for game objects.
  Vec2 scene_graph_camera() { return PlatformTestHost::scene().GetCamera().GetViewCenter(); }
  EventLog log;
  std::vector<std::string> seen;
};

TEST_F(WorldObjectsTest, ObjectsEnterChangeAndLeave) {
  SceneObj* m = Add(11, SceneObjType::Monster, 7, 7, 1001, 300);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetVo().hp, 300);
  EXPECT_NE(dynamic_cast<WorldObj*>(m), nullptr) << "drawn";
  Inject(SCObjAttrChange{11, {{static_cast<int32_t>(OBJ_ATTR::CREATURE_HP), 120}}});
  EXPECT_EQ(m->GetVo().hp, 120);
  Inject(SCObjMove{11, 8, 7});
  EXPECT_EQ(m->GetFightPos(), std::make_pair(8, 7));
  Inject(SCObjDead{11, kRoleId});
  EXPECT_TRUE(m->IsDead());
  Inject(SCObjLeave{11});
  EXPECT_EQ(scene().GetObjectByObjId(11), nullptr);
  // Five messages followed the creation or caused it, yet there are four entries: the move has no
  // listener here. Death alone does not remove the object; the leave message does.
  EXPECT_EQ(seen, (std::vector<std::string>{"create 11", "attr 11", "dead 11", "delete 11 (in scene)"}));
}

TEST_F(WorldObjectsTest, BadObjectMessagesAreLoggedAndDropped) {
  Add(12, SceneObjType::Monster, 7, 7);
  // Add has just recorded "create 12"; without the clear the emptiness check at the end would
  // fail.
  seen.clear();
  struct Case {
    SCObjEnter msg;
    const char* log;
  };
  // The last two rows use the accepted kind 3 and break one rule each: id 12 is taken by the
  // monster added above, and x = 20 is off the map.
  const Case cases[] = {
      {SCObjEnter{13, 42, 0, 0, 0, 0, "x", 1, 1, 0, 1, 1, 0, 0, 0}, "of unknown kind 42"},
      {SCObjEnter{14, 1, 0, 0, 0, 0, "x", 1, 1, 0, 1, 1, 0, 0, 0}, "of unknown kind 1"},
      {SCObjEnter{12, 3, 0, 0, 0, 0, "x", 1, 1, 0, 1, 1, 0, 0, 0}, "already in sight"},
      {SCObjEnter{15, 3, 0, 0, 0, 0, "x", 20, 3, 0, 1, 1, 0, 0, 0}, "outside the map"},
  };
  for (const Case& c : cases) {
    Inject(c.msg);
    EXPECT_TRUE(LogHas(c.log)) << c.log;
  }
  Inject(SCObjMove{12, -1, 0});
  EXPECT_TRUE(LogHas("moved to tile (-1,0) outside the map"));
  Inject(SCObjAttrChange{99, {}});
  Inject(SCObjDead{99, 0});
  Inject(SCObjLeave{99});
  // A leave message for the main role is ignored as well: the count of 2 below is the role and
  // monster 12.
  Inject(SCObjLeave{kRoleId});
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(scene().ObjCount(), 2u);
  EXPECT_EQ(scene().GetObjectByObjId(12)->GetFightPos(), std::make_pair(7, 7));
}

TEST_F(WorldObjectsTest, AMonsterIdNoTableKnowsIsLoggedOncePerIdAndTheObjectStillShows) {
  // 2001 stands only in the server's monster table, 1 only in the client's.
  StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(
      KeyedRows<int32_t, StdMonsterRow>{{2001, StdMonsterRow{MONSTER_TYPE::BOSS, {}}}});
  // Leaves out the object id, so that objects 33 and 34, which share monster id 987654, are
  // counted by the same text.
  auto line = [](int id) { return "entered with monster id " + std::to_string(id) + ", which no monster table knows"; };
  struct Case {
    int64_t obj_id;
    SceneObjType type;
    int monster_id;
    size_t lines_of_id;  // lines naming the id after the entry
  } cases[] = {
      {31, SceneObjType::Monster, 1, 0},    {32, SceneObjType::Monster, 2001, 0}, {33, SceneObjType::Monster, 987654, 1},
      {34, SceneObjType::Monster, 987654, 1}, {35, SceneObjType::Pet, 987655, 1},  {36, SceneObjType::Gather, 987656, 1},
      {37, SceneObjType::Npc, 987657, 0},   {38, SceneObjType::Monster, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.obj_id);
    SCObjEnter m{c.obj_id, static_cast<int32_t>(c.type), 0, c.monster_id, 0, 0, "x", 7, 7, 0, 100, 100, 1, 0, 0};
    Inject(m);
    EXPECT_NE(scene().GetObjectByObjId(c.obj_id), nullptr) << "shown all the same";
    EXPECT_EQ(LogCount(line(c.monster_id)), c.lines_of_id);
  }
  EXPECT_TRUE(LogHas("object 33 entered with monster id 987654")) << "the first object of the id is named";
  // Takes away the table installed above, so that its row for 2001 does not reach later tests.
  StdMonster.reset();
}

TEST_F(WorldObjectsTest, AnObjectFloodPastTheLimitIsRefusedWithOneLinePerBurst) {
  // The limit is a shared setting, so the earlier value is kept and put back at the end; if there
  // was none, the default limit is written instead.
  const std::optional<std::string> kept_setting = Settings::Find("scene_obj_limit");
  Settings::Set("scene_obj_limit", "4");  // the main role and three more
  for (int64_t id : {21, 22, 23}) Add(id, SceneObjType::Monster, 7, 7, 1001, 300);
  seen.clear();
  const char* kLine = "objects in sight is the limit (scene_obj_limit)";
  auto flood = [&](int64_t first, int count) {
    for (int64_t id = first; id < first + count; ++id) Inject(SCObjEnter{id, 3, 0, 1001, 0, 0, "x", 6, 6, 0, 1, 1, 1, 0, 0});
  };
  // The scene is already full with the role and 21 to 23, so all of 100 to 149 are refused, and
  // the one line names the first of them.
  flood(100, 50);
  EXPECT_EQ(LogCount(kLine), 1u) << "one line for the burst";
  EXPECT_TRUE(LogHas("SCObjEnter: object 100 refused, 4 objects"));
  EXPECT_EQ(scene().ObjCount(), 4u);
  EXPECT_TRUE(seen.empty()) << "nothing created";
  EXPECT_EQ(scene().GetObjectByObjId(22)->GetVo().hp, 300) << "what was in sight is kept";
  // One leaves, one is taken, and the next refusal starts a new burst.
  Inject(SCObjLeave{21});
  // With 21 gone there are three objects: 200 takes the free place, and 201 to 229 are refused as
  // the second burst.
  flood(200, 30);
  EXPECT_NE(scene().GetObjectByObjId(200), nullptr);
  EXPECT_EQ(scene().GetObjectByObjId(201), nullptr);
  EXPECT_EQ(LogCount(kLine), 2u);
  Settings::Set("scene_obj_limit", kept_setting.value_or(std::to_string(SceneCtrlEntry::kDefaultObjLimit)));
}

TEST_F(WorldObjectsTest, TheMainRoleWalksReportsItsTilesAndTheCameraFollows) {
  sink().ClearSent();
  bool arrived = false;
  ASSERT_TRUE(role()->DoMoveOperate(8, 5, 0, [&] { arrived = true; }));
  // The start event fires inside DoMoveOperate, before any time has passed.
  EXPECT_EQ(seen, std::vector<std::string>{"move start"});
  Advance(1);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(role()->GetFightPos(), std::make_pair(8, 5));
  EXPECT_EQ(vo.GetMainRoleVo().pos_x, 8);
  EXPECT_EQ(seen.back(), "move end");
  auto moves = sink().Sent<CSObjMove>();
  // From (5,5) to (8,5) the role enters tiles 6, 7 and 8; the tile it starts on is not reported.
  ASSERT_EQ(moves.size(), 3u) << "one report per tile";
  EXPECT_EQ(std::make_pair(moves.back().pos_x, moves.back().pos_y), std::make_pair(8, 5));
  auto [wx, wy] = RenderUnit::LogicToWorldXY(8, 5);
  const Vec2 centre = maps().GetViewCenterPoint();
  EXPECT_FLOAT_EQ(centre.x, static_cast<float>(wx));
  // The camera is centred on the role's tile in x but sits a fixed offset away from it in y.
  EXPECT_FLOAT_EQ(centre.y, static_cast<float>(wy + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  // Refused: a blocked goal, a dead role.
  EXPECT_FALSE(role()->DoMoveOperate(10, 5, 0, nullptr));
  Inject(SCObjDead{kRoleId, 0});
  EXPECT_EQ(seen.back(), "main dead");
  EXPECT_FALSE(role()->DoMoveOperate(8, 6, 0, nullptr));
}

TEST_F(WorldObjectsTest, AClearedCheckPositionReportsTheSameTileAgain) {
  ASSERT_TRUE(role()->DoMoveOperate(6, 5, 0, nullptr));
  Advance(0.5);
  ASSERT_EQ(sink().Sent<CSObjMove>().size(), 1u);
  // The server put the role back; a step onto the reported tile is reported only after a clear.
  Inject(SCObjMove{kRoleId, 5, 5});
  ASSERT_TRUE(role()->DoMoveOperate(6, 5, 0, nullptr));
  Advance(0.5);
  // Still 1: the server's move back did not make the client forget that (6,5) was the last tile it
  // reported, so this second step goes unsent.
  EXPECT_EQ(sink().Sent<CSObjMove>().size(), 1u);
  Inject(SCObjMove{kRoleId, 5, 5});
  // Forgets the last reported tile, so the same step is sent this time and the total becomes 2.
  guaji->ClearCheckPostion();
  ASSERT_TRUE(role()->DoMoveOperate(6, 5, 0, nullptr));
  Advance(0.5);
  EXPECT_EQ(sink().Sent<CSObjMove>().size(), 2u);
}

TEST_F(WorldObjectsTest, RepeatedWalkOrdersKeepTheWayMadeAndEachTileIsAnnounced) {
  std::vector<std::pair<int, int>> tiles;
  log.On(ObjectEventType::MAIN_ROLE_POS_CHANGE, [&](int x, int y) { tiles.emplace_back(x, y); });
  // A held joystick orders the same walk every 0.1 s; the role must still get on.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(role()->DoMoveOperate(8, 5, 0, nullptr));
    // Ten orders of 0.1 s make up the one second that a single order for this walk is given above.
    // If an order threw away the part of a step already made, the role would fall behind.
    Advance(0.1);
  }
  EXPECT_EQ(role()->GetFightPos(), std::make_pair(8, 5));
  EXPECT_EQ(tiles, (std::vector<std::pair<int, int>>{{6, 5}, {7, 5}, {8, 5}}));
  role()->SetLogicPos(8, 5);
  EXPECT_EQ(tiles.size(), 3u) << "the same tile is not announced again";
}

TEST_F(WorldObjectsTest, AClickOnTheGroundWalksToTheTileUnderIt) {
  auto [wx, wy] = RenderUnit::LogicToWorldXY(7, 5);
  // Builds the click by going from tile to world to screen, so DoMoveByClick has to undo both
  // conversions to find (7,5) again.
  const Vec2 screen = HandleRenderUnit->WorldToScreen(Vec2(static_cast<float>(wx), static_cast<float>(wy)));
  ASSERT_TRUE(role()->DoMoveByClick(screen));
  Advance(1);
  EXPECT_EQ(role()->GetFightPos(), std::make_pair(7, 5));
}

TEST_F(WorldObjectsTest, TheCameraWaitsWhileTheMapIsLoading) {
  maps().SetLoadingCheck([] { return true; });
  // The loading check is already in place here, so the scene change counts as still loading and
  // the camera holds its position.
  maps().ChangeScene(1);
  const Vec2 before = scene_graph_camera();
  role()->SetLogicPos(9, 9);
  EXPECT_EQ(scene_graph_camera(), before);
  maps().SetLoadingCheck(nullptr);
  // Leaving the loading scene brings the camera to the role's present tile; no further move is
  // needed to catch up.
  maps().OnLoadingSceneQuit();
  auto [wx, wy] = RenderUnit::LogicToWorldXY(9, 9);
  EXPECT_FLOAT_EQ(scene_graph_camera().x, static_cast<float>(wx));
}

TEST_F(WorldObjectsTest, RolePositionsOnTheNameBoards) {
  SceneObj* other = Add(16, SceneObjType::Role, 3, 4);
  SceneObj* monster = Add(17, SceneObjType::Monster, 6, 4);
  auto text = [](SceneObj* o) { return dynamic_cast<WorldObj*>(o)->name_label()->getString(); };
  entry->SetShowRolePos(true);
  EXPECT_EQ(text(role()), "甲(5,5)");
  EXPECT_EQ(text(other), "obj16(3,4)");
  EXPECT_EQ(text(monster), "obj17") << "monsters keep their names";
  // The text follows the role by itself while the setting is on: (5,5) becomes (6,5) without
  // another call to SetShowRolePos.
  role()->SetLogicPos(6, 5);
  EXPECT_EQ(text(role()), "甲(6,5)");
  entry->SetShowRolePos(false);
  EXPECT_EQ(text(role()), "甲");
  EXPECT_EQ(text(other), "obj16");
}

}  // namespace
