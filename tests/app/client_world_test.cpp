// The whole program against the devserver: the client's own boot, its real windows and the
// development auto-login road, headless, into the first scene; a deleted role that restarts
// the client in the process back to the account screen; the tables the boot holds back; the
// hooks the program fills and a lost connection that stops the walking role.
#include <gtest/gtest.h>

#include "app/client_app.h"
#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/task_tables.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/xui_base_view.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/login/login_controller.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/perload/perload_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/world_obj.h"
#include "platform/render/software_renderer.h"
#include "platform/device/platform_adapter.h"
#include "platform/host/game_scene.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/models/skill_data.h"
#include "support/world/world_fixture.h"

namespace {

using ClientWorld = WorldFixture;

TEST_F(ClientWorld, AutoLoginWalksIntoTheFirstSceneWithTheCameraOnTheRole) {
  ASSERT_TRUE(EnterWorld({.account = "world1"})) << failure();
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  // The kit stand-in signed in as the account named on the command line.
  EXPECT_EQ(GameVoManager::Instance->GetUserVo().plat_name, "world1");
  EXPECT_EQ(Received("CSCreateRoleReq").size(), 1u);

  // The role stands in scene 1, in the scene's object layer, drawn with its name.
  ASSERT_EQ(Scene::Instance->GetSceneId(), 1);
  auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole());
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetObjId(), vo.obj_id);
  EXPECT_EQ(Scene::Instance->GetObjectByObjId(vo.obj_id), role);
  ASSERT_NE(role->name_label(), nullptr);
  EXPECT_EQ(role->name_label()->getString(), vo.name);
  ASSERT_NE(role->body(), nullptr);
  const auto [wx, wy] = RenderUnit::LogicToWorldXY(vo.pos_x, vo.pos_y);
  EXPECT_EQ(role->draw_obj().GetPos(), Vec2(static_cast<float>(wx), static_cast<float>(wy)));

  // The loading screen is gone after its bar counted every load, the map left its loading state.
  EXPECT_FALSE(LoginController::Instance->GetLoginView()->IsOpen());
  EXPECT_EQ(PerloadCtrl::Instance->GetPercent(), 100);
  EXPECT_GE(PerloadCtrl::Instance->GetLoadCount(), 3);
  EXPECT_FALSE(HandleGameMapHandler->IsMapLoading());

  // The camera looks at the role's tile centre raised by the offset.
  const Vec2 want(static_cast<float>(wx), static_cast<float>(wy + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
  EXPECT_EQ(HandleGameMapHandler->GetViewCenterPoint(), want);
  const Camera& camera = GameScene::Instance->GetCamera();
  EXPECT_EQ(camera.GetViewCenter(), want);

  // The map covers the screen: every corner of the screen shows a point of the map.
  const Size map = HandleGameMapHandler->GetGameMap()->GetMapPixelSize();
  EXPECT_EQ(HandleRenderUnit->GetWorldSize(), map);
  const Size screen = Director::Instance->GetWinSize();
  for (Vec2 corner : {Vec2(0, 0), Vec2(screen.width, 0), Vec2(0, screen.height), Vec2(screen.width, screen.height)}) {
    const Vec2 w = camera.ScreenToWorld(corner);
    EXPECT_TRUE(w.x >= 0 && w.y >= 0 && w.x <= map.width && w.y <= map.height) << w.x << "," << w.y;
  }

  // The devserver's attributes reach RoleData, and a change notifies once per changed key.
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) == 10000; }));
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), 1);
  EXPECT_EQ(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT), 60);
  std::vector<OBJ_ATTR> changed;
  AttrNotifyHandle h = RoleData::Instance->NotifyAttrChange([&](OBJ_ATTR k, int64_t, int64_t) { changed.push_back(k); });
  const std::string coin = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_COIN));
  const std::string level = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
  EXPECT_EQ(Control("/dev/attr?account=world1&attrs=" + HttpClient::UrlEncode("{\"" + coin + "\":12345,\"" + level + "\":1}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) == 12345; }));
  EXPECT_EQ(changed, std::vector<OBJ_ATTR>{OBJ_ATTR::ACTOR_COIN});  // the level did not change
  // A message of the devserver's making: an unknown key is logged, the rest applied.
  ASSERT_TRUE(SendMsg("SCMainRoleAttr", {{"attrs", {{{"key", 999}, {"value", 1}}, {{"key", std::stoi(level)}, {"value", 2}}}}}));
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 2; }));
  EXPECT_TRUE(LogHas("unknown key 999"));
  RoleData::Instance->UnNotifyAttrChange(h);
  EXPECT_EQ(app().ExitStatus(), 0);
}

// No art ships, yet the road's frame shows who stands where: the main role, an NPC beside it and
// the monsters near the start tile are figures, their pixels unlike the ground's beside them and
// the role's unlike the NPC's, and the ground shows a line between two tiles.
TEST_F(ClientWorld, TheRoadsFrameShowsTheRoleAndAnNpcAsFiguresOnTheGround) {
  ASSERT_TRUE(EnterWorld({.account = "world_figures"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole());
  ASSERT_NE(role, nullptr);
  // The new role is handed a helmet, which flies to the bag in a trail across the ground and is
  // then worn by its quick-wear popup: both are over before the picture.
  ASSERT_TRUE(PassBetterHelmet());
  const auto [rx, ry] = role->GetFightPos();
  ASSERT_TRUE(SendMsg("SCObjEnter", {{"obj_id", 77001}, {"obj_type", static_cast<int>(SceneObjType::Npc)},
                                     {"npc_id", 1}, {"name", "村长"}, {"pos_x", rx + 3}, {"pos_y", ry}, {"dir", 4}}));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance->GetObjectByObjId(77001) != nullptr; }));
  Step();
  auto* npc = dynamic_cast<WorldObj*>(Scene::Instance->GetObjectByObjId(77001));
  ASSERT_NE(npc, nullptr);

  SoftwareRenderer soft;
  const Size screen = Director::Instance->GetWinSize();
  soft.Render(Director::Instance->Visit(), static_cast<int>(screen.width), static_cast<int>(screen.height));
  auto at = [&](Vec2 world) {
    const Vec2 p = HandleRenderUnit->WorldToScreen(world);
    return soft.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // A figure stands on its tile's centre: its body a little above it. The ground is sampled
  // beside the figure at the same height, clear of it and of the lines between tiles.
  const Vec2 body(0, 20), ground(-28, 30);
  const Vec2 role_pos = role->draw_obj().GetPos(), npc_pos = npc->draw_obj().GetPos();
  EXPECT_NE(at(role_pos + body), at(role_pos + ground)) << "the role is not seen on the ground";
  EXPECT_NE(at(npc_pos + body), at(npc_pos + ground)) << "the NPC is not seen on the ground";
  EXPECT_NE(at(role_pos + body), at(npc_pos + body)) << "the role and the NPC look alike";
  EXPECT_EQ(at(role_pos + ground), at(npc_pos + ground)) << "the ground differs from tile to tile";
  for (SceneObj* m : Scene::Instance->GetMonsterList()) {
    const Vec2 p = static_cast<WorldObj*>(m)->draw_obj().GetPos();
    const Vec2 s = HandleRenderUnit->WorldToScreen(p);
    if (s.x < 0 || s.y < 0 || s.x >= screen.width || s.y >= screen.height) continue;
    EXPECT_NE(at(p + Vec2(0, 14)), at(role_pos + ground)) << "monster " << m->GetObjId() << " is not seen";
  }
  // Between two tiles a faint line.
  const float tile_left = role_pos.x - static_cast<float>(Config.SCENE_TILE_WIDTH) / 2;
  EXPECT_NE(at(Vec2(tile_left, role_pos.y + 30)), at(role_pos + ground)) << "no line between two tiles";
}

TEST_F(ClientWorld, DeletedRoleRestartsInTheProcessAtTheAccountScreenKeepingTheDataCache) {
  ASSERT_TRUE(EnterWorld({.account = "world2"})) << failure();
  NativeAdapter::getInstance()->setDataCache("WORLD_TEST_KEPT", "kept");

  // The server says the role was deleted: the dialog counts down and restarts the client.
  EXPECT_EQ(Control("/dev/drop?account=world2&reason=0"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  EXPECT_EQ(app().restart_count(), 0);
  Advance(Auto_ReStart_Time + 0.5);
  ASSERT_TRUE(RunUntil([this] { return app().restart_count() == 1; }));
  Step();

  // A new module controller: the login road stands at the account screen, the world is empty,
  // and what the data cache held is still there.
  ASSERT_NE(LoginController::Instance, nullptr);
  EXPECT_TRUE(LoginController::Instance->GetAgentLoginView()->IsOpen());
  EXPECT_EQ(LoginController::Instance->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
  EXPECT_EQ(Scene::Instance->GetSceneId(), 0);
  EXPECT_EQ(Scene::Instance->GetMainRole(), nullptr);
  EXPECT_EQ(HandleGameMapHandler->GetGameMap(), nullptr);
  EXPECT_EQ(NativeAdapter::getInstance()->getDataCache("WORLD_TEST_KEPT"), "kept");
  EXPECT_EQ(NativeAdapter::getInstance()->getDataCache("PRVE_ACCOUNT_NAME"), "world2");
  // The road ran once: the account screen waits for the player.
  Advance(3);
  EXPECT_TRUE(LoginController::Instance->GetAgentLoginView()->IsOpen());
  EXPECT_EQ(Received("CSLoginReq").size(), 1u);
}

// The boot holds back a server table the road to the world never reads; the first read of its
// global loads the shipped module, once.
TEST_F(ClientWorld, ATableTheRoadDoesNotReadLoadsOnItsFirstRead) {
  ASSERT_TRUE(EnterWorld({.account = "world3"})) << failure();
  ModuleRegistry& registry = *ModuleRegistry::Instance;
  const std::string& module = AdvanceEquipConfig.module();
  EXPECT_TRUE(registry.IsDeferred(module));
  EXPECT_FALSE(registry.IsLoaded(module));

  ASSERT_TRUE(AdvanceEquipConfig);
  EXPECT_FALSE(AdvanceEquipConfig->circle1.empty());
  EXPECT_TRUE(registry.IsLoaded(module));
  EXPECT_FALSE(registry.IsDeferred(module));
  EXPECT_EQ(LogCount("load of " + module), 0u);

  // The task tracker's tables read as the shipped module, whether the road read them or not.
  ASSERT_TRUE(taskOpenConfig);
  EXPECT_FALSE(taskOpenConfig->empty());
  EXPECT_TRUE(EscortConfig);
}

}  // namespace

// The hooks that stay are the seams to what sits outside the features: the program fills those
// whose other side it has, and leaves the channel build's own empty, so the desktop's default
// runs. Each is checked in the booted program, after the road reached the world.
TEST_F(ClientWorld, EveryHookLeftIsFilledByTheProgramOrLeftToItsDefault) {
  ASSERT_TRUE(EnterWorld({.account = "world_hooks"})) << failure();
  struct Case {
    const char* hook;
    bool set;
    bool filled;
  };
  const Case cases[] = {
      {"LoginController::ReStart (the client app)", static_cast<bool>(LoginController::ReStart), true},
      {"LoginController::ResetCtrAry (the module controller)", static_cast<bool>(LoginController::ResetCtrAry), true},
      {"SkillData::attack_target_hook (the auto-battle)", static_cast<bool>(SkillData::attack_target_hook), true},
      {"SkillData::use_skill_hook (the auto-battle)", static_cast<bool>(SkillData::use_skill_hook), true},
      {"XuiBaseView::open_close_sound_hook (the audio manager)", static_cast<bool>(XuiBaseView::open_close_sound_hook), true},
      // What the HUD offers the features below it, filled while the HUD's parts live.
      {"ChatCtrl::HudInvateTip", static_cast<bool>(ChatCtrl::HudInvateTip), true},
      {"ChatCtrl::HudOpenHorn", static_cast<bool>(ChatCtrl::HudOpenHorn), true},
      {"LoginCrossCtrl::hud.SetFubenShieldVisible", static_cast<bool>(LoginCrossCtrl::hud.SetFubenShieldVisible), true},
      {"FuncOpenPreviewCtrl::hud.is_normal_view", static_cast<bool>(FuncOpenPreviewCtrl::hud.is_normal_view), true},
      {"MultiGuaJiCtrl::hud.set_left_time", static_cast<bool>(MultiGuaJiCtrl::hud.set_left_time), true},
      {"ChargeFirstCtrl::head_bar.UpdateGuideIconPos", static_cast<bool>(ChargeFirstCtrl::head_bar.UpdateGuideIconPos), true},
      {"GuildHelpCtrl::hud.ShowHelpIconEffect", static_cast<bool>(GuildHelpCtrl::hud.ShowHelpIconEffect), true},
      {"LegendRoadCtrl::hud.setChangeProfIconVisible", static_cast<bool>(LegendRoadCtrl::hud.setChangeProfIconVisible), true},
      // A channel build's own restart and role side: the desktop has none.
      {"LoginController::OnClickRestartGame", static_cast<bool>(LoginController::OnClickRestartGame), false},
      {"LoginController::OnReturnLogin", static_cast<bool>(LoginController::OnReturnLogin), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.set, c.filled) << c.hook;
}

// A lost connection stops the main role where it walks: the disconnect dialog opens over a role
// that stands still, short of where it was going.
TEST_F(ClientWorld, ALostConnectionStopsTheWalkingRole) {
  ASSERT_TRUE(EnterWorld({.account = "world_stop"})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto* role = dynamic_cast<MainRole*>(Scene::Instance->GetMainRole());
  ASSERT_NE(role, nullptr);
  // The automatic battle stops; an answer to its last attack that comes in late still shows the
  // attack and takes the role off its walk, so the walk is given again until the role is on its
  // way, two tiles out.
  GuideCtrl::Instance->StopAllGuajiOperate();
  const std::pair<int, int> start = role->GetFightPos();
  const int sx = start.first, sy = start.second;
  ASSERT_TRUE(RunUntil([&] {
    if (!role->IsMoveIng()) {
      EXPECT_TRUE(role->DoMoveOperate(80, 150, 0, nullptr));
    }
    const auto [x, y] = role->GetFightPos();
    return role->IsMoveIng() && TileDistance(sx, sy, x, y) >= 2;
  }));
  EXPECT_EQ(Control("/dev/drop?account=world_stop"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen(); }));
  EXPECT_FALSE(role->IsMoveIng());
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  EXPECT_NE(std::make_pair(vo.pos_x, vo.pos_y), std::make_pair(80, 150));
}
