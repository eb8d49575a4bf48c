#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/boss_offer/boss_offer_data.h"
#include "game/fei_sheng/fei_sheng_data.h"
#include "game/guide/fun_open_checks.h"
#include "game/guide/guide_ctrl.h"
#include "runtime/event_types.h"
#include "fun_open_host.h"

namespace {

class FunOpenGate : public FunOpenHost {};

TEST_F(FunOpenGate, RowRefusalsCarryTheirFilledTexts) {
  struct Case {
    int circle, level, open_day, merge_day;
    const char* view;
    std::optional<int> tab;
    bool is_open;
    bool allowed;
    const char* reason;
  } cases[] = {
      {0, 60, 5, 0, "Equipment", std::nullopt, false, false, "1转50级开启"},
      {1, 49, 5, 0, "Equipment", std::nullopt, false, false, "1转50级开启"},
      {1, 50, 5, 0, "Equipment", std::nullopt, false, true, ""},
      {2, 1, 5, 0, "Equipment", std::nullopt, false, true, ""},
      {1, 50, 5, 0, "Equipment", 2, false, false, "60级开启"},  // the tab's row adds to the window's
      {1, 60, 5, 0, "Equipment", 2, false, true, ""},
      {0, 49, 5, 0, "Boss", std::nullopt, false, false, "50级开启"},
      {0, 50, 2, 0, "Boss", std::nullopt, false, false, "开服第3天开启"},
      {0, 50, 3, 0, "Boss", std::nullopt, false, true, ""},
      {0, 54, 3, 0, "Boss", std::nullopt, true, false, "55级开启"},  // the click level, only when opening
      {2, 50, 3, 0, "Boss", 3, false, true, ""},                   // a packed tab row: circle 2 level 50
      {1, 999, 3, 0, "Boss", 3, false, false, "2转50级开启"},
      {2, 999, 5, 0, "Society", std::nullopt, true, false, "3转开启"},  // a packed click level: the circle only
      {3, 30, 5, 0, "Society", std::nullopt, true, true, ""},
      {0, 1, 5, 2, "CrossArenaView", std::nullopt, false, false, "合服第3天开启"},
      {0, 1, 5, 3, "CrossArenaView", std::nullopt, false, true, ""},
      {0, 1, 5, 0, "DirectBuyView", std::nullopt, false, false, ""},  // charge below the numeric text
      {0, 1, 5, 0, "NoSuchWindow", std::nullopt, true, true, ""},
      {0, 1, 5, 0, "NpcDialog", std::nullopt, true, true, ""},
      {0, 1, 5, 0, "OpenServerGiftView", std::nullopt, false, false, ""},
  };
  for (const Case& c : cases) {
    Role(c.circle, c.level);
    SetServerDays(c.open_day, c.merge_day);
    CanShowResult r = gate().CheckFunOpen(c.view, c.tab, c.is_open);
    EXPECT_EQ(r.allowed, c.allowed) << c.view << " " << c.circle << "/" << c.level;
    EXPECT_EQ(r.reason, c.reason) << c.view << " " << c.circle << "/" << c.level;
  }
  // Without is_open the click level waits for the opening.
  Role(2, 999);
  EXPECT_TRUE(gate().CheckFunOpen("Society", std::nullopt, false).allowed);
}

TEST_F(FunOpenGate, RefusalTextsFollowAnEditedTextTable) {
  Role(0, 49);
  SetServerDays(5, 0);
  EXPECT_EQ(gate().CheckFunOpen("Boss", std::nullopt, false).reason, "50级开启");
  // The same row refuses again after the texts changed: the new template, with the row's number.
  auto common = TextNode::MakeMap();
  common->Set(TextKey(std::string_view("FunOpenRoleLevelLimit")), TextNode::MakeText("等级%d开放"));
  auto top = TextNode::MakeMap();
  top->Set(TextKey(std::string_view("Common")), common);
  Language::Instance->SetMembers(top);
  EXPECT_EQ(gate().CheckFunOpen("Boss", std::nullopt, false).reason, "等级50开放");
  EXPECT_EQ(gate().CheckFunOpen("Boss", std::nullopt, false).reason, "等级50开放");
}

TEST_F(FunOpenGate, WeekdayFollowsTheServersZone) {
  Role(0, 10);
  gate();
  // Saturday 20:00 UTC is already Sunday in a server zone of UTC+8.
  SetServerDays(5, 0, kSaturdayNoonUtc + 8 * 3600);
  TimeService::Instance->SetServerZoneOffset(8 * 3600);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::WeekendActivityView).allowed);
  TimeService::Instance->SetServerZoneOffset(0);
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::WeekendActivityView).allowed);
  TimeService::Instance->SetServerZoneOffset(8 * 3600);
}

TEST_F(FunOpenGate, KeyedCheckAndTheGuideControllersForwarding) {
  Role(0, 49);
  SetServerDays(5, 0);
  GuideCtrl guide;  // makes its own gate and registers it with the window manager
  EXPECT_EQ(guide.CheckFunOpenByKey("Boss"), std::optional<bool>(false));
  Role(0, 50);
  EXPECT_EQ(guide.CheckFunOpenByKey("Boss"), std::optional<bool>(true));
  SetServerDays(2, 0);
  EXPECT_EQ(guide.CheckFunOpenByKey("Boss"), std::optional<bool>(false));
  EXPECT_EQ(guide.CheckFunOpenByKey("no_such_row"), std::nullopt);
  // Only level and days: the charge rule of this row is not applied by key.
  EXPECT_EQ(guide.CheckFunOpenByKey("DirectBuyView"), std::optional<bool>(true));
  EXPECT_FALSE(ViewManager::Instance->CanShowUi("DirectBuyView").allowed);
}

TEST_F(FunOpenGate, TabConditionsAndPassedThroughReasons) {
  Role(0, 10);
  gate();
  FeiShengData feisheng;
  const int feisheng_tab = *TabIndex::Find("role_feisheng");
  // The ascension model answers for its tab only; other tabs and the window stand on the rows.
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::Role, feisheng_tab).allowed);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::Role, *TabIndex::Find("role_intro")).allowed);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::Role).allowed);
  feisheng.is_open = true;
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::Role, feisheng_tab).allowed);

  // A predicate's reason reaches the caller unchanged, also with an allowed answer.
  FunOpenCheck festival(ViewName::BrightFireworkView, {}, [](const std::string&, std::optional<int>) {
    return CanShowResult{true, "春节期间开启活动，敬请期待!"};
  });
  CanShowResult r = ViewManager::Instance->CanShowUi(ViewName::BrightFireworkView);
  EXPECT_TRUE(r.allowed);
  EXPECT_EQ(r.reason, "春节期间开启活动，敬请期待!");

  // Rows refuse first: the predicate is not asked then.
  int asked = 0;
  FunOpenCheck counted("Boss", [&asked] { return ++asked, true; });
  EXPECT_FALSE(ViewManager::Instance->CanShowUi("Boss").allowed);
  EXPECT_EQ(asked, 0);
  Role(0, 50);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi("Boss").allowed);
  EXPECT_EQ(asked, 1);
}

TEST_F(FunOpenGate, BadRowsAreLoggedAndMatchNothing) {
  Role(0, 10);
  // The table is read at the first check that needs it, and its bad rows are logged then.
  for (int day = 0; day < 7; ++day) {
    SetServerDays(5, 0, kSaturdayNoonUtc + day * 86400.0);
    EXPECT_FALSE(gate().CheckFunOpen("Week7", std::nullopt, false).allowed) << day;
  }
  EXPECT_TRUE(LogHas("BadTab: no tab named \"no_such_tab\""));
  EXPECT_TRUE(LogHas("BadWeek: open_week day 7"));
  EXPECT_TRUE(gate().CheckFunOpen("Broken", 1, true).allowed);
}

TEST_F(FunOpenGate, LevelAndCircleRefreshTabsIconsAndFirstUnlockReminders) {
  Role(0, 1);
  gate();
  RecordingTabbar equipment({1, 2}), boss({1, 3});
  ViewManager::Instance->RegsiterTabFunUi("Equipment", &equipment);
  ViewManager::Instance->RegsiterTabFunUi("Boss", &boss);
  std::map<std::string, int> recounts;
  for (const char* name : {"LoginReward", "ActiveDegree", "BambooHat"})
    reminds().RegisterCheckRemind([&recounts](const std::string& n) { return ++recounts[n], 0; }, name);
  IconPosFlushes();
  equipment.calls.clear();
  boss.calls.clear();
  recounts.clear();

  // Level 60: the strengthen tab's row qualifies (its window row does not yet: 1050); the
  // login-reward and activity rows qualify, so their reminders recount, once.
  Role(0, 60);
  EXPECT_EQ(equipment.calls, (std::vector<std::pair<int, bool>>{{2, false}}));  // the window row refuses
  EXPECT_TRUE(boss.calls.empty());
  EXPECT_EQ(IconPosFlushes(), 1u);  // several whole-window rows, one delivery
  EXPECT_EQ(recounts, (std::map<std::string, int>{{"ActiveDegree", 1}, {"LoginReward", 1}}));

  // A packed 2050 tab row: not at circle 1 level 2050, but at circle 2 level 50.
  boss.calls.clear();
  Role(1, 2050);
  EXPECT_TRUE(boss.calls.empty());
  EXPECT_EQ(recounts["BambooHat"], 1);  // the 1050 hallow row qualified at circle 1
  Role(2, 50);
  ASSERT_FALSE(boss.calls.empty());
  EXPECT_EQ(boss.calls.back(), (std::pair<int, bool>{3, true}));
  EXPECT_EQ(recounts, (std::map<std::string, int>{{"ActiveDegree", 1}, {"BambooHat", 1}, {"LoginReward", 1}}));
  ViewManager::Instance->UnRegsiterTabFunUi("Equipment");
  ViewManager::Instance->UnRegsiterTabFunUi("Boss");
}

TEST_F(FunOpenGate, GoldIconFlagsRideLevelAndArrivalRefresh) {
  Role(0, 90);
  gate();
  RecordingTabbar mounts({3, 4});
  ViewManager::Instance->RegsiterTabFunUi(ViewName::Mounts, &mounts);
  IconPosFlushes();
  mounts.calls.clear();

  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  EXPECT_EQ(IconPosFlushes(), 1u);
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 4);
  EXPECT_EQ(IconPosFlushes(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(IconPosFlushes(), 1u);
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 3);
  EXPECT_EQ(IconPosFlushes(), 0u);

  // The ride level sets both mount tabs with their rows' tab kinds: the strengthen tab hides
  // while refused (level 90 passes 80), the decompose tab is enable-only and stays shown.
  role().SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, 2);
  // The two tabs by number: the numbers of their bar images, strengthen 3 and decompose 4.
  EXPECT_EQ(TabIndex::mounts_qianghua_view, 3);
  EXPECT_EQ(TabIndex::mounts_decompose_view, 4);
  EXPECT_EQ(mounts.calls, (std::vector<std::pair<int, bool>>{{3, true}, {4, true}}));
  ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Mounts);
}

// The shipped rows of the equipment workshop: the window opens from circle 9 at level 999; its
// strengthen tab's row is a plain level (150), whatever the circle.
class WorkshopGate : public FunOpenHost {
 protected:
  WorkshopGate() : FunOpenHost(nullptr) {}
};

TEST_F(WorkshopGate, TheShippedRowsOpenTheWorkshopFromCircleNineLevel999) {
  struct Case {
    int circle, level;
    std::optional<int> tab;
    bool allowed;
  } cases[] = {
      {9, 998, std::nullopt, false},
      {9, 999, std::nullopt, true},
      {10, 1, std::nullopt, true},
      {10, 1, TabIndex::equipment_qianghua, false},
      {10, 150, TabIndex::equipment_qianghua, true},
      {10, 1, TabIndex::equipment_wraithstone, true},
      {8, 999, TabIndex::equipment_qianghua, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.circle << "/" << c.level << " tab " << c.tab.value_or(0));
    Role(c.circle, c.level);
    EXPECT_EQ(gate().CheckFunOpen(ViewName::Equipment, c.tab, true).allowed, c.allowed);
  }
}

// The boss offer's shipped row asks for level 1; past it the offer's own state answers: open
// while a bounty group is left.
using OfferGate = WorkshopGate;

TEST_F(OfferGate, TheOfferPassesItsLevelRowThenAsksItsBounty) {
  BossOfferData offer;
  MsgBossRewardPage alive;
  alive.boss_states = {MsgBossRewardState{641, 0}};
  struct Case {
    int level;
    std::vector<MsgBossRewardPage> bounty;
    bool allowed;
  } cases[] = {{0, {alive}, false}, {1, {alive}, true}, {1, {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", groups " << c.bounty.size());
    Role(0, c.level);
    offer.SetBossRewardList(c.bounty, 0);
    EXPECT_EQ(gate().CheckFunOpen(ViewName::BossOffer, std::nullopt, false).allowed, c.allowed);
  }
}

}  // namespace
