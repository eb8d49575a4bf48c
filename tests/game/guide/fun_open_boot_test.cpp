// After the boot every window of the gate's per-window table has exactly its entry: the models
// register when they are made, so a model missing or registering twice shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/modules_controller.h"
#include "base/text.h"
#include "game/guide/fun_open_checks.h"
#include "platform/device/device_store.h"
#include "support/net_host.h"
#include "support/net_temp_dir.h"

namespace {

using Entry = std::pair<std::string, std::vector<std::string>>;

// Builds the whole table by hand as (window, tabs) pairs. An empty tab list stands for an entry
// that names no tabs. The result is a vector and not a map because a window may own more than one
// entry, as JingJieMainView does, and a map would fold those together.
std::vector<Entry> ExpectedTable() {
  std::vector<Entry> e;
  for (const char* v :
       {"NpcDialog", "LoginReward", "OpenserviceActivityView", "OpenserviceCarnivalView", "PrimordialGiftView",
        "MergeServerView", "MergeServerTeHuiView", "RefiningExp", "ActOpenRemind", "ChargeFirst", "ChargeEveryDay",
        "OperateActivityView", "CompPack", "ContinuRechargeView", "OpenServiceDisCountView",
        "OpenServiceDisCountViewTwo", "SuperQQ", "CelebrateView", "LimitTimeShopView", "HundRedActivityView",
        "TurnTable", "OneDayRecharge", "FathersDay", "DragonBoatFestivalView", "Activity_rechargeView",
        "TurnTableTwo", "SpringFestival", "SevenChallenge", "MagicWeaponBuy", "BloodPackageView", "FaBaoGift",
        "FeiShengGift", "OpenserviceGrowUpGift", "Explore", "LingLongExplore", "LingLongExploreTwo",
        "TurnTableThree", "KFHDSpecialView", "LuckyTurntableView", "Activity", "BossOffer", "GiftDirectPurchase",
        "HolyAwakenView", "TreasureEvaluationView", "GodPacket", "ConscienceChargeView", "CrossExpeditionView",
        "HeavenTreasureView", "DukeView", "OpenServerGiftView", "BeGodClothView", "Mars", "BreakShieldGift",
        "MustBuyView", "GodRichView", "HeavenGoodGift", "ShapeShiftView", "SandCitySupply", "SysGiftView",
        "HandBookInvestView", "BaiPiaoGift", "GodDomainTemporalView", "GodDomainTemporalView2",
        "WeekendActivityView", "ChangeNameGift", "BrightFireworkView", "CelebrateLanternView", "CrossRanKingView",
        "ZhanLing", "MythView", "MartialConventionView"})
    e.push_back({v, {}});
  // The bound is inclusive, so this adds 35 separate windows, numbered 1 to 35, each without tabs.
  for (int i = 1; i <= 35; ++i) e.push_back({Str("CommonNewActivityView", i), {}});
  e.push_back({"Role", {"role_feisheng"}});
  e.push_back({"MountsView", {"mounts_qianghua_view", "mounts_decompose_view"}});
  e.push_back({"GhostEquipment", {"ghost_equipment_blood"}});
  e.push_back({"JingJieMainView", {"jingjie_equip_1", "jingjie_equip_2", "jingjie_equip_3", "jingjie_equip_4",
                                   "jingjie_equip_5", "jingjie_equip_6", "jingjie_equip_7"}});
  // A second entry for the same window, kept apart from the seven numbered tabs. Merging the two
  // lists would make the comparison fail.
  e.push_back({"JingJieMainView", {"jingjie_equip_new"}});
  e.push_back({"ArtifactView", {"artifact_san_guo_view"}});
  // The chop-kill window's star palace and inner demon tabs answer by their own function rows.
  e.push_back({"ChopKillView", {"star_palace_view", "inner_demon_view"}});
  // The comparison in the test is sensitive to order. Pairs sort by window name first and then by
  // tab list, so of the two JingJieMainView entries the one starting with jingjie_equip_1 comes
  // before jingjie_equip_new. The tabs inside an entry are not sorted and must stand in the order
  // written above.
  std::sort(e.begin(), e.end());
  return e;
}

class FunOpenBoot : public NetHost {
 protected:
  TempDir dir;
  // Built from dir.path(), so dir has to stay declared above it. Destruction runs the other way
  // round, and the store is gone before its directory.
  DeviceStore store{dir.path()};
};

TEST_F(FunOpenBoot, EveryListedWindowHasItsOneEntry) {
  {
    // Lives only inside this inner block, so that its destructor has run by the time the last
    // check looks at the table.
    ModulesController modules;
    EXPECT_EQ(fun_open_checks::Listed(), ExpectedTable());
    EXPECT_FALSE(LogHas("[FunOpen] ") && LogHas(": no tab "));
  }
  // The teardown takes every registration with it.
  EXPECT_TRUE(fun_open_checks::Listed().empty());
}

}  // namespace
