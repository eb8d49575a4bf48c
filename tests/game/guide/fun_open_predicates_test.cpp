// The availability rules that feature models register with the gate, asked through the window
// manager as the HUD and the openers ask them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/server/blood_boss_tables.h"
#include "config/server/combine_act_tables.h"
#include "config/server/ling_long_treasure_tables.h"
#include "fun_open_host.h"
#include "config/server/feng_shen_fashion_table.h"
#include "game/be_god_cloth/be_god_cloth_data.h"
#include "game/bright_firework/bright_firework_view.h"
#include "game/celebrate_lantern/celebrate_lantern_data.h"
#include "game/charge_first/charge_first_data.h"
#include "protocol/charge_msg.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/fabao_gift/fa_bao_gift_data.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_data.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/login_reward/login_reward_ctrl.h"
#include "game/magic_weapon/magic_weapon_data.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/three_countries/three_countries_data.h"
#include "runtime/models/role_data.h"
#include "support/scoped_table.h"

namespace {

class FunOpenPredicates : public FunOpenHost {
 protected:
  // The gate is made on first use, so this call makes sure it exists before a test body creates
  // its models and asks about their windows.
  FunOpenPredicates() { gate(); }
  // Without a tab the question is about the window itself. With one it is about that tab, which
  // can have rules of its own. The whole result is returned because some tests also check the
  // reason text.
  static CanShowResult Ask(const std::string& view, std::optional<int> tab = std::nullopt) {
    return ViewManager::Instance->CanShowUi(view, tab);
  }
};

// The cases share the models declared here and run in the order listed. Many lambdas change state
// that later ones build on, so moving, adding or removing a case can change the answers after it.
TEST_F(FunOpenPredicates, ModelsAnswerByTheirState) {
  Role(0, 60);
  struct Case {
    const char* name;
    std::function<bool()> ask;
    bool expected;
  };
  HeavenGoodGiftData gift;
  GodPacketCtrl packets;
  LoginRewardCtrl login_ctrl;  // the carnival's open rule reads its model
  LoginRewardData& login = *login_ctrl.data;
  GhostEquipmentData ghost;  // no blood-vessel table loaded: thresholds 0
  CommonOTActivityData ot;
  // The dereference relies on the tab name being known; an empty result here would be undefined
  // behaviour, not a failed check.
  const int blood_tab = *TabIndex::Find("ghost_equipment_blood");
  std::vector<Case> cases = {
      {"gift not open", [&] { return Ask(ViewName::HeavenGoodGift).allowed; }, false},
      {"gift open", [&] { gift.openState = true; return Ask(ViewName::HeavenGoodGift).allowed; }, true},
      {"gift closed again", [&] { gift.openState = false; return Ask(ViewName::HeavenGoodGift).allowed; }, false},
      {"god packets: none known", [&] { return Ask(ViewName::GodPacket).allowed; }, false},
      {"god packets: one unclaimed",
       [&] {
         // Two packets with only the first flag set, so one is left to claim. The next claim case
         // sets the second flag and the window closes.
         packets.data->packetInfo = {1, 0};
         return Ask(ViewName::GodPacket).allowed;
       },
       true},
      {"god packets: all claimed",
       [&] {
         packets.data->packetInfo[1] = 1;
         return Ask(ViewName::GodPacket).allowed;
       },
       false},
      {"login reward: nothing known", [&] { return Ask(ViewName::LoginReward).allowed; }, true},
      {"login reward: 3 days, all taken",
       [&] {
         login.login_day_count = 3;
         login.day_flags = {1, 1, 1};
         // The flags are written straight into the model, so the recount has to follow before the
         // window is asked. The same pair of steps is repeated wherever day_flags changes.
         login.RecountReceiveAll();
         return Ask(ViewName::LoginReward).allowed;
       },
       false},
      {"login reward: a later day exists",
       [&] {
         // The day count stays at 3 while a fourth flag, still 0, is added. That one untaken day
         // is enough to open the window again.
         login.day_flags = {1, 1, 1, 0};
         login.RecountReceiveAll();
         return Ask(ViewName::LoginReward).allowed;
       },
       true},
      {"blood tab without its table", [&] { return Ask(ViewName::GhostEquipment, blood_tab).allowed; }, true},
      {"operation window 30: state 0", [&] { return Ask("CommonNewActivityView30").allowed; }, false},
      {"window 30: open, its row's level 50 reached", [&] {
         // The fixture's row for this window asks for level 50 and the role is at 60. The question
         // goes to the activity model here, not through the window manager.
         ot.SetIsOpen("CommonNewActivityView30", 1);
         return ot.IsOpen("CommonNewActivityView30");
       }, true},
      {"window 30: open, level below its row", [&] {
         // One level under the row's 50, with the window's open state left at 1 by the case
         // before. The role goes back to 60 before returning, since later cases count on it.
         Role(0, 49);
         const bool open = ot.IsOpen("CommonNewActivityView30");
         Role(0, 60);
         return open;
       }, false},
      {"window 31: open without a row, any level", [&] {
         // The fixture has no row for window 31, so even level 1 passes and only the model's state
         // counts.
         Role(0, 1);
         ot.SetIsOpen("CommonNewActivityView31", 1);
         const bool open = Ask("CommonNewActivityView31").allowed;
         Role(0, 60);
         return open;
       }, true},
      {"window 32: closed, but a login-day reward unclaimed", [&] {
         // Window 32 is not set open anywhere in this test, so the fourth flag of 0 is the only
         // thing that opens it.
         login.day_flags = {1, 1, 1, 0};
         login.RecountReceiveAll();
         return Ask(ViewName::CommonNewActivityView32).allowed;
       }, true},
      {"window 32: closed, every login-day reward taken and no extras known", [&] {
         // Dropping the fourth flag leaves three taken days, and with nothing left to claim the
         // window closes.
         login.day_flags = {1, 1, 1};
         login.RecountReceiveAll();
         return Ask(ViewName::CommonNewActivityView32).allowed;
       }, false},
  };
  // The lambdas are called here, not while the list is built, which is why each one sees the
  // changes of those before it.
  for (Case& c : cases) EXPECT_EQ(c.ask(), c.expected) << c.name;

  // The fireworks window is window 34 with its festival text, open or not.
  CanShowResult r = Ask(ViewName::BrightFireworkView);
  // Nothing has set window 34 yet, so the answer is no. After the call below it turns to yes while
  // the reason stays the same, so a non-empty reason does not mean a refusal.
  EXPECT_FALSE(r.allowed);
  EXPECT_EQ(r.reason, "春节期间开启活动，敬请期待!");
  ot.SetIsOpen("CommonNewActivityView34", 1);
  r = Ask(ViewName::BrightFireworkView);
  EXPECT_TRUE(r.allowed);
  EXPECT_EQ(r.reason, "春节期间开启活动，敬请期待!");
}

TEST_F(FunOpenPredicates, TheFestivalEventWindowsAnswerByTheirModels) {
  Role(0, 60);
  // The appearance event: open while it runs, a reward of its table is unclaimed and the role
  // has recharged; no reason text either way.
  FengShenFashionTable table;
  // Five rewards in the table, to go with the five-bit award state stored below.
  table.List.resize(5);
  FengShenFashionCfg = std::make_shared<const FengShenFashionTable>(table);
  ChargeFirstData first;
  BeGodClothData cloth;
  cloth.storeActTime(600);
  // The four low bits are set and the fifth is clear, so of five rewards one is still to claim.
  // With all five set the event would have no unclaimed reward to keep it open.
  cloth.storeFengShenAwardState(0b01111);
  EXPECT_FALSE(Ask(ViewName::BeGodClothView).allowed) << "no first recharge";
  SCFirstChargeInformation recharged;
  recharged.nChargeFlags = 1;
  first.SetChargeInfo(recharged);
  const CanShowResult open = Ask(ViewName::BeGodClothView);
  EXPECT_TRUE(open.allowed) << "the mount is still to claim";
  EXPECT_EQ(open.reason, "");
  // Time, rewards and recharge stay as they were when the window was open, so the refusal below
  // comes from the task state alone.
  cloth.storeFengShenTaskState(BeGodClothData::kClosedTaskState);
  EXPECT_FALSE(Ask(ViewName::BeGodClothView).allowed) << "task number 31";
  // The table is a global and would otherwise stay set for the tests that follow. EXPECT checks do
  // not leave the function, so this line is reached even when one of them fails.
  FengShenFashionCfg.reset();

  // The fireworks' tier window has no rule of its own.
  EXPECT_TRUE(Ask(ViewName::BrightFireworkRewardView).allowed);

  // The lantern celebration: its state, without a reason.
  CelebrateLanternData lantern;
  EXPECT_FALSE(Ask(ViewName::CelebrateLanternView).allowed);
  lantern.SetActState(1);
  EXPECT_TRUE(Ask(ViewName::CelebrateLanternView).allowed);
  EXPECT_EQ(Ask(ViewName::CelebrateLanternView).reason, "");
}

// Starts with circle, level and server day all at their thresholds, then adds the table and the
// mount. After the first yes it lowers one condition at a time and restores the others, so each
// refusal has a single cause.
TEST_F(FunOpenPredicates, RideEquipmentAtEachThreshold) {
  MountsData mounts;
  const int tab = *TabIndex::Find("mounts_qianghua_view");
  auto open = [&] { return Ask(ViewName::Mounts, tab).allowed; };
  Role(2, 150);
  SetServerDays(5, 0);
  EXPECT_FALSE(open()) << "the ride-hole table is not loaded";
  RideHoleTable hole;
  hole.OpenServerDays = 5;
  // The pair is circle 2 and level 150, both exactly what the role has, so the yes below also
  // shows that the limits are inclusive.
  hole.CircleLevels = {2, 150};
  RideHoleConfig = std::make_shared<const RideHoleTable>(hole);
  EXPECT_FALSE(open()) << "the general mount is not active";
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, 1);
  EXPECT_TRUE(open());
  SetServerDays(4, 0);
  EXPECT_FALSE(open()) << "open-server day below";
  SetServerDays(5, 0);
  // Level 999 is far above 150, yet the answer is no: a high level does not make up for a missing
  // circle.
  Role(1, 999);
  EXPECT_FALSE(open()) << "circle below";
  Role(2, 149);
  EXPECT_FALSE(open()) << "level below";
  // Only the two ride tabs ask the mount model; the window itself stands on its rows.
  Role(0, 1);
  // Level 1 is below both tab rows of the fixture, 80 and 100, and still the window is allowed
  // when no tab is named.
  EXPECT_TRUE(Ask(ViewName::Mounts).allowed);
  RideHoleConfig.reset();
}

TEST_F(FunOpenPredicates, MergedServerOffersCloseAndSayWhy) {
  CombineActConfig = std::make_shared<const CombineActTable>();  // library 1: 5 days, 3 offers
  MergeServerCtrl merge;
  // Stands in for the real window under the same name, so that the test can see it being closed
  // when the model refuses.
  FlushRecorder window(ViewName::MergeServerTeHuiView);
  window.Open();
  // Second day after the merge, inside the table's 5 days, with no offer bought yet: both windows
  // are allowed.
  SetServerDays(30, 2);
  EXPECT_TRUE(Ask(ViewName::MergeServerView).allowed);
  EXPECT_TRUE(Ask(ViewName::MergeServerTeHuiView).allowed);
  // Index 3 equals the number of offers in the table, so nothing is left to buy.
  merge.data->SetMergeServerTehuiIndex(3);
  CanShowResult r = Ask(ViewName::MergeServerTeHuiView);
  EXPECT_FALSE(r.allowed);
  EXPECT_EQ(r.reason, "合服特惠商品已全部购买");
  EXPECT_FALSE(window.IsOpen());  // the refusing model closes its window
  // Back to 0 so that the sold-out rule no longer applies. On merge day 6, past the 5 days, the
  // reason must then be the one about the ended event.
  merge.data->SetMergeServerTehuiIndex(0);
  SetServerDays(30, 6);
  r = Ask(ViewName::MergeServerTeHuiView);
  EXPECT_EQ(r.reason, "合服特惠活动已结束");
  EXPECT_FALSE(Ask(ViewName::MergeServerView).allowed);
  // A merge day of 0 stores a merge time of 0, not a date. The case keeps that from being taken
  // for a merge long ago.
  SetServerDays(30, 0);
  EXPECT_FALSE(Ask(ViewName::MergeServerView).allowed) << "a server never merged";
  CombineActConfig.reset();
}

// The Explore window is the opposite of the two hunts: it is allowed only while neither of them is
// open. The order of asking matters because an answer from a hunt can change its state.
TEST_F(FunOpenPredicates, TheLibraryTabAsksTheSecondHuntOnlyAfterTheFirst) {
  LingLongExploreCtrl first;
  LingLongExploreTwoCtrl second;
  // Reports zero server-wide draws against the cap of 10 set below, so neither hunt counts as full
  // and their state decides.
  auto below_cap = [](LingLongExploreModel& m) {
    MsgLingLongExploreRecord r;
    r.cur_find_count = 0;
    m.SetAllPlayFindItemInfo(r);
  };
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> one(LingLongTreasureConfig, [] {
    LingLongTreasureTable t;
    t.xunbaoAct.serverMaxCount = 10;
    return t;
  }());
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> two(LingLongTreasureSecConfig, [] {
    LingLongTreasureTable t;
    t.xunbaoAct.serverMaxCount = 10;
    return t;
  }());
  below_cap(*first.data);
  below_cap(*second.data);
  // A set jump flag answers false once: asking the second hunt would spend its flag.
  first.data->SetActState(1);
  // The flag serves as a probe. If it is still set after Explore has been asked, the second hunt
  // was not consulted.
  second.data->SetTiaoZhuan(true);
  EXPECT_FALSE(Ask(ViewName::Explore).allowed);
  EXPECT_TRUE(second.data->GetTiaoZhuan()) << "the second hunt was asked although the first is open";
  // With the first hunt closed the question goes on to the second, which the spent flag two lines
  // down confirms.
  first.data->SetActState(0);
  EXPECT_TRUE(Ask(ViewName::Explore).allowed);  // the second's flag answered false, once
  EXPECT_FALSE(second.data->GetTiaoZhuan());
  // No flag is pending now, so the second hunt answers by its state and its being open closes
  // Explore.
  second.data->SetActState(1);
  EXPECT_FALSE(Ask(ViewName::Explore).allowed);
  // A hunt whose server-wide draws reached the cap counts as closed.
  MsgLingLongExploreRecord full;
  // Ten draws against a cap of 10: reaching the cap is enough, it need not be passed. The second
  // hunt's state is still 1, so only the count closes it, and Explore is allowed again.
  full.cur_find_count = 10;
  second.data->SetAllPlayFindItemInfo(full);
  EXPECT_TRUE(Ask(ViewName::Explore).allowed);
  EXPECT_FALSE(Ask(ViewName::LingLongExploreTwo).allowed);
}

// The special sets' and growth tracks' views: each predicate answers after the opening rows,
// and a failing row answers false with its reason whatever the model says.
inline constexpr const char* kSetsFixture = R"({"funopen_list": {
  "ChargeFirst": {"view_name": "ChargeFirst", "ui_type": 1, "trigger_param": 50},
  "ghost_equipment_blood": {"view_name": "GhostEquipment", "ui_type": 2, "index": "ghost_equipment_blood",
                            "tab_param": 1, "trigger_param": 80}
}})";

class FunOpenSetsPredicates : public FunOpenHost {
 protected:
  FunOpenSetsPredicates() : FunOpenHost(kSetsFixture) { gate(); }
  // The reset sits in the destructor, so it runs after the test body has ended and the models
  // created there are gone.
  ~FunOpenSetsPredicates() override { BloodVesselConfig.reset(); }
  static CanShowResult Ask(const std::string& view, std::optional<int> tab = std::nullopt) {
    return ViewManager::Instance->CanShowUi(view, tab);
  }
};

TEST_F(FunOpenSetsPredicates, TheirModelsAnswerAfterTheOpeningRows) {
  BloodVesselTable blood;
  // Level and circle must both be met. Level 100 at circle 0 is refused, and the same level at
  // circle 1 is allowed.
  blood.openLv = 100;
  blood.needCircle = 1;
  BloodVesselConfig = std::make_shared<const BloodVesselTable>(blood);
  GhostEquipmentData ghost;
  ThreeCountriesData three;
  MagicWeaponData weapon;
  FaBaoGiftData fabao;
  ChargeFirstData charge;
  const int blood_tab = TabIndex::ghost_equipment_blood;
  // Here the change of state is kept apart from the question, so one loop can apply it and then
  // ask for the given view and tab. An empty state function means the case checks what the earlier
  // ones left behind.
  struct Case {
    const char* name;
    std::function<void()> state;
    std::string view;
    std::optional<int> tab;
    bool allowed;
  };
  // The changes add up from case to case. The role, for example, stays at level 1 from the third
  // case until the first-recharge case raises it to 60.
  const std::vector<Case> cases = {
      {"blood tab: level 100 without the circle", [&] { Role(0, 100); }, ViewName::GhostEquipment, blood_tab, false},
      {"blood tab: level 100 and circle 1", [&] { Role(1, 100); }, ViewName::GhostEquipment, blood_tab, true},
      {"the ghost window's other tabs by their rows alone", [&] { Role(0, 1); }, ViewName::GhostEquipment,
       TabIndex::ghost_equipment_one, true},
      {"three-kingdoms tab closed", [] {}, ViewName::ArtifactView, TabIndex::Find("artifact_san_guo_view"), false},
      {"three-kingdoms tab open", [&] { three.is_open = true; }, ViewName::ArtifactView,
       TabIndex::Find("artifact_san_guo_view"), true},
      {"magic-key purchase not offered", [] {}, ViewName::MagicWeaponBuy, std::nullopt, false},
      {"magic-key purchase offered", [&] { weapon.is_open_buy = true; }, ViewName::MagicWeaponBuy, std::nullopt, true},
      {"magic gift state 0", [] {}, ViewName::FaBaoGift, std::nullopt, false},
      {"magic gift state 1", [&] { fabao.isOpen = true; }, ViewName::FaBaoGift, std::nullopt, true},
      {"first recharge: icon bit off", [&] { Role(0, 60); }, ViewName::ChargeFirst, std::nullopt, false},
      {"first recharge: icon bit on", [&] { role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 1); },
       ViewName::ChargeFirst, std::nullopt, true},
  };
  for (const Case& c : cases) {
    c.state();
    EXPECT_EQ(Ask(c.view, c.tab).allowed, c.allowed) << c.name;
  }
  // A failing row answers first, with its reason.
  Role(0, 40);
  // The icon bit is still on from the last case, so the model would agree. Level 40 is under the
  // row's 50, and the row alone refuses.
  const CanShowResult below = Ask(ViewName::ChargeFirst);
  EXPECT_FALSE(below.allowed);
  EXPECT_FALSE(below.reason.empty());
  Role(1, 79);
  EXPECT_FALSE(Ask(ViewName::GhostEquipment, blood_tab).allowed) << "the tab's row (level 80) before the model";
  // Meets the row's level 80 as well as the model's level 100 and circle 1, so the tab opens
  // again.
  Role(1, 100);
  EXPECT_TRUE(Ask(ViewName::GhostEquipment, blood_tab).allowed);
}

}  // namespace
