// The HUD model: the gift reminder list, the daily mask, the function-control group, the
// treasure-map and treasure-store lookups and the tip pictures.
#include <gtest/gtest.h>

#include <set>

#include "config/server/advance_monster_equip_table.h"
#include "config/server/treasure_map_table.h"
#include "mainui_host.h"
#include "game/treasure_store/treasure_store_data.h"

namespace {

// Rows 1 and 5 share BagGroup and row 4 has no group, so tests can see how the model treats a
// repeated group and an absent one. Row 2 is the one row outside top1.
std::shared_ptr<MainuiIconConfig> IconRows() {
  auto cfg = std::make_shared<MainuiIconConfig>();
  auto row = [](std::string res, std::string area, std::string view, std::optional<std::string> group) {
    FunIconCfg r;
    r.res = std::move(res);
    r.area = std::move(area);
    r.view_name = std::move(view);
    r.remind_group = std::move(group);
    return r;
  };
  cfg->FunIconCfgList = {row("1", "top1", "Bag", "BagGroup"), row("2", "top2", "Boss", "BossGroup"),
                         row("3", "top1", "Forge", "ForgeGroup"), row("4", "top1", "Mail", std::nullopt),
                         row("5", "top1", "Bag2", "BagGroup")};
  // The map key is the reminder's name, while the first field is the text GiftNames() later
  // returns. A reminder without a key here, such as Other, does not reach the gift list.
  cfg->GetGiftTipRemind["BagGift"] = {"背包", "Bag", "", false, 0};
  cfg->GetGiftTipRemind["ForgeGift"] = {"锻造", "Forge", "role_intro", true, 3};
  return cfg;
}

class MainuiDataTest : public MainuiHost {
 protected:
  MainuiDataTest() {
    data().SetIconConfig(IconRows());
    // The gate looks up `refused` each time it is asked, so a test can change the set at any point
    // without registering again.
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& name, std::optional<int>, bool) {
      return CanShowResult{refused.count(name) == 0, ""};
    });
    // Other is registered as well, so that a reminder with no gift row can be raised through the
    // same path as the two that have one.
    for (const char* name : {"BagGift", "ForgeGift", "Other"})
      reminds().RegisterCheckRemind([this](const std::string& n) { return counts[n]; }, name);
  }
  // The count is stored before DoRemind because the registered check reads it back from `counts`.
  void Remind(const std::string& name, int n) {
    counts[name] = n;
    reminds().DoRemind(name);
  }
  // Returns display names in the model's own order, so comparisons with it check order as well as
  // content.
  std::vector<std::string> GiftNames() {
    std::vector<std::string> out;
    for (const auto& r : data().GetGiftTip()) out.push_back(r.name);
    return out;
  }
  // Read with operator[], so a reminder that no test has set counts as 0.
  std::map<std::string, int> counts;
  std::set<std::string> refused;
};

TEST_F(MainuiDataTest, GiftReminderRowsFollowTheirReminders) {
  Remind("BagGift", 2);
  Remind("ForgeGift", 1);
  EXPECT_EQ(GiftNames(), (std::vector<std::string>{"背包", "锻造"}));
  Remind("Other", 5);  // not a gift reminder
  EXPECT_EQ(GiftNames().size(), 2u);
  // remindAry is keyed by reminder name, not by display name, so this shows that the model did not
  // even record the count.
  EXPECT_EQ(data().remindAry.count("Other"), 0u);
  Remind("BagGift", 0);  // gone at once
  EXPECT_EQ(GiftNames(), std::vector<std::string>{"锻造"});
  // A count of 0 erases the entry rather than storing a zero.
  EXPECT_EQ(data().remindAry.count("BagGift"), 0u);
}

// The gift list is built when a gift reminder changes and kept until the next change. The window
// gate is therefore consulted at that moment, not when the list is read.
TEST_F(MainuiDataTest, ARowWhoseWindowIsRefusedComesBackOnlyAtTheNextGiftChange) {
  refused = {"Forge"};
  Remind("ForgeGift", 1);
  EXPECT_TRUE(GiftNames().empty());
  // The count is recorded although the window is refused. That record is what lets a later rebuild
  // bring the row back.
  EXPECT_EQ(data().remindAry.count("ForgeGift"), 1u);
  refused.clear();
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  RunFrames(2);
  EXPECT_TRUE(GiftNames().empty()) << "the window's gate opening alone does not rebuild the list";
  // A change of one gift rebuilds the whole list: ForgeGift is not raised again here, yet its row
  // returns beside the new one.
  Remind("BagGift", 1);
  EXPECT_EQ(GiftNames(), (std::vector<std::string>{"背包", "锻造"}));
}

TEST_F(MainuiDataTest, DailyMaskFiresEvenWhenTheSame) {
  int fired = 0;
  // Declared after the counter that its handler captures by reference, so the binding object is
  // destroyed before the counter.
  ScopedEvent e(GlobalEventSystem::Bind(OtherEventType::DAILY_REMIND, [&] { ++fired; }));
  data().SetDailyData(13);
  data().SetDailyData(13);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(data().GetDailyData(), 13);
  // Starts at a value the test never sets, so a handler that did not run cannot pass for one that
  // did.
  int area = -1;
  ScopedEvent a(GlobalEventSystem::Bind(OtherEventType::AREA_SKILL_ID_CHANGE, [&](int id) { area = id; }));
  data().SetAreaSkillId(7);
  EXPECT_EQ(area, 7);
  EXPECT_EQ(data().GetAreaSkillId(), 7);
}

TEST_F(MainuiDataTest, FunctionControlGroupHoldsTheFunctionPanelsReminders) {
  reminds().SetRemindGroup("BagGroup", {"BagA", "BagB"});
  reminds().SetRemindGroup("ForgeGroup", {"ForgeA"});
  reminds().SetRemindGroup("BossGroup", {"BossA"});
  // Collects the members of the groups named by the top1 rows. BagGroup occurs twice there but
  // adds BagA and BagB once, and BossA stays out because its row is in top2.
  data().HandleMainUIFuncControlRemind();
  EXPECT_EQ(reminds().GetRemindGroupMembers(RemindGroupName::FuncControl),
            (std::vector<std::string>{"BagA", "BagB", "ForgeA"}));
  // Called without an area it answers for top1. Unlike the member list above, it keeps the
  // repeated BagGroup and skips the row that has no group.
  EXPECT_EQ(data().GetMainUIAreaRemindGroupData(), (std::vector<std::string>{"BagGroup", "ForgeGroup", "BagGroup"}));
  EXPECT_EQ(data().GetMainUIAreaRemindGroupData("top2"), std::vector<std::string>{"BossGroup"});
  reminds().RegisterCheckRemind([](const std::string&) { return 2; }, "ForgeA");
  reminds().RegisterCheckRemind([](const std::string&) { return 4; }, "BossA");
  reminds().DoRemind("ForgeA");
  reminds().DoRemind("BossA");
  // ForgeA gives 2 and counts. BossA gives 4 but is no member, so the total is 2 and not 6.
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::FuncControl), 2);
  // The shipped rows are only read.
  EXPECT_EQ(data().IconConfig()->FunIconCfgList.size(), 5u);
}

TEST_F(MainuiDataTest, TreasureCountsAndStoreChecks) {
  // The table pointer is global, so it is put back at the end of the loop, before the store
  // checks. The loop uses EXPECT, which carries on after a failure and so still reaches that line.
  auto saved = TreasureMapCfg;
  auto t = std::make_shared<TreasureMapTable>();
  t->treasureHuntTimes = 10;
  t->vipAddHuntTimes = {1, 2, 3};
  TreasureMapCfg = t;
  struct VipCase {
    int vip, total;
  };
  // The bonus list is read by VIP grade counted from 1: grade 3 takes the third entry, 10 + 3 =
  // 13. Grade 0 and grade 9, which is past the end, add nothing and leave 10.
  for (VipCase c : {VipCase{0, 10}, VipCase{1, 11}, VipCase{3, 13}, VipCase{9, 10}}) {
    SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    EXPECT_EQ(data().GetMibaoTotalTimes(), c.total) << "VIP " << c.vip;
  }
  TreasureMapCfg = saved;

  EXPECT_EQ(data().GetBillionNum(), std::nullopt) << "no number: neither true nor false";
  struct StoreCase {
    int kind, num;
    // A member pointer lets one table drive four getters that differ only in the kind of limit
    // they read.
    std::optional<bool> (MainuiData::*check)() const;
    bool want;
  };
  // The paired rows pin the edges: kind 4 turns true between 7 and 8, kind 1 between 15 and 16.
  const StoreCase cases[] = {
      {4, 7, &MainuiData::GetBillionNum, false},   {4, 8, &MainuiData::GetBillionNum, true},
      {1, 15, &MainuiData::GetHundredNum, false},  {1, 16, &MainuiData::GetHundredNum, true},
      {2, 6, &MainuiData::GetThousandNum, true},   {3, 10, &MainuiData::GetTenThousandNum, false},
  };
  for (const StoreCase& c : cases) {
    TreasureStoreData::Instance->SetMaterialLimit(c.kind, c.num);
    // An empty optional is not equal to false, so a row that wants false also proves that a number
    // was found.
    EXPECT_EQ((data().*c.check)(), c.want) << "kind " << c.kind << " at " << c.num;
  }
}

TEST_F(MainuiDataTest, CardBookLookupsByMonsterAndProfession) {
  auto saved = AdvanceMonsterEquipCfg;
  AwardEntry first, second;
  first.id = 46001;
  second.id = 46002;
  // One monster with two reward lists, one for each of the first two professions, told apart by
  // the id of their first entry.
  AdvanceMonsterEquipCfg = std::make_shared<std::vector<AdvanceMonsterEquipRow>>(
      std::vector<AdvanceMonsterEquipRow>{{1201, "牛魔", {{first}, {second}}}});
  ASSERT_NE(data().GetMonsterHeadCfg(1201), nullptr);
  EXPECT_EQ(data().GetMonsterHeadCfg(9), nullptr);
  EXPECT_EQ(data().GetMonsterRewardCfg(9), nullptr);
  // The profession picks the list counting from 1, so 2 gives the second list and 46002.
  // Profession 3 has no list and gives null, although the monster itself is known.
  SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 2);
  ASSERT_NE(data().GetMonsterRewardCfg(1201), nullptr);
  EXPECT_EQ(data().GetMonsterRewardCfg(1201)->front().id, 46002);
  SetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB, 3);
  EXPECT_EQ(data().GetMonsterRewardCfg(1201), nullptr);
  AdvanceMonsterEquipCfg = saved;
}

TEST_F(MainuiDataTest, TipKindsAndTheirPictures) {
  EXPECT_EQ(MAINUI_TIP_TYPE::GuildHelp, 28);
  EXPECT_EQ(MAINUI_TIP_TYPE::THREE_VS_INVITE, 29);
  // TEAM_CALL and JIEBAI_INVITE share picture 15, so a picture number does not identify a tip
  // kind. THREE_VS_INVITE has a picture number equal to its own value.
  EXPECT_EQ(MainuiTipIconRes(MAINUI_TIP_TYPE::TEAM_CALL), 15);
  EXPECT_EQ(MainuiTipIconRes(MAINUI_TIP_TYPE::JIEBAI_INVITE), 15);
  EXPECT_EQ(MainuiTipIconRes(MAINUI_TIP_TYPE::MAIL), 4);
  EXPECT_EQ(MainuiTipIconRes(MAINUI_TIP_TYPE::THREE_VS_INVITE), 29);
  EXPECT_EQ(SUMMON_MAGE_ITEMID, 1076);
}

// The fixture's controller already owns a model, so one more construction is enough to throw.
TEST_F(MainuiDataTest, ASecondModelIsRefusedWithItsOwnText) {
  EXPECT_THROW(MainuiData second, SingletonTwice);
  EXPECT_TRUE(LogHas("[MainuiData]:Attempt to create singleton twice!"));
  // The failed construction must leave Instance on the first model, which the rest of the HUD
  // still uses.
  EXPECT_EQ(MainuiData::Instance, &data());
}

}  // namespace
