// The root HUD view: the seven parts made once in order, the flush keys, the fan-outs of
// attributes and reminder groups, the simplified state and story scenes, the menu, guide
// lookups and notch placement.
#include <gtest/gtest.h>

#include "mainui_host.h"
#include "runtime/models/entity_state.h"
#include "runtime/models/skill_data.h"

namespace {

// Checks the root view by the calls it makes on its parts. Through the host, the parts write
// entries such as "head.SetMainRoleLevel(31)" to a shared log, and the tests compare those
// entries, often with their order. Flushes go through ViewManager and need frames to be delivered,
// while attribute changes, scene changes and events are checked straight after they are sent.
// Take() returns the log and empties it, so it is called before a step to discard what building
// the HUD or earlier steps wrote. The last test uses another host and reads real layout positions
// instead.
class MainuiViewTest : public MainuiHost {
 protected:
  // The calls of one flush delivery.
  std::vector<std::string> FlushCalls(const std::string& key, const ViewValue& value) {
    // Discards earlier entries, so the result holds just what this flush caused. The frames that
    // follow are needed because a flush is queued and not acted on at once.
    log.Take();
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, key, value);
    RunFrames(2);
    return log.Take();
  }
  // Builds the expected log of a fan-out to the seven parts, in the order in which they are made:
  // Each("Init") begins with "skill.Init", "icon.Init" and ends with "near.Init". Tests that
  // compare against it therefore fix the order as well as the calls.
  std::vector<std::string> Each(const std::string& op) {
    std::vector<std::string> out;
    for (const char* p : {"skill", "icon", "head", "small", "chat", "task", "near"}) out.push_back(std::string(p) + "." + op);
    return out;
  }
};

TEST_F(MainuiViewTest, PartsAreMadeOnceInOrderAndTheWindowStaysBuilt) {
  // Before the HUD is built there are no parts to return, but the window settings checked next are
  // already in place.
  EXPECT_FALSE(view().IsBuilt());
  EXPECT_EQ(view().GetSkillbar(), nullptr);
  EXPECT_EQ(view().zorder, -2);
  EXPECT_TRUE(view().can_penetrate);
  EXPECT_EQ(view().close_mode, CloseMode::CloseVisible);
  EXPECT_TRUE(view().IsAdaptNotchPos());
  EXPECT_EQ(view().texture_path_list.size(), 8u) << "the two listed twice load once";
  BuildHud();
  EXPECT_EQ(log.With("").size() > 0, true);
  // Only the Init entries are picked from the build's log, so other calls made while building do
  // not matter. Equality with the list rules out a missing part, a second Init and a changed
  // order.
  std::vector<std::string> inits;
  for (const auto& c : log.calls)
    if (c.find(".Init") != std::string::npos) inits.push_back(c);
  EXPECT_EQ(inits, Each("Init"));
  EXPECT_EQ(view().GetPartList().size(), 7u);
  ASSERT_NE(view().GetGatherBar(), nullptr);
  ASSERT_NE(view().GetJingjianBtn(), nullptr);
  view().Close();
  RunFrames(2);
  ctrl().Open();
  RunFrames(2);
  // The log has not been emptied since the build, so a count of one covers both the first opening
  // and the reopening.
  EXPECT_EQ(log.Count("near.Init"), 1u) << "closing only hides";
  EXPECT_TRUE(view().IsBuilt());
  ViewManager::Instance->CloseAllView();
  EXPECT_TRUE(view().IsOpen()) << "closing every window leaves the HUD";

  // The head click opens the role window's introduction tab.
  HudTestWindow* role = AddWindow(ViewName::Role);
  TapNode(view().GetHeadbarBtn());
  EXPECT_EQ(role->opened_tabs, std::vector<int>{1});
}

// An empty call list means that the key reaches no part. Several keys appear twice, with a usable
// value and with a missing or wrongly typed one: cd_time as the number 30 is passed on, as the
// text "30" it is dropped.
TEST_F(MainuiViewTest, FlushKeysReachTheirParts) {
  BuildHud();
  // Holds no named fields. Keys that need none work with it; of those that look for a field,
  // other_task_guide_right passes on nil, while task_other_data does nothing.
  const ViewValue none = ViewValue::List({"all"});
  const ViewValue pane = ViewValue::Map({{"data", ViewValue::Map({{"id", 1}})}});
  struct Case {
    const char* key;
    ViewValue value;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"icon_pos", none,
       {"task.OnRefreshIcon", "icon.UpdateIconPos", "skill.UpdateXinfaSkill", "chat.OnRefreshIcon",
        "head.OnRefreshChargeFirst"}},
      {"other_task_guide_left", pane, {"task.RefreshLeftOtherView(data)"}},
      {"other_task_guide_right", none, {"task.RefreshRightOtherView(nil)"}},
      {"other_task_guide_bottom", pane, {"task.RefreshBottomOtherView(data)"}},
      {"other_task_guide_left", ViewValue::Map({{"data", 5}}), {}},
      {"task_other_data", pane, {"task.SetOtherData"}},
      {"task_other_data", none, {}},
      {"clear_task_other_data", none, {"task.ClearOtherData"}},
      {"smallparts_area", none, {"small.FlushSceneAreaInfo"}},
      {"act_skillbar_auto_fight_effect", none, {"skill.ActAutoFightRemindEffect"}},
      {"cancel_skillbar_auto_fight_effect", none, {"skill.CancelAutoFightRemindEffect"}},
      {"update_card", none, {"head.UpdateGuideIconPos"}},
      {"passive_change_iconbar", ViewValue::Map({{"is_show", true}}), {"icon.OnPassiveChangeState(true)"}},
      {"passive_change_iconbar", ViewValue::Map({{"is_show", "yes"}}), {}},
      {"skillbar_visible", ViewValue::Map({{"visible", false}}), {"skill.SetVisible(false)"}},
      {"skillbar_visible", none, {}},
      {"skillOtherBar_visible", ViewValue::Map({{"visible", true}}), {"skill.SetSkillOtherBar(true)"}},
      {"nReliveRingCd", ViewValue::Map({{"cd_time", 30}}), {"head.UpdateReliveRingCDLabel(30)"}},
      {"nReliveRingCd", ViewValue::Map({{"cd_time", "30"}}), {}},
      {"flushRide", none, {"skill.FlushRideState"}},
      {"UseTreasureMap", ViewValue::Map({{"info", ViewValue::Object(TreasureMapInfo{5, 10, 20, 99})}}),
       {"skill.SetUseTreasureMapInfo(5,10,20,99)"}},
      {"UseTreasureMap", ViewValue::Map({{"info", ViewValue::Map({{"sceneId", 0}})}}),
       {"skill.SetUseTreasureMapInfo(0,0,0,0)"}},
      {"UseTreasureMap", none, {}},
      {"show_effect", none, {"icon.SetIconEffects"}},
      {"flush_boss_transfrom", none, {"skill.FlushTransfromState"}},
      {"hide_head_icon", ViewValue::Map({{"is_show", false}}), {"head.SetFubenShieldVisibleThree(false)"}},
      {"smallparts_MultiGuaJiIcon", none, {"small.isShowMultiGuajiIcon"}},
      {"smallparts_MultiGuaJiIcon2", none, {"small.isShowMultiGuajiIcon"}},
      {"update_change_prof_task", ViewValue::Map({{"curTaskNum", 3}}), {"icon.updateChangeProfTaskNum"}},
      {"flush_boss_bounty", none, {"skill.FlushBossBounty"}},
      {"update_mar_icon", none, {"chat.UpdateMarsIcon", "skill.UpdateHeJiSkillIconState"}},
      {"update_heaven_good_gift", none, {"task.SetHeavenGoodGift"}},
      {"update_prof_awaken_task", none, {"icon.updateProfAwakenTask"}},
      {"all", none, {}},
      {"flushCombSkill", none, {}},
      {"update_red_packet_icon", none, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FlushCalls(c.key, c.value), c.calls) << c.key;
  // A skipped flush must also leave a message naming the key and the field. The two checked here
  // come from the missing flag and the textual cd_time in the table.
  EXPECT_TRUE(LogHas("[MainuiView] flush skillbar_visible: visible missing; skipped"));
  EXPECT_TRUE(LogHas("[MainuiView] flush nReliveRingCd: cd_time is not a number; skipped"));
}

TEST_F(MainuiViewTest, ManyFlushesOfOneKeyInAFrameActOnce) {
  BuildHud();
  log.Take();
  // No frame runs inside the loop, so the 80 requests are still waiting together and are merged
  // into one delivery.
  for (int i = 0; i < 80; ++i) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  RunFrames(3);
  EXPECT_EQ(log.Count("icon.UpdateIconPos"), 1u);
  // Flushes sent before the HUD is built wait and are delivered once it is.
}

TEST_F(MainuiViewTest, FlushesBeforeTheHudIsBuiltWaitForIt) {
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_card");
  // Frames alone must not use up the waiting flush. It is sent once, so the single call counted
  // after the build has to come from that same request.
  RunFrames(3);
  EXPECT_EQ(log.Count("head.UpdateGuideIconPos"), 0u);
  BuildHud();
  EXPECT_EQ(log.Count("head.UpdateGuideIconPos"), 1u);
}

// Clearing takes priority whatever the order of the requests. Both are sent without a frame
// between them, so they arrive together, and the new panes are not set even when they were
// requested last.
TEST_F(MainuiViewTest, ClearingInTheSameDeliveryWinsOverNewGuidePanes) {
  BuildHud();
  const ViewValue pane = ViewValue::Map({{"data", ViewValue::Map({{"id", 1}})}});
  for (bool clear_first : {true, false}) {
    log.Take();
    if (clear_first) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
    ViewManager::Instance->FlushView(ViewName::MainUi, 0, "task_other_data", pane);
    if (!clear_first) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "clear_task_other_data");
    RunFrames(2);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"task.ClearOtherData"}) << B(clear_first);
  }
}

// Scenes 23 and 24 are story scenes, 21 is a force-hide scene and 1 is neither. The walk 1, 23,
// 24, 1, 21 covers entering a story, moving within it, leaving it and being force-hidden.
TEST_F(MainuiViewTest, StoryScenesSimplifyAndLeaveTheHudFull) {
  Config.StroyScene = {{23, true}, {24, true}};
  Config.ForceHide = {{21, true}};
  BuildHud();
  log.Take();
  TapNode(view().GetJingjianBtn());  // the player's own simplified state
  EXPECT_TRUE(view().GetSimplifyMode());
  EXPECT_EQ(log.Take(), Each("SimplifyMode(true)"));

  ChangeScene(23, 1);
  // Entering a story gives 22 entries: three rounds over the seven parts, then one call to the
  // skill bar. The reset comes before the simplifying, so the state the player chose is undone
  // first and the story's own is applied on top.
  std::vector<std::string> want = Each("SetForceHideView(false)");
  for (const auto& c : Each("ResetShowState")) want.push_back(c);
  for (const auto& c : Each("SimplifyMode(true)")) want.push_back(c);
  want.push_back("skill.OnSceneChangeComplete");
  EXPECT_EQ(log.Take(), want);
  EXPECT_TRUE(view().IsStoryScene());
  EXPECT_FALSE(view().GetJingjianBtn()->isVisible());

  ChangeScene(24, 23);  // story to story: nothing changes
  // Only the force-hide round and the skill bar's call remain, 8 entries, because the HUD is
  // already simplified for a story.
  want = Each("SetForceHideView(false)");
  want.push_back("skill.OnSceneChangeComplete");
  EXPECT_EQ(log.Take(), want);

  ChangeScene(1, 24);
  // Leaving resets the parts and does not simplify them again, which gives 15 entries.
  want = Each("SetForceHideView(false)");
  for (const auto& c : Each("ResetShowState")) want.push_back(c);
  want.push_back("skill.OnSceneChangeComplete");
  EXPECT_EQ(log.Take(), want);
  EXPECT_FALSE(view().GetSimplifyMode()) << "the simplified state chosen before the story is not restored";
  EXPECT_FALSE(view().IsStoryScene());
  EXPECT_TRUE(view().GetJingjianBtn()->isVisible());

  ChangeScene(21, 1);
  // The log was emptied after the previous change, so this one entry belongs to scene 21; the
  // filter leaves out the other parts.
  EXPECT_EQ(log.With("head.SetForceHideView"), std::vector<std::string>{"head.SetForceHideView(true)"});
}

// The new scene must be listed and differ from the old one. Scene 5 from 5 does nothing, 5 from 3
// unfolds, 6 is not listed, and an old scene of 0 counts as a different one.
TEST_F(MainuiViewTest, IconBarUnfoldsOnEnteringAListedSceneFromAnother) {
  ShowIconBarScene = {{5, true}};
  BuildHud();
  struct Case {
    int scene, old_scene;
    size_t unfolds;
  };
  for (Case c : {Case{5, 5, 0}, Case{5, 3, 1}, Case{6, 5, 0}, Case{5, 0, 1}}) {
    log.Take();
    ChangeScene(c.scene, c.old_scene);
    EXPECT_EQ(log.Count("icon.ShowIconBar"), c.unfolds) << c.scene << " from " << c.old_scene;
  }
}

TEST_F(MainuiViewTest, GuideLookupsAskThePartsInOrderAndKeepTheirSecondValue) {
  BuildHud();
  Node* head_node = view().GetHeadbarBtn();
  Node* icon_node = view().GetRootLayout()->TextureLayout();
  head()->answers["RoleIcon"] = {head_node, true};
  // Both the icon bar and the skill bar can answer this name, with different nodes and flags. The
  // icon bar is asked first and wins, and its false flag does not send the search on to the next
  // part.
  icon()->answers["IconBtn"] = {icon_node, false};
  skill()->answers["IconBtn"] = {head_node, true};
  log.Take();
  EXPECT_EQ(view().OnGetUiNode("RoleIcon"), (std::pair<Node*, bool>{head_node, true}));
  // The head bar is asked fourth, so its answer shows that parts without one are passed over in
  // this order.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"icon.OnGetUiNode(RoleIcon)", "skill.OnGetUiNode(RoleIcon)",
                                                  "chat.OnGetUiNode(RoleIcon)", "head.OnGetUiNode(RoleIcon)"}));
  EXPECT_EQ(view().OnGetUiNode("IconBtn"), (std::pair<Node*, bool>{icon_node, false}));
  EXPECT_EQ(log.Take(), std::vector<std::string>{"icon.OnGetUiNode(IconBtn)"});
  EXPECT_EQ(view().OnGetUiNode("Nobody").first, nullptr);
  EXPECT_EQ(view().OnGetUiListNode("taskList", ViewValue(12)).first, nullptr);
  // For a list lookup the value is the key within the list, here a task id handed to the task
  // part. The single entry also shows that the lookup of "Nobody" did not ask that part.
  EXPECT_EQ(log.With("task."), std::vector<std::string>{"task.GetItemByTaskId(12)"});
  view().Close();
  EXPECT_EQ(view().OnGetUiNode("RoleIcon").first, nullptr) << "a closed HUD answers nothing";
}

TEST_F(MainuiViewTest, ReminderGroupsAndAttributesFanOutInOrder) {
  BuildHud();
  log.Take();
  GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string("VipView"), 2);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{
                            "icon.IconbarRemindGroupChange(VipView,2)", "head.HeadbarRemindGroupChange(VipView,2)",
                            "chat.SetMainuiControlBtnRemaind(VipView,2)", "task.RemindGroupChange(VipView,2)",
                            "chat.ShowOpenviewRedPacketIconEffect(VipView,2)", "skill.UpdateGiftTip"}));

  // The inner values go in first, because the later health change reports them too: the head bar
  // then gets (7,9) next to (80,100).
  SetAttr(OBJ_ATTR::ACTOR_INNER_VALUE, 7);
  SetAttr(OBJ_ATTR::ACTOR_MAX_INNER, 9);
  SetAttr(OBJ_ATTR::CREATURE_HP, 80);
  log.Take();
  SetAttr(OBJ_ATTR::CREATURE_MAX_HP, 100);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"chat.SetMainRoleHp(80,100)", "head.SetMainRoleHp(80,100)",
                                                  "head.SetMainRoleNg(7,9)"}));
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 31);
  // The controller's own routine (subscribed first) asks the head bar for its VIP entries.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"head.SetMonthCardVisible(true,true)", "head.flushVip",
                                                  "head.SetMainRoleLevel(31)", "skill.UpdateGiftTip"}));
  // The experience value is split into two 32-bit halves. A high half of 1 with a low half of 0 is
  // 1 x 4294967296, the first number expected below.
  SetAttr(OBJ_ATTR::ACTOR_EXP_H, 1);
  SetAttr(OBJ_ATTR::ACTOR_MAX_EXP_L, 10);
  // Each of the two changes may report on its own, so just the last entry, made when both values
  // are in place, is compared.
  EXPECT_EQ(log.Take().back(), "small.SetExpProgValue(4294967296,10)");
  SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 2);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"head.UpdateMainRoleAvatar"});
  // An attribute outside the fan-out must reach no part, so the log stays empty.
  SetAttr(OBJ_ATTR::ACTOR_GOLD, 5);
  EXPECT_TRUE(log.Take().empty());
}

// The state is a set of bits: the passenger bit hides the joystick, the no-skill bit silences the
// skills, and a word without the singing bit sets a running gather time to 0. With the singing bit
// set, the time of 50 is kept.
TEST_F(MainuiViewTest, StateWordShowsJoystickSilenceAndEndsAGatherThatStoppedSinging) {
  BuildHud();
  struct Case {
    int64_t state;
    double gather_before;
    std::vector<std::string> calls;
    double gather_after;
  };
  auto bit = [](int b) { return int64_t{1} << b; };
  const Case cases[] = {
      {bit(EntityState::StatePassengger), 0, {"small.SetJoyStickVisible(false)", "skill.HandleSkillSilence(false)"}, 0},
      {bit(EntityState::StateNotUseSkill), 0, {"small.SetJoyStickVisible(true)", "skill.HandleSkillSilence(true)"}, 0},
      {bit(EntityState::StateSing), 50, {"small.SetJoyStickVisible(true)", "skill.HandleSkillSilence(false)"}, 50},
      {0, 50, {"small.SetJoyStickVisible(true)", "skill.HandleSkillSilence(false)"}, 0},
  };
  for (const Case& c : cases) {
    SkillData::Instance->SetGatherTime(c.gather_before);
    // In -1 all bits are set, including the singing one, so this step leaves the gather time alone
    // and the state under test is what decides it.
    SetAttr(OBJ_ATTR::CREATURE_STATE, -1);  // a change every time
    log.Take();
    SetAttr(OBJ_ATTR::CREATURE_STATE, c.state);
    EXPECT_EQ(log.Take(), c.calls) << c.state;
    EXPECT_EQ(SkillData::Instance->GetGatherEndTime(), c.gather_after) << c.state;
  }
}

// The attributes are set before the HUD exists, so the parts can learn them only from the pass
// made at the first opening. Values that were not set arrive as 0, hence health (5,0) and
// experience (0,0).
TEST_F(MainuiViewTest, InitialAttributesAtTheFirstOpeningAndAtMainRoleInformation) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 30);
  SetAttr(OBJ_ATTR::CREATURE_HP, 5);
  BuildHud();
  for (const char* c : {"head.UpdateMainRoleAvatar", "head.SetMainRoleLevel(30)", "head.SetMainRoleCapability",
                        "head.SetMainRoleHp(5,0)", "small.SetExpProgValue(0,0)"})
    EXPECT_EQ(log.Count(c), 1u) << c;
  view().Close();
  ctrl().Open();
  RunFrames(2);
  // Reopening must not repeat the pass, so the count stays at 1; the main role event then runs it
  // once more and brings it to 2.
  EXPECT_EQ(log.Count("head.SetMainRoleLevel(30)"), 1u) << "only the first opening";
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(log.Count("head.SetMainRoleLevel(30)"), 2u);
  EXPECT_EQ(log.Count("head.UpdateMainRoleAvatar"), 2u);
}

// The power is the high half shifted up by 32 bits, joined with the low half taken as unsigned:
// halves 5 and 3 give 3 x 4294967296 + 5 = 12884901893. A low half of -1 must become 4294967295
// without its sign spilling into the high half, and values above 2^53 would lose digits in a
// double.
TEST_F(MainuiViewTest, PowerIsJoinedFromItsHalvesExactly) {
  BuildHud();
  struct Case {
    int64_t low, high;
    uint64_t power;
  };
  const Case cases[] = {
      {1, 0x200001, 0x20000100000001ull},  // above 2^53
      {-1, 0, 0xFFFFFFFFull},              // a low half sent as a signed 32-bit value
      {0, 0, 0},                           // halves missing
      {5, 3, (3ull << 32) | 5},
  };
  // Gives the third attribute a new value in each case. It is set after the halves, so both are in
  // place when its change is reported.
  int64_t tick = 0;
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER_L, c.low);
    SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER_H, c.high);
    SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, ++tick);
    EXPECT_EQ(head()->power, c.power) << c.low << "/" << c.high;
  }
}

// Showing has two phases: the parts are told at once, and told again when PLAY_TIME has passed,
// and the view counts as busy in between. A second request in the meantime is ignored and does not
// restart the phases.
TEST_F(MainuiViewTest, MenuShowAndHideSettleAfterPlayTime) {
  BuildHud();
  log.Take();
  view().ShowMenu();
  EXPECT_TRUE(view().GetMenuIsShow());
  EXPECT_TRUE(view().IsActioning());
  EXPECT_EQ(log.Take(), Each("ChangeShowState(true)"));
  view().ShowMenu();  // already shown
  EXPECT_TRUE(log.Take().empty());
  Advance(PLAY_TIME);
  EXPECT_FALSE(view().IsActioning());
  EXPECT_EQ(log.Take(), Each("ChangeShowStateComoplete(true)"));
  view().HideMenu();
  Advance(PLAY_TIME);
  // Checks the last part in the order, which stands for the whole closing round, and the log here
  // still includes the entries from the start of the hiding.
  EXPECT_EQ(log.Count("near.ChangeShowStateComoplete(false)"), 1u);
}

// An empty fixture that gives the layout test its own suite on the other host.
class RealHudTest : public RealHudHost {};

TEST_F(RealHudTest, NotchOffsetsComeFromTheSettings) {
  // The offsets are stored as text and must be set before the HUD is built, since the parts are
  // placed when it opens.
  Settings::Set("notch_off_left", "30");
  Settings::Set("notch_off_right", "40");
  BuildHud();
  const float w = static_cast<float>(screen_w());
  MainuiSkillBar* skill = view().GetSkillbar();
  // The right offset is taken off the screen width, 40 here, while the parts on the left are moved
  // in by the left offset of 30.
  EXPECT_EQ(skill->mt_layout_skill()->getPositionX(), w - 40);
  EXPECT_EQ(skill->shelter_layout()->getPositionX(), w - 40);
  EXPECT_EQ(skill->mt_layout_skill()->getPositionY(), 8);
  EXPECT_EQ(skill->shelter_layout()->getPositionY(), 11);
  EXPECT_EQ(skill->mt_layout_skill()->TextureLayout()->getLocalZOrder(), 10);
  EXPECT_EQ(skill->shelter_layout()->TextureLayout()->getLocalZOrder(), 9);
  EXPECT_EQ(view().GetTask()->panel()->getPositionX(), 30);
  // The button's position is its centre, so half its width is added to put its left edge at 30.
  EXPECT_EQ(view().GetJingjianBtn()->getPositionX(), 30 + MainuiView::kJingjianSize.width / 2);
  EXPECT_EQ(GetAdaptNotchUIOff(3), 0) << "not a side";
  // Placed again each time the window becomes visible.
  Settings::Set("notch_off_right", "0");
  view().Close();
  ctrl().Open();
  // The stored offset is now 0, so the layout returns to the screen's edge, and no frame is needed
  // after the opening.
  EXPECT_EQ(skill->mt_layout_skill()->getPositionX(), w);
}

}  // namespace
