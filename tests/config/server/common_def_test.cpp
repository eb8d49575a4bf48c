// The shared definitions: the shipped module agrees with the values the client is built with,
// and the readers of the constants.
#include <gtest/gtest.h>

#include <set>

#include "config/core/temp_assets.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Holds the shared definitions in the data against the constants compiled into the client. The
// shipped module has to agree completely, and a small table written to disagree has to be reported
// in the log. The readers that turn amounts and operation results into what is shown go by the
// built constants, so their tests need neither a registry nor the fixture that clears the global
// table.
class CommonDefTest : public TestHost {
 protected:
  ~CommonDefTest() override { CommonDef.reset(); }
};

TEST_F(CommonDefTest, ShippedModuleMatchesTheBuiltValues) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kCommonDef)).is_loaded_mark());
  ASSERT_TRUE(CommonDef);
  // ADD_FAILURE does not stop the test, so a single run lists every difference.
  for (const std::string& d : CommonDefDifferences(*CommonDef)) ADD_FAILURE() << d;
  EXPECT_FALSE(LogHas("[CommonDef]"));

  const auto& op = CommonDef->OpTypeResult;
  EXPECT_EQ(op.size(), 29u);
  EXPECT_EQ(op.at("CircleUpLevel"), 28);
  // 29 names with 29 distinct values, the lowest 1 and the highest 30, and no 4 among them:
  // together these checks pin the set to 1 through 30 without 4.
  std::set<int32_t> values;
  for (const auto& [name, v] : op) values.insert(v);
  EXPECT_EQ(values.size(), 29u) << "every kind has one name";
  EXPECT_FALSE(values.count(4));
  EXPECT_EQ(*values.begin(), 1);
  EXPECT_EQ(*values.rbegin(), 30);

  EXPECT_EQ(CommonDef->ZhuanShengToVipLevel, (std::map<int32_t, int32_t>{{0, 0}, {1, 7}, {2, 13}, {3, 17}}));
  EXPECT_EQ(ZhuanShengToVip(0), 0);
  EXPECT_EQ(ZhuanShengToVip(2), 13);
  // A level that is not in the map reads as 0, the same as level 0.
  EXPECT_EQ(ZhuanShengToVip(4), 0);
  EXPECT_EQ(CommonDef->ONE_DAY_SECONDS, 86400);
}

TEST_F(CommonDefTest, ANameGivenTwiceKeepsItsLaterValue) {
  // The repeated key replaces the earlier value, leaving two names and not three.
  auto t = RowsFromJson<CommonDefTable>(R"({"OpTypeResult": {"CircleUpLevel": 4, "CircleUpGrade": 5, "CircleUpLevel": 28}})");
  EXPECT_EQ(t.OpTypeResult.at("CircleUpLevel"), 28);
  EXPECT_EQ(t.OpTypeResult.size(), 2u);
}

TEST_F(CommonDefTest, ATableThatDisagreesWithTheBuildIsLogged) {
  TempAssets assets;
  auto built = BuiltCommonDef();
  // The rate differs from the built one, OpTypeResult lacks all names but WingActive, and
  // RewardOpType is absent, so both a wrong value and missing names come up.
  assets.Write(ServerModule(server_path::kCommonDef),
               R"({"NOT_ENOUGH": 0, "CAN_AWARD": 1, "HAD_GET_AWARD": 2, "RMB_TO_ZS_RATE": 10, "MAX_LINE": 2,
                   "ONE_DAY_SECONDS": 86400, "OpTypeResult": {"WingActive": 1}})");
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  // A disagreement is only logged; the module still loads.
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kCommonDef)));
  EXPECT_TRUE(LogHas("RMB_TO_ZS_RATE: table 10, built 100"));
  EXPECT_TRUE(LogHas("OpTypeResult.CircleUpLevel: missing, built 28"));
  EXPECT_TRUE(LogHas("RewardOpType.GetInfo: missing, built 1"));
  EXPECT_FALSE(LogHas("WingActive"));
  // The built constants are what the client goes by.
  EXPECT_EQ(RmbToPayAmount(6), 600);
}

TEST(CommonDefReaders, RealMoneyAndGameCurrency) {
  EXPECT_EQ(RmbToPayAmount(6), 600);
  EXPECT_EQ(RmbToPayAmount(648), 64800);
  // The division rounds down, also below zero: 650 gives 6, and -50 gives -1 where plain integer
  // division would give 0.
  const std::pair<int64_t, int64_t> shown[] = {{650, 6}, {600, 6}, {99, 0}, {0, 0}, {-50, -1}};
  for (auto [amount, rmb] : shown) EXPECT_EQ(GameCurrencyToRmb(amount), rmb) << amount;
}

TEST(CommonDefReaders, OperationResults) {
  namespace O = OpTypeResult;
  // The reaction depends on the operation and its result together. CircleStrong shows success on
  // 1, failure on 0 and nothing on 2, while CircleUpLevel already reacts to 0. Values outside the
  // known kinds, such as 31, show nothing.
  struct Case {
    int32_t op, result;
    OpResultShow show;
  } cases[] = {
      {O::WingUpLevel, 1, OpResultShow::UpgradeSuccess},
      {O::WingUpLevel, 0, OpResultShow::None},
      {O::CircleMix, 1, OpResultShow::UpgradeSuccess},
      {O::CircleStrong, 1, OpResultShow::UpgradeSuccess},
      {O::CircleStrong, 0, OpResultShow::FailEffect},
      {O::CircleStrong, 2, OpResultShow::None},
      {O::ArtifactActive, 1, OpResultShow::ActiveEffect},
      {O::ArtifactActive, 0, OpResultShow::None},
      {O::GuildForbAreaFlushMon, 30, OpResultShow::FubenCountdown},
      {O::GuildForbAreaState, 1, OpResultShow::None},
      {O::CrossGoldRankWishTree, 3, OpResultShow::WishTreeDraw},
      {O::CircleInterface, 0, OpResultShow::OpenRebirthView},
      {O::CircleUpLevel, 0, OpResultShow::RebirthEffect},
      {O::Cross1v1Eliminate, 0, OpResultShow::RecountTournament},
      {O::WingActive, 1, OpResultShow::None},
      {4, 1, OpResultShow::None},  // the stale value of CircleUpLevel
      {31, 1, OpResultShow::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpResultReaction(c.op, c.result), c.show) << c.op << " / " << c.result;
}

}  // namespace
