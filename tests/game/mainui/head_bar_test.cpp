// The head bar's main-role head and the target heads: bars and texts, the power effect, the HP
// effects, the head frame, the guide nodes, selection by kind, the layered boss bar with its lag
// slide, the owner line, the role head's hidden identity and the two-boss panel.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "support/scoped_table.h"

#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/fight/scene_text.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "head_bar_host.h"
#include "protocol/guild_msg.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/avatar_manager.h"

namespace {

// Covers the main role's own head and the heads of selected targets. Tests feed values in through
// setters, attribute changes or events, and Select fires the selection event and runs a frame
// before widgets are read back by their layout names. The head bar tracks one target at a time,
// and much of what is checked depends on what was tracked or drawn before, so the steps within a
// test cannot be freely reordered.
class HeadBar : public HeadBarHost {
 protected:
  HeadBar() { BuildHud(); }
  Node* M(const char* name) { return head().MonsterWidget(name); }
  Node* R(const char* name) { return head().OtherRoleWidget(name); }
  bool MonsterShown() { return head().MonsterHead()->isVisible(); }
  bool RoleShown() { return head().OtherRoleHead()->isVisible(); }
};

TEST_F(HeadBar, BarsShowTheirPercent) {
  struct Case {
    int64_t value, max;
    const char* text;
    float bar;
  } cases[] = {
      {2000, 3000, "66.7%", 66.666f},
      {3000, 3000, "100%", 100},
      {3100, 3000, "100%", 100},  // above a maximum that just dropped
      {5, 0, "100%", 100},        // a maximum of 0 counts as 1
      {0, 0, "0.0%", 0},
  };
  // Text and bar are both capped: 3100 of 3000 reads 100%, and 5 of 0 is taken as 5 of 1 and
  // capped as well. The text rounds 66.666 to 66.7%, while the bar keeps the finer value.
  for (const Case& c : cases) {
    head().SetMainRoleHp(c.value, c.max);
    head().SetMainRoleNg(c.value, c.max);
    EXPECT_EQ(head().HpText()->getString(), c.text) << c.value << "/" << c.max;
    EXPECT_EQ(head().NgText()->getString(), c.text) << c.value << "/" << c.max;
    EXPECT_NEAR(head().HpBar()->getPercent(), c.bar, 0.01) << c.value << "/" << c.max;
  }
  // The HUD's attribute fan-out reaches the head.
  SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 4000);
  SetAttr(OBJ_ATTR::CREATURE_HP, 1000);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 57);
  // 1000 of 4000 is 25.0%, reached through the role's attributes instead of the setter.
  EXPECT_EQ(head().HpText()->getString(), "25.0%");
  EXPECT_EQ(head().LevelLabel()->getString(), "57");
}

TEST_F(HeadBar, PowerChangesPlayOneEffectPerBurst) {
  using SceneText::CapabilityEffect;
  Step(2.1);  // whatever the HUD's opening started has run
  CapabilityEffect::old_role_capability = -1;
  // No comparison value yet: no effect, and 2 s later the role's own power is stored.
  head().SetMainRoleCapability(80);
  // With no comparison value, the first power seen is stored right away and a 2 s timer is
  // started.
  EXPECT_EQ(CapabilityEffect::old_role_capability, 80);
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 90);  // its fan-out, while the 2 s timer waits: no effect
  Step(2.1);
  // When the timer fires, the role's own power replaces the provisional 80, so later changes are
  // measured from 90.
  EXPECT_EQ(CapabilityEffect::old_role_capability, 90);
  EXPECT_EQ(CapabilityEffect::play_count, 0);

  // Three changes 0.1 s apart form one burst. The effect waits for it to settle, then runs once
  // from the stored 90 to the final 130, skipping 100 and 120.
  for (uint64_t v : {100, 120, 130}) {
    head().SetMainRoleCapability(v);
    Step(0.1);
  }
  Step(0.5);
  EXPECT_EQ(CapabilityEffect::play_count, 1);
  EXPECT_EQ(CapabilityEffect::last_from, 90);
  EXPECT_EQ(CapabilityEffect::last_to, 130);
}

TEST_F(HeadBar, ZeroPowerLeavesTheStandInComparison) {
  using SceneText::CapabilityEffect;
  Step(2.1);
  CapabilityEffect::old_role_capability = -1;
  head().SetMainRoleCapability(70);
  Step(2.1);
  // The role's own power is zero when the timer fires, and zero is not stored, so the 70 stays as
  // the comparison value.
  EXPECT_EQ(CapabilityEffect::old_role_capability, 70);
}

TEST_F(HeadBar, LowHpWarningStartsOnceAndAgainAfterAStop) {
  head().PlayLowHpTipEffect();
  AnimateSprite* eff = head().LowHpEffect();
  ASSERT_NE(eff, nullptr);
  EXPECT_TRUE(eff->IsPlaying());
  const int frame = eff->GetFrameIndex();
  head().PlayLowHpTipEffect();
  EXPECT_EQ(head().LowHpEffect(), eff);
  // Same sprite and same frame: a second call while the warning plays must not start the animation
  // over, or repeated low-HP updates would hold it at its beginning.
  EXPECT_EQ(eff->GetFrameIndex(), frame);
  head().StopLowHpTipEffect();
  EXPECT_FALSE(eff->IsPlaying());
  head().PlayLowHpTipEffect();
  EXPECT_TRUE(eff->IsPlaying());
  head().PlayAddHpEffect();
  ASSERT_NE(head().AddHpEffect(), nullptr);
  // One loop, so the healing effect ends by itself, unlike the warning, which has to be stopped.
  EXPECT_EQ(head().AddHpEffect()->GetLoops(), 1);
}

TEST_F(HeadBar, TheHeadFrameColoursTheLevel) {
  SetAttr(OBJ_ATTR::PROP_ACTOR_COOL_CHAT_HEAD_ID, 3);
  Label* level = head().LevelLabel();
  EXPECT_EQ(LabelColor(level), COLOR3B.G_Y);
  EXPECT_TRUE(level->getStyle().outline);
  EXPECT_NE(head().HeadFrame()->getTexturePath().find("big_head_icon_zs_3"), std::string::npos);
  SetAttr(OBJ_ATTR::PROP_ACTOR_COOL_CHAT_HEAD_ID, 2);
  // Going from frame 3 to frame 2 must undo both the colour and the outline, not just swap the
  // picture.
  EXPECT_EQ(LabelColor(level), COLOR3B.WHITE);
  EXPECT_FALSE(level->getStyle().outline);
  SetAttr(OBJ_ATTR::PROP_ACTOR_COOL_CHAT_HEAD_ID, -1);  // a negative id changes nothing
  EXPECT_NE(head().HeadFrame()->getTexturePath().find("big_head_icon_zs_2"), std::string::npos);
}

TEST_F(HeadBar, GuideNodesAndThePortrait) {
  EXPECT_EQ(head().OnGetUiNode(MainuiHeadBar::kRoleIcon), (std::pair<Node*, bool>{head().GetMainRoleBtn(), true}));
  EXPECT_EQ(head().OnGetUiNode(MainuiHeadBar::kMainuiVipFree), (std::pair<Node*, bool>{head().VipCard(), true}));
  // An unknown name gives a null node, so callers of the guide lookup have to check it.
  EXPECT_EQ(head().OnGetUiNode("Nobody").first, nullptr);
  SetAttr(OBJ_ATTR::ENTITY_ID, 4242);
  SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 2);
  EXPECT_EQ(AvatarManager::Instance->GetShownRole(head().HeadImg()), 4242);
}

// ---- target heads ----

TEST_F(HeadBar, SelectionByKind) {
  int head_changes = 0;
  // The handler captures head_changes by reference. The binding is declared after the counter and
  // so is destroyed before it.
  ScopedEvent on(GlobalEventSystem::Bind(OtherEventType::TARGET_HEAD_CHANGE, [&](bool shown) {
    EXPECT_TRUE(shown);
    ++head_changes;
  }));
  SceneObj* role = AddObj(10, SceneObjType::Role, 0, 5230, 8000);
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  SceneObj* cart = AddObj(12, SceneObjType::Monster, EntityType::Biaoche);
  SceneObj* robot = AddObj(13, SceneObjType::Monster, EntityType::RobotMonster, 300, 900);
  SceneObj* camp = AddObj(14, SceneObjType::Monster, EntityType::CampWarBoss);
  SceneObj* mob = AddObj(15, SceneObjType::Monster);
  struct Case {
    SceneObj* obj;
    bool role_head, monster_head;
    int64_t tracked;
    int events;
  } cases[] = {
      {role, true, false, 10, 1},  {boss, false, true, 11, 1}, {cart, false, true, 12, 1},
      {robot, true, false, 13, 1}, {camp, false, false, 13, 1},  // the robot stays tracked
      {mob, false, false, 0, 0},
  };
  // The rows run in sequence on one head bar, so their order counts: the camp boss expects 13
  // because the robot was selected just before it, and the plain monster then clears the target to
  // 0.
  for (const Case& c : cases) {
    head_changes = 0;
    Select(c.obj);
    EXPECT_EQ(RoleShown(), c.role_head) << c.obj->GetObjId();
    EXPECT_EQ(MonsterShown(), c.monster_head) << c.obj->GetObjId();
    EXPECT_EQ(head().GetTarget() ? head().GetTarget()->GetObjId() : 0, c.tracked) << c.obj->GetObjId();
    EXPECT_EQ(head_changes, c.events) << c.obj->GetObjId();
    // Selecting a real object sends nothing from here, even when it clears the tracked target, as
    // the plain monster does.
    EXPECT_TRUE(SelectSent().empty()) << c.obj->GetObjId();
    // The robot is a monster by type but uses the role head, which prints raw values, not a
    // percentage.
    if (c.obj == robot) { EXPECT_EQ(LabelText(R("otherrole_text_hp")), "300/900"); }
    if (c.obj == camp) {
      // The hidden head of the kept target still follows it.
      robot->GetVo().hp = 450;
      // The camp boss has hidden both heads by now, yet the robot's change must still be written
      // to its widget.
      GlobalEventSystem::Fire(ObjectEventType::OBJ_ATTR_CHANGE, robot);
      EXPECT_EQ(LabelText(R("otherrole_text_hp")), "450/900");
    }
  }
  Select(role);
  EXPECT_EQ(LabelText(R("otherrole_text_hp")), "5230/8000");
  EXPECT_EQ(LabelText(R("text_otherrole_name")), "目标10");
}

TEST_F(HeadBar, EmptySelectionsTellTheServer) {
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  Select(nullptr);  // nothing tracked: still sent
  EXPECT_EQ(SelectSent(), std::vector<int64_t>{0});
  Select(boss);
  Select(boss);  // the tracked target again: nothing changes, nothing is sent
  EXPECT_TRUE(SelectSent().empty());
  EXPECT_TRUE(MonsterShown());
  ChangeScene(2, 1);
  RunFrames(1);
  EXPECT_FALSE(MonsterShown());
  // The scene change drops the tracked boss, and the server is told with id 0, as for an empty
  // selection.
  EXPECT_EQ(SelectSent(), std::vector<int64_t>{0});
  // A tracked boss that dies deselects.
  boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  Select(boss);
  GlobalEventSystem::Fire(ObjectEventType::OBJ_DEAD, boss);
  // Death clears the target within the event itself, with no frame run in between.
  EXPECT_EQ(head().GetTarget(), nullptr);
  EXPECT_EQ(SelectSent(), std::vector<int64_t>{0});
}

TEST_F(HeadBar, TheBossBarIsLayeredInTenSegments) {
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  Select(boss);
  struct Case {
    int64_t hp;
    const char* count;
    float top;
    int top_color;
    int next_color;  // 0: no next-segment bar
    const char* text;
  } cases[] = {
      {1000, "X 10", 100, 6, 5, "100.00%"}, {101, "X 2", 1, 4, 3, "10.10%"},
      {100, "X 1", 100, 3, 0, "10.00%"},    {0, "X 0", 0, 2, 0, "0.00%"},
  };
  // With a maximum of 1000 a segment holds 100. The count rounds up: 101 gives X 2 with 1% in the
  // top bar, while 100 gives X 1 with a full one, so a segment boundary does not show an empty top
  // bar.
  for (const Case& c : cases) {
    head().SetMonsterHP(c.hp, 1000, true);
    EXPECT_EQ(LabelText(M("monster_hp_count")), c.count) << c.hp;
    EXPECT_NEAR(Percent(M("monster_hpbar_top")), c.top, 0.01) << c.hp;
    EXPECT_NE(Texture(M("monster_hpbar_top")).find(FormatText("pro_boss_hp_%d", c.top_color)), std::string::npos) << c.hp;
    // The bar underneath shows the next segment's colour; on the last segment there is none, and
    // the grey one takes its place.
    EXPECT_EQ(M("monster_hpbar_di")->isVisible(), c.next_color != 0) << c.hp;
    EXPECT_EQ(M("monster_hpbar_di_hui")->isVisible(), c.next_color == 0) << c.hp;
    if (c.next_color) {
      EXPECT_NE(Texture(M("monster_hpbar_di")).find(FormatText("pro_boss_hp_%d", c.next_color)), std::string::npos) << c.hp;
    }
    EXPECT_EQ(LabelText(M("monster_text_hp")), c.text) << c.hp;
  }
}

TEST_F(HeadBar, TheLagBarSlidesInTenSteps) {
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  Select(boss);
  Node* lag = M("monster_hpbar_hui");
  // The false asks for a slide. 950 leaves the top segment at 50%, so the lag bar has 100 - 50 =
  // 50 to cover in ten steps of 5.
  head().SetMonsterHP(950, 1000, false);
  EXPECT_EQ(LabelText(M("monster_text_hp")), "95.00%");
  EXPECT_NEAR(Percent(lag), 95, 0.01);  // the first step at once
  // The first step was drawn by the call, so these eight bring the lag bar to 55 and a ninth to
  // 50.
  for (int i = 1; i <= 8; ++i) {
    Step(MainuiHeadBar::kLagStep);
    EXPECT_NEAR(Percent(lag), 95 - 5 * i, 0.01) << i;
  }
  Step(MainuiHeadBar::kLagStep);
  EXPECT_NEAR(Percent(lag), 50, 0.01);
  // More time changes nothing: the slide ends at the real value and does not run past it.
  Step(0.2);
  EXPECT_NEAR(Percent(lag), 50, 0.01);

  // Two hits 0.1 s apart: the second slides on from where the first one got to.
  head().SetMonsterHP(1000, 1000, true);
  head().SetMonsterHP(960, 1000, false);  // 100 -> 60
  Step(MainuiHeadBar::kLagStep);
  Step(MainuiHeadBar::kLagStep);
  Step(MainuiHeadBar::kLagStep);  // lag at 100 - 4 x 4 = 84
  // The value reached so far is kept as the starting point for the next slide; restarting from 100
  // or from 60 would make the lag bar jump.
  const double reached = head().oldPerCent_value();
  EXPECT_NEAR(reached, 84, 0.01);
  head().SetMonsterHP(940, 1000, false);  // to 40: ten steps of 4.4 from 84
  // (84 - 40) / 10 = 4.4 per step, and the first step is again drawn at once: 79.6.
  EXPECT_NEAR(Percent(lag), 84 - 4.4, 0.01);

  // A hit across a segment boundary draws without a slide.
  head().SetMonsterHP(205, 1000, true);
  // 205 is 5% into the third segment and 195 is 95% into the second. A slide between them would
  // run upwards, so the lag bar is set straight to 95.
  head().SetMonsterHP(195, 1000, false);
  EXPECT_EQ(LabelText(M("monster_hp_count")), "X 2");
  EXPECT_NEAR(Percent(M("monster_hpbar_top")), 95, 0.01);
  EXPECT_NEAR(Percent(lag), 95, 0.01);
}

TEST_F(HeadBar, TheOwnerLine) {
  // Two bosses that differ in one flag: 2001 may be looted by anyone, 2002 may not. The table is
  // global and is reset at the end of the test.
  StdMonster = std::make_shared<KeyedRows<int32_t, StdMonsterRow>>(KeyedRows<int32_t, StdMonsterRow>{
      {2001, StdMonsterRow{MONSTER_TYPE::BOSS, StdMonsterFlags{true}}}, {2002, StdMonsterRow{MONSTER_TYPE::BOSS, {}}}});
  struct Case {
    std::string ascription;
    int guild;
    int monster_id;
    const char* text;
    C3b color;
  } cases[] = {
      {"甲", 1, 2002, "归属帮会：甲", COLOR3B.COLOR_FF4800},
      {"乙", 0, 2002, "归属：乙", COLOR3B.COLOR_FF4800},
      {"", 0, 2001, "全民可拾取", COLOR3B.COLOR_27EE18},
      {"", 0, 2002, "", COLOR3B.COLOR_27EE18},
  };
  int64_t id = 20;
  // A new object id per case is needed, since selecting the tracked target again changes nothing.
  for (const Case& c : cases) {
    SceneObj* boss = AddObj(id++, SceneObjType::Monster, EntityType::Boss, 1000, 1000, c.monster_id);
    boss->GetVo().ascription = c.ascription;
    boss->GetVo().ascription_guild = c.guild;
    Select(boss);
    // A named owner wins, with the guild number choosing between the guild and the personal
    // wording. Without an owner, the table flag decides between the free-for-all text and an empty
    // line.
    EXPECT_EQ(LabelText(M("text_monster_owner")), c.text) << c.monster_id << c.ascription;
    EXPECT_EQ(LabelColor(M("text_monster_owner")), c.color) << c.monster_id << c.ascription;
  }
  // An owner that changes later.
  SceneObj* boss = head().GetTarget();
  boss->GetVo().ascription = "丙";
  // The owner was written straight into the object's data, so the event is what makes the head
  // redraw the line. The last case has guild 0, hence the personal wording.
  GlobalEventSystem::Fire(ObjectEventType::OBJ_ATTR_CHANGE, boss);
  EXPECT_EQ(LabelText(M("text_monster_owner")), "归属：丙");
  StdMonster.reset();
}

TEST_F(HeadBar, TheHiddenIdentityReplacesNameLevelAndRole) {
  RoleData::Instance->hide_info = RoleData::HideInfo{std::string("神秘人"), 99};
  SceneObj* role = AddObj(10, SceneObjType::Role);
  role->GetVo().level = 30;
  Select(role);
  EXPECT_EQ(LabelText(R("text_otherrole_name")), "神秘人");
  EXPECT_EQ(LabelText(R("text_otherrole_level")), "99");
  // AddObj gave this role the role id 10 x 100 = 1000. The cell holds 0 instead, so the portrait
  // does not give away who it is.
  EXPECT_EQ(head().OtherRoleCell()->role_id(), 0);
  // Masked heads stay hidden.
  RoleData::Instance->hide_info.reset();
  RoleData::Instance->mask_role_head_bar = true;
  // A new role is selected, because the one already tracked would not be processed again.
  Select(AddObj(16, SceneObjType::Role));
  EXPECT_FALSE(RoleShown());
}

TEST_F(HeadBar, TheTwoBossPanel) {
  FubenData* data = fuben_->GetData();
  CrossExpeditionTable expedition;
  // The panel belongs to this scene: entering 300 shows it and leaving hides it.
  expedition.GenesisCfg.sceneId = 300;
  expedition.GenesisCfg.bossList = {{1007}, {1008}};
  ScopedTable camp(CrossExpeditionConfig, expedition);
  ChangeScene(300, 1);
  RunFrames(1);
  data->SetBattleBossInfo(SCBattleBossInfo{1007, 1, 372, 1000});
  data->SetBattleBossInfo(SCBattleBossInfo{1008, 0, 0, 1000});
  RunFrames(1);
  ASSERT_TRUE(head().CampPanel()->isVisible());
  // 372 of 1000 is 37.2%, rounded up to 38, so a boss with a sliver of HP left does not read 0%.
  EXPECT_EQ(LabelText(head().CampWidget(1, "camp_monster_text_hp")), "38%");
  EXPECT_NEAR(Percent(head().CampWidget(1, "camp_monster_hp")), 38, 0.01);
  EXPECT_NE(Texture(head().CampWidget(1, "boss_name")).find("creator_1007"), std::string::npos);
  // The second boss reports no HP, so its whole row, the parent of the bar, is hidden while the
  // first stays.
  EXPECT_FALSE(head().CampWidget(2, "camp_monster_hp")->getParent()->isVisible());
  ChangeScene(1, 300);
  RunFrames(1);
  EXPECT_FALSE(head().CampPanel()->isVisible());
}

TEST_F(HeadBar, TheIconRowHidesAndShowsTheBossHead) {
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  Select(boss);
  head().SetBossLayoutVisible(false);
  EXPECT_FALSE(MonsterShown());
  head().SetBossLayoutVisible(true);
  EXPECT_TRUE(MonsterShown());
  Select(nullptr);
  head().SetBossLayoutVisible(true);
  // Showing the layout must not bring back a head without a target, so the call also depends on
  // something being tracked.
  EXPECT_FALSE(MonsterShown());
}

TEST_F(HeadBar, GuildHelpArrowAndCall) {
  // Well above the opening level of 60 that the host puts in the guild-help table.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // Shielded bosses in the open field offer the call.
  SceneObj* a = AddObj(11, SceneObjType::Monster, EntityType::Boss, 1000, 1000, 2001);
  SceneObj* b = AddObj(12, SceneObjType::Monster, EntityType::Boss, 1000, 1000, 2002);
  a->GetVo().hu_dun = b->GetVo().hu_dun = true;
  Select(a);
  Node* arrow = M("img_guild_help_jiantou");
  EXPECT_TRUE(M("img_guild_help")->isVisible());
  Step(2);
  Select(b);  // a new show replaces the pending hide
  // This is 3.5 s after the first show. The arrow is gone 3.1 s after the second one, so a first
  // timer still running would have hidden it by now.
  Step(1.5);
  EXPECT_TRUE(arrow->isVisible());
  Step(1.6);
  EXPECT_FALSE(arrow->isVisible());
  sink().ClearSent();
  head().OnClickGuildHelp();
  auto sent = sink().Sent<CSGuildHelpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].opType, 1);
  // The request carries the monster id 2002 of the boss now tracked, not its object id 12.
  EXPECT_EQ(sent[0].id, 2002);
}

TEST_F(HeadBar, AShieldedBossOffersTheGiftBubble) {
  SceneObj* boss = AddObj(11, SceneObjType::Monster, EntityType::Boss);
  boss->GetVo().hu_dun = true;
  Select(boss);
  ASSERT_NE(head().MonsterBubble(), nullptr);
  EXPECT_TRUE(head().MonsterBubble()->IsHandstand());
  // This boss has no shield, so changing the target must take the bubble away.
  Select(AddObj(12, SceneObjType::Monster, EntityType::Boss));
  EXPECT_EQ(head().MonsterBubble(), nullptr);
}

}  // namespace
