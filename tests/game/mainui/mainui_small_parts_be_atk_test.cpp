// The icon of a player who attacks the main role: which hits count, when the icon goes, and
// the attack mode and selection a tap chooses. The real small parts among recording fakes, the
// scene entry with a main role in the first scene, and the combat controller whose hit message
// reports the hits.
#include <gtest/gtest.h>

#include "config/core/scene_list.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/client_tables.h"
#include "core/render_unit.h"
#include "game/common/attack_mode.h"
#include "game/fight/fight_ctrl.h"
#include "game/mainui/be_attack_icon.h"
#include "game/scene/main_role.h"
#include "game/society/society_data.h"
#include "iconbar_host.h"
#include "protocol/scene_msg.h"
#include "runtime/models/team_data.h"
#include "runtime/ui/xui.h"
#include "runtime/ui/avatar_manager.h"

namespace {

// Fixture that plays one main role, object id 7 in scene 1, and stands other roles beside it. Hits
// go in as server messages through Inject, and a tap is judged by two records: the CSSetPKMode
// messages in the sink and the objects that BE_SELECT announces. Tests move time with Advance,
// because the icon's life, the quiet period and the delay before a late selection are all measured
// in seconds.
class BeAttacked : public IconbarHost {
 protected:
  static constexpr int64_t kA = 501, kB = 502;
  BeAttacked() : IconbarHost(true) {
    RegisterConfigCoreModules(registry());
    RegisterSceneModules(registry());
    RegisterClientTables(registry());
    registry().Require("scripts/config/config_map");
    UseSceneEntry();
    Build(IconRows({IconRow("top2", "Boss", 1)}));
    MainRoleVo& r = vo_main();
    // Hit names object 7 as the one hurt, so this id and the one in Hit must stay equal.
    r.role_id = r.obj_id = 7;
    r.name = "甲";
    r.scene_id = 1;
    r.pos_x = r.pos_y = 10;
    // The role's data must be complete before this event, which brings the role into the scene.
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    RunFrames(2);
    fight_ = std::make_unique<FightCtrl>();
    selected_ = ScopedEvent(GlobalEventSystem::Bind(ObjectEventType::BE_SELECT, [this](SceneObj* obj, const std::string&) {
      // An event without an object is recorded as 0, so it would still add an entry and upset the
      // tests that compare sizes.
      selections.push_back(obj ? obj->GetVo().role_id : 0);
    }));
    GlobalData::last_atk_time = 0;
    Advance(10);  // well past any quiet period
  }
  ~BeAttacked() override {
    // The subscription goes first because its lambda captures this and writes to selections.
    selected_.Reset();
    fight_.reset();
    // This time is a global that outlives the fixture, so it goes back to 0 for whatever runs
    // next.
    GlobalData::last_atk_time = 0;
  }
  MainuiSmallParts& small() { return *view().GetSmallparts(); }
  // A player role in sight (object id = role id + 1000).
  SceneObj* Player(int64_t role_id, std::function<void(SceneObjVo&)> more = {}) {
    SceneObjVo vo;
    vo.obj_id = role_id + 1000;
    vo.role_id = role_id;
    vo.name = "敌" + std::to_string(role_id);
    vo.pos_x = vo.pos_y = 12;
    // The callback runs after the defaults and can override each of them, even obj_id, which one
    // test sets to 4000.
    if (more) more(vo);
    // The scene owns the object from here on; the returned pointer is borrowed and ends with
    // DeleteObj.
    return Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::Role, vo));
  }
  // The server's hit report: `role_id`'s object hits the main role.
  void Hit(int64_t role_id) {
    SCAttackOutput m;
    m.obj_id = 7;
    m.hurt_value = 10;
    // Must use the same offset as Player: role 501 attacks as object 1501.
    m.atker_obj_id = role_id + 1000;
    Inject(m);
  }
  int64_t Shown() {
    BeAttackIcon* icon = small().GetBeAttackedIcon();
    return icon ? icon->GetRoleId() : 0;
  }
  std::vector<int> ModesSent() {
    std::vector<int> out;
    // Modes come out in sending order and pile up until ClearSent, so tests clear the sink just
    // before the tap.
    for (const CSSetPKMode& m : sink().Sent<CSSetPKMode>()) out.push_back(m.mode);
    return out;
  }
  // Call this only while an icon shows, since the icon pointer is used without a check.
  void Tap() { ASSERT_TRUE(XUI::SimulateClick(small().GetBeAttackedIcon()->GetView())); }

  std::vector<int64_t> selections;
  SocietyData society;

 private:
  std::unique_ptr<FightCtrl> fight_;
  ScopedEvent selected_;
};

TEST_F(BeAttacked, OneIconForTheFirstAttackerAndAQuietPeriodAfterIt) {
  Player(kA);
  Player(kB);
  Hit(kA);
  ASSERT_EQ(Shown(), kA);
  BeAttackIcon* icon = small().GetBeAttackedIcon();
  EXPECT_EQ(icon->GetView()->getPosition(), Vec2(MainuiScreenSize().width - 375, 250));
  EXPECT_EQ(AvatarManager::Instance->GetShownRole(icon->GetPortrait()), kA);
  EXPECT_TRUE(small().HasBeAttackedCheck());
  const double first = small().GetBeAttackedTime();
  Advance(1);
  Hit(kB);
  EXPECT_EQ(Shown(), kA) << "another attacker is ignored while an icon shows";
  EXPECT_EQ(small().GetBeAttackedTime(), first) << "and refreshes nothing";
  // A's icon goes 3 to 4 s after A's hit; B's hits count only 3 s after that.
  Advance(1.5);
  EXPECT_EQ(Shown(), kA);
  // 1 + 1.5 + 1.7 puts this 4.2 s after A's hit. B's hit at 1 s did not extend the icon's life, so
  // it has ended by now.
  Advance(1.7);
  ASSERT_EQ(Shown(), 0);
  EXPECT_FALSE(small().HasBeAttackedCheck());
  Hit(kB);
  EXPECT_EQ(Shown(), 0) << "the quiet period";
  // The icon went at 4 s at the latest and the clock now reads 7.3 s, so the 3 s of quiet are over
  // wherever in that range the removal fell.
  Advance(3.1);
  Hit(kB);
  EXPECT_EQ(Shown(), kB);
}

TEST_F(BeAttacked, HitsEveryTwoSecondsKeepTheIcon) {
  Player(kA);
  // Hits land at 0, 2, 4 and 6 s and the loop ends at 8 s. Without the refresh, the first hit's
  // icon would be gone by the check at 4 s.
  for (int i = 0; i < 4; ++i) {
    Hit(kA);
    Advance(2);
    EXPECT_EQ(Shown(), kA) << i;
  }
  Advance(1.1);
  EXPECT_EQ(Shown(), kA) << "3 s after the last hit it still shows";
  Advance(1);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(BeAttacked, HitsWhileTheMainRoleAttacksNeitherMakeNorRefreshTheIcon) {
  Player(kA);
  // Stands for an attack by the main role at this moment. Hits right after it are ignored; 2.1 s
  // later they count again.
  GlobalData::last_atk_time = Now();
  Hit(kA);
  EXPECT_EQ(Shown(), 0);
  Advance(2.1);
  Hit(kA);
  ASSERT_EQ(Shown(), kA);
  const double counted = small().GetBeAttackedTime();
  Advance(0.5);
  GlobalData::last_atk_time = Now();
  Hit(kA);
  EXPECT_EQ(small().GetBeAttackedTime(), counted);
  // Hits by monsters and by unknown objects make no icon.
  small().RemoveBeAttackedIcon();
  // Lets both the quiet period and the role's own attack run out, so that a missing icon below can
  // only be due to the attacker.
  Advance(3.1);
  SCAttackOutput m;
  m.obj_id = 7;
  m.hurt_value = 10;
  m.atker_obj_id = 99999;
  Inject(m);
  EXPECT_EQ(Shown(), 0);
  // Here the attacker does exist in the scene, unlike object 99999 above, but its role id is 0.
  Player(0, [](SceneObjVo& v) { v.obj_id = 4000; });
  m.atker_obj_id = 4000;
  Inject(m);
  EXPECT_EQ(Shown(), 0) << "an attacker without a role id";
}

TEST_F(BeAttacked, TheAttackerLeavingRemovesTheIconWithinASecond) {
  Player(kA);
  Hit(kA);
  ASSERT_EQ(Shown(), kA);
  Scene::Instance->DeleteObj(kA + 1000);
  // One second is far less than the 3 s an icon lives after a hit, so the removal comes from the
  // check that misses the attacker.
  Advance(1.05);
  EXPECT_EQ(Shown(), 0);
}

// Each row sets a present mode and an attacker. The tap keeps the mode if it allows hitting that
// attacker and falls back to the all-out mode otherwise. A mode message goes out in both cases,
// even when the mode stays the same.
TEST_F(BeAttacked, ATapChoosesTheModeAndSelectsTheAttacker) {
  struct Case {
    const char* what;
    int present;
    std::function<void(SceneObjVo&)> attacker;
    std::function<void()> setup;
    int sent;
    // True if the selection happens within the tap itself, which is so when the present mode
    // already fits; after a change of mode it follows a little later.
    bool at_once;
  } cases[] = {
      {"team mode, not a team-mate", GameEnum::ATTACK_MODE_TEAM, {}, {}, GameEnum::ATTACK_MODE_TEAM, true},
      {"team mode, a team-mate", GameEnum::ATTACK_MODE_TEAM, {},
       [] {
         TeamMemberVo mate;
         mate.role_id = kA;
         TeamData::Instance->SetTeam({1, 7}, {mate});
       },
       GameEnum::ATTACK_MODE_ALL, false},
      {"guild mode without a guild", GameEnum::ATTACK_MODE_GUILD, [](SceneObjVo& v) { v.guild_id = 5; }, {},
       GameEnum::ATTACK_MODE_ALL, false},
      {"guild mode, another guild", GameEnum::ATTACK_MODE_GUILD, [](SceneObjVo& v) { v.guild_id = 5; },
       [this] { SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 4); }, GameEnum::ATTACK_MODE_GUILD, true},
      {"guild mode, the same guild", GameEnum::ATTACK_MODE_GUILD, [](SceneObjVo& v) { v.guild_id = 4; },
       [this] { SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 4); }, GameEnum::ATTACK_MODE_ALL, false},
      {"camp mode, another camp", GameEnum::ATTACK_MODE_CAMP, [](SceneObjVo& v) { v.camp = 2; },
       [this] { SetAttr(OBJ_ATTR::ACTOR_CAMP, 1); }, GameEnum::ATTACK_MODE_CAMP, true},
      {"camp mode without a camp", GameEnum::ATTACK_MODE_CAMP, [](SceneObjVo& v) { v.camp = 2; }, {},
       GameEnum::ATTACK_MODE_ALL, false},
      {"name-colour mode, an evil name", GameEnum::ATTACK_MODE_NAMECOLOR, [](SceneObjVo& v) { v.name_color = 0xFFFF0000; },
       {}, GameEnum::ATTACK_MODE_NAMECOLOR, true},
      {"name-colour mode, a white name", GameEnum::ATTACK_MODE_NAMECOLOR, {}, {}, GameEnum::ATTACK_MODE_ALL, false},
      {"peace mode", GameEnum::ATTACK_MODE_PEACE, {}, {}, GameEnum::ATTACK_MODE_ALL, false},
      {"all-out mode", GameEnum::ATTACK_MODE_ALL, {}, {}, GameEnum::ATTACK_MODE_ALL, true},
  };
  // The team-mate row's setup goes through TeamData::Instance, so this object has to live for the
  // whole loop.
  TeamData team;
  for (const Case& c : cases) {
    // The rows share one fixture, so team, guild, camp and the previous attacker are cleared
    // before each one.
    team.SetTeam({}, {});
    SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
    SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
    SetAttr(OBJ_ATTR::ACTOR_PK_MODE, c.present);
    Scene::Instance->DeleteObj(kA + 1000);
    Player(kA, c.attacker);
    // Runs after the resets above, which would otherwise wipe the guild or camp it sets.
    if (c.setup) c.setup();
    // Passes the quiet period left by the previous row's icon; without it the next hit would make
    // none.
    Advance(3.1);
    Hit(kA);
    ASSERT_EQ(Shown(), kA) << c.what;
    sink().ClearSent();
    selections.clear();
    Tap();
    EXPECT_EQ(ModesSent(), std::vector<int>{c.sent}) << c.what;
    EXPECT_EQ(selections.size(), c.at_once ? 1u : 0u) << c.what;
    RunFrames(1);
    EXPECT_EQ(Shown(), 0) << c.what << ": removed on the next frame";
    Advance(0.3);
    // Exactly one selection in total, so a row that selected at once must not select again after
    // the delay.
    EXPECT_EQ(selections, std::vector<int64_t>{kA}) << c.what;
  }
}

TEST_F(BeAttacked, InTheSiegeATapSendsNothing) {
  const int scene = Scene::Instance->GetSceneId();
  SceneListRow& row = Config_scenelist[scene];
  const int saved = row.sceneType;
  // Turns the current scene into a siege by editing the shared config row, which is why the old
  // type is saved first and put back at the end.
  row.sceneType = SceneType::GongChengZhan;
  Player(kA);
  // All-out mode selects at once and team mode after the delay, as in other scenes, but neither
  // sends a mode.
  for (int present : {GameEnum::ATTACK_MODE_ALL, GameEnum::ATTACK_MODE_TEAM}) {
    SetAttr(OBJ_ATTR::ACTOR_PK_MODE, present);
    Advance(3.1);
    Hit(kA);
    ASSERT_EQ(Shown(), kA);
    selections.clear();
    sink().ClearSent();
    Tap();
    EXPECT_TRUE(ModesSent().empty());
    EXPECT_EQ(selections.size(), present == GameEnum::ATTACK_MODE_ALL ? 1u : 0u) << present;
    Advance(0.35);
    EXPECT_EQ(selections.size(), 1u) << present;
  }
  Config_scenelist[scene].sceneType = saved;
}

TEST_F(BeAttacked, ATapAfterTheAttackerLeftOnlyRemovesTheIcon) {
  Player(kA);
  Hit(kA);
  // No time may pass between this and the tap: the check for a missing attacker would remove the
  // icon and leave nothing to tap.
  Scene::Instance->DeleteObj(kA + 1000);
  sink().ClearSent();
  Tap();
  RunFrames(1);
  EXPECT_EQ(Shown(), 0);
  EXPECT_TRUE(ModesSent().empty());
  // Longer than the delay of a late selection, so one still pending would show up here.
  Advance(0.5);
  EXPECT_TRUE(selections.empty());
}

TEST_F(BeAttacked, ThePartsDestructionRemovesAShownIcon) {
  Player(kA);
  Hit(kA);
  ASSERT_EQ(Shown(), kA);
  Node* icon_view = small().GetBeAttackedIcon()->GetView();
  // The reference is taken while the view lives and turns false once it is destroyed; the plain
  // pointer could not be tested afterwards.
  NodeRef ref(icon_view);
  small().DeleteBeAtk();  // what the part's destructor runs
  EXPECT_FALSE(ref);
  EXPECT_FALSE(small().HasBeAttackedCheck());
}

}  // namespace
