// The shared row shapes: how entries read from the tables' forms and what readers make of them.
#include <gtest/gtest.h>

#include "config/server/server_rows.h"
#include "server_json.h"

namespace {

// Feeds short JSON texts through the client's table reader and checks the helpers that work on the
// resulting award, attribute and cost rows. No shipped assets or global tables are involved, so
// the tests need no fixture and do not depend on each other. Awards become item cells, attributes
// are filtered by profession and summed, and costs are tested for being free or covered by what
// the player holds. Lookups of display items and held amounts are passed in as functions, which
// lets each test supply its own.
TEST(ServerRows, AwardEntriesReadInAnyKeyOrderAndBecomeCells) {
  auto list = RowsFromJson<AwardList>(
      R"([{"id": 517, "type": 0, "count": 5},
          {"type": 5, "id": 0, "count": 8000000, "bind": 1, "effect": 42, "superscript": 3, "quality": 4}])");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].IsItem());
  EXPECT_FALSE(list[0].bind.has_value());
  EXPECT_FALSE(list[1].IsItem());

  auto cells = ToItemCells(list, [](int32_t type) { return type == 5 ? 9005 : 0; });
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].item_id, 517);
  EXPECT_EQ(cells[0].num, 5);
  EXPECT_EQ(cells[0].is_bind, 0);
  // A resource shows its kind's display item, never the entry's id 0.
  EXPECT_EQ(cells[1].item_id, 9005);
  EXPECT_EQ(cells[1].num, 8000000);
  EXPECT_EQ(cells[1].is_bind, 1);
  EXPECT_EQ(cells[1].effect, 42);
  EXPECT_EQ(cells[1].superscript, 3);
  EXPECT_EQ(ToItemCell(list[1]).item_id, 0) << "no lookup: no display item";
}

TEST(ServerRows, AttributeListsByProfessionAndSummed) {
  auto list = RowsFromJson<AttrList>(
      R"([{"type": 9, "value": 10}, {"type": 11, "value": 5, "job": 1},
          {"type": 11, "value": 7, "job": 2}, {"type": 13, "value": 3, "job": 0}])");
  // Entries without a job, or with job 0, belong to everyone: profession 1 gets kinds 9, 11 and
  // 13, while profession 3 gets only 9 and 13.
  auto warrior = AttrsForJob(list, 1);
  ASSERT_EQ(warrior.size(), 3u);
  EXPECT_EQ(warrior[1].value, 5);
  EXPECT_EQ(AttrsForJob(list, 3).size(), 2u);

  // Sums go by kind in the order of the first list, and new kinds are added at the end: 9 becomes
  // 10 + 1 = 11, 13 becomes 3 + 4 = 7, and 21 comes last.
  auto sum = AddAttrs(warrior, RowsFromJson<AttrList>(R"([{"type": 13, "value": 4}, {"type": 9, "value": 1},
                                                          {"type": 21, "value": 2000000000}])"));
  ASSERT_EQ(sum.size(), 4u);
  EXPECT_EQ(sum[0].type, 9);
  EXPECT_EQ(sum[0].value, 11);
  EXPECT_EQ(sum[2].value, 7);
  EXPECT_EQ(sum[3].type, 21);
  // Past the 32-bit range the sum is held at the limit instead of wrapping to a negative value.
  auto big = AddAttrs(sum, {AttrEntry{21, 2000000000, {}}});
  EXPECT_EQ(big[3].value, 2147483647);
}

TEST(ServerRows, CostListsThatCostNothing) {
  // An empty entry counts as no cost, but one real entry beside it makes the whole list cost
  // something.
  struct Case {
    const char* json;
    bool free;
  } cases[] = {
      {"[]", true},
      {"[{}]", true},
      {R"([{"type": 0, "id": 690, "count": 1}])", false},
      {R"([{"type": 6, "count": 120000}])", false},
      {R"([{}, {"type": 0, "id": 1, "count": 2, "bind": -1}])", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CostsNothing(RowsFromJson<ConsumeList>(c.json)), c.free) << c.json;

  auto resource = RowsFromJson<ConsumeList>(R"([{"type": 6, "count": 120000}])");
  EXPECT_EQ(resource[0].id, 0) << "a resource cost without id";
  EXPECT_FALSE(resource[0].IsItem());
}

TEST(ServerRows, CostListsCoveredByTheHoldings) {
  // Item 690: 3 in the bag (bound and unbound together); coin (kind 4): 500.
  const HeldAmountFn held = [](int32_t id, int32_t kind) -> int64_t {
    if (id == 690 && kind == 0) return 3;
    if (id == 0 && kind == tagAwardType::qatMoney) return 500;
    return 0;
  };
  // Holding exactly the needed amount is enough, and every entry must be covered: 500 coins pass,
  // 501 do not.
  struct Case {
    const char* json;
    bool covered;
  } cases[] = {
      {"[]", true},
      {"[{}]", true},
      {R"([{"type": 0, "id": 690, "count": 3}])", true},
      {R"([{"type": 0, "id": 690, "count": 4}])", false},
      {R"([{"type": 4, "count": 500}, {"type": 0, "id": 690, "count": 1}])", true},
      {R"([{"type": 4, "count": 501}])", false},
      {R"([{"type": 4, "id": 690, "count": 1}])", true},  // a resource is asked by its kind; its id plays no part
      {R"([{"type": 0, "id": 691, "count": 1}])", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ConsumesCovered(RowsFromJson<ConsumeList>(c.json), held), c.covered) << c.json;
  // Without a lookup function nothing counts as held, so even a cost of one item is not covered.
  EXPECT_FALSE(ConsumesCovered(RowsFromJson<ConsumeList>(R"([{"type": 0, "id": 690, "count": 1}])"), HeldAmountFn{}));
  // HeldToward takes the kind before the id, the reverse of the order in which the lookup receives
  // them.
  EXPECT_EQ(HeldToward(0, 690, held), 3);
  EXPECT_EQ(HeldToward(4, 0, held), 500);
}

}  // namespace
