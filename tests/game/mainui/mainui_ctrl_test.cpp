// The HUD controller: its messages, requests, invitation tips, forwarding before and after the
// HUD is built, the role attribute routine, the scene joystick drag and the door it opens.
#include <gtest/gtest.h>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/scene/scene.h"
#include "mainui_host.h"
#include "platform/scene/input.h"
#include "game/login_cross/login_cross_ctrl.h"

namespace {

class MainuiCtrlTest : public MainuiHost {
 protected:
  // Requests go to a sink where they can be read back. The HUD is not built here, so each test
  // chooses whether messages arrive before or after it exists.
  MainuiCtrlTest() { ConnectSink(); }
};

TEST_F(MainuiCtrlTest, DailyFirstClickSendsTheMaskWithTheBitAndTheBit) {
  struct Case {
    int64_t mask;
    int index;
    int64_t sent;
  };
  // The bit is OR-ed into the mask: 5 with bit 3 gives 5 + 8 = 13, and 13 with bit 3 stays 13,
  // where adding would give 21 and toggling 5. Bit 62 is the highest one allowed.
  for (Case c : {Case{5, 3, 13}, Case{13, 3, 13}, Case{0, 0, 1}, Case{0, 62, int64_t{1} << 62}}) {
    data().daily_data = c.mask;
    // Emptying the sink for each case lets the size check below mean exactly one request per
    // click.
    sink().ClearSent();
    ctrl().OnCSDailyPrayerReq(c.index);
    auto sent = sink().Sent<CSDailyRecordReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, c.sent) << c.mask << "|" << c.index;
    EXPECT_EQ(sent[0].index, c.index);
    EXPECT_EQ(data().GetDailyData(), c.mask) << "the mask changes only with the answer";
  }
  sink().ClearSent();
  // Bit 63 would be the sign bit of the 64-bit mask, so the range stops at 62. Refused indexes
  // send nothing, and the refusal is logged.
  for (int bad : {-1, 63, 1000}) ctrl().OnCSDailyPrayerReq(bad);
  EXPECT_TRUE(sink().Sent<CSDailyRecordReq>().empty());
  EXPECT_TRUE(LogHas("daily record bit 63 out of 0..62"));
}

TEST_F(MainuiCtrlTest, SmallRequestsCarryTheirFields) {
  ctrl().SendSetAttackMode(4);
  ctrl().SendSetRideMode(1);
  ctrl().SendSetRideMode(2, 3);
  ctrl().OnCSCancelDoubleRide();
  MainuiCtrl::CSWabaofly(778);
  MainuiCtrl::CSWabaofly();
  EXPECT_EQ(sink().Sent<CSSetPKMode>().at(0).mode, 4);
  auto ride = sink().Sent<CSRideMountReq>();
  ASSERT_EQ(ride.size(), 2u);
  // The first ride request left out the show type, which must travel as 0 rather than be missing.
  EXPECT_EQ(ride[0].nShowType, 0);
  EXPECT_EQ(ride[1].nOpType, 2);
  EXPECT_EQ(ride[1].nShowType, 3);
  EXPECT_EQ(sink().Sent<CSCancelDoubleRide>().size(), 1u);
  auto fly = sink().Sent<CSWabaofly>();
  ASSERT_EQ(fly.size(), 2u);
  EXPECT_EQ(fly[0].series, 778);
  // Calling without a series sends 0.
  EXPECT_EQ(fly[1].series, 0);
}

TEST_F(MainuiCtrlTest, MessagesBeforeTheHudIsBuiltChangeTheModelOnly) {
  SCUseTreasureMap use;
  use.info = {TreasureMapInfo{3, 4, 5, 6}};
  use.useCount = 2;
  Inject(use);
  SCDailyRecord daily;
  daily.data = 9;
  Inject(daily);
  Inject(SCWabao{1});
  Inject(SCPKModeChange{2});
  SCOpenOnHookGuide guide;
  guide.on_hook_type = 2;
  Inject(guide);
  EXPECT_EQ(data().GetMibaoUseCount(), 2);
  EXPECT_EQ(data().GetDailyData(), 9);
  // No HUD part was called, although each message above was handled and the values that belong to
  // the model were stored.
  EXPECT_TRUE(log.calls.empty());
  EXPECT_EQ(ctrl().InvateTip(MAINUI_TIP_TYPE::MAIL, 3), nullptr);
  EXPECT_EQ(ctrl().GetTipIcon(MAINUI_TIP_TYPE::MAIL), nullptr);
  EXPECT_EQ(ctrl().GetUiIcon("12", true), nullptr);
  EXPECT_EQ(ctrl().GetRootLayout(), nullptr);
  // These two calls have no result to compare; the test only needs them to return while there is
  // no view to forward to.
  ctrl().SetFubenShieldVisibleThree(false);
  ctrl().ChangeSceneName("比奇城");
  // The flush the daily record sent waits for the HUD.
  BuildHud();
  // Exactly one call means the early flush was kept and delivered once by the build, not lost and
  // not repeated.
  EXPECT_EQ(log.Count("icon.SetIconEffects"), 1u);
}

TEST_F(MainuiCtrlTest, HudMessagesReachTheirParts) {
  BuildHud();
  // Building the HUD makes calls of its own. Taking them out of the log first lets the comparisons
  // below match whole lists.
  log.Take();
  Inject(SCPKModeChange{3});
  EXPECT_EQ(log.Take(), std::vector<std::string>{"head.SetAttackMode(3)"});
  Inject(SCEquipReliveRingCd{45});
  EXPECT_EQ(log.Take(), std::vector<std::string>{"head.UpdateReliveRingCDLabel(45)"});
  SCDailyRecord daily;
  daily.data = 13;
  Inject(daily);
  EXPECT_EQ(data().GetDailyData(), 13);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"icon.SetIconEffects"});
  // The order matters: 1 starts the dig and 0 must add nothing. The log is not emptied between the
  // passes, so the count is 1 both times.
  for (int ok : {1, 0}) {
    Inject(SCWabao{ok});
    EXPECT_EQ(log.Count("skill.StartUseTreasureMap"), 1u);
  }
  log.Take();

  // Each case pairs a message with the calls it should cause. An all-zero entry is still
  // forwarded, whereas an empty list reaches no part and only updates the use count.
  struct MapCase {
    std::vector<TreasureMapInfo> info;
    int count;
    std::vector<std::string> calls;
  };
  const MapCase maps[] = {
      {{TreasureMapInfo{7, 10, 11, 5001}}, 1, {"skill.SetUseTreasureMapInfo(7,10,11,5001)"}},
      {{TreasureMapInfo{0, 0, 0, 0}}, 2, {"skill.SetUseTreasureMapInfo(0,0,0,0)"}},  // hides the dig panel
      {{}, 3, {}},                                                                   // the count alone
  };
  for (const MapCase& m : maps) {
    SCUseTreasureMap msg;
    msg.info = m.info;
    msg.useCount = m.count;
    Inject(msg);
    EXPECT_EQ(log.Take(), m.calls);
    EXPECT_EQ(data().GetMibaoUseCount(), m.count);
  }
}

TEST_F(MainuiCtrlTest, OnHookGuideRingsOrStartsTheAutomaticFight) {
  BuildHud();
  struct Case {
    int type;
    GuajiType guaji;
    std::vector<std::string> calls;
  };
  // Type 1 only rings the button. Types 2 and 0 both press it, unless the fight is already fully
  // automatic, when a press is not wanted. HalfAuto does not count as automatic, so it is still
  // pressed.
  const Case cases[] = {
      {1, GuajiType::None, {"skill.ActAutoFightRemindEffect"}},
      {2, GuajiType::Auto, {}},
      {2, GuajiType::None, {"skill.OnClickAutoFight"}},
      {0, GuajiType::HalfAuto, {"skill.OnClickAutoFight"}},
  };
  for (const Case& c : cases) {
    // The current fight mode is read when the message arrives, so it has to be set before the
    // injection.
    GuajiCache::guaji_type = c.guaji;
    log.Take();
    SCOpenOnHookGuide msg;
    msg.on_hook_type = c.type;
    Inject(msg);
    EXPECT_EQ(log.Take(), c.calls) << c.type;
  }
}

TEST_F(MainuiCtrlTest, InvitationTipsGoToTheChatBar) {
  BuildHud();
  log.Take();
  // The three logged numbers are kind, count and effect. Leaving the effect out gives 25, an
  // explicit 0 is passed on as 0, and a count of 0 turns into a removal.
  ctrl().InvateTip(MAINUI_TIP_TYPE::MAIL, 3, [](MainUiIcon*) {});
  ctrl().InvateTip(MAINUI_TIP_TYPE::GUILD, 1, {}, {}, 0);
  ctrl().InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"chat.AddTipIcon(4,3,25)", "chat.AddTipIcon(24,1,0)",
                                                  "chat.RemoveTipIcon(4)"}));
  // The chat feature reaches the same icons and the horn line through its hooks.
  ASSERT_TRUE(ChatCtrl::HudInvateTip && ChatCtrl::HudOpenHorn);
  // The hook's callback takes no icon, unlike the controller's own, yet the tip ends up in the
  // same AddTipIcon call with the default effect.
  ChatCtrl::HudInvateTip(MAINUI_TIP_TYPE::CHAT_PRIVATE, 1, [] {});
  ChatCtrl::HudOpenHorn(std::make_shared<msg_info>());
  GlobalEventSystem::Fire(MainUIEventType::CHAT_CHANGE, std::make_shared<msg_info>());
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"chat.AddTipIcon(12,1,25)", "chat.OpenHorn", "chat.UpdateWorldChatContent"}));
}

TEST_F(MainuiCtrlTest, RoleAttributeRoutineAndGiftReminders) {
  BuildHud();
  log.Take();
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);
  EXPECT_EQ(log.With("head.SetMonthCardVisible"), std::vector<std::string>{"head.SetMonthCardVisible(true,true)"});
  EXPECT_EQ(log.Count("head.flushVip"), 1u);
  log.Take();
  // Three attributes change before any frame is run here. Each has its own refresh, and a count of
  // 1 after two frames shows that none is skipped or doubled.
  SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  SetAttr(OBJ_ATTR::ACTOR_RIDE_STATE, 1);
  SetAttr(OBJ_ATTR::PROP_ACTOR_SHIFT_MONSTER, 1);
  RunFrames(2);
  EXPECT_EQ(log.Count("icon.UpdateIconPos"), 1u);
  EXPECT_EQ(log.Count("skill.FlushRideState"), 1u);
  EXPECT_EQ(log.Count("skill.FlushTransfromState"), 1u);
}

TEST_F(MainuiCtrlTest, NetworkStateZeroOffersReconnection) {
  std::vector<int> reasons;
  ScopedEvent e(GlobalEventSystem::Bind(LoginEventType::GAME_SERVER_DISCONNECTED, [&](int r) { reasons.push_back(r); }));
  // Only state 0 raises the disconnect event; 1 must stay silent.
  ctrl().NetStateChanged(1);
  EXPECT_TRUE(reasons.empty());
  ctrl().NetStateChanged(0);
  EXPECT_EQ(reasons, std::vector<int>{GameNet::DISCONNECT_REASON_NORMAL});
}

TEST_F(MainuiCtrlTest, EnteringTheWorldOpensTheHud) {
  UseSceneEntry();
  // The event carries no scene, so the id has to be in the main role's data before it fires.
  vo_main().scene_id = 1;
  std::vector<int> old_ids;
  ScopedEvent e(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                        [&](int, int, int old_id) { old_ids.push_back(old_id); }));
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_TRUE(view().IsOpen());
  // Opening and building are separate steps: the view is open at once, but its parts need some
  // frames.
  RunFrames(3);
  EXPECT_TRUE(view().IsBuilt());
  vo_main().scene_id = 2;
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // The controller remembers the last scene it entered: the first entry reports 0 as the old one,
  // the second reports 1.
  EXPECT_EQ(old_ids, (std::vector<int>{0, 1}));
}

TEST_F(MainuiCtrlTest, CrossHopShieldReachesTheTracker) {
  BuildHud();
  log.Take();
  ASSERT_TRUE(LoginCrossCtrl::hud.SetFubenShieldVisible);
  // The hook gets false, yet the tracker is told true, because the argument is not simply passed
  // through.
  LoginCrossCtrl::hud.SetFubenShieldVisible(false);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"task.SetFubenShieldVisible(true)"}) << "re-derived from the open windows";
  user().plat_server_id = 10001;  // on a cross server the tracker stays hidden
  LoginCrossCtrl::hud.SetFubenShieldVisible(true);
  EXPECT_FALSE(view().GetTask()->panel()->isVisible());
}

class JoystickTest : public MainuiCtrlTest {
 protected:
  JoystickTest() { BuildHud(); }
  // A touch that began at (100, 150) and is now at `now`.
  Touch At(Vec2 now) {
    Touch t;
    // The start stays fixed while the current point varies. Previous and current are equal, so
    // only the distance from the start can influence the result.
    t.start = {100, 150};
    t.previous = t.location = now;
    return t;
  }
};

TEST_F(JoystickTest, TheAreaLiesBetweenTheNotchChatBarAndTracker) {
  const float w = static_cast<float>(screen_w()), h = static_cast<float>(screen_h());
  EXPECT_TRUE(ctrl().CheckIsInSpecialArea({100, 150}));
  const auto& a = *ctrl().GetSpecialArea();
  EXPECT_EQ(a.left, 0);
  // The chat bar is centred, so its left edge is at w / 2 - width / 2; the area ends OffsetX
  // before that.
  EXPECT_EQ(a.right, w / 2 - MainuiChat::width / 2 - MainuiChat::OffsetX);
  EXPECT_EQ(a.bottom, MainuiChat::OffsetY);
  EXPECT_EQ(a.top, h - 370);
  EXPECT_FALSE(ctrl().CheckIsInSpecialArea({0, 150})) << "strictly inside";
  EXPECT_FALSE(ctrl().CheckIsInSpecialArea({100, h - 370}));
}

TEST_F(JoystickTest, DragStartsOnlyAfterHalfASecondAndFiftyPixelsInsideTheArea) {
  std::vector<Vec2> walks;
  // The hook captures the local `walks` by reference, which is why it is cleared at the end of the
  // test.
  MainuiCtrl::DoMoveByClick = [&](Vec2 p) { walks.push_back(p); };
  const double began = Now();
  Advance(0.4);
  Touch far = At({400, 600});  // far away, but too early
  EXPECT_FALSE(ctrl().SetJoyStickPos(&far, began));
  // Together with the 0.4 above this makes 0.6 seconds, so from here on time no longer prevents a
  // drag.
  Advance(0.2);
  // The straight distance is about 56.6 px, already over fifty, but the limit is checked per axis
  // and 40 is too little on each.
  Touch near = At({140, 190});  // 40 px on both axes
  EXPECT_FALSE(ctrl().SetJoyStickPos(&near, began));
  Touch outside = At({160, 300});  // 60 px along x, but above the area
  outside.start = {100, 300};
  EXPECT_FALSE(ctrl().SetJoyStickPos(&outside, began));
  // A move of 60 px along x alone is enough. This call only starts the drag; walking begins with
  // the next one.
  Touch along = At({160, 150});
  EXPECT_TRUE(ctrl().SetJoyStickPos(&along, began));
  ASSERT_TRUE(small()->knob.has_value());
  EXPECT_EQ(*small()->knob, Vec2(100, 150)) << "the knob jumps to where the touch began";
  EXPECT_TRUE(walks.empty());

  // Dragging: the knob stays in the 70 px circle and the role walks the drag's way.
  for (Vec2 p : {Vec2(130, 150), Vec2(400, 150), Vec2(100, 0), Vec2(400, 550)}) {
    Touch t = At(p);
    EXPECT_TRUE(ctrl().SetJoyStickPos(&t, began));
    ASSERT_TRUE(small()->knob.has_value());
    // The hundredth of a pixel allows for float rounding when a long drag is scaled back to the
    // circle.
    EXPECT_LE(small()->knob->distance({100, 150}), 70.01f) << p.x << "," << p.y;
  }
  // The last drag is (300, 400), which is 500 long. Scaled by 70 / 500 it becomes (42, 56), so the
  // knob rests at (142, 206).
  EXPECT_EQ(*small()->knob, Vec2(100, 150) + Vec2(300, 400) * (70.f / 500.f));
  ASSERT_EQ(walks.size(), 4u);
  // The first two drags go 30 px and 300 px to the right. The walk target depends on the direction
  // alone, so both give the same point.
  EXPECT_EQ(walks[1] - walks[0], Vec2()) << "the same direction walks to the same point";
  // A null touch ends the drag: it returns false and clears the knob.
  EXPECT_EQ(ctrl().SetJoyStickPos(nullptr, began), false);
  EXPECT_FALSE(small()->knob.has_value()) << "back to rest";
  MainuiCtrl::DoMoveByClick = nullptr;
}

TEST_F(JoystickTest, SceneJoystickOnlyForTouchesThatBeganInside) {
  log.Take();
  Touch inside = At({300, 300});
  Touch outside = At({300, 300});
  // Both touches are now at the same place, so only where they began can decide. The one from x =
  // 1000 leaves no entry in the log.
  outside.start = {1000, 150};
  ctrl().ShowSceneJoystick(Vec2(1, 1), Vec2(2, 2), &outside);
  ctrl().ShowSceneJoystick(Vec2(1, 1), Vec2(2, 2), &inside);
  // Without positions the call puts the joystick back to its fixed state, and no touch is needed
  // for that.
  ctrl().ShowSceneJoystick(std::nullopt, std::nullopt);
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"small.ShowSceneJoystick(shown)", "small.ShowSceneJoystick(fixed)"}));
}

}  // namespace
