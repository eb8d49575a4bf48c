// The shipped host views' page table as the store reads it: the celebration's entry as the game
// gives it, the page lists within the host views' own page types with the tabs other features
// link to, every row's layout shipped, and the store's readers leaving the table as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "festival_host.h"
#include "runtime/ui/layout_record.h"

namespace {

using T = CommonNewActivityData::CommonTabType;

// The page types each host view's messages and requests know, tab list aside.
const std::map<int, std::set<int>> kViewTypes = {
    {1, {T::ContinueCharge, T::ChargeTurnTable, T::DailyConsume, T::GiftDiscount, T::OnlineAward, T::DailyRecharge,
         T::CollectWord, T::FindTreasure, T::ModelShow}},
    {2, {T::LoginAward, T::DailyRecharge, T::DailyConsume, T::HewTree, T::MidAutumnFoodBox, T::MonsterCome, T::ShowChi,
         T::ModelShow, T::FindTreasure}},
    {3, {T::LoginAward, T::DailyTotalRecharge, T::ShopDiscount, T::MonsterCome, T::CloudPurchase}},
    {4, {T::ContinueLogin, T::RedEnvelope, T::ContinueCharge, T::ChargeTurnTable, T::ShopDiscount, T::Fireworks,
         T::Coldness, T::CollectWord, T::FindTreasure, T::ModelShow}},
    {5, {T::ChargeRebate, T::DailyConsume, T::Flop, T::GiftDiscount, T::OnlineAward, T::FindTreasure}},
    {6, {T::LoginAward, T::DailyRecharge, T::ConsumeRank, T::Marble, T::ShopDiscount, T::DailyConsume, T::YuanbaoRebate,
         T::GiftDiscount, T::FindTreasure, T::ModelShow}},
    {7, {T::LoginAward, T::GoFishing, T::DailyConsume, T::KoiSendBless, T::AllXunbao, T::CollectWord, T::FindTreasure,
         T::ModelShow}},
    {8, {T::DailyConsume, T::ShopDiscountTwo, T::Liveness}},
    {9, {T::LoginAward, T::DailyRecharge, T::Christmas, T::DailyTotalRecharge, T::MonsterComeTwo, T::Xuehua, T::ModelShow,
         T::CollectWord}},
    {10, {T::LoginAward, T::DailyRecharge, T::FireworksCeremony, T::DailyTotalRecharge, T::SmashedTgg, T::RedEnvelope,
          T::MonsterComeTwo, T::ModelShow}},
    {11, {T::ContinueLogin, T::RedEnvelopeTwo, T::ContinueCharge, T::ContinueConsume, T::ShopDiscountTwo, T::Liveness,
          T::MonsterCome, T::NewYearShopping, T::ModelShow}},
    {12, {T::LoginAward, T::MidAutumnFoodBox, T::ShopDiscount, T::DailyTotalRecharge, T::Lantern, T::ShopDiscountTwo,
          T::ModelShow}},
    {13, {T::LoginAward, T::DailyRecharge, T::DailyConsume, T::DailyTotalRecharge, T::VeryManyMonster, T::ShopDiscountTwo,
          T::ModelShow}},
    {14, {T::ThankMother, T::LoveBento, T::GiveFlower}},
    {15, {T::OnlineAward, T::SingleRecharge, T::HappyChessboard, T::ShopDiscount, T::FarmPest, T::HappyAchievement,
          T::Liveness}},
    {16, {T::DailyRecharge, T::OnlineAward, T::DailyTotalRecharge, T::DragonTreasure, T::GiftDiscount, T::MonsterCome,
          T::ModelShow, T::CollectWord, T::FindTreasure}},
    {17, {T::LoginAward, T::DailyRecharge, T::DailyTotalRecharge, T::MidAutumnFoodBox, T::DragonBattle, T::ShopDiscountThree}},
    {18, {T::DailyConsume, T::TotalConsumeBuyGift, T::TaskReward, T::DailyTask, T::HuaShenLevelReward, T::MonsterCome,
          T::GiftDiscount}},
    {19, {T::DailyTotalRecharge, T::Liveness, T::LimitXunbao}},
    {20, {T::LoginAward, T::RechargeGift, T::DailyConsume, T::QiXiXunbao, T::QiXiCharming, T::Fireworks}},
    {21, {T::DailyTotalRecharge, T::TotalRechargeBuyGift, T::Coldness}},
    {22, {T::DailyConsume, T::RiverLamp, T::ConsumeTurnTable, T::OnlineAward, T::VeryQmlwMonster}},
    {23, {T::TeacherDayFlag, T::DailyTotalRecharge, T::QuestionBankLucky, T::CollectWord, T::FarmPest, T::HappyAchievement}},
    {24, {T::Trailer}},
    {25, {T::DailyTotalRecharge, T::TotalRechargeBuyGift, T::babyLevel, T::babyZiZhi, T::babyAchievement,
          T::babyFairyland, T::GiftDiscount}},
    {26, {T::LoginAward, T::DailyRecharge, T::DailyTotalRecharge, T::MidAutumnFoodBox, T::Halloween, T::MonsterComeTwo,
          T::ModelShow}},
    {27, {T::JingJi_sp, T::JingJi_sp_tz, T::JingJi_mj, T::JingJi_mj_tz, T::GiftBuy, T::AllXunbao, T::DailyTotalRecharge,
          T::TotalRechargeBuyGift, T::babyFairyland}},
};

// Holds the shipped page table in `shipped` and leaves the controller unbuilt. A test either
// inspects the table directly or calls MakeShippedCtrl first and then asks the store through
// data().
class FestivalPageTable : public FestivalHost {
 protected:
  FestivalPageTable() {
    // Registration has to come before the read on the next line, which fetches the registered
    // table.
    RegisterFestivalActCfgTable(registry());
    shipped = GetFestivalActCfg();
    // The table that other tests fill by hand is dropped, so each controller made here gets
    // `shipped` or a changed copy of it.
    pages = nullptr;
  }
  void MakeShippedCtrl() {
    ctrl_ = std::make_unique<CommonNewActivityCtrl>(kinds, shipped);
  }
  // Turns a view number into the key its entry is stored under: Name(8) is
  // "CommonNewActivityView8".
  static std::string Name(int view) { return std::string(FestivalViewName(view)); }
  std::shared_ptr<const FestivalActCfg> shipped;
};

// Runs the table checker twice: on the shipped table, where it must stay silent, and on a copy
// with two planted mistakes, where it must report exactly those.
TEST_F(FestivalPageTable, TheShippedTableKeepsItsShapeNamesOnlyPageTypesAndShippedLayouts) {
  ASSERT_NE(shipped, nullptr);
  EXPECT_EQ(shipped->size(), 28u);
  // The checker returns one message per problem, so an empty result passes and each message
  // becomes a failure of its own, with its text.
  for (const std::string& b : CheckFestivalPageTable(*shipped, kinds)) ADD_FAILURE() << b;
  for (const auto& [view, entry] : *shipped)
    for (const FestivalActRow& row : entry.ui_cfg) {
      const LayoutTablePtr table = UiLayoutTables::Get(row.LayoutName());
      // The table pointer is tested before it is used, so a layout table that is absent gives a
      // failure naming the row instead of a null dereference.
      EXPECT_TRUE(table && table->Get(row.LayoutIndex())) << view << " " << row.ActType << ": " << row.LayoutName() << " "
                                                          << row.LayoutIndex();
    }
  // The check catches what the shape cannot: a name that is no page type, an unknown tab image.
  FestivalActCfg broken = *shipped;
  // Rows count from 0 and tabs from 1, so the mistake in ui_cfg[0] is reported as tab 1 and the
  // one in ui_cfg[1] as tab 2.
  broken["CommonNewActivityView2"].ui_cfg[0].ActType = "LoginAwards";
  broken["CommonNewActivityView2"].ui_cfg[1].TabRes = "festival_tab_nowhere";
  const std::vector<std::string> bad = CheckFestivalPageTable(broken, kinds);
  // Comparing the whole vector also fixes the order of the messages and proves that the untouched
  // rows add none.
  EXPECT_EQ(bad, (std::vector<std::string>{"CommonNewActivityView2 tab 1: ActType LoginAwards is no page type",
                                           "CommonNewActivityView2 tab 2: TabRes festival_tab_nowhere is no tab image"}));
}

// Checks views 1 to 27 against kViewTypes, then pins single tabs by position, since a link to a
// tab number breaks when the rows are reordered. View 28 is not in the map; the next test covers
// it.
TEST_F(FestivalPageTable, EachViewListsItsOwnPageTypesWithTheLinkedTabsWhereOtherPagesLinkTo) {
  MakeShippedCtrl();
  for (const auto& [view, types] : kViewTypes) {
    const std::vector<int>* list = data().GetActivityTypeList(Name(view));
    ASSERT_NE(list, nullptr) << view;
    EXPECT_LE(list->size(), 11u) << view;
    EXPECT_FALSE(list->empty()) << view;
    // A set drops repeats, so the sizes agree only when no type is listed twice: a list of five
    // with one repeat would give a set of four.
    EXPECT_EQ(std::set<int>(list->begin(), list->end()).size(), list->size()) << view << ": a page type twice";
    // The check goes one way. A listed type must be among the view's known types, but a known type
    // may be left out of the list.
    for (int type : *list) EXPECT_TRUE(types.count(type)) << view << ": " << kinds.Name(type);
    EXPECT_EQ(data().GetDefTabIndex(Name(view)), 1) << view;
    EXPECT_EQ(data().GetChangeTitle(Name(view)).size(), list->size()) << view;
    EXPECT_TRUE(data().GetSortActivityList(Name(view)).empty()) << view;
  }
  struct Fixed {
    int view, tab, type;
  };
  // Each row reads view, tab, page type: {6, 5, YuanbaoRebate} means that tab 5 of view 6 is that
  // page.
  const Fixed fixed[] = {{6, 5, T::YuanbaoRebate},     {15, 4, T::HappyChessboard}, {15, 7, T::SingleRecharge},
                         {17, 6, T::ShopDiscountThree}, {19, 3, T::LimitXunbao},     {22, 2, T::RiverLamp},
                         {22, 3, T::ConsumeTurnTable},  {24, 1, T::Trailer}};
  // Tab 5 is element 4 of the vector. A list that is too short makes at() throw, which fails the
  // test instead of reading past the end.
  for (const Fixed& f : fixed) EXPECT_EQ(data().GetActType(Name(f.view)).at(static_cast<size_t>(f.tab - 1)), f.type) << f.view;
  EXPECT_EQ(data().GetActType(Name(24)).size(), 1u);
  // The pages that end their draw on closing.
  using Stop = FestivalStop;
  // The tabs named here are among those pinned above: YuanbaoRebate, HappyChessboard, LimitXunbao
  // and ConsumeTurnTable. Moving one of these pages to another tab therefore means changing both
  // lists.
  const std::pair<int, std::vector<Stop>> stops[] = {{6, {{5, FestivalStopCall::DirectStopTurn}}},
                                                      {15, {{4, FestivalStopCall::OnFlushRoleDice}}},
                                                      {19, {{3, FestivalStopCall::DirectStopTurn}}},
                                                      {22, {{3, FestivalStopCall::DirectStopTurn}}},
                                                      {4, {}}};
  // The result is dereferenced, so even view 4, which has nothing to stop, must give an empty list
  // and not a missing one.
  for (const auto& [view, want] : stops) EXPECT_EQ(*data().GetCloseStopList(Name(view)), want) << view;
}

TEST_F(FestivalPageTable, TheCelebrationsEntryReadsAsTheGameGivesItAndTheReadersLeaveTheTableAsItIs) {
  MakeShippedCtrl();
  const std::string v28 = Name(28);
  // Each expected row is a layout table, a record in it and the tabs it serves; the third puts
  // record 13 on tab 3 only.
  const std::vector<FestivalLayoutRow> want = {{"common_activity_2_ui_cfg", 4, {1}},
                                               {"common_activity_ui_cfg", 12, {2}},
                                               {"common_activity_ui_cfg", 13, {3}},
                                               {"common_activity_ui_cfg", 10, {4}},
                                               {"common_activity_3_ui_cfg", 1, {5}}};
  EXPECT_EQ(data().GetUICfg(v28), want);
  EXPECT_EQ(data().GetUICfg(v28), want);  // the same again
  // The reader returns table, record and tab, while the table's own row holds just the first two.
  // If the tab were appended in place, the size would have grown past 2 by now.
  EXPECT_EQ(shipped->at(v28).ui_cfg[0].ui.size(), 2u);  // the table keeps its rows
  EXPECT_EQ(data().GetActType(v28), (std::vector<int>{T::LoginAward, T::DailyTotalRecharge, T::TotalRechargeRank,
                                                       T::DailyConsume, T::ConsumeRank}));
  using R = CommonNewActivityData::TabRes;
  // The images run in tab order beside the page types, but they are separate data: the fourth page
  // type is DailyConsume and its image is TotalConsume.
  EXPECT_EQ(data().GetTabRes(v28),
            (std::vector<std::string>{R::LoginAward, R::DailyTotalRecharge, R::TotalRechargeRank, R::TotalConsume, R::ConsumeRank}));
  EXPECT_TRUE(data().GetTitleVis(v28).empty());
  EXPECT_EQ(data().GetActXUI(v28), (std::vector<std::string>{"res/xui/f_gift_send.png"}));
  // A host view without atlases of its own has none; a name without an entry has nothing.
  EXPECT_EQ(data().GetActXUI(Name(1)), std::nullopt);
  // For the same view GetActXUI gives no value at all, while this reader gives an empty list, so
  // callers of the two test for absence differently.
  EXPECT_TRUE(data().GetLoadActivityTexture(Name(1)).empty());
  EXPECT_EQ(data().GetActXUI("Bag"), std::nullopt);
  EXPECT_TRUE(data().GetUICfg("Bag").empty());
  EXPECT_TRUE(data().GetActType("Bag").empty());
  // An unknown name gives a null pointer here but an empty vector from GetActType, so this result
  // needs a null check before use.
  EXPECT_EQ(data().GetActivityTypeList("Bag"), nullptr);
  // The default tab is 1 even for a name that has no entry.
  EXPECT_EQ(data().GetDefTabIndex("Bag"), 1);
  // Window 1's rows, each for its own tab, with the tab's description and image.
  const std::vector<FestivalLayoutRow> one = data().GetLoadActivityCfg(Name(1));
  // The size is asserted because the checks below index by tab and expect exactly nine entries.
  ASSERT_EQ(one.size(), 9u);
  // Row k carries the single tab k + 1, so the first row belongs to tab 1 alone. A tab list of {0}
  // would put the row on every tab.
  for (size_t k = 0; k < one.size(); ++k) EXPECT_EQ(one[k].tabs, (std::vector<int>{static_cast<int>(k + 1)}));
  EXPECT_EQ(data().GetChangeTabTexture(Name(1))->at(0), CommonNewActivityData::TabRes::ContinueCharge);
  EXPECT_FALSE(data().GetChangeTabDec(Name(1))->at(0).empty());
  EXPECT_EQ(*data().GetActivityDesVis(Name(1)), std::vector<int>(9, 1));
}

// Checks that every registered kind names a page class, then that a misspelled ActType is logged
// and costs only its own tab.
TEST_F(FestivalPageTable, EveryPageTypeHasItsPageClassAndANameThatNoPageTypeHasLeavesItsTabEmpty) {
  for (int id : kinds.Ids()) {
    const FestivalPageKind* k = kinds.Find(id);
    // page_class is a C string pointer, so this fails when it is null. The names below are
    // compared by content with STREQ, and some differ from the page type's name, as babyZiZhi
    // shows.
    EXPECT_TRUE(k->page_class) << kinds.Name(id);
  }
  EXPECT_STREQ(kinds.Find(T::DailyRecharge)->page_class, "DailyChargeRender");
  EXPECT_STREQ(kinds.Find(T::babyZiZhi)->page_class, "HuaShenLevelRewardRender");
  EXPECT_STREQ(kinds.Find(T::babyAchievement)->page_class, "ContinueChargeRender");
  EXPECT_STREQ(kinds.Find(T::JingJi_mj_tz)->page_class, "CommonTzRender");
  EXPECT_STREQ(kinds.Find(T::Xuehua)->page_class, "CommonXuehua");
  EXPECT_STREQ(kinds.Find(T::Marble)->page_class, "MarbleRender");
  EXPECT_STREQ(kinds.Find(T::HewTree)->page_class, "HewTreeRender");

  // The mistake goes into a copy, as `shipped` points to a const table.
  auto table = std::make_shared<FestivalActCfg>(*shipped);
  (*table)[Name(8)].ui_cfg[1].ActType = "NoSuchPage";
  // The log is cleared before the controller is built because the message is written during its
  // construction.
  ClearLog();
  ctrl_ = std::make_unique<CommonNewActivityCtrl>(kinds, table);
  EXPECT_TRUE(LogHas("CommonNewActivityView8 tab 2: no page type is named NoSuchPage"));
  // The unknown name leaves a 0 in its place. Dropping the row instead would move Liveness from
  // tab 3 to tab 2 and shift every link to it.
  EXPECT_EQ(data().GetActType(Name(8)), (std::vector<int>{T::DailyConsume, 0, T::Liveness}));
}

}  // namespace
