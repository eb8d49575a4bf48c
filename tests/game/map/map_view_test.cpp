// The map window on the fight fixture's headless stage: the main role in the main city (scene 2,
// whose table has NPCs and doors, one of them off the map) on a 100 x 80 tile map of our own,
// small-map images from the memory source, the team model and the battlefield flag.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "config/core/module_value.h"
#include "config/core/scene_list.h"
#include "config/tables/further_tables.h"
#include "config/tables/table_paths.h"
#include "fight_host.h"
#include "config/server/cross_totem_table.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/map/map_render.h"
#include "game/map/map_view.h"
#include "platform/host/image_source.h"
#include "platform/host/texture_cache.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "runtime/models/team_data.h"
#include "runtime/time_service.h"
#include "support/text_tables_host.h"

namespace {

// Keys of the monster table the fixture registers. The boss test also sends id 7777, which is left
// out of that table on purpose, to see a boss without a row.
constexpr int kBossPlain = 9001, kBossHidden = 9002, kTotem = 9003;

// Builds everything a map window draws from before the window itself: the monster table, the role
// standing at (10, 10) in scene 2, the tile map and the scene's doors. The tests then put a
// small-map image in place with SmallMap, open the window with OpenMap and read its marks back.
// Later changes to a model reach the marks through a flush and a frame, or through the window's
// own timed redraw.
class MapViewTest : public FightHost {
 protected:
  MapViewTest() {
    RegisterUiLayoutModules(registry);
    // A monster table of our own: a plain boss, one the map leaves out and a totem.
    registry.Register(std::string("scripts/config/auto_new/") + std::string(table_path::kMonster),
                      [](const ModuleSource&, std::string&) {
                        auto t = std::make_shared<MonsterTable>();
                        t->monster_list = {{kBossPlain, MonsterCfg{.id = kBossPlain, .name = "魔王"}},
                                           {kBossHidden, MonsterCfg{.id = kBossHidden, .name = "隐"}},
                                           {kTotem, MonsterCfg{.id = kTotem, .name = "图腾"}}};
                        // Only this row carries the flag. The boss test relies on it when five
                        // records sent give four marks.
                        t->monster_list.at(kBossHidden).flags.DenyShowBossName = true;
                        return ModuleValue::Table<MonsterTable>(t);
                      });
    config->ClearConfigByLoad(std::string("scripts/config/auto_new/") + std::string(table_path::kMonster));
    EnterAs(1, 10, 10, 2);
    UseMap(100, 80);
    // Doors are handed to the map data directly, since no scene entry message does it here.
    // Without a record or a door list the step is skipped, and the door marks have nothing to
    // draw.
    if (auto rec = config->GetSceneConfigAs<SceneRecord>(2); rec && rec->doors) map_data().AddDoorInfo(2, *rec->doors);
    view = std::make_unique<MapView>();
  }
  ~MapViewTest() override {
    // The window goes first and one more frame runs while the texts, the team and the battlefield
    // controller still exist, because members are destroyed only after this body ends.
    view->DeleteMe();
    view.reset();
    Step(kFrameSeconds);
  }

  // The world size is refreshed after the load, so the stage follows the new tile counts. A size
  // of 0 x 0 is a valid call here and serves to test conversions on an empty map.
  void UseMap(int w, int h) {
    maps().GetGameMap()->LoadFromText(MapXml(w, h, {}), "fixture");
    stage().UpdateWorldSize();
  }
  void SmallMap(int res_id, int w, int h) {
    const std::string path = "res/scene/" + std::to_string(res_id) + "/small.jpg";
    // The cached texture is dropped before the image is added. A test that calls this twice for
    // one res_id would otherwise keep drawing at the size of the first image.
    textures().removeTexture(path);
    images().Add(path, w, h);
  }
  // Opens the window and lets its layouts load and its flushes arrive.
  void OpenMap() {
    view->Open(0);
    for (int i = 0; i < 10; ++i) Step(kFrameSeconds);
  }
  void Rebuild() {
    // One frame is enough here, unlike in OpenMap, because the layouts of an open window are
    // already loaded.
    view->Flush(0, "all");
    Step(kFrameSeconds);
  }
  static Vec2 Pos(const BaseRender* r) { return r->GetView()->getPosition(); }

  TextTablesHost texts;
  TeamData team;
  CrossKingBattleCtrl cross;
  std::unique_ptr<MapView> view;
};

// The scale is the smaller of 622 / width and 502 / height. For 1244 x 502 that is min(0.5, 1) =
// 0.5, for 311 x 1004 min(2, 0.5) = 0.5, and for 100 x 100 min(6.22, 5.02) = 5.02, so small images
// are enlarged too.
TEST_F(MapViewTest, TheImageFitsTheAreaWithItsProportionsKept) {
  struct Case {
    int w, h;
    float scale;
  };
  for (const Case c : {Case{1244, 502, 0.5f}, Case{311, 1004, 0.5f}, Case{622, 502, 1.f}, Case{100, 100, 5.02f}}) {
    SmallMap(2, c.w, c.h);
    // The first case measures a fresh opening, the others a new image under a window that stays
    // open.
    if (!view->IsOpen()) OpenMap();
    else Rebuild();
    EXPECT_FLOAT_EQ(view->map_scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(view->scale_x(), 1);
    ASSERT_NE(view->map_area(), nullptr);
    EXPECT_FLOAT_EQ(view->map_area()->getContentSize().width, c.w * c.scale);
    EXPECT_FLOAT_EQ(view->map_area()->getContentSize().height, c.h * c.scale);
  }
}

TEST_F(MapViewTest, AMissingSmallMapStandsInAtATenthOfTheMapFile) {
  // Scene 2's map file is 10240 x 7168 pixels: the stand-in is 1024 x 716.
  OpenMap();
  // The width decides: 622 / 1024 is about 0.607 and 502 / 716 about 0.701. The tenth of 7168 is
  // cut from 716.8 to 716.
  EXPECT_FLOAT_EQ(view->map_scale(), std::min(622.f / 1024, 502.f / 716));
  EXPECT_GT(view->VisibleNpcMarks(), 0);
  EXPECT_EQ(view->PositionChangeToScene(view->PositionChangeToLittle(50, 40).x, view->PositionChangeToLittle(50, 40).y),
            std::make_pair(50, 40));
}

TEST_F(MapViewTest, ConversionsBothWaysAndTheirMissingCases) {
  // Before any image: nothing to convert against.
  EXPECT_EQ(view->PositionChangeToLittle(50, 40), Vec2(-1, -1));
  EXPECT_EQ(view->PositionChangeToScene(311, 251), std::make_pair(-1, -1));
  SmallMap(2, 622, 502);
  OpenMap();
  // On the 100 x 80 map, tile 50 lies at 50 / 100 of 622 = 311 and tile 40 at 40 / 80 of 502 =
  // 251.
  EXPECT_EQ(view->PositionChangeToLittle(50, 40), Vec2(311, 251));
  EXPECT_EQ(view->PositionChangeToLittle(0, 0), Vec2(0, 0));
  EXPECT_EQ(view->PositionChangeToScene(311, 251), std::make_pair(50, 40));
  // 6.22 px a tile: a point goes to the nearest tile.
  EXPECT_EQ(view->PositionChangeToScene(3.11 + 0.01, 3.11 - 0.01), std::make_pair(1, 0));
  // The image is still loaded, so this reaches the other missing case: a map without tiles gives
  // (-1, -1) as well.
  UseMap(0, 0);
  EXPECT_EQ(view->PositionChangeToLittle(50, 40), Vec2(-1, -1));
}

TEST_F(MapViewTest, ATapEndsAutoBattleAndWalksThere) {
  SmallMap(2, 622, 502);
  OpenMap();
  ASSERT_NE(view->map_area(), nullptr);
  // Both values start away from None and 0, so the checks after the tap would notice if it cleared
  // neither.
  GuajiCache::guaji_type = GuajiType::Auto;
  MoveCache::task_id = 7;
  TapNode(view->map_area());  // its centre: (311, 251) of the area
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  EXPECT_EQ(MoveCache::task_id, 0);
  EXPECT_EQ(map_data().GetClickLayoutPosition(), std::make_tuple(2, 50, 40));
  ASSERT_NE(view->click_text(), nullptr);
  EXPECT_EQ(view->click_text()->getString(), "50,40");
  EXPECT_TRUE(view->click_pin()->isVisible());
  EXPECT_TRUE(view->IsOpen());

  // The path is drawn while the role walks, and goes with the pin when it arrives.
  Step(0.5);
  ASSERT_FALSE(role()->GetMovePath().empty());
  // The path shrinks as the role walks, so the count is compared with what is left of it now, not
  // with its length at the tap.
  EXPECT_EQ(view->path_node()->getItemCount(), role()->GetMovePath().size());
  EXPECT_EQ(view->role_mark()->getPosition(), view->PositionChangeToLittle(role()->GetLogicPos().first,
                                                                            role()->GetLogicPos().second));
  Advance(10);
  auto [x, y] = role()->GetLogicPos();
  // The role may stop one tile short in either direction: (49, 41) passes, (48, 40) does not.
  EXPECT_LE(std::max(std::abs(x - 50), std::abs(y - 40)), 1);
  EXPECT_EQ(view->path_node()->getItemCount(), 0u);
  EXPECT_FALSE(view->click_pin()->isVisible());
  EXPECT_FALSE(view->click_text()->isVisible());
}

TEST_F(MapViewTest, ABorrowedImageShowsOnlyTheScenesOwnShiftedPart) {
  // Scene 2 uses a part of scene 5's art, a scene twice its size in tiles.
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("map_view_" + std::to_string(::getpid()));
  fs::create_directories(dir / "config/map");
  std::ofstream(dir / "config/map/2.xml") << "<map><logic_width>100</logic_width><logic_height>80</logic_height>"
                                              "<res_x>20</res_x><res_y>10</res_y></map>";
  std::ofstream(dir / "config/map/5.xml") << "<map><logic_width>200</logic_width><logic_height>160</logic_height></map>";
  // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
  const std::string old_assets = std::getenv("CLIENT_ASSETS_DIR");
  setenv("CLIENT_ASSETS_DIR", dir.c_str(), 1);
  SceneListRow& row = const_cast<SceneListRow&>(*FindSceneListRow(2));
  // The row belongs to the shared scene list. It is put back, with the environment and the
  // directory, before the first check, so a failed check cannot leave the change behind for other
  // tests.
  const SceneListRow saved = row;
  row.res_id = 5;
  SmallMap(5, 1244, 1004);
  OpenMap();
  row = saved;
  setenv("CLIENT_ASSETS_DIR", old_assets.c_str(), 1);
  fs::remove_all(dir);

  // The 1244 x 1004 image fits at 0.5 and would fill 622 x 502. Scene 2 has 100 of the 200 tiles
  // across and 80 of the 160 down, so half of that each way is left: 311 x 251.
  EXPECT_FLOAT_EQ(view->map_scale(), 0.5f);
  EXPECT_FLOAT_EQ(view->scale_x(), 0.5f);
  EXPECT_FLOAT_EQ(view->scale_y(), 0.5f);
  EXPECT_FLOAT_EQ(view->map_area()->getContentSize().width, 311);
  EXPECT_FLOAT_EQ(view->map_area()->getContentSize().height, 251);
  // The scaled image is twice the area in both directions, so without clipping the rest of scene 5
  // would show around the scene's own part.
  EXPECT_TRUE(view->map_area()->isClippingEnabled());
  // The image is shifted by the map point of (res_x, res_y): 3.11 and 3.1375 px a tile.
  const Vec2 at = view->PositionChangeToLittle(20, 10);
  EXPECT_NEAR(at.x, 62.2, 1e-3);
  EXPECT_NEAR(at.y, 31.375, 1e-3);
  EXPECT_EQ(view->PositionChangeToLittle(100, 80), Vec2(311, 251));
}

TEST_F(MapViewTest, NpcAndDoorMarksFollowTheirStylesAndTheMapFlag) {
  SmallMap(2, 622, 502);
  OpenMap();
  // Scene 2's NPC list by position: 12 (index 5) without name, 14 (6) hidden, 16 (7) named where
  // a new mark stands (the origin), 18 (8) with a style below 1 (nothing changes), the rest whole.
  const auto npc = [&](int i) { return view->NpcMark(i); };
  ASSERT_NE(npc(0), nullptr);
  EXPECT_EQ(Pos(npc(0)), view->PositionChangeToLittle(80, 100));
  EXPECT_EQ(npc(0)->name_text()->getString(), "传送员");
  EXPECT_EQ(Pos(npc(5)), view->PositionChangeToLittle(64, 110));
  EXPECT_EQ(npc(5)->name_text(), nullptr);
  EXPECT_FALSE(npc(6)->GetView()->isVisible());
  EXPECT_EQ(Pos(npc(7)), Vec2(0, 0));
  EXPECT_EQ(npc(7)->name_text()->getString(), "药店老板");
  EXPECT_EQ(Pos(npc(8)), Vec2(0, 0));
  EXPECT_EQ(npc(8)->name_text(), nullptr);
  EXPECT_EQ(view->VisibleNpcMarks(), 21);

  // Five doors, the fourth kept off the map.
  EXPECT_EQ(view->VisibleDoorMarks(), 4);
  EXPECT_FALSE(view->DoorMark(3)->GetView()->isVisible());
  EXPECT_EQ(view->DoorMark(0)->name_text()->getString(), "矿洞一层");

  // A redraw reuses the renders of its keys.
  MapNpcRender* first = npc(0);
  view->Flush(0, MapViewCheckKey::Npc);
  Step(kFrameSeconds);
  EXPECT_EQ(npc(0), first);
  // Reuse must not bring a hidden mark back into view.
  EXPECT_FALSE(npc(6)->GetView()->isVisible());
}

TEST_F(MapViewTest, TeamMembersShowOnlyOnlineInThisScene) {
  SmallMap(2, 622, 502);
  // Each member but the first fails one condition: the second is offline, the third is in scene 3
  // and the fourth has no position. The team is set before the opening, so the first draw already
  // shows it.
  team.SetTeam({1, 1}, {TeamMemberVo{.role_id = 1, .name = "甲", .is_online = true, .pos_info = TeamMemberPos{2, 5, 6}},
                        TeamMemberVo{.role_id = 2, .name = "乙", .is_online = false, .pos_info = TeamMemberPos{2, 5, 6}},
                        TeamMemberVo{.role_id = 3, .name = "丙", .is_online = true, .pos_info = TeamMemberPos{3, 5, 6}},
                        TeamMemberVo{.role_id = 4, .name = "丁", .is_online = true}});
  OpenMap();
  EXPECT_EQ(view->VisibleTeamMarks(), 1);
  ASSERT_NE(view->TeamMark(0), nullptr);
  EXPECT_EQ(view->TeamMark(0)->name_text()->getString(), "甲");
  EXPECT_EQ(Pos(view->TeamMark(0)), view->PositionChangeToLittle(5, 6));
}

TEST_F(MapViewTest, BossMarksLeaveOutHiddenBossesAndShowCampsAndCountdowns) {
  const TableGlobal<CrossTotemTable> saved = CrossTotemConfig;
  CrossTotemConfig = std::make_shared<const CrossTotemTable>(CrossTotemTable{kTotem, 0});
  // Puts the global table back even when an ASSERT leaves the test early. It holds only a
  // reference, so the saved copy has to be declared before it.
  struct Restore {
    const TableGlobal<CrossTotemTable>& saved;
    ~Restore() { CrossTotemConfig = saved; }
  } restore{saved};
  SmallMap(2, 622, 502);
  OpenMap();
  TimeService::Instance->SyncServerTime(1'700'000'000);
  const double now = TimeService::Instance->GetServerMiniTime();
  SCMapBossInfo msg;
  msg.sceneId = 2;
  // The last value of a record is the number of the holding server: 3 gives the camp text on the
  // second totem, 0 gives none on the first.
  msg.bossList = {{kBossPlain, 10, 10, "魔王", 0}, {kBossHidden, 11, 11, "隐", 0}, {kTotem, 12, 12, "图腾", 0},
                  {kTotem, 13, 13, "图腾", 3}, {7777, 14, 14, "无表", 0}};
  map_data().SetBossInfo(msg);
  // Written into the stored list after SetBossInfo and before the flush that draws it. The extra
  // half second covers the frame in between, so the text, cut to whole seconds, reads 65 and not
  // 64.
  map_data().GetBossList()[0].refreshTime = now + 65.5;
  view->Flush(0, MapViewCheckKey::Boss);
  Step(kFrameSeconds);

  EXPECT_EQ(view->VisibleBossMarks(), 4);  // the hidden one left out; a boss without a row stays
  MapBossRender* plain = view->BossMark(0);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name_text()->getString(), "魔王");
  ASSERT_NE(plain->time_text(), nullptr);
  EXPECT_EQ(plain->time_text()->getString(), "00:01:05");
  EXPECT_EQ(plain->camp_text(), nullptr);
  // A boss left out takes no index: mark 1 is the totem at (12, 12), the third record of the
  // message.
  EXPECT_EQ(view->BossMark(1)->name_text()->getString(), "图腾");
  EXPECT_TRUE(view->BossMark(1)->camp_text() == nullptr || !view->BossMark(1)->camp_text()->isVisible());
  ASSERT_NE(view->BossMark(2)->camp_text(), nullptr);
  EXPECT_EQ(view->BossMark(2)->camp_text()->getString(), "s3已占领");
  // Red without a colour row.
  EXPECT_EQ(view->BossMark(3)->name_text()->getTextColor(), (Color4B{255, 40, 40, 255}));

  // The countdown is rewritten by the periodic redraw.
  Advance(2);
  // Read through the pointer taken before the wait, so the text must change in the same render.
  EXPECT_EQ(plain->time_text()->getString(), "00:01:03");
}

TEST_F(MapViewTest, MonstersAndGuildEnemiesRefreshOnlyWhileOpen) {
  SmallMap(2, 622, 502);
  OpenMap();
  EXPECT_TRUE(view->refresh_pending());
  Add(500, SceneObjType::Monster, 30, 30);
  SceneObj* enemy = Add(600, SceneObjType::Role, 31, 31);
  enemy->GetVo().name_color = MapView::kGuildEnemyNameColor;
  Add(601, SceneObjType::Role, 32, 32)->GetVo().name_color = 0xFFFF6401;
  // No flush is sent for the added objects. Their marks come from the pending timed redraw alone.
  Advance(0.6);
  EXPECT_EQ(view->VisibleMonsterMarks(), 1);
  EXPECT_EQ(view->VisibleGuildEnemyMarks(), 1);
  // Monster and guild enemy marks are looked up by object id, not by position in a list. Role 601
  // has another name colour and adds nothing to the count.
  ASSERT_NE(view->GuildEnemyMark(600), nullptr);
  EXPECT_EQ(view->GuildEnemyMark(600)->name_text()->getTextColor(), (Color4B{255, 100, 0, 255}));
  EXPECT_EQ(Pos(view->MonsterMark(500)), view->PositionChangeToLittle(30, 30));

  // Closed: the redraw stops, so a new monster gets no mark.
  view->Close();
  Step(kFrameSeconds);
  EXPECT_FALSE(view->refresh_pending());
  Add(501, SceneObjType::Monster, 33, 33);
  // Longer than the 0.6 seconds that were enough for marks while the window was open.
  Advance(1);
  EXPECT_EQ(view->MonsterMark(501), nullptr);
}

TEST_F(MapViewTest, QuickButtonsHideInTheBattlefield) {
  SmallMap(2, 622, 502);
  OpenMap();
  const std::vector<Node*> buttons = view->quick_buttons();
  // With an empty list the loops over the buttons would pass without checking anything.
  ASSERT_FALSE(buttons.empty());
  EXPECT_EQ(buttons[0]->getPosition(), Vec2(775, 462));
  for (Node* b : buttons) EXPECT_TRUE(b->isVisible());
  cross.GetData()->SetCrossServerState(CrossServerState::Battlefield);
  Rebuild();
  // The list is fetched again, so the check holds for the buttons the window has after the
  // rebuild.
  for (Node* b : view->quick_buttons()) EXPECT_FALSE(b->isVisible());
}

TEST_F(MapViewTest, ReleaseResetsTheClickMemoryAndTheRandomFlag) {
  SmallMap(2, 622, 502);
  OpenMap();
  TapNode(view->map_area());
  map_data().SetIsUseRandomTram(true);
  // Makes sure there is a click to forget: the centre tap has stored scene 2 and tile (50, 40).
  ASSERT_EQ(map_data().GetClickLayoutPosition(), std::make_tuple(2, 50, 40));
  view->Release();
  EXPECT_EQ(map_data().GetClickLayoutPosition(), std::make_tuple(0, 0, 0));
  EXPECT_FALSE(map_data().IsUseRandomTram());
  EXPECT_FALSE(view->refresh_pending());
}

TEST_F(MapViewTest, AFlushInASceneWithoutTableDoesNothing) {
  SmallMap(2, 622, 502);
  OpenMap();
  // The scene changes only after the window has opened in scene 2, so the flush reaches a fully
  // loaded window whose current scene has no record. The member is placed in that same scene.
  scene().ChangeScene(99999, 0, "");
  team.SetTeam({1, 1}, {TeamMemberVo{.role_id = 1, .name = "甲", .pos_info = TeamMemberPos{99999, 5, 6}}});
  view->Flush(0, MapViewCheckKey::Team);
  Step(kFrameSeconds);
  EXPECT_EQ(view->VisibleTeamMarks(), 0);
}

}  // namespace
