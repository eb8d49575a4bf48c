// The page kinds table and the page configuration: the kinds registered with their names, the
// two generic pieces' refusals, the shipped configuration's checks, the resolution's failures,
// the load order; and the neighbours' services the framework reads (the HUD icon rows, the two
// landed server tables and the shared constants).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/combine_act_tables.h"
#include "config/server/common_def.h"
#include "config/tables/client_tables.h"
#include "config/tables/mainui_icon_table.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "ot_host.h"

namespace {

// An entry type without the gear the controller writes cannot be registered.
struct NoGearEntry {
  int32_t a = 0;
  FIELDS(a)
};
// Both assertions are settled at compile time, so a loosened OtEntryType stops the build here
// instead of failing a run.
static_assert(!OtEntryType<NoGearEntry>);
static_assert(OtEntryType<OtFxEntry>);

// Adds nothing of its own to OtHost; the separate name gives these tests their own gtest suite.
class OtConfig : public OtHost {};

// Ids() is compared as one vector, so a missing kind, an extra kind or a changed order each fail.
// The expected list is the 42 fixed numbers in rising order followed by the twelve from 101 to
// 112, 54 in total.
TEST_F(OtConfig, EveryPageKindIsRegisteredOnceWithItsName) {
  const OtPageKinds& kinds = OtPageKinds::Shipped();
  EXPECT_TRUE(kinds.complete());
  const std::vector<int> with_builder_or_counter = {1,  2,  3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 15, 17,
                                                    18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 30, 33, 34, 35,
                                                    36, 37, 38, 39, 40, 41, 42, 47, 49, 51, 52, 53, 54, 55};
  std::vector<int> expected = with_builder_or_counter;
  // These twelve numbers belong to the page classes that have neither builder nor counter; the
  // shipped configuration's test below ties viewID 101 and up to exactly those classes.
  for (int own = 101; own <= 112; ++own) expected.push_back(own);
  EXPECT_EQ(kinds.Ids(), expected);
  struct Named {
    int id;
    const char* name;
  } named[] = {{ACT_ITEM::OnLineAward, "OnLineAward"},       {ACT_ITEM::OTOnlineRedPacket, "OTOnlineRedPacket"},
               {ACT_ITEM::BOSSKillAct, "BOSSKillAct"},       {ACT_ITEM::TotalRechargeRank, "TotalRechargeRank"},
               {ACT_ITEM::TotalConsumeRank, "TotalConsumeRank"}, {ACT_ITEM::TotalRechargeView2, "TotalRechargeView2"}};
  for (const Named& n : named) EXPECT_EQ(kinds.Name(n.id), n.name);
  // The name and the page class are separate columns: this kind keeps the name TotalRechargeView2
  // while its page is built as TotalConsumeView, so neither may be derived from the other.
  EXPECT_STREQ(kinds.Find(ACT_ITEM::TotalRechargeView2)->page_class, "TotalConsumeView") << "a target list";
  EXPECT_STREQ(kinds.Find(52)->page_class, "RichLuckyManRender");
  // Kind 12's count compares a cooldown end with the server clock, so its dot can change with no
  // new message arriving; kind 28 counts from its entry's progress and needs no clock.
  EXPECT_TRUE(kinds.Find(23)->clock_recount && kinds.Find(12)->clock_recount && !kinds.Find(28)->clock_recount);
  EXPECT_TRUE(kinds.Find(47)->boss_jump);
  // A set drops repeats, so two kinds sharing one name would leave it smaller than the table.
  std::set<std::string> names;
  for (int id : kinds.Ids()) names.insert(std::string(kinds.Name(id)));
  EXPECT_EQ(names.size(), kinds.size()) << "names are distinct";
}

TEST_F(OtConfig, AKindTwiceOrAColumnTwiceIsRefusedNamingBoth) {
  // A local table takes the deliberate clashes, so the shared one behind Shipped() stays as it was
  // registered for the other tests.
  OtPageKinds kinds;
  EXPECT_TRUE(kinds.Declare(51, "MarbleBoard", "RegisterDrawKinds"));
  // Emptied after the good declaration, so the texts looked for below can only come from the
  // refusals.
  ClearLog();
  EXPECT_FALSE(kinds.Declare(51, "Marble", "RegisterOtherKinds"));
  EXPECT_TRUE(LogHas("[operation page kinds] kind number 51 used twice: MarbleBoard (by RegisterDrawKinds) and "
                     "Marble (by RegisterOtherKinds)"));
  // A refused declaration changes nothing: the first name stays, and the columns filled below
  // still land on MarbleBoard.
  EXPECT_EQ(kinds.Name(51), "MarbleBoard");
  auto count = [](const OtActivityInfo&, const std::string&) -> std::optional<int> { return 1; };
  EXPECT_TRUE(RegisterOtCounter(kinds, 51, "RegisterOtCounters", count));
  // The very same function is offered again and still refused: what counts is that the column
  // already has an owner, not whether the new value differs.
  EXPECT_FALSE(RegisterOtCounter(kinds, 51, "RegisterMarblePage", count));
  EXPECT_TRUE(LogHas("[operation page kinds] kind MarbleBoard (51): count (by RegisterOtCounters) filled twice, "
                     "then by RegisterMarblePage"));
  // Kind 60 was not declared in this table. Declaring comes first and filling a column second; the
  // other order is refused and logged, not remembered for later.
  EXPECT_FALSE(RegisterOtCounter(kinds, 60, "RegisterOtCounters", count));
  EXPECT_TRUE(LogHas("kind number 60 filled before it is declared (by RegisterOtCounters)"));
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's argument
  // at the comma between the two template arguments.
  EXPECT_TRUE((RegisterOtKindTypes<OtFxEntry, OtFxConfig>(kinds, 51, "RegisterDrawKinds", {})));
  EXPECT_FALSE((RegisterOtKindTypes<OtFxEntry>(kinds, 51, "RegisterDiceKinds", {})));
  EXPECT_TRUE(LogHas("decode (by RegisterDrawKinds)")) << "the second decoder names the first";
  // Each column remembers who filled it, so one kind can have its decoder from RegisterDrawKinds
  // and its counter from RegisterOtCounters without a clash.
  EXPECT_EQ(kinds.FilledBy(51, "decode"), "RegisterDrawKinds");
  EXPECT_EQ(kinds.FilledBy(51, "count"), "RegisterOtCounters");

  // The typed value a reader takes back: its own type only.
  KindValuePtr v = KindValuePtr::Make(OtFxEntry{.value = 3});
  ASSERT_TRUE(v.As<OtFxEntry>());
  EXPECT_EQ(v.As<OtFxEntry>()->value, 3);
  // Asking for another type gives null, and so does an empty holder on the next line, so one null
  // test in a reader covers both a missing value and a value of the wrong type.
  EXPECT_EQ(v.As<OtFxRow>(), nullptr);
  EXPECT_EQ(KindValuePtr().As<OtFxEntry>(), nullptr);
  auto owner = std::make_shared<const OtFxConfig>(OtFxConfig{{1, 10, {}}});
  // The aliasing constructor of shared_ptr makes a pointer that aims at the first row but co-owns
  // the whole list. With a plain pointer to the row, the list would die at owner.reset() and the
  // last check would read freed memory.
  KindValuePtr inside = KindValuePtr::Share(std::shared_ptr<const OtFxRow>(owner, &owner->front()));
  // A weak pointer watches the list without keeping it alive, so after the reset the holder alone
  // explains why it has not expired.
  std::weak_ptr<const OtFxConfig> weak = owner;
  owner.reset();
  ASSERT_FALSE(weak.expired()) << "what a value lives in stays alive with it";
  EXPECT_EQ(inside.As<OtFxRow>()->targetVal, 10);
}

TEST_F(OtConfig, TheShippedConfigurationPassesItsChecks) {
  RegisterUiLayoutModules(*ModuleRegistry::Instance);  // the layouts of the kinds with a page
  auto raw = ConfigManager::Instance->GetConfigAs<CommonOTActivityCfgTable>(std::string(table_path::kCommonOTActivityCfg));
  ASSERT_TRUE(raw);
  // Cleared after the raw table is loaded, so the two log checks below judge what LoadShipped
  // writes.
  ClearLog();
  auto shipped = OtPageConfig::LoadShipped();
  ASSERT_TRUE(shipped) << "refused: see the log";
  // A failed check names its view first, as the expected errors in the next test show, so the
  // table name followed by the start of a view name stands for such a line.
  EXPECT_FALSE(LogHas("CommonOTActivityCfg: CommonNewActivityView")) << "no check failed";
  EXPECT_TRUE(LogHas("CommonOTActivityCfg: page kinds without a page yet: 4, 17, 21,"))
      << "said once, without the kinds that have their page";
  const OtPageConfig& cfg = *shipped;
  // The addresses are compared: the rows' kind pointers must lead into the one shipped table, not
  // into an equal copy of it.
  EXPECT_EQ(&cfg.kinds(), &OtPageKinds::Shipped());
  // Used in both directions for each row: a kind number from 101 up must have one of these
  // classes, and one of these classes must have a number from 101 up.
  const std::set<std::string> own_classes = {"OTSevenDayLogin", "OTTeJieGift",     "OTIntegralGift",  "OTMaterialsGift",
                                             "BOSSFirstKillAct", "OTBossView",      "OTXunBaoActView", "MonsterComeView",
                                             "OtCustomTitleView", "OtShowRewardView", "OTSecretEquipView", "TeHuiGiftView"};
  // One entry per host view, and nothing else.
  EXPECT_EQ(raw->OT_View_cfg.size(), OtHostViews().size());
  ASSERT_EQ(cfg.views().size(), OtHostViews().size());
  std::set<std::string> classes;
  for (const OtViewCfg& view : cfg.views()) {
    const std::string name = view.host->view_name;
    // Reminder names join view, kind and act type with underscores, as in
    // CommonNewActivityView30_23_1. A view name with an underscore of its own would blur where the
    // parts begin.
    EXPECT_EQ(name.find('_'), std::string::npos) << name;
    EXPECT_EQ(view.TabGrop.size(), view.ui_cfg.size()) << name << ": one tab image per row";
    // Every act type of the dispatch list on exactly one row.
    for (const OtDispatch& d : view.dispatch)
      EXPECT_EQ(std::count_if(view.ui_cfg.begin(), view.ui_cfg.end(), [&](const OtTabRow& r) { return r.actType == d.act_type; }),
                1)
          << name << " act type " << d.act_type;
    for (const OtTabRow& r : view.ui_cfg) {
      ASSERT_TRUE(r.kind) << name;
      // Gathered over all views, because the page list checked at the end asks for a class on some
      // row, whichever view that row belongs to.
      classes.insert(r.kind->page_class);
      // The pages without builder or counter take ids of ours, the others the fixed ones.
      EXPECT_EQ(r.viewID >= 101, own_classes.count(r.kind->page_class) == 1) << name << " kind " << r.viewID;
      // A kind may still lack its page, and those are named in the log line checked above, so a
      // layout is demanded only where a page can be made.
      if (r.kind->make_page) {
        auto layout = ConfigManager::Instance->GetUiConfig(r.ui_cfg);
        EXPECT_TRUE(layout) << name << ": layout " << r.ui_cfg << " of a kind with a page";
      }
    }
  }
  // View 29: act type k on tab k, for its seventeen act types in dispatch order.
  const OtViewCfg* v29 = cfg.View("CommonNewActivityView29");
  // The two size checks must stop the test on failure, since the loop below indexes both lists up
  // to 16.
  ASSERT_EQ(v29->ui_cfg.size(), 17u);
  ASSERT_EQ(v29->dispatch.size(), 17u);
  for (size_t i = 0; i < 17; ++i) {
    EXPECT_EQ(v29->ui_cfg[i].actType, static_cast<int32_t>(i + 1));
    EXPECT_EQ(v29->dispatch[i].act_type, static_cast<int32_t>(i + 1));
  }
  EXPECT_EQ(v29->day_consume_type, 11);
  // Every page class of the page list stands on some row.
  const std::vector<std::string> page_list = {
      "LoginAwardsView", "CondTurntableRender", "OTTouZiView", "OTLiBaoView", "LoginChargeAwardsView",
      "TotalRechargeView", "Recharge3DayView", "DialView", "DialRYView", "MagicPasswordView", "ShopEverydayView",
      "OTBossView", "OTXunBaoActView", "AthleticsRankView", "OtSingleRechargeView", "OtRechargeRankView",
      "OtTehuiGiftView", "OtDiscountLimit", "OtLuckTreasureView", "OtOnlineView", "TotalConsumeView",
      "OtLuckFuDaiView", "OtActivityYbRebateView", "TeHuiGiftView", "WishSkyView", "HappyAchievementView",
      "PlantingTreesGiftView", "MonsterComeView", "ContinueChargeView", "OtCustomTitleView", "OtShowRewardView",
      "KoiSendBlessView", "TreasureGiftView", "CollectWordView", "FestitalTurnTableView", "OTTotalRank",
      "OTOnlineRedPacketView", "OTSevenDayLogin", "OTTeJieGift", "OTIntegralGift", "OTMaterialsGift",
      "BOSSFirstKillAct", "BOSSKillAct", "OTGoFishingRender", "OTSecretEquipView", "MultiStageCharge",
      "MarbleRender", "RichLuckyManRender", "OtLanternRender", "OtDailyChargeRender"};
  for (const std::string& c : page_list) EXPECT_TRUE(classes.count(c)) << c << " stands on no row";
  // The multi-draw kinds name their views' act types and lists.
  for (int kind : {1, 2, 3}) EXPECT_TRUE(cfg.MultiDraw(kind)) << kind;
  // Multi-draw kind 1 leads to act type 4, the dial of view 31 that the controller's popup test
  // draws from.
  EXPECT_EQ(cfg.MultiDraw(1)->actType, 4);
}

TEST_F(OtConfig, AKeyThatDoesNotResolveFailsTheCheckNamingIt) {
  struct Case {
    const char* name;
    const char* view;
    const char* entry;
    const char* error;
  } cases[] = {
      {"open test", "CommonNewActivityView32",
       R"({"SubActOpenDayByGear": {"1": [1, 3]}, "ui_cfg": [{"viewID": 102, "isOpenFunc": "NoSuchTest", "ui_cfg": "x"}]})",
       "CommonNewActivityView32 row 1: open test NoSuchTest is not one of the open tests"},
      {"act type key", "CommonNewActivityView29",
       R"({"SubActOpenDayByGear": {"1": [1, 3]}, "ui_cfg": [{"viewID": 1, "actType": "DayLogin", "ui_cfg": "x"}]})",
       "CommonNewActivityView29 row 1: act type key DayLogin is not a key of OSFestivalCelConfig"},
      {"list key", "CommonNewActivityView30",
       R"({"ui_cfg": [{"viewID": 23, "actType": "OnlineAwardType"}, {"viewID": 23, "actType": "OnlineAwardType", "act_cfg": "OnlineCfg"}]})",
       "CommonNewActivityView30 row 2: config list key OnlineCfg is not a list of BackstageAct1Config"},
      {"kind", "CommonNewActivityView31", R"({"ui_cfg": [{"viewID": 99}]})",
       "CommonNewActivityView31 row 1: page kind 99 is not a kind of the kinds table"},
      {"per-gear pairs on a plain view", "CommonNewActivityView34", R"({"SubActOpenDayByGear": {"1": [1, 3]}, "ui_cfg": []})",
       "CommonNewActivityView34: SubActOpenDay must be one flat list for this view"},
  };
  for (const Case& c : cases) {
    auto raw = FixtureConfig({{c.view, c.entry}});
    EXPECT_FALSE(UsePageConfig(&raw)) << c.name;
    // The exact text is searched for among all collected errors, so further errors may stand
    // beside it. Rows are counted from 1 in the text: in the list key case the first row is good
    // and the second is the one named.
    EXPECT_NE(std::find(errors().begin(), errors().end(), c.error), errors().end())
        << c.name << ": " << testing::PrintToString(errors());
  }
  // A missing host view, and the configuration read before the kinds are complete.
  auto raw = ConfigManager::Instance->GetConfigAs<CommonOTActivityCfgTable>(std::string(table_path::kCommonOTActivityCfg));
  // A copy is emptied, because the full table is still needed below, where the kinds alone must be
  // the reason for the refusal.
  CommonOTActivityCfgTable without = *raw;
  without.OT_View_cfg = {};
  EXPECT_FALSE(UsePageConfig(&without));
  EXPECT_NE(std::find(errors().begin(), errors().end(), "CommonNewActivityView35: the view has no entry"), errors().end());
  OtPageKinds incomplete;
  // This declares the names and fills no builder, decoder or counter column, which leaves the
  // table incomplete.
  RegisterOtKindNames(incomplete);
  // From here on the local list hides the fixture's errors(); the checks below read what Resolve
  // itself wrote.
  std::vector<std::string> errors;
  EXPECT_FALSE(OtPageConfig::Resolve(*raw, incomplete, [](const OtHostView& h) { return h.table(); }, errors));
  // Exactly one error: an incomplete table stops the resolution at once instead of adding a
  // complaint for each row.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not complete"), std::string::npos);
}

TEST_F(OtConfig, TwoRowsOfOneActTypeShowTheFirstRowsRecord) {
  // Both kinds are set up before the configuration is used, since its rows are resolved against
  // them.
  FixtureKind(23);
  FixtureKind(20);
  auto raw = FixtureConfig({{"CommonNewActivityView30", R"({"ui_cfg": [
      {"viewID": 23, "actType": "OnlineAwardType", "act_cfg": "OnlineAwardCfg", "ui_cfg": "x"},
      {"viewID": 20, "actType": "OnlineAwardType", "ui_cfg": "x"}]})"}});
  ASSERT_TRUE(UsePageConfig(&raw)) << testing::PrintToString(errors());
  const RawRecord e = Entry({.value = 2000});
  // The last argument is the gear; nullopt stands for a message that carried none.
  data().ReceiveEntry("CommonNewActivityView30", 1, &e, std::nullopt);
  // The number here is the tab's place, counted from 1, not the act type: both tabs carry act type
  // 1. GetActivityInfoByActType is the lookup by act type.
  auto first = data().GetActivityInfo("CommonNewActivityView30", 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->view_type, 23) << "stored for the first row";
  EXPECT_EQ(data().GetActivityInfo("CommonNewActivityView30", 2), first) << "the second tab reads it too";
  // One dot for one record: the reminder is named after the first row's kind 23, and the second
  // tab of the same act type adds none for kind 20.
  EXPECT_EQ(reminds().GetRemindGroupMembers("CommonNewActivityView30"),
            std::vector<std::string>{"CommonNewActivityView30_23_1"});
}

// ---- the neighbours' services

TEST_F(OtConfig, TheHudRowsOfViews32To35) {
  auto icons = GetMainuiIconConfig();
  ASSERT_TRUE(icons);
  struct Row {
    const char* view;
    const char* res;
    int line;
  } rows[] = {{"CommonNewActivityView32", "31", 2},
              {"CommonNewActivityView33", "284", 2},
              {"CommonNewActivityView34", "301", 2},
              {"CommonNewActivityView35", "303", 3}};
  for (const Row& r : rows) {
    auto it = std::find_if(icons->FunIconCfgList.begin(), icons->FunIconCfgList.end(),
                           [&](const FunIconCfg& c) { return c.view_name == r.view; });
    // The iterator is dereferenced below, so a view without an icon row has to end the test here.
    ASSERT_NE(it, icons->FunIconCfgList.end()) << r.view;
    EXPECT_EQ(it->res, r.res) << r.view;
    EXPECT_EQ(it->area, "top2") << r.view;
    EXPECT_EQ(it->line, r.line) << r.view;
    // The view's counters are registered in the group named after the view, so an icon with
    // another group name would not show their dots.
    EXPECT_EQ(it->remind_group, r.view) << r.view << ": its group is the view's";
    EXPECT_FALSE(it->view_index) << r.view;
  }
}

TEST_F(OtConfig, TheLandedServerTablesAndConstants) {
  // The three tables are reached through global pointers, so they are checked before the
  // references below are taken.
  ASSERT_TRUE(BackstageAct4Config);
  ASSERT_TRUE(BackstageAct1Config);
  ASSERT_TRUE(CombineActConfig);
  const BackstageAct4Table& four = *BackstageAct4Config;
  const BackstageAct1Table& one = *BackstageAct1Config;
  struct Case {
    const char* name;
    int32_t value, expected;
  } cases[] = {
      {"DayLoginType", four.DayLoginType, 1},          {"CumulativeRechargeType", four.CumulativeRechargeType, 2},
      {"RechargeRankType", four.RechargeRankType, 3},  {"CumulativeConsumeType", four.CumulativeConsumeType, 4},
      {"ConsumeRankType", four.ConsumeRankType, 5},    {"LimitedBuyShopType", four.LimitedBuyShopType, 6},
      {"OnlineAwardType", one.OnlineAwardType, 1},     {"TimelimitDiscountType", one.TimelimitDiscountType, 2},
      {"DiscountGiftType", one.DiscountGiftType, 3},   {"YBRebateType", one.YBRebateType, 4},
      {"CondTurntableType", one.CondTurntableType, 5}, {"TeHuiGift", CombineActConfig->TeHuiGift, 7},
      {"RMB_TO_ZS_RATE", RMB_TO_ZS_RATE, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
  EXPECT_EQ(four.SubActOpenDay, (std::vector<int32_t>{0, 7, 1, 2, 1, 2, 3, 4, 3, 4}));
  // The framework reads them in the generic form, type keys and lists alike.
  auto generic = FindOtHostView("CommonNewActivityView28")->table();
  ASSERT_TRUE(generic);
  EXPECT_EQ(generic->name(), "BackstageAct4Config");
  // The same 6 that the typed table gave above, now found by the key's text. The configuration
  // writes act types as such texts, for instance "actType": "OnlineAwardType".
  EXPECT_EQ(generic->TypeKey("LimitedBuyShopType"), 6);
  EXPECT_TRUE(generic->HasList("DayLoginCfg"));
  EXPECT_EQ(generic->ListText("SubActOpenDay"), "[0,7,1,2,1,2,3,4,3,4]");
  // Compared as pointers: asking again hands back the table converted the first time.
  EXPECT_EQ(FindOtHostView("CommonNewActivityView28")->table(), generic) << "converted once per loaded table";
  // TypeKey also reads numbers that are no act type, here the points one draw costs.
  EXPECT_EQ(FindOtHostView("CommonNewActivityView30")->table()->TypeKey("payScore"), 100);
}

}  // namespace
