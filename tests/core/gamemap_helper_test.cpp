/*
 * Checks the map owner, the stage's map size and the map file reader on the headless stage.
 * ChangeScene makes a map, and view centres given while it loads are kept until OnLoadingSceneQuit
 * releases them to the camera, so several tests call these two in that order before they look at
 * the camera. Expected values come from the sizes of test maps 1 and 2 and from the shared scene
 * constants.
 */
#include "config/core/config_global.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "core_host.h"
#include "platform/scene/draw_node.h"
#include "runtime/models/game_vo_manager.h"

using MapTest = CoreHost;

// Without a map the centre, the scale and the ignore mode are dropped and not saved for later, so
// the getters keep their starting values.
TEST_F(MapTest, ViewCentreBeforeTheFirstMapIsNotStored) {
  maps().setViewCenterPoint(300, 200);
  EXPECT_EQ(maps().GetViewCenterPoint(), Vec2(0, 0));
  maps().SetCameraScale(3);
  EXPECT_EQ(maps().GetCameraScale(), 1);
  maps().SetIsInnoreBlock(true);
  EXPECT_FALSE(maps().GetIsIgnoreBlock());
  // With no map loaded, no tile blocks. The same tile does block once map 1 is there.
  EXPECT_FALSE(GameMapHelper::IsBlock(2, 1));
}

TEST_F(MapTest, CentresWhileLoadingWaitForTheLoadingScreen) {
  bool loading = true;
  // The check is asked again at each quit, so changing the local variable changes the answer. It
  // must outlive that use because it is captured by reference.
  maps().SetLoadingCheck([&] { return loading; });
  maps().ChangeScene(1);
  ASSERT_NE(maps().GetGameMap(), nullptr);
  EXPECT_TRUE(maps().GetGameMap()->IsLoaded());
  Camera& cam = scene().GetCamera();
  Vec2 before = cam.GetViewCenter();
  const Vec2& kept = maps().GetViewCenterPoint();
  maps().setViewCenterPoint(10, 10);
  maps().setViewCenterPoint(20, 20);
  maps().setViewCenterPoint(300, 120);
  // The camera has not moved. Of the three centres only the last is kept.
  EXPECT_EQ(cam.GetViewCenter(), before);
  EXPECT_EQ(kept, Vec2(300, 120));  // the reference follows the stored point

  // The check still says loading, so this quit changes nothing and the centre goes on waiting.
  maps().OnLoadingSceneQuit();
  EXPECT_TRUE(maps().IsMapLoading());
  EXPECT_EQ(cam.GetViewCenter(), before);

  loading = false;
  maps().OnLoadingSceneQuit();
  EXPECT_FALSE(maps().IsMapLoading());
  EXPECT_EQ(cam.GetViewCenter(), Vec2(300, 120));
  maps().setViewCenterPoint(40, 50);
  EXPECT_EQ(cam.GetViewCenter(), Vec2(40, 50));
}

TEST_F(MapTest, CameraScaleIsPassedOnlyWhenItChanges) {
  maps().ChangeScene(1);
  EXPECT_DOUBLE_EQ(maps().GetCameraScale(), COMMON_CONSTS::SCENE_SCALE);
  EXPECT_FLOAT_EQ(scene().GetCamera().GetScale(), static_cast<float>(COMMON_CONSTS::SCENE_SCALE));
  // Another map with the scale already recorded gets no scale call: a camera moved by hand
  // keeps its scale.
  scene().GetCamera().SetScale(2);
  maps().ChangeScene(2);
  EXPECT_FLOAT_EQ(scene().GetCamera().GetScale(), 2);
  // Ends the loading, as a centre set before this would be held back and not reach the camera.
  maps().OnLoadingSceneQuit();
  maps().setViewCenterPoint(1, 1);
  scene().GetCamera().SetViewCenter(9, 9);
  maps().SetCameraScale(COMMON_CONSTS::SCENE_SCALE);  // no re-centre either
  EXPECT_EQ(scene().GetCamera().GetViewCenter(), Vec2(9, 9));
  maps().SetCameraScale(1.5);
  EXPECT_FLOAT_EQ(scene().GetCamera().GetScale(), 1.5f);
  // A scale that does change also centres the camera again on the stored point, which undoes the
  // move to (9, 9).
  EXPECT_EQ(scene().GetCamera().GetViewCenter(), Vec2(1, 1));
}

TEST_F(MapTest, ResetViewCentreOnTheMainRole) {
  GameVoManager vo;
  maps().ChangeScene(1);
  maps().OnLoadingSceneQuit();
  // An x of 0 counts as no position yet, so the centre stays where it was although y is 7.
  vo.GetMainRoleVo().pos_x = 0;
  vo.GetMainRoleVo().pos_y = 7;
  maps().ResetViewCenterPoint();
  EXPECT_EQ(maps().GetViewCenterPoint(), Vec2(0, 0));
  vo.GetMainRoleVo().pos_x = 4;
  maps().ResetViewCenterPoint();
  const double W = Config.SCENE_TILE_WIDTH, H = Config.SCENE_TILE_HEIGHT;
  // The centre is the middle of the role's tile: tile 4 gives 4.5 tile widths. Only y gets the
  // extra camera offset.
  EXPECT_FLOAT_EQ(maps().GetViewCenterPoint().x, static_cast<float>(4.5 * W));
  EXPECT_FLOAT_EQ(maps().GetViewCenterPoint().y, static_cast<float>(7.5 * H + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

TEST_F(MapTest, BlockedTilesAndIgnoreBlock) {
  EXPECT_TRUE(GameMapHelper::IsBlockZone(ZoneType::ZONE_TYPE_BLOCK));
  // A blocked zone stays blocked with the shadow amount added, while that amount alone does not
  // block.
  EXPECT_TRUE(GameMapHelper::IsBlockZone(ZoneType::ZONE_TYPE_BLOCK + ZoneType::ShadowDelta));
  EXPECT_FALSE(GameMapHelper::IsBlockZone(ZoneType::ShadowDelta));
  EXPECT_FALSE(GameMapHelper::IsBlockZone(0));
  maps().ChangeScene(1);  // row 1 holds 1, 3 and 2 at columns 2, 3 and 4
  EXPECT_TRUE(GameMapHelper::IsBlock(2, 1));
  EXPECT_TRUE(GameMapHelper::IsBlock(3, 1));
  EXPECT_FALSE(GameMapHelper::IsBlock(4, 1));
  // A tile outside the map is reported as not blocked.
  EXPECT_FALSE(GameMapHelper::IsBlock(-1, 0));
  maps().SetIsInnoreBlock(true);
  EXPECT_TRUE(maps().GetGameMap()->GetIgnoreBlock());
  maps().ChangeScene(2);  // the recorded mode is not given to a new map
  EXPECT_TRUE(maps().GetIsIgnoreBlock());
  EXPECT_FALSE(maps().GetGameMap()->GetIgnoreBlock());
}

TEST_F(MapTest, StageReadsTheMapSizeInTiles) {
  maps().ChangeScene(2);
  stage().UpdateWorldSize();
  EXPECT_EQ(stage().GetLogicWidth(), 160);
  EXPECT_EQ(stage().GetLogicHeight(), 224);
  // Tiles are 64 by 32 pixels: 160 * 64 = 10240 and 224 * 32 = 7168.
  EXPECT_EQ(stage().GetWorldSize(), Size(10240, 7168));
  maps().ReleaseAllMap();
  EXPECT_EQ(scene().GetRenderGroup(GRQ_MAP)->getChildrenCount(), 0u);
}

TEST_F(MapTest, MapFileSizesAreReadOnce) {
  const MapXmlConfig* c = map_data().GetMapXmlConfig(1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->id, 1);
  EXPECT_EQ(c->pixel_width, 6656);
  EXPECT_EQ(c->logic_height, 208);
  EXPECT_EQ(c->res_x, 256);
  // The same pointer comes back, so the second call is answered from the stored entry.
  EXPECT_EQ(map_data().GetMapXmlConfig(1), c);
  // A leading space before the number is accepted. Text that is no number and a missing tag both
  // leave the field without a value, and res_id falls back to the id passed in.
  MapXmlConfig partial = MapData::ParseMapXml(5, "<map><pixel_width> 90</pixel_width><logic_width>x</logic_width>");
  EXPECT_EQ(partial.res_id, 5);
  EXPECT_EQ(partial.pixel_width, 90);
  EXPECT_FALSE(partial.logic_width.has_value());
  EXPECT_FALSE(partial.pixel_height.has_value());
  EXPECT_EQ(map_data().GetMapXmlConfig(99999), nullptr);
  EXPECT_TRUE(LogHas("cannot read map file"));
}

TEST_F(MapTest, DebugGridLines) {
  maps().DrawMesh(2);  // 10240 x 7168 pixels, 160 x 224 tiles: boxes of 64 x 32
  auto* grid = dynamic_cast<DrawNode*>(maps().GetDebugGrid());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->getParent(), scene().GetRenderGroup(50));
  // One line for each column and row: 160 + 224 = 384, the vertical ones first.
  EXPECT_EQ(grid->getItemCount(), 384u);
  DrawList list;
  grid->draw(list, AffineTransform{}, 255);
  ASSERT_EQ(list.commands.size(), 384u);
  // Lines sit half a box past each box edge, from the first box on.
  struct Line {
    size_t at;
    Vec2 from, to;
  } lines[] = {{0, {96, 0}, {96, 7168}}, {159, {10272, 0}, {10272, 7168}}, {160, {0, 48}, {10240, 48}},
               {383, {0, 7184}, {10240, 7184}}};
  // The first vertical line is at 64 + 32 = 96 and the last at 160 * 64 + 32 = 10272. The
  // horizontal ones run from 32 + 16 = 48 to 224 * 32 + 16 = 7184. The last of each kind lies past
  // the map's edge.
  for (const Line& l : lines) {
    EXPECT_EQ(list.commands[l.at].from, l.from) << l.at;
    EXPECT_EQ(list.commands[l.at].to, l.to) << l.at;
  }
  maps().DrawMesh(1);
  // Drawing again replaces the old grid, so the group still holds one child.
  EXPECT_EQ(scene().GetRenderGroup(50)->getChildrenCount(), 1u);
}
