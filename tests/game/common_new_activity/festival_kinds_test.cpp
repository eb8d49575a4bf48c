// The festival page kinds table: every page type once under its number, refusals of a second
// declaration or fill, and the typed columns handed on type-erased.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/common_new_activity/common_new_activity_data.h"
#include "support/test_host.h"

namespace {

using Tab = CommonNewActivityData::CommonTabType;

// Adds nothing to TestHost, whose log helpers the refusal tests read. Shipped() is only read here;
// a test that declares or fills kinds builds a local table, so the tests do not affect each other.
class FestivalKinds : public TestHost {};

// Every page type that the store's dispatch, the host window's page classes and the host
// windows' page lists name.
const char* const kEveryPageType[] = {
    "AllXunbao", "ChargeRebate", "ChargeTurnTable", "Christmas", "CloudPurchase", "CloudPurchaseTwo", "Coldness",
    "CollectWord", "ConsumeRank", "ConsumeTurnTable", "ContinueCharge", "ContinueConsume", "ContinueLogin",
    "CustomTitle", "DailyConsume", "DailyRecharge", "DailyTask", "DailyTotalRecharge", "DragonBattle",
    "DragonTreasure", "FarmPest", "FindTreasure", "Fireworks", "FireworksCeremony", "Flop", "GiftBuy",
    "GiftDiscount", "GiveFlower", "GoFishing", "Halloween", "HappyAchievement", "HappyChessboard", "HewTree",
    "HuaShenLevelReward", "JingJi_mj", "JingJi_mj_tz", "JingJi_sp", "JingJi_sp_tz", "KoiSendBless", "Lantern",
    "LimitXunbao", "Liveness", "LoginAward", "LoveBento", "Marble", "MidAutumnFoodBox", "ModelShow", "MonsterCome",
    "MonsterComeTwo", "NewYearShopping", "OnlineAward", "QiXiCharming", "QiXiXunbao", "QuestionBankLucky",
    "RechargeGift", "RedEnvelope", "RedEnvelopeTwo", "RiverLamp", "ShopDiscount", "ShopDiscountThree",
    "ShopDiscountTwo", "ShowChi", "SingleRecharge", "SmashedTgg", "TaskReward", "TeacherDayFlag", "ThankMother",
    "TotalConsumeBuyGift", "TotalRechargeBuyGift", "TotalRechargeRank", "Trailer", "VeryManyMonster",
    "VeryQmlwMonster", "Xuehua", "YuanbaoRebate", "ZhenBaoCome", "babyAchievement", "babyFairyland", "babyLevel",
    "babyZiZhi"};

TEST_F(FestivalKinds, EveryPageTypeIsOneRowUnderItsOwnNumberAndTheServersNumbersAreKept) {
  const FestivalPageKinds& kinds = FestivalPageKinds::Shipped();
  // The equal size together with the lookup of each name below rules out both a missing row and an
  // extra one. A new page type needs its name in kEveryPageType as well.
  EXPECT_EQ(kinds.size(), std::size(kEveryPageType));
  std::set<int> numbers;
  for (const char* name : kEveryPageType) {
    SCOPED_TRACE(name);
    std::optional<int> id = kinds.IdOf(name);
    // Asserted, not just expected, because the next lines dereference `id`.
    ASSERT_TRUE(id);
    // insert() reports false when an earlier name already had this number.
    EXPECT_TRUE(numbers.insert(*id).second);
    EXPECT_EQ(kinds.Name(*id), name);
  }
  // The loop above would still pass if two kinds swapped their numbers. These pairs pin the
  // numbers themselves.
  const std::map<int, std::string> fixed = {
      {1, "DailyRecharge"}, {2, "ContinueCharge"}, {3, "OnlineAward"},  {5, "DailyConsume"},  {7, "CollectWord"},
      {10, "DailyTotalRecharge"}, {15, "MonsterCome"}, {16, "LoginAward"}, {22, "ChargeRebate"}, {31, "AllXunbao"},
      {32, "Liveness"}, {33, "Christmas"}, {36, "RedEnvelope"}, {37, "ContinueLogin"}, {49, "DragonTreasure"},
      {60, "Coldness"}, {74, "Halloween"}};
  for (const auto& [n, name] : fixed) EXPECT_EQ(kinds.Name(n), name) << n;
  // The groups of numbers that belong to groups of page types, one each.
  const std::vector<std::pair<std::set<int>, std::set<std::string>>> groups = {
      {{24, 25, 27}, {"ConsumeRank", "Marble", "YuanbaoRebate"}},
      {{29, 30}, {"KoiSendBless", "GoFishing"}},
      {{42, 43}, {"ThankMother", "LoveBento"}},
      {{45, 46}, {"HappyChessboard", "SingleRecharge"}},
      {{53, 54}, {"TaskReward", "HuaShenLevelReward"}},
      {{57, 58, 59}, {"RechargeGift", "QiXiXunbao", "QiXiCharming"}},
      {{62, 63, 64}, {"RiverLamp", "ConsumeTurnTable", "VeryQmlwMonster"}}};
  for (const auto& [ns, names] : groups) {
    // Only membership is fixed for these groups: 24, 25 and 27 must carry the three names between
    // them, and comparing sets leaves open which number has which name.
    std::set<std::string> got;
    for (int n : ns) got.insert(std::string(kinds.Name(n)));
    EXPECT_EQ(got, names);
  }
  // The members of CommonTabType are the registered numbers.
  EXPECT_EQ(kinds.IdOf("JingJi_sp_tz"), Tab::JingJi_sp_tz);
  EXPECT_EQ(kinds.IdOf("babyFairyland"), Tab::babyFairyland);
  EXPECT_EQ(kinds.IdOf("ZhenBaoCome"), Tab::ZhenBaoCome);
}

TEST_F(FestivalKinds, ASecondDeclarationOrFillIsRefusedWithALineNamingBothAndTheTableKeepsItsRow) {
  FestivalPageKinds kinds;
  ASSERT_TRUE(kinds.Declare(5, "DailyConsume"));
  // The first declaration wins: number 5 stays DailyConsume, and the log line names the holder
  // before the newcomer.
  EXPECT_FALSE(kinds.Declare(5, "Marble"));
  EXPECT_TRUE(LogHas("[festival page kinds] kind number 5 used twice: DailyConsume and Marble"));
  EXPECT_FALSE(kinds.Declare(6, "DailyConsume"));
  EXPECT_TRUE(LogHas("[festival page kinds] kind DailyConsume declared twice: 5 and 6"));
  // Neither refused call added a row. Number 6 was free, but its name was taken, so it is still
  // unknown afterwards.
  EXPECT_EQ(kinds.size(), 1u);
  EXPECT_EQ(kinds.Find(6), nullptr);

  // A first fill may set several columns at once, and both of these are now taken for kind 5.
  EXPECT_TRUE(kinds.Fill(5, {.takes_trun_table = true, .tab_request = FestivalTabRequest{}}));
  // A fill that sets a filled column again fills nothing of it.
  EXPECT_FALSE(kinds.Fill(5, {.takes_open_turn_table = true, .tab_request = FestivalTabRequest{.only_view = 3}}));
  EXPECT_TRUE(LogHas("[festival page kinds] kind DailyConsume (5): tab_request filled twice"));
  // The refusal covers the whole call: takes_open_turn_table had not been filled before, yet it
  // stays false because tab_request in the same fill clashed. The old request survives too, with
  // only_view at 0 and not 3.
  EXPECT_FALSE(kinds.Find(5)->takes_open_turn_table);
  EXPECT_EQ(kinds.Find(5)->tab_request->only_view, 0);
  // Fill never creates a row. A kind has to be declared first, or its columns are dropped with a
  // log line.
  EXPECT_FALSE(kinds.Fill(9, {.takes_trun_table = true}));
  EXPECT_TRUE(LogHas("[festival page kinds] kind number 9 filled before it is declared"));

  // The same value types named again agree; other ones are refused.
  EXPECT_TRUE((FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, 5, {})));
  EXPECT_TRUE((FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, 5, {})));
  // Another record type clashes in two columns, record and decode, and a single line lists both.
  EXPECT_FALSE((FillFestivalKind<FestivalLanternRecord, WheelDrawConfig>(kinds, 5, {})));
  EXPECT_TRUE(LogHas("[festival page kinds] kind DailyConsume (5): record, decode filled twice"));

  // Registering a group again is refused kind by kind.
  ClearLog();
  // Registered twice on purpose: the first call adds the wheel kinds and the second has to find
  // each of them taken. The log was cleared before, so the line checked below stems from these
  // calls.
  RegisterWheelKinds(kinds);
  RegisterWheelKinds(kinds);
  EXPECT_TRUE(LogHas("kind number 13 used twice: ChargeTurnTable and ChargeTurnTable"));
  // The one kind declared at the top plus five from the first registration; the second one added
  // nothing.
  EXPECT_EQ(kinds.size(), 6u);
}

// Keeps what BuildCard was given in a form the test can read back after the trip through the
// table.
struct FixtureCard {
  int surplus = 0;
  bool had_config = false;
  uint64_t entry = 0;
};
// A missing record shows as surplus -1, which sets it apart from a real count of 0, and a missing
// config as had_config false. Both pointers may be null, so a builder has to test them before
// reading.
FestivalPageRecord BuildCard(const FestivalCall& call, const FestivalWheelRecord* r, const WheelDrawConfig* c) {
  return KindValuePtr::Make(FixtureCard{r ? r->surplusCount : -1, c != nullptr, call.entry});
}

TEST_F(FestivalKinds, ABuildersTypedRecordComesBackThroughTheTableAndAnotherKindsRecordReadsAsNothing) {
  FestivalPageKinds kinds;
  // Declared before the typed fill, which would otherwise be refused for an unknown number.
  kinds.Declare(13, "ChargeTurnTable");
  ASSERT_TRUE((FillFestivalKind<FestivalWheelRecord, WheelDrawConfig>(kinds, 13, {.build = &BuildCard})));
  // The typed fill also notes the record and config types in the row, which the next two lines
  // check against KindType.
  const FestivalPageKind& kind = *kinds.Find(13);
  EXPECT_TRUE(kind.record == KindType::Of<FestivalWheelRecord>());
  EXPECT_TRUE(kind.config == KindType::Of<WheelDrawConfig>());

  FestivalWheelRecord wheel;
  wheel.surplusCount = 7;
  const FestivalCall call{"CommonNewActivityView1", 13, 4, nullptr};
  // The values go in type-erased, BuildCard receives them as typed pointers, and its card comes
  // back type-erased again. The surplus of 7 and the entry of 4 must survive both steps.
  FestivalPageRecord page = kind.build(call, KindValuePtr::Make(wheel), KindValuePtr::Make(WheelDrawConfig{}));
  ASSERT_NE(page.As<FixtureCard>(), nullptr);
  EXPECT_EQ(page.As<FixtureCard>()->surplus, 7);
  EXPECT_TRUE(page.As<FixtureCard>()->had_config);
  EXPECT_EQ(page.As<FixtureCard>()->entry, 4u);
  // As gives null for any type but the one stored. The page holds a FixtureCard, even though it
  // was built from a wheel record.
  EXPECT_EQ(page.As<FestivalWheelRecord>(), nullptr);

  // A lantern record and a plain number are not wheel records; no config is no config.
  page = kind.build(call, KindValuePtr::Make(FestivalLanternRecord{}), KindValuePtr::Make(7));
  // The lantern record reached the builder as null and not as a misread wheel record, so the
  // surplus is -1.
  EXPECT_EQ(page.As<FixtureCard>()->surplus, -1);
  EXPECT_FALSE(page.As<FixtureCard>()->had_config);
  page = kind.build(call, {}, {});
  EXPECT_EQ(page.As<FixtureCard>()->surplus, -1);
}

TEST_F(FestivalKinds, AValueSharedFromATableRowKeepsTheTableAlive) {
  auto table = std::make_shared<std::vector<WheelDrawConfig>>(2);
  (*table)[1].onceValue = 600;
  // This shared_ptr points at the second element but shares ownership of the whole vector. The row
  // is not copied, and the vector lives as long as the value does.
  KindValuePtr row = KindValuePtr::Share(std::shared_ptr<const WheelDrawConfig>(table, &(*table)[1]));
  // A weak_ptr does not count as an owner, so it can watch the vector without keeping it alive
  // itself.
  std::weak_ptr<std::vector<WheelDrawConfig>> watch = table;
  // Drops the test's own share, which leaves `row` as the last owner.
  table.reset();
  // Asserted, because the next line reads the element through `row` and must not do so once the
  // vector is gone.
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(row.As<WheelDrawConfig>()->onceValue, 600);
  EXPECT_EQ(row.As<FestivalWheelRecord>(), nullptr);
  // Emptying the value releases the last share, and the vector goes with it.
  row = {};
  EXPECT_TRUE(watch.expired());
}

TEST_F(FestivalKinds, TheDrawKindsTurnAndPopUpAsTheHostWindowsListsSayAndTheTabRequestsGoWhereTheySay) {
  const FestivalPageKinds& kinds = FestivalPageKinds::Shipped();
  struct Case {
    int type;
    bool spin, goes_on, popup, trun_table, open_turn_table;
  };
  // The columns vary independently. GoFishing pops up without a spin, YuanbaoRebate spins without
  // a popup, and ConsumeTurnTable is the only case whose spin goes on.
  const Case cases[] = {
      {Tab::ChargeTurnTable, true, false, true, true, true}, {Tab::Marble, true, false, true, true, true},
      {Tab::LoveBento, true, false, true, true, true},       {Tab::YuanbaoRebate, true, false, false, true, false},
      {Tab::LimitXunbao, true, false, false, true, false},   {Tab::ConsumeTurnTable, true, true, false, true, true},
      {Tab::GoFishing, false, false, true, false, true},     {Tab::SmashedTgg, false, false, true, false, true},
      {Tab::Lantern, false, false, true, false, true},       {Tab::QuestionBankLucky, false, false, false, false, true},
      {Tab::Fireworks, false, false, false, false, false},   {Tab::ConsumeRank, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kinds.Name(c.type));
    const FestivalPageKind& k = *kinds.Find(c.type);
    // Checks that the column is filled; the handler itself is not called. The same goes for popup
    // and make_page.
    EXPECT_EQ(static_cast<bool>(k.spin), c.spin);
    EXPECT_EQ(k.spin_goes_on, c.goes_on);
    EXPECT_EQ(static_cast<bool>(k.popup), c.popup);
    EXPECT_EQ(k.takes_trun_table, c.trun_table);
    EXPECT_EQ(k.takes_open_turn_table, c.open_turn_table);
    // The wheel pages, the marble board, the limited hunt, the consumption ranking, the eggs, the
    // fishing page, the rebate wheel, the fireworks count and the question bank are built; the
    // other pages here have no page class yet.
    const bool built = c.type == Tab::ChargeTurnTable || c.type == Tab::LoveBento || c.type == Tab::ConsumeTurnTable ||
                       c.type == Tab::Lantern || c.type == Tab::Marble || c.type == Tab::LimitXunbao ||
                       c.type == Tab::ConsumeRank || c.type == Tab::SmashedTgg || c.type == Tab::GoFishing ||
                       c.type == Tab::YuanbaoRebate || c.type == Tab::Fireworks || c.type == Tab::QuestionBankLucky;
    // All twelve cases appear in the list above, so each of them must have a page maker.
    EXPECT_EQ(static_cast<bool>(k.make_page), built);
  }
  // Fireworks has none of the draw columns set, but its row still carries a step for after the
  // store.
  EXPECT_TRUE(kinds.Find(Tab::Fireworks)->after_store);
  using Form = FestivalTabRequest::Form;
  const std::map<int, FestivalTabRequest> requests = {
      {Tab::MonsterComeTwo, {Form::OwnType, 0}},   {Tab::FarmPest, {Form::OwnType, 0}},
      {Tab::ConsumeRank, {Form::WholeViewNaming, 6}}, {Tab::GoFishing, {Form::WholeViewServer, 7}},
      {Tab::Lantern, {Form::WholeView, 0}}};
  // Goes through every shipped number and not just the five listed, so a tab request on any other
  // kind fails here as surely as a missing one.
  for (int id : kinds.Ids()) {
    SCOPED_TRACE(kinds.Name(id));
    auto want = requests.find(id);
    if (want == requests.end()) {
      EXPECT_FALSE(kinds.Find(id)->tab_request);
    } else {
      EXPECT_EQ(kinds.Find(id)->tab_request, want->second);
    }
  }
}

}  // namespace
