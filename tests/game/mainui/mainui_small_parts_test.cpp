// The HUD's small parts: experience bar, joysticks, low frame-rate hint, notch, and the top-right
// corner with its area notices, clock, battery and the idle and boss-scene controls. The real
// small parts and icon bar among recording fakes, the scene entry with a main role in the first
// scene (whose shipped areas are the fixture).
#include <gtest/gtest.h>

#include "support/boss_scenes_host.h"

#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/tables/client_tables.h"
#include "config/tables/scene_area_table.h"
#include "game/common/color_tables.h"
#include "game/scene/main_role.h"
#include "iconbar_host.h"
#include "platform/sdk/channel_kit.h"
#include "platform/sdk/platform_binder.h"
#include "protocol/map_msg.h"
#include "protocol/multi_guaji_msg.h"
#include "runtime/ui/joystick.h"
#include "runtime/ui/progress_bar.h"
#include "game/boss/boss_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"

namespace {

// A null node or one that is not a label gives a marker text, so a comparison fails with a
// readable message and does not crash.
std::string TextOf(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : std::string("<no label>");
}

// Fixture with the main role at tile 10,10 of scene 1 and two hooks in place of the real move and
// loading screen: walks collects the targets the joysticks ask for, and loading_open decides
// whether the loading screen counts as open. Corner, CornerShown and Notices read the top-right
// corner as a player would see it. Some of its texts change at once and others on a later frame,
// so where a test calls RunFrames matters.
class SmallPartsTest : public IconbarHost {
 protected:
  // The device stands at 10:05:30 in UTC+2 when the HUD is built.
  static constexpr double kDeviceNow = 1'699'920'000 + 8 * 3600 + 5 * 60 + 30;
  SmallPartsTest() : IconbarHost(true) {
    // 1,699,920,000 is a midnight in UTC, so 08:05:30 later plus the two-hour offset reads
    // 10:05:30. It must be set before Build, because the corner's clock takes its first text and
    // starts its minute from there.
    TimeService::Instance->SetDeviceClock(kDeviceNow, 2 * 3600);
    RegisterConfigCoreModules(registry());
    RegisterSceneModules(registry());
    RegisterClientTables(registry());
    registry().Require("scripts/config/config_map");
    UseSceneEntry();
    Build(IconRows({IconRow("top2", "Boss", 1)}));
    Enter(1, 10, 10);
    RunFrames(2);
    // Both hooks are static and capture this fixture, so the destructor has to clear them before
    // the next test runs.
    MainuiCtrl::DoMoveByClick = [this](Vec2 p) { walks.push_back(p); };
    MainuiSmallParts::map_loading_open = [this] { return loading_open; };
  }
  ~SmallPartsTest() override {
    MainuiCtrl::DoMoveByClick = nullptr;
    MainuiSmallParts::map_loading_open = nullptr;
    ChannelKit::Reset();
  }
  void Enter(int scene_id, int x, int y) {
    MainRoleVo& r = vo_main();
    r.role_id = r.obj_id = 7;
    r.name = "甲";
    r.scene_id = scene_id;
    r.pos_x = x;
    r.pos_y = y;
    // Fired again with another scene id, this also serves as a change of scene, as in the teleport
    // test.
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  }
  MainuiSmallParts& small() { return *view().GetSmallparts(); }
  MainRole* Role() { return SceneCtrlEntry::Instance->GetMainRole(); }
  // The main role steps onto a tile (as its walk does) and the frame ends.
  void StepTo(int x, int y) {
    Role()->SetLogicPos(x, y);
    // The area is evaluated on a later frame, not inside SetLogicPos. Tests that want the state in
    // between call SetLogicPos directly.
    RunFrames(2);
  }
  std::string Corner(const std::string& name) { return TextOf(small().GetTopRightNode(name)); }
  bool CornerShown(const std::string& name) {
    Node* n = small().GetTopRightNode(name);
    // A node that does not exist counts as not shown.
    return n && n->isVisible();
  }
  // Takes just the hints of the top-right kind, oldest first, so back() is the latest notice.
  std::vector<std::string> Notices() { return Hints(SystemHint::TopRight); }
  Color4B AreaColour() { return dynamic_cast<Label*>(small().GetTopRightNode("label_mainrole_area"))->getTextColor(); }

  std::vector<Vec2> walks;
  // Read anew on each call of the hook, so a test can switch it halfway.
  bool loading_open = false;
};

// ---- experience bar ----

TEST_F(SmallPartsTest, ExperienceTexts) {
  struct Case {
    double cur, max;
    std::string desc, percent;
  };
  // The percentage is limited to 100, cut to two decimals and written without trailing zeros,
  // while the amounts are rounded to whole numbers: 36.6 reads 37. The 29/100 row guards the cut:
  // 0.29 * 100 is 28.999999999999996 in doubles, and a plain cut would print 28.99%.
  const Case cases[] = {
      {150, 100, "EXP: 150/100", "(100%)"},
      {50, 300, "EXP: 50/300", "(16.66%)"},  // cut, not rounded
      {36.6, 100, "EXP: 37/100", "(36.6%)"},
      {29, 100, "EXP: 29/100", "(29%)"},
      {0, 7, "EXP: 0/7", "(0%)"},
  };
  for (const Case& c : cases) {
    small().SetExpProgValue(c.cur, c.max);
    EXPECT_EQ(TextOf(small().GetExpDescText()), c.desc) << c.cur << "/" << c.max;
    EXPECT_EQ(TextOf(small().GetExpPercentText()), c.percent) << c.cur << "/" << c.max;
  }
  // The last row left 0/7 in the label, which is what both refused calls must leave standing.
  small().SetExpProgValue(50, 0);
  small().SetExpProgValue(50, -3);
  EXPECT_EQ(TextOf(small().GetExpDescText()), "EXP: 0/7") << "a maximum of 0 or less changes nothing";
}

TEST_F(SmallPartsTest, FirstValueAtOnceLaterOnesRunALevelUpEmptiesFirst) {
  ProgressBar& bar = *small().GetExpProgressBar();
  // 150 of 100 is held at 100, and the first value ever set is shown without a run.
  small().SetExpProgValue(150, 100);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 100) << "full at once";
  small().SetExpProgValue(20, 100);  // lower: a level-up
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 0) << "emptied first";
  EXPECT_FLOAT_EQ(bar.GetTargetPercent(), 20);
  // One second is enough for the run to finish, so the next rise starts from exactly 20.
  Advance(1);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 20);
  small().SetExpProgValue(60, 100);
  EXPECT_LT(bar.GetCurPercent(), 60) << "a rise runs";
  EXPECT_GE(bar.GetCurPercent(), 20) << "and does not empty the bar";
  Advance(1);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 60);
}

// ---- joysticks ----

TEST_F(SmallPartsTest, JoystickReports) {
  // Put the role in motion now, so that the release at the end has something to stop.
  Role()->SetState(SceneObj::State::Move);
  struct Case {
    int type;
    float fx, fy;
    size_t walks;
  };
  // Type 0 is a touch, 1 a drag and 2 the release. A drag is ignored while both axes are within
  // 17, and one axis at 18 is enough to walk.
  const Case cases[] = {
      {1, 10, -17, 0},   // inside the dead zone on both axes
      {1, -17, 17, 0},
      {1, 18, -17, 1},   // out on one axis
      {0, 40, 0, 0},     // touched: no walk yet
      {1, 0, 40, 1},
  };
  for (const Case& c : cases) {
    walks.clear();
    small().OnJoystickEvent(c.type, c.fx, c.fy);
    EXPECT_EQ(walks.size(), c.walks) << c.type << " " << c.fx << "," << c.fy;
  }
  // 150 px ahead of the role on screen, one of eight directions: (18, -17) is down-right.
  walks.clear();
  small().OnJoystickEvent(1, 18, -17);
  auto [wx, wy] = Role()->GetRealPos();
  ASSERT_EQ(walks.size(), 1u);
  // The 150 px apply to each axis, not to the length of the diagonal: the drag of (18, -17) is
  // rounded to the exact diagonal and gives +150 and -150.
  EXPECT_FLOAT_EQ(walks[0].x, static_cast<float>(wx) + 150);
  EXPECT_FLOAT_EQ(walks[0].y, static_cast<float>(wy) - 150);
  EXPECT_EQ(small().GetJoystick()->getOpacity(), 255);

  loading_open = true;
  walks.clear();
  small().OnJoystickEvent(1, 40, 0);
  EXPECT_TRUE(walks.empty()) << "no walk while the loading screen shows";

  // Makes sure the blocked drag did not stop the role itself, so the check below really tests the
  // release.
  EXPECT_TRUE(Role()->IsMoveIng());
  small().OnJoystickEvent(2, 0, 0);
  EXPECT_FALSE(Role()->IsMoveIng()) << "release stops the role";
  EXPECT_EQ(small().GetJoystick()->getOpacity(), MainuiSmallParts::kJoystickIdleOpacity);
}

TEST_F(SmallPartsTest, TouchingTheJoystickRestoresTheNormalHud) {
  view().OnClickChangeMainuiView();
  // Gives the switch to the function view time to end before the touch undoes it.
  Advance(0.3);
  ASSERT_EQ(view().GetLayoutCurType(), MainuiViewType::FUNCTION_VIEW);
  // Empties the log, so the single chat call counted below belongs to the touch.
  log.Take();
  small().OnJoystickEvent(0, 0, 0);
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::NORMAL_VIEW);
  EXPECT_EQ(log.Count("chat.SetHideTipsGroup"), 1u) << "the chat bar's extra buttons hidden";
}

TEST_F(SmallPartsTest, HeldTouchOnTheJoystickWalksEveryInterval) {
  Joystick* stick = small().GetJoystick();
  ASSERT_NE(stick, nullptr);
  // Touches are given in world coordinates, so the joystick's own centre is converted first.
  const Vec2 c = stick->convertToWorldSpace({stick->getContentSize().width / 2, stick->getContentSize().height / 2});
  TouchDown(c.x, c.y);
  // 30 px to the right is beyond the dead zone of 17, so the held touch asks for walks.
  TouchMove(c.x + 30, c.y);
  Advance(0.35);
  // A lower bound, because the move itself may report as well as the repeats that follow.
  EXPECT_GE(walks.size(), 3u) << "held reports repeat while the finger stays";
  const size_t before = walks.size();
  TouchUp(c.x + 30, c.y);
  Advance(0.3);
  EXPECT_EQ(walks.size(), before);
  EXPECT_EQ(stick->getOpacity(), MainuiSmallParts::kJoystickIdleOpacity);
}

TEST_F(SmallPartsTest, FloatingJoystickKeepsTheThumbOnTheRingAndGivesTheFixedOneBack) {
  const Vec2 start(300, 300);
  // The finger is 200 px to the right of the start, farther than the ring reaches, so the thumb is
  // held on the ring's edge at the same height.
  small().ShowSceneJoystick(start, Vec2(500, 300));
  Node* ring = small().GetSceneJoystickBg();
  Node* thumb = small().GetSceneJoystick();
  ASSERT_TRUE(ring && thumb);
  const float bw = ring->getContentSize().width / 2;
  EXPECT_FLOAT_EQ(thumb->getPositionX() - ring->getPositionX(), bw) << "on the edge, towards the drag";
  EXPECT_FLOAT_EQ(thumb->getPositionY(), ring->getPositionY());
  EXPECT_TRUE(ring->isVisible());
  EXPECT_FALSE(small().GetJoystick()->isVisible());
  EXPECT_EQ(walks.size(), 1u) << "once at once";
  // Repeats fall at 0.1 and 0.2 s, which with the immediate walk makes three.
  Advance(0.25);
  EXPECT_EQ(walks.size(), 3u) << "then every 0.1 s";

  Role()->SetState(SceneObj::State::Move);
  // Two empty positions mean the drag has ended. The ring and thumb are hidden but kept, so the
  // pointers taken above can still be read.
  small().ShowSceneJoystick(std::nullopt, std::nullopt);
  EXPECT_TRUE(small().GetJoystick()->isVisible());
  EXPECT_FALSE(ring->isVisible());
  EXPECT_FALSE(thumb->isVisible());
  EXPECT_TRUE(Role()->IsMoveIng()) << "the end of a drag does not stop the role";
  Advance(0.3);
  EXPECT_EQ(walks.size(), 3u) << "the timer went";
}

// ---- low frame-rate hint and notch ----

TEST_F(SmallPartsTest, LowFpsHintIsMadeOnceAndItsCloseHidesIt) {
  ctrl().SetIsLowFpsWarn(false);
  EXPECT_EQ(small().GetLowFpsLayout(), nullptr) << "a false before it exists makes nothing";
  ctrl().SetIsLowFpsWarn(true);
  Node* panel = small().GetLowFpsLayout();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(TextOf(panel->getChildByName("lowfps_text")), "帧率过低，可屏蔽其他玩家");
  // Closing hides the panel without destroying it, and the next warning shows the same node again.
  dynamic_cast<Widget*>(panel->getChildByName("lowfps_close"))->performClick();
  EXPECT_FALSE(panel->isVisible());
  ctrl().SetIsLowFpsWarn(true);
  EXPECT_EQ(small().GetLowFpsLayout(), panel);
  EXPECT_TRUE(panel->isVisible());
  // The hint advises hiding other players, so with this flag set even a new warning hides the
  // panel that is showing.
  Scene::Instance->is_pingbi_other_role = true;
  ctrl().SetIsLowFpsWarn(true);
  EXPECT_FALSE(panel->isVisible()) << "other roles already hidden: no hint";
}

TEST_F(SmallPartsTest, NotchOffsetsMoveBothSides) {
  // The offsets are stored as text and take effect when the view refreshes. Left adds to x and
  // right is taken off the screen width, so both sides move inwards.
  Settings::Set("notch_off_left", "30");
  Settings::Set("notch_off_right", "40");
  view().RefreshAdaptNotchPos();
  EXPECT_FLOAT_EQ(small().GetLeftLayout()->getPositionX(), 30);
  EXPECT_FLOAT_EQ(small().GetTopRightLayout()->getPositionX(), MainuiScreenSize().width - 40);
}

TEST_F(SmallPartsTest, SimplifiedModeRestoresTheCornerAsItWasOnEntry) {
  // Entering the mode records that the corner was visible, and the reset restores that record, not
  // the hidden state set in between.
  small().SimplifyMode(true);
  small().GetTopRightLayout()->setVisible(false);  // a feature hides it meanwhile
  small().ResetShowState();
  EXPECT_TRUE(small().GetTopRightLayout()->isVisible());
}

// ---- the corner: name, position, area ----

TEST_F(SmallPartsTest, CornerShowsSceneTileAndFirstAreaWithoutNotice) {
  // These texts come from the two frames run in the constructor, where the role's first position
  // was already evaluated.
  EXPECT_EQ(Corner("label_map_name"), "青石原野");
  EXPECT_EQ(Corner("label_mainrole_pos"), "10,10");
  EXPECT_EQ(Corner("label_mainrole_area"), "新手村");
  EXPECT_TRUE(Notices().empty()) << "the first evaluation gives no notice";
  ctrl().ChangeSceneName("第二层");
  EXPECT_EQ(Corner("label_map_name"), "第二层");
}

TEST_F(SmallPartsTest, OneTileStepsGiveEnterAndLeaveNotices) {
  StepTo(14, 10);  // the edge of the starting area is inside it
  EXPECT_EQ(Corner("label_mainrole_area"), "新手村");
  EXPECT_TRUE(Notices().empty());
  StepTo(15, 10);
  EXPECT_EQ(Corner("label_mainrole_area"), "野狼谷");
  // Exactly one notice: moving from one named area straight into another announces the new one and
  // not the leaving of the old.
  EXPECT_EQ(Notices(), std::vector<std::string>{"进入{wordcolor;ff2828;野狼谷}"}) << "red: dangerous";
  // Eleven tiles at once but within the same area, so it adds no notice. 26 is the last tile
  // inside, which makes the next single step a real exit.
  StepTo(26, 10);
  StepTo(27, 10);
  // Outside the listed areas the default area applies, and only then does a leave notice appear.
  EXPECT_EQ(Corner("label_mainrole_area"), "青石原野");
  EXPECT_EQ(Notices().back(), "离开{wordcolor;1eff00;野狼谷}") << "the left area's name, in green";
}

TEST_F(SmallPartsTest, TeleportsAndSceneChangesRelabelWithoutNotice) {
  // The same area gave a notice when entered by a single step, so the distance alone makes the
  // difference here.
  StepTo(17, 10);  // 7 tiles: a teleport
  EXPECT_EQ(Corner("label_mainrole_area"), "野狼谷");
  StepTo(10, 18);
  EXPECT_EQ(Corner("label_mainrole_area"), "清泉");
  Enter(2, 96, 158);
  RunFrames(2);
  EXPECT_EQ(Corner("label_map_name"), "龙城");
  EXPECT_EQ(Corner("label_mainrole_area"), "龙城广场");
  // One check for all three moves, since nothing empties the hints in between.
  EXPECT_TRUE(Notices().empty());
}

TEST_F(SmallPartsTest, PositionChangesOfOneFrameEvaluateOnce) {
  // Stands next to the border first. From here a step to 15 counts as walking, so evaluating it
  // would give a notice.
  StepTo(14, 10);
  Role()->SetLogicPos(15, 10);  // into the next area and back within the frame
  Role()->SetLogicPos(14, 10);
  // The position text follows at once, before a frame has run, while the area waits.
  EXPECT_EQ(Corner("label_mainrole_pos"), "14,10");
  RunFrames(2);
  EXPECT_TRUE(Notices().empty()) << "one evaluation, in the same area";
}

TEST_F(SmallPartsTest, SafeZoneTextStandsUntilTheNextEvaluation) {
  // Two texts compete for one label: a change of the tile's attributes writes safe or dangerous
  // within SetLogicPos, and the area name is written on a later frame.
  StepTo(27, 10);   // the default area: no attributes
  Role()->SetLogicPos(26, 10);
  Role()->SetLogicPos(14, 10);  // into the safe area: its attributes differ
  // Must be read before the next frame, which replaces it with the area's name.
  EXPECT_EQ(Corner("label_mainrole_area"), "安全区域");
  EXPECT_EQ(AreaColour(), (Color4B{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b, 255}));
  RunFrames(2);
  EXPECT_EQ(Corner("label_mainrole_area"), "新手村") << "the position's evaluation comes later and stands";
}

TEST_F(SmallPartsTest, DangerTextWhenTheNewAreaIsNotSafe) {
  // No frame is run in this test, because the evaluation would replace the danger text with the
  // area's name.
  Role()->SetLogicPos(15, 10);
  EXPECT_EQ(Corner("label_mainrole_area"), "危险区域");
  EXPECT_EQ(AreaColour(), (Color4B{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b, 255}));
}

TEST_F(SmallPartsTest, SceneWithoutAreasLeavesTheLabel) {
  ChangeScene(3, 1);
  StepTo(5, 5);
  EXPECT_EQ(Corner("label_mainrole_pos"), "5,5");
  // The name from the earlier scene stays, since there is no area here to write over it.
  EXPECT_EQ(Corner("label_mainrole_area"), "新手村");
}

// ---- clock and battery ----

TEST_F(SmallPartsTest, ClockFollowsTheDeviceOncePerMinuteFromSetUp) {
  EXPECT_EQ(Corner("lbl_time"), "10:05");
  // The device now reads 10:06:15, but the clock's 60 s count began at 10:05:30, so its next
  // update is due at 10:06:30.
  Advance(45);
  EXPECT_EQ(Corner("lbl_time"), "10:05") << "the minute changed 30 s ago: the clock lags";
  Advance(15.1);
  EXPECT_EQ(Corner("lbl_time"), "10:06");
}

TEST_F(SmallPartsTest, BatteryFollowsTheKitsEvents) {
  auto percent = [&] { return dynamic_cast<LoadingBar*>(small().GetTopRightNode("cell_bar"))->getPercent(); };
  ChannelKit::Get().RaiseBatteryChange(37);
  // The kit's events reach the HUD when they are polled, so each raise needs its own Poll before
  // the check.
  PlatformBinder::Poll();
  EXPECT_FLOAT_EQ(percent(), 37);
  ChannelKit::Get().RaiseEvent("event_battery_change", "");
  PlatformBinder::Poll();
  EXPECT_FLOAT_EQ(percent(), 0) << "an event without a number sets 0";
}

// ---- idle maps and boss scenes ----

TEST_F(SmallPartsTest, VipIconOnAnIdleMapFollowsTheGrade) {
  MultiGuaJiCtrl::Instance->enterMap(1, 1);
  // The flush names the part to update and is carried out on a later frame, hence the frames after
  // it. The grade changes below need none.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "smallparts_MultiGuaJiIcon");
  RunFrames(2);
  EXPECT_EQ(small().GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::AllShow);
  EXPECT_TRUE(CornerShown("inMulti_Member"));
  EXPECT_TRUE(CornerShown("img_back"));
  EXPECT_TRUE(CornerShown("MultiGuaJi_LeftTime_num"));
  // Grade 0 shows the icon and a grade of 1 hides it, and the change works in both directions
  // while the role stays on the map.
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  EXPECT_FALSE(CornerShown("inMulti_Member")) << "at once";
  SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  EXPECT_TRUE(CornerShown("inMulti_Member"));
  SCMultiGuaJiInfo end;
  end.protoType = 3;
  Inject(end);
  EXPECT_EQ(MultiGuaJiCtrl::Instance->isGuaJi, 0);
  EXPECT_FALSE(CornerShown("inMulti_Member")) << "leaving the map hides it";
  EXPECT_FALSE(CornerShown("img_back"));
  EXPECT_EQ(small().GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::AllHide);
  // The activity count follows its attribute even while the idle controls are hidden.
  SetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY, 88);
  EXPECT_EQ(Corner("MultiGuaJi_cur_liveness_num"), "88");
}

TEST_F(SmallPartsTest, BackButtonInABossSceneAndOnAnIdleMap) {
  ScopedBossScenes boss_scenes;
  SetWorldBossScenes({50});
  ChangeScene(50, 1);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 1);  // the dungeon controller's flush
  RunFrames(2);
  EXPECT_EQ(small().GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::ExitShow);
  EXPECT_FALSE(bar().is_arrow_up) << "the top rows collapsed";
  ASSERT_TRUE(CornerShown("img_back"));
  EXPECT_FALSE(CornerShown("titlebgbb"));
  // Runs on after the decision, in case a later step of the flush opens the rows again.
  RunFrames(2);
  EXPECT_FALSE(bar().is_arrow_up) << "and stay so after the flush";
  TapNode(small().GetTopRightNode("img_back"));
  // The same button serves two purposes. In a world-boss scene it sends the boss request and must
  // not send the idle one.
  EXPECT_EQ(sink().SentCount(CSWorldBossBackReq::kMsgType), 1u);
  EXPECT_EQ(sink().SentCount(CSMultiGuaJiReq::kMsgType), 0u);

  ChangeScene(301, 50);
  // From here the role counts as idling, so the button sends the idle request with opType 4, and
  // the change button sends opType 3.
  MultiGuaJiCtrl::Instance->isGuaJi = 1;
  small().isShowMultiGuajiIcon();
  TapNode(small().GetTopRightNode("img_back"));
  ASSERT_TRUE(sink().SentLast<CSMultiGuaJiReq>());
  EXPECT_EQ(sink().SentLast<CSMultiGuaJiReq>()->opType, 4);
  TapNode(small().GetTopRightNode("img_change"));
  EXPECT_EQ(sink().SentLast<CSMultiGuaJiReq>()->opType, 3);
}

TEST_F(SmallPartsTest, BackButtonPlacesAndNotchOffsets) {
  Settings::Set("notch_off_left", "30");
  Settings::Set("notch_off_right", "40");
  const Size screen = MainuiScreenSize();
  ScopedBossScenes boss_scenes;
  SetShenShouBossScenes({60});
  SetWorldBossScenes({50});
  // The node is fetched once and moved by each decision, so the same pointer serves for all the
  // places below.
  Node* back = small().GetTopRightNode("img_back");
  ChangeScene(60, 1);
  small().isShowMultiGuajiIcon();
  EXPECT_FLOAT_EQ(back->getPositionX(), 300 + 30) << "divine-beast scenes: near the left edge";
  EXPECT_FLOAT_EQ(back->getPositionY(), screen.height - 250);
  ChangeScene(50, 60);
  small().isShowMultiGuajiIcon();
  EXPECT_FLOAT_EQ(back->getPositionX(), screen.width - 350 - 40);
  EXPECT_FLOAT_EQ(back->getPositionY(), screen.height - 50);
  // The scene is still the boss scene 50, so this shows that idling takes precedence over the boss
  // scene's place.
  MultiGuaJiCtrl::Instance->isGuaJi = 1;
  small().isShowMultiGuajiIcon();
  EXPECT_FLOAT_EQ(back->getPositionX(), screen.width - 450 - 40);
  EXPECT_FLOAT_EQ(back->getPositionY(), screen.height - 35);
  // A negative value leaves the last decision standing, here the AllShow from the idle case just
  // before.
  MultiGuaJiCtrl::Instance->isGuaJi = -1;
  small().isShowMultiGuajiIcon();
  EXPECT_EQ(small().GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::AllShow) << "below 0 changes nothing";
}

TEST_F(SmallPartsTest, ExpandingHidesTheBackButtonCollapsingBringsItBack) {
  ScopedBossScenes boss_scenes;
  SetWorldBossScenes({50});
  ChangeScene(50, 1);
  small().isShowMultiGuajiIcon();
  ASSERT_TRUE(CornerShown("img_back"));
  // Opens the top rows, which hides the button; closing them runs the decision again, and as the
  // role is still in the boss scene the button returns.
  bar().ShowIconBar(false);
  EXPECT_FALSE(CornerShown("img_back"));
  bar().HideIconBar();
  EXPECT_TRUE(CornerShown("img_back")) << "a new decision";
}

TEST_F(SmallPartsTest, IdleInformationCountsDownShowsExperienceAndEnds) {
  // The end time in the message is an absolute server time, so the server clock is fixed first.
  // The device clock of this fixture is hours behind it.
  TimeService::Instance->SyncServerTime(1'700'000'000);
  MultiGuaJiCtrl::Instance->isGuaJi = 1;
  SCMultiGuaJiInfo info;
  info.protoType = 1;
  info.guajiState = 1;
  info.time = 1'700'000'000 + 3662;
  Inject(info);
  EXPECT_TRUE(small().HasFlushTimer());
  Inject(info);  // a second one starts no second quest
  Advance(1);
  // 3662 s is 01:01:02, so one second later 01:01:01 is right. A second countdown started by the
  // repeated message must not disturb it.
  EXPECT_EQ(Corner("MultiGuaJi_LeftTime_num"), "01:01:01") << "3662 s less the second gone";
  SCMultiGuaJiInfo exp;
  exp.protoType = 2;
  exp.exp = 12345;
  Inject(exp);
  EXPECT_EQ(Corner("MultiGuaJi_sum_exp_num"), "12345");

  // The message kinds seen here are 1 for the start with its end time, 2 for experience, 3 for the
  // end and 4 for a new state. Kind 9 is not known.
  SCMultiGuaJiInfo other;
  other.protoType = 9;
  Inject(other);
  other.protoType = 4;
  other.guajiState = -2;
  Inject(other);
  EXPECT_EQ(MultiGuaJiCtrl::Instance->isGuaJi, 1) << "unknown kinds and a negative state change nothing";
  // The same kind with a positive state is accepted, so the refusal before was due to the sign.
  other.guajiState = 2;
  Inject(other);
  EXPECT_EQ(MultiGuaJiCtrl::Instance->isGuaJi, 2);

  SCMultiGuaJiInfo end;
  end.protoType = 3;
  Inject(end);
  EXPECT_FALSE(small().HasFlushTimer());
  EXPECT_EQ(MultiGuaJiCtrl::Instance->isGuaJi, 0);
  // The text is kept before time moves on, because the end stops the countdown and this test does
  // not expect a certain value.
  const std::string left = Corner("MultiGuaJi_LeftTime_num");
  Advance(2);
  EXPECT_EQ(Corner("MultiGuaJi_LeftTime_num"), left) << "the countdown stopped";
}

TEST_F(SmallPartsTest, CountdownEndsEmpty) {
  TimeService::Instance->SyncServerTime(1'700'000'000);
  SCMultiGuaJiInfo info;
  info.protoType = 1;
  info.guajiState = 1;
  info.time = 1'700'000'000 + 1;
  Inject(info);
  // The end lies 1 s ahead and is passed here. The label is then emptied and does not stay at a
  // row of zeros.
  Advance(2.1);
  EXPECT_EQ(Corner("MultiGuaJi_LeftTime_num"), "");
}

TEST_F(SmallPartsTest, ACompletedSceneChangeFlushesTheCornerDecision) {
  // Sets the state without asking for a flush, so the icons can only appear through the scene
  // event.
  MultiGuaJiCtrl::Instance->isGuaJi = 1;
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 1);
  RunFrames(2);
  EXPECT_EQ(small().GetMultiGuajiIconState(), MainuiSmallParts::MultiGuajiIconState::AllShow);
}

// ---- the area table ----

TEST(SceneAreaTable, FirstAreaInListOrderOnSharedBorders) {
  // Tests the lookup on a table built by hand and needs no HUD. Areas are tried in list order and
  // the default area answers when none holds the point.
  SceneAreaEntry e;
  e.default_area.area_name = "野外";
  SceneAreaInfo a, b, line;
  a.area_name = "甲";
  a.point_list = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
  b.area_name = "乙";
  b.point_list = {{5, 0}, {10, 0}, {10, 5}, {5, 5}};
  line.area_name = "线";
  line.point_list = {{0, 7}, {10, 7}};  // two points hold nothing
  e.area_list = {a, b, line};
  // x = 5 is the right edge of the first square and the left edge of the second. Both hold the
  // point, so the order in area_list decides.
  EXPECT_EQ(e.FindArea(5, 2).area_name, "甲");
  EXPECT_EQ(e.FindArea(6, 2).area_name, "乙");
  EXPECT_EQ(e.FindArea(0, 0).area_name, "甲") << "a corner is inside";
  // The point lies exactly on the two-point line, yet falls through to the default area.
  EXPECT_EQ(e.FindArea(3, 7).area_name, "野外");
  EXPECT_EQ(e.FindArea(11, 2).area_name, "野外");
}

}  // namespace
