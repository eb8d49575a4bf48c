// The head bar's panels and entries: the buff panel, the attack-mode selector with the
// protection confirmation, the relive-ring countdown, the GM button, and the VIP and offer
// entries with their marks, simplify and restore, and the first-recharge tip.
#include <gtest/gtest.h>

#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/alert.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "head_bar_host.h"
#include "platform/device/platform_adapter.h"
#include "protocol/charge_msg.h"
#include "protocol/mainui_msg.h"
#include "runtime/models/other_data.h"

namespace {

// Exercises the head bar's panels and entries by calling its handlers directly, firing events or
// injecting server messages, then reading back widgets, tips and sent requests. The fixture builds
// the HUD first, and its helpers turn the buff cells and the sent mode requests into plain lists
// that can be compared. Several tests also change global settings, tables or role data, so the
// order of set-up and trigger inside a test matters.
class HeadPanels : public HeadBarHost {
 protected:
  HeadPanels() { BuildHud(); }
  // The development setting is global; the GM button test turns it on, so it is switched off again
  // here for the tests that follow.
  ~HeadPanels() override { Settings::Set("development", "false"); }

  // Replaces the main role's buffs with the given id and group pairs, then fires one change event,
  // so the panel refills once from the finished list rather than from a half-built one.
  void Buffs(std::initializer_list<std::pair<int, int>> id_group) {
    SceneObj* role = MainRoleObj();
    // Loops over a copy, because DelBuff changes the list that buff_list() reads from.
    for (const BuffVo& b : std::vector<BuffVo>(role->buff_list())) role->DelBuff(b.buff_type, b.buff_group);
    int type = 1;
    // The running type keeps two buffs of one group apart, so {1, 10} and {3, 10} stay two entries
    // in a single cell.
    for (auto [id, group] : id_group) role->AddBuff(BuffVo{id, type++, group, 0, 60, id});
    GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, role);
  }
  // Filters by visibility, since the list of cells can also hold hidden ones. The pointers are
  // borrowed from the head bar, which keeps ownership.
  std::vector<MainuiBuffRender*> Shown() {
    std::vector<MainuiBuffRender*> out;
    for (auto& c : head().BuffCells())
      if (c->GetView()->isVisible()) out.push_back(c.get());
    return out;
  }
  // Takes the group number from a cell's first buff, which relies on a visible cell having at
  // least one.
  std::vector<int> Groups() {
    std::vector<int> out;
    for (MainuiBuffRender* c : Shown()) out.push_back(c->GetGroup().front().buff_group);
    return out;
  }
  // Gives the centre of a cell in world coordinates, the form in which OnTouchBuffLayout receives
  // a touch.
  Vec2 WorldOf(MainuiBuffRender* c) {
    const Size s = c->GetView()->getContentSize();
    return c->GetView()->convertToWorldSpace({s.width / 2, s.height / 2});
  }
  // Empties the sink after reading, so a second call returns just the requests made since the
  // first.
  std::vector<int> ModesSent() {
    std::vector<int> out;
    for (const CSSetPKMode& m : sink().Sent<CSSetPKMode>()) out.push_back(m.mode);
    sink().ClearSent();
    return out;
  }
  bool Visible(Node* n) { return n && n->isVisible(); }
};

// ---- buffs ----

TEST_F(HeadPanels, BuffGroupsInFirstSeenOrderFourToARow) {
  MainRoleObj();
  head().OnClickBuff();
  ASSERT_NE(head().BuffPanel(), nullptr);
  EXPECT_EQ(head().BuffPanel()->getContentSize(), (Size{176, 44}));  // no buffs: one empty row
  EXPECT_TRUE(Shown().empty());

  // Five buffs in groups 10, 20, 10, 30, 20 make three cells, ordered by where a group first turns
  // up.
  Buffs({{1, 10}, {2, 20}, {3, 10}, {4, 30}, {5, 20}});
  EXPECT_EQ(Groups(), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(head().BuffPanel()->getContentSize().height, 44);
  EXPECT_EQ(Shown()[0]->GetGroup().size(), 2u);
  EXPECT_NE(Shown()[0]->Icon()->getTexturePath().find("1"), std::string::npos);  // the first buff's icon

  // Nine groups at four to a row need 4 + 4 + 1, so three rows of 44 and a height of 132.
  Buffs({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
  ASSERT_EQ(Shown().size(), 9u);
  EXPECT_EQ(head().BuffPanel()->getContentSize().height, 132);
  // The y axis runs upwards: the top row is centred at 132 - 22 = 110 and the bottom row at 22.
  EXPECT_EQ(Shown()[8]->GetView()->getPosition(), (Vec2{22, 22}));  // third row, first column
  EXPECT_EQ(Shown()[0]->GetView()->getPosition(), (Vec2{22, 110}));
}

TEST_F(HeadPanels, HiddenBuffsAndOtherObjectsChanges) {
  Config.NoShowBuffIcon[7] = true;
  MainRoleObj();
  head().OnClickBuff();
  Buffs({{7, 70}, {1, 10}});
  EXPECT_EQ(Groups(), std::vector<int>{10});
  // Another object's buffs do not refill the panel.
  SceneObj* other = AddObj(40, SceneObjType::Monster);
  // The role really gains group 20 here, but the event that follows names the monster, so the
  // panel must go on showing the old list.
  Scene::Instance->GetMainRole()->AddBuff(BuffVo{2, 9, 20, 0, 60, 2});
  GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, other);
  EXPECT_EQ(Groups(), std::vector<int>{10});
  // A hidden panel is not refilled either; opening refills it.
  head().OnClickBuff();
  GlobalEventSystem::Fire(ObjectEventType::OBJ_BUFF_CHANGE, Scene::Instance->GetMainRole());
  // OnClickBuff toggles: the second click closed the panel and this third one opens it with a
  // fresh read, so group 20 turns up now.
  head().OnClickBuff();
  EXPECT_EQ(Groups(), (std::vector<int>{10, 20}));
}

TEST_F(HeadPanels, SlidingOverCellsShowsTheirTips) {
  MainRoleObj();
  head().OnClickBuff();
  Buffs({{1, 10}, {2, 20}});
  auto cells = Shown();
  head().OnTouchBuffLayout(static_cast<int>(TouchEventType::BEGAN), WorldOf(cells[0]));
  EXPECT_TRUE(tips_->buff_tip_open);
  EXPECT_EQ(tips_->buff_tip_group.front().buff_group, 10);
  head().OnTouchBuffLayout(static_cast<int>(TouchEventType::MOVED), WorldOf(cells[1]));
  EXPECT_EQ(tips_->buff_tip_group.front().buff_group, 20);
  // The bare background keeps the last tip.
  head().OnTouchBuffLayout(static_cast<int>(TouchEventType::MOVED), WorldOf(cells[1]) + Vec2{60, 0});
  // Cells are 44 wide and the second is centred at 66, so 60 further right is 126, inside the
  // empty third slot.
  EXPECT_EQ(tips_->buff_tip_group.front().buff_group, 20);
  head().OnTouchBuffLayout(static_cast<int>(TouchEventType::ENDED), WorldOf(cells[1]));
  EXPECT_FALSE(tips_->buff_tip_open);
  // A buff removed while its tip is open closes the tip.
  head().OnTouchBuffLayout(static_cast<int>(TouchEventType::BEGAN), WorldOf(cells[1]));
  Buffs({{1, 10}});
  EXPECT_FALSE(tips_->buff_tip_open);
  // The current cell must be dropped along with the tip, or later touches would compare against a
  // cell that no longer shows a buff.
  EXPECT_EQ(head().CurBuffCell(), nullptr);
}

// ---- attack mode ----

TEST_F(HeadPanels, TheProtectionBuffAsksBeforeLeavingPeace) {
  MainRoleObj()->AddBuff(BuffVo{900, MainuiHeadBar::kProtectBuffType, 93, 0, 600, 0});
  head().OnClickAttackMode();
  ASSERT_NE(head().AtkModePanel(), nullptr);
  // With the protection buff on, choosing a mode other than peace opens the alert instead of
  // sending; the panel stays open until the answer.
  head().OnSelectAttackMode(head().AtkModeRows().at(2).get());
  RunFrames(3);
  EXPECT_TRUE(ModesSent().empty());
  ASSERT_NE(head().ModeAlert(), nullptr);
  ASSERT_TRUE(head().ModeAlert()->IsOpen());
  EXPECT_TRUE(head().AtkModePanel()->isVisible());
  TapNode(head().ModeAlert()->node_t_list.at("btn_alert_ok").get());
  RunFrames(1);
  EXPECT_EQ(ModesSent(), std::vector<int>{2});
  EXPECT_FALSE(head().AtkModePanel()->isVisible());
  // Peace goes out at once, and so does the mode already in force.
  head().OnClickAttackMode();
  head().OnSelectAttackMode(head().AtkModeRows().at(MainuiHeadBar::ATTACK_MODE_PEACE).get());
  head().OnClickAttackMode();
  head().OnSelectAttackMode(head().AtkModeRows().at(head().atk_mode_value()).get());
  // The second request is 0 as well: mode 2 was sent above, but no server reply was injected, so
  // the mode in force is still peace.
  EXPECT_EQ(ModesSent(), (std::vector<int>{0, 0}));
}

TEST_F(HeadPanels, TheServersModeChangesTheButtonAndTheMark) {
  Inject(SCPKModeChange{4});
  EXPECT_NE(Texture(head().AtkModeButton()).find("btn_4"), std::string::npos);
  head().OnClickAttackMode();
  // The mark is checked on the whole set of rows, so a mark left on a former mode would fail too.
  for (auto& [mode, row] : head().AtkModeRows()) EXPECT_EQ(row->IsSelect(), mode == 4) << mode;
  Inject(SCPKModeChange{5});  // no row: the picture still changes, no row is marked
  EXPECT_NE(Texture(head().AtkModeButton()).find("btn_5"), std::string::npos);
  for (auto& [mode, row] : head().AtkModeRows()) EXPECT_FALSE(row->IsSelect()) << mode;
}

TEST_F(HeadPanels, TheReliveRingCountsDown) {
  Label* label = head().ReliveRingLabel();
  head().UpdateReliveRingCDLabel(90);
  // Starting the countdown does not write the label; the text first appears on the next one-second
  // tick, already one lower: 90 gives 01:29.
  EXPECT_EQ(label->getString(), "");
  Step(1);
  EXPECT_EQ(label->getString(), "复活戒指冷却：01:29");
  head().UpdateReliveRingCDLabel(30);  // continues with the running quest
  Step(1);
  EXPECT_EQ(label->getString(), "复活戒指冷却：00:29");
  // Zero stops the countdown and clears the label at once, without waiting for a tick.
  head().UpdateReliveRingCDLabel(0);
  EXPECT_EQ(label->getString(), "");
  EXPECT_FALSE(head().IsReliveRingRunning());
  head().UpdateReliveRingCDLabel(3);
  // Three ticks use up the 3 seconds. The last one clears the label rather than leaving 00:00
  // there.
  for (int i = 0; i < 3; ++i) Step(1);
  EXPECT_EQ(label->getString(), "");
  EXPECT_FALSE(head().IsReliveRingRunning());
}

TEST_F(HeadPanels, TheGmButtonNeedsGmLevelFourAndTheDevelopmentSetting) {
  struct Case {
    bool dev;
    int level;
    bool shown;
  } cases[] = {{true, 3, false}, {true, 4, true}, {false, 4, false}};
  // The hidden case at the end follows a shown one, so it also proves that the button goes away
  // again when the setting is off.
  for (const Case& c : cases) {
    Settings::Set("development", c.dev ? "true" : "false");
    SetAttr(OBJ_ATTR::ACTOR_GM_LEVEL, c.level);
    // Fired after both the setting and the level are in place, so the button is judged on the new
    // pair.
    GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
    EXPECT_EQ(head().GmButton()->isVisible(), c.shown) << c.dev << c.level;
  }
}

// ---- VIP and offer entries ----

TEST_F(HeadPanels, OnTheCrossServerTheEntriesStayHidden) {
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, (1 << 4) | 1);  // month card, first recharge
  // This server id makes the head bar count as being on the cross server, which outranks the
  // explicit show calls below.
  user().plat_server_id = 10001;
  head().flushVip();
  head().SetFreeVipShow(true);
  head().SetSuperStarVisible(true);
  EXPECT_FALSE(Visible(head().VipIcon()));
  EXPECT_FALSE(Visible(head().VipCard()));
  EXPECT_FALSE(Visible(head().SuperLuckyStar()));
  head().SetForceHideView(false);  // the force-hide call still shows the star
  EXPECT_TRUE(Visible(head().SuperLuckyStar()));
  head().OnRefreshChargeFirst();
  // The first-recharge entry does not follow the cross-server rule; its icon flag is enough.
  EXPECT_TRUE(Visible(head().FirstCharge()));
  user().plat_server_id = 1;
  head().flushVip();
  EXPECT_TRUE(Visible(head().VipIcon()));
}

TEST_F(HeadPanels, TheFreeVipCardAppearsAtItsLevel) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 44);
  EXPECT_FALSE(Visible(head().VipCard()));
  // 45 is the first level that shows the card, and the attribute change alone is enough to refresh
  // it.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 45);
  EXPECT_TRUE(Visible(head().VipCard()));
}

TEST_F(HeadPanels, SimplifyAndRestore) {
  // Restore without a record hides all three.
  head().ResetShowState();
  EXPECT_FALSE(Visible(head().VipIcon()));
  EXPECT_FALSE(Visible(head().VipCard()));
  EXPECT_FALSE(Visible(head().SuperLuckyStar()));
  head().SetVipVisible(true);
  // One entry is hidden on purpose: restoring must bring back the recorded state of the three, not
  // simply show them.
  head().SetFreeVipShow(false);
  head().SetSuperStarVisible(true);
  head().SimplifyMode(true);
  EXPECT_FALSE(Visible(head().VipIcon()));
  EXPECT_FALSE(Visible(head().SuperLuckyStar()));
  // With the star hidden the VIP icon moves in to x 30; with the star back it returns to 120.
  EXPECT_EQ(head().VipIcon()->getPositionX(), 30);
  head().ResetShowState();
  EXPECT_TRUE(Visible(head().VipIcon()));
  EXPECT_FALSE(Visible(head().VipCard()));
  EXPECT_TRUE(Visible(head().SuperLuckyStar()));
  EXPECT_EQ(head().VipIcon()->getPositionX(), 120);
  // An icon-flag change hides the star and moves the VIP icon near.
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 1 << 4);
  EXPECT_FALSE(Visible(head().SuperLuckyStar()));
  EXPECT_EQ(head().VipIcon()->getPositionX(), 30);
}

TEST_F(HeadPanels, TheFirstRechargeTipTwicePerRoleAndDevice) {
  Config.ShowCardMap = {501};
  SetAttr(OBJ_ATTR::ENTITY_ID, 777);
  Scene::Instance->ChangeScene(1, 501, "");
  for (int i = 0; i < 3; ++i) {
    // Cleared by hand before the call, so the flag tells whether this round opened the tip.
    tips_->first_charge_tip_open = false;
    head().UpdateGuideIconPos();
    EXPECT_EQ(tips_->first_charge_tip_open, i < 2) << i;
  }
  // The count lives in the device store under a key for this role. It stays at 2 because the third
  // call opened nothing and so added nothing.
  const ShareValue stored = PlatformAdapter::GetShareValueByKey(MainuiHeadBar::ChargeTipKey());
  ASSERT_TRUE(std::holds_alternative<int64_t>(stored));
  EXPECT_EQ(std::get<int64_t>(stored), 2);
  // On the listed trial-ladder floors: every time, until the role has recharged.
  ExperienceConfigTable trial;
  trial.fubenId = 501;
  ExperienceConfig = std::make_shared<const ExperienceConfigTable>(trial);
  // The floor looked up is one above the checked level: 2 + 1 = 3, the entry switched on in
  // ShouldShowTip.
  lilian_->GetData()->SetCheckLevel(2);
  Config.ShouldShowTip[3] = true;
  // The stored count is already at its limit of two, so these openings come from the floor rule
  // alone.
  for (int i = 0; i < 2; ++i) {
    tips_->first_charge_tip_open = false;
    head().UpdateGuideIconPos();
    EXPECT_TRUE(tips_->first_charge_tip_open) << i;
  }
  SCFirstChargeInformation recharged;
  recharged.nChargeFlags = 1;
  sink().Inject(recharged);
  Step(0);
  // The loop left the tip open, so this shows that the recharge message closes it.
  EXPECT_FALSE(tips_->first_charge_tip_open);
  ExperienceConfig.reset();
}

TEST_F(HeadPanels, RedDotMarks) {
  head().HeadbarRemindGroupChange("VipView", 2);
  ASSERT_NE(head().RemindMark("VipView"), nullptr);
  ASSERT_NE(head().EntryEffect("vipEffect"), nullptr);
  head().HeadbarRemindGroupChange("RoleView", 1);
  ASSERT_NE(head().RemindMark("RoleView"), nullptr);
  head().HeadbarRemindGroupChange("RoleView", 0);
  // RoleView's mark is removed when its count reaches 0, so the lookup gives null.
  EXPECT_EQ(head().RemindMark("RoleView"), nullptr);
  EXPECT_EQ(head().EntryEffect("vipEffect"), nullptr);  // gone although VipView still counts
  EXPECT_NE(head().RemindMark("VipView"), nullptr);

  head().HeadbarRemindGroupChange("VipFreeGroup", 3);
  Node* mark = head().VipCardMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isVisible());
  head().HeadbarRemindGroupChange("VipFreeGroup", 0);
  // The card's mark works differently: it is kept and merely hidden, so the same node can be shown
  // again.
  EXPECT_EQ(head().VipCardMark(), mark);
  EXPECT_FALSE(mark->isVisible());
}

TEST_F(HeadPanels, TheOpenDayMarkIsAddedOnce) {
  // Server time is set to five days (5 x 86400 s) after the opening time.
  TimeService::Instance->SyncServerTime(1709251200 + 5 * 86400);
  other_->SetOpenServerTime(1709251200);
  head().UpdataFreeIcon();
  Node* mark = head().VipCardDayMark();
  ASSERT_NE(mark, nullptr);
  head().UpdataFreeIcon();
  // The same node comes back from the second call; a fresh one would stack another mark on the
  // card.
  EXPECT_EQ(head().VipCardDayMark(), mark);
}

TEST_F(HeadPanels, FirstRechargeAnimations) {
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 1);
  // Recharged today with the first day award waiting.
  TimeService::Instance->SyncServerTime(1709251200);
  other_->SetOpenServerTime(1709251200);
  SCFirstChargeInformation info;
  info.nChargeFlags = 1;
  info.nChargeOpenDay = 1;
  charge_->GetData().SetChargeInfo(info);
  // SetChargeInfo just stores the data; this call is what makes the head bar look at it and add or
  // drop the effects.
  charge_->IsShowEffect();
  EXPECT_NE(head().EntryEffect("firstChargeEffect"), nullptr);
  EXPECT_NE(head().EntryEffect("firstChargeCircle"), nullptr);
  EXPECT_TRUE(Visible(head().FirstCharge()));
  charge_->IsShowCircleEffect();
  EXPECT_NE(head().EntryEffect("EveryDayOnceCircle"), nullptr);
  charge_->OnChargeFirstViewClose();
  EXPECT_EQ(head().EntryEffect("EveryDayOnceCircle"), nullptr);
  // Closing the view used up the daily circle, so asking for it again on the same day adds
  // nothing.
  charge_->IsShowCircleEffect();
  EXPECT_EQ(head().EntryEffect("EveryDayOnceCircle"), nullptr);
  info.nChargeIndexFlags = 1;  // the day award taken
  charge_->GetData().SetChargeInfo(info);
  charge_->IsShowEffect();
  EXPECT_EQ(head().EntryEffect("firstChargeEffect"), nullptr);
}

}  // namespace
