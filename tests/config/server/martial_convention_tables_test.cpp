// The tournament's tables as they ship, and the faults a table is refused for: a round count
// the bracket cannot draw, round rewards that do not match it, a match window that closes before
// it opens, a shop index given twice.
#include <gtest/gtest.h>

#include "config/server/martial_convention_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Runs the tournament's two table checks on the shipped tables and on small tables broken on
// purpose. Both checks return an empty string for a good table and a description of the fault
// otherwise, so the tests compare text. The fixture loads nothing itself: the first test requires
// the modules, the second builds its rows by hand, and the destructor resets both globals.
class MartialConventionTablesTest : public TestHost {
 protected:
  ~MartialConventionTablesTest() override {
    Cross1V1EliminateConfig.reset();
    WuDaoHuiShopConfig.reset();
  }
};

TEST_F(MartialConventionTablesTest, TheShippedTablesKeepTheirRules) {
  auto registry = ShippedServerRegistry();
  for (std::string_view m : {server_path::kCross1V1EliminateConfig, server_path::kWuDaoHuiShopConfig})
    ASSERT_TRUE(registry->Require(ServerModule(m)).is_loaded_mark()) << m;
  ASSERT_TRUE(Cross1V1EliminateConfig);
  const Cross1V1EliminateTable& t = *Cross1V1EliminateConfig;
  EXPECT_EQ(t.maxRound, 5);
  EXPECT_EQ(t.readyTime, 1);
  // One more reward list than there are rounds: maxRound 5 goes with 6 lists, and the broken case
  // below with 5 lists is refused.
  ASSERT_EQ(t.AwardList.size(), 6u);
  for (const AwardList& list : t.AwardList) EXPECT_FALSE(list.empty());
  EXPECT_EQ(CheckCross1V1EliminateTable(t), "");
  ASSERT_TRUE(WuDaoHuiShopConfig);
  EXPECT_EQ(CheckWuDaoHuiShopRows(*WuDaoHuiShopConfig), "");
  // Each flag records that some row of that kind exists, and one row may set several. Together
  // they show that the shipped shop exercises the different limits and both kinds of price.
  bool daily = false, for_good = false, other = false, unlimited = false, in_item = false, in_score = false;
  for (const WuDaoHuiShopRow& r : *WuDaoHuiShopConfig) {
    ASSERT_FALSE(r.awards.empty()) << r.index;
    // Fatal, since consume[0] is read further down for the price kind.
    ASSERT_FALSE(r.consume.empty()) << r.index;
    daily |= r.daily == 1;
    for_good |= r.daily == -1 && r.limitCnt > 0;
    other |= r.daily != 1 && r.daily != -1;
    unlimited |= r.limitCnt == 0;
    in_item |= r.consume[0].type == 0;
    in_score |= r.consume[0].type == tagAwardType::qatElementFire;
  }
  EXPECT_TRUE(daily && for_good && other && unlimited && in_item && in_score) << "every kind of row";
}

TEST_F(MartialConventionTablesTest, ABrokenTableIsRefusedWithWhatItBreaks) {
  // The least that passes the check. Its six reward lists are empty and still accepted, which is
  // why the first test looks for empty lists itself.
  auto good = [] {
    Cross1V1EliminateTable t;
    t.maxRound = 5;
    t.openTime = {20, 0};
    t.closeTime = {20, 30};
    t.AwardList.resize(6);
    return t;
  };
  // Each case spoils one thing in a fresh good table, so the fault found can only come from that
  // change. Closing at 20:00 when opening at 20:00 is refused just like closing at 19:59. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    const char* what;
    void (*breakit)(Cross1V1EliminateTable&);
    const char* fault;
  } cases[] = {
      {"no rounds", [](Cross1V1EliminateTable& t) { t.maxRound = 0; }, "maxRound 0 is outside 1 to 6"},
      {"seven rounds", [](Cross1V1EliminateTable& t) { t.maxRound = 7; }, "maxRound 7 is outside 1 to 6"},
      {"a reward list short", [](Cross1V1EliminateTable& t) { t.AwardList.resize(5); }, "AwardList has 5 entries"},
      {"closes before it opens", [](Cross1V1EliminateTable& t) { t.closeTime = {19, 59}; }, "openTime is not before closeTime"},
      {"closes as it opens", [](Cross1V1EliminateTable& t) { t.closeTime = {20, 0}; }, "openTime is not before closeTime"},
      {"a time of one number", [](Cross1V1EliminateTable& t) { t.openTime = {20}; }, "{hour, minute}"},
  };
  EXPECT_EQ(CheckCross1V1EliminateTable(good()), "");
  for (const Case& c : cases) {
    Cross1V1EliminateTable t = good();
    c.breakit(t);
    EXPECT_NE(CheckCross1V1EliminateTable(t).find(c.fault), std::string::npos) << c.what << ": " << CheckCross1V1EliminateTable(t);
  }
  // The repeated index 1 sits in the first and third rows, so comparing neighbours alone would
  // miss it.
  std::vector<WuDaoHuiShopRow> rows(3);
  rows[0].index = 1;
  rows[1].index = 2;
  rows[2].index = 1;
  EXPECT_EQ(CheckWuDaoHuiShopRows(rows), "shop index 1 is given twice");
  rows[2].index = 3;
  EXPECT_EQ(CheckWuDaoHuiShopRows(rows), "");
}

}  // namespace
