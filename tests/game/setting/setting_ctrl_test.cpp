// The player's settings with the server: the slots' arrival, the player's changes written at
// once and sent, the answer, and the automatic-skill switches.
#include "game/setting/setting_ctrl.h"

#include <gtest/gtest.h>

#include "protocol/setting_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "support/sink_net.h"
#include "support/test_host.h"

namespace {

// Drives SettingCtrl from both sides: Deliver hands it server messages and steps once, while the
// tests call its change methods directly. Results are read from the model behind GetData, from the
// two event recorders bar_changes_ and autos_, and from the requests held by the sink. Recorders
// and sent requests add up through a test, so each expected count includes what earlier steps
// caused.
class SettingCtrlTest : public TestHost {
 protected:
  // The recorders are bound after the connection has been stepped, so events fired while
  // connecting are not counted.
  SettingCtrlTest() {
    net_.Connect();
    Step(0);
    bar_ = GlobalEventSystem::Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { ++bar_changes_; });
    auto_ = GlobalEventSystem::Bind(SettingEventType::AUTO_SKILL_CHANGE,
                                    [this](int i, bool on) { autos_.push_back({i, on}); });
  }
  // These are plain handles and the handlers capture this, so they must be unbound before the
  // fixture goes.
  ~SettingCtrlTest() override {
    GlobalEventSystem::UnBind(bar_);
    GlobalEventSystem::UnBind(auto_);
  }
  void Deliver(const auto& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  // Declared before ctrl_, so it is built first and outlives the controller.
  SinkNet net_;
  SettingCtrl ctrl_;
  EventHandle bar_ = 0, auto_ = 0;
  int bar_changes_ = 0;
  std::vector<std::pair<int, bool>> autos_;
};

TEST_F(SettingCtrlTest, SlotsArriveAfterTheMainRoleAndFillTheModel) {
  EXPECT_FALSE(ctrl_.IsServerDown());
  SCHotKeyInfo info;
  info.slots = {{HOT_KEY::SkillBar(1), SKILL_BAR_TYPE::SKILL, 7},
                {HOT_KEY::SkillBar(2), SKILL_BAR_TYPE::ITEM, 500},
                {HOT_KEY::SkillBar(3), SKILL_BAR_TYPE::VIEW, 9},
                {HOT_KEY::SkillBar(4), SKILL_BAR_TYPE::SKILL, 0},
                {HOT_KEY::AutoSkill, 0, 0b100}};
  Deliver(info);
  const SettingData& d = ctrl_.GetData();
  EXPECT_TRUE(ctrl_.IsServerDown());
  EXPECT_EQ(bar_changes_, 1);
  ASSERT_TRUE(d.GetOneShowSkill(HOT_KEY::SkillBar(1)));
  EXPECT_EQ(d.GetOneShowSkill(HOT_KEY::SkillBar(1))->id, 7);
  EXPECT_EQ(d.GetOneShowSkill(HOT_KEY::SkillBar(2))->type, SKILL_BAR_TYPE::ITEM);
  EXPECT_FALSE(d.GetOneShowSkill(HOT_KEY::SkillBar(3))) << "a view record is not a wheel record";
  EXPECT_FALSE(d.GetOneShowSkill(HOT_KEY::SkillBar(4))) << "id 0 is an empty slot";
  EXPECT_FALSE(d.GetOneShowSkill(HOT_KEY::SkillBar(5)));
  // A set bit switches a skill off and skill i has bit i - 1: 0b100 turns off skill 3 and leaves
  // skill 1 on.
  EXPECT_FALSE(ctrl_.GetAutoSkillSetting(3));
  EXPECT_TRUE(ctrl_.GetAutoSkillSetting(1));
  // Only the switch whose state differs from the default of on is announced.
  EXPECT_EQ(autos_, (std::vector<std::pair<int, bool>>{{3, false}}));

  // A new main role's information waits for the slots again; a later list replaces the old one.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_FALSE(ctrl_.IsServerDown());
  info.slots = {{HOT_KEY::SkillBar(5), SKILL_BAR_TYPE::SKILL, 8}};
  Deliver(info);
  EXPECT_FALSE(d.GetOneShowSkill(HOT_KEY::SkillBar(1)));
  EXPECT_TRUE(d.GetOneShowSkill(HOT_KEY::SkillBar(5)));
}

TEST_F(SettingCtrlTest, AChangeIsWrittenAtOnceSentAndItsAnswerRefiresOnlyWhenDifferent) {
  // The value comes before the type here, while a slot in a message lists key, type, value.
  ctrl_.SendChangeHotkeyReq(HOT_KEY::SkillBar(2), 11, SKILL_BAR_TYPE::SKILL);
  EXPECT_EQ(ctrl_.GetData().GetOneShowSkill(HOT_KEY::SkillBar(2))->id, 11);
  EXPECT_EQ(bar_changes_, 1);
  auto sent = net_.sink().Sent<CSChangeHotkeyReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slot.key, "SKILL_BAR_2");
  EXPECT_EQ(sent[0].slot.value, 11);

  Deliver(SCHotKeyChange{{HOT_KEY::SkillBar(2), SKILL_BAR_TYPE::SKILL, 11}});
  EXPECT_EQ(bar_changes_, 1) << "the answer repeats the model";
  Deliver(SCHotKeyChange{{HOT_KEY::SkillBar(2), SKILL_BAR_TYPE::SKILL, 12}});
  EXPECT_EQ(bar_changes_, 2);

  // A plain-number slot: no wheel refresh; its value is read back whole, also above 2^31.
  ctrl_.SendChangeHotkeyReq(HOT_KEY::GuideOpenView, 0x80000001LL);
  EXPECT_EQ(bar_changes_, 2);
  // 0x80000001 is 2147483649, which would come back negative through a signed 32-bit value.
  EXPECT_EQ(ctrl_.GetData().GetDataByIndex(HOT_KEY::GuideOpenView), 0x80000001LL);
  Deliver(SCHotKeyChange{{"", 0, 5}});
  EXPECT_EQ(ctrl_.GetData().GetDataByIndex(""), 0) << "a slot without a key is dropped";
}

TEST_F(SettingCtrlTest, AutoSkillSwitchesFireEachAndSendTheSlotOnce) {
  ctrl_.ChangeAutoSkillSetting({{2, false}, {5, false}});
  EXPECT_EQ(autos_, (std::vector<std::pair<int, bool>>{{2, false}, {5, false}}));
  EXPECT_FALSE(ctrl_.GetAutoSkillSetting(2));
  EXPECT_FALSE(ctrl_.GetAutoSkillSetting(5));
  auto sent = net_.sink().Sent<CSChangeHotkeyReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slot.key, HOT_KEY::AutoSkill);
  // Both switches travel in one slot value: skill 2 gives bit 1 and skill 5 bit 4, so 2 + 16 =
  // 0b10010.
  EXPECT_EQ(sent[0].slot.value, 0b10010);

  ctrl_.ChangeAutoSkillSetting({{2, true}});
  EXPECT_TRUE(ctrl_.GetAutoSkillSetting(2));
  // Skill 2 is on again, which clears bit 1; the bit of skill 5 must survive.
  EXPECT_EQ(net_.sink().Sent<CSChangeHotkeyReq>().back().slot.value, 0b10000);
  // Nothing changed (an index out of range, or the state it already has): nothing sent.
  ctrl_.ChangeAutoSkillSetting({{0, false}, {5, false}});
  // The total is one request from each of the first two calls, none from the third.
  EXPECT_EQ(net_.sink().Sent<CSChangeHotkeyReq>().size(), 2u);
}

}  // namespace
