// Bag messages from a hostile server, through the message layer: counts outside their range, a
// list far larger than the bag, and changes of series the bag does not hold are refused with a
// line naming the message and the field, and the bag already held stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "bag_host.h"
#include "game/bag/bag_ctrl.h"
#include "support/net_host.h"

namespace {

constexpr int kCells = 100;
constexpr int kPotion = 561, kCard = 630;
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

MsgItemRecord M(int item_id, int64_t num, int64_t series) {
  MsgItemRecord m;
  m.item_id = item_id;
  m.num = num;
  m.series = series;
  return m;
}

class BagHostileTest : public NetHost {
 public:
  BagHostileTest() {
    ConnectSink();
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, kCells);
    BagHost::InstallTables(BagHost::Fixture());
    ctrl_ = std::make_unique<BagCtrl>();
  }
  ~BagHostileTest() override {
    ctrl_.reset();
    role_.reset();
    views_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  template <class SC>
  void In(const SC& msg) {
    sink().Inject(msg);
    Step(0);
  }
  ItemData& items() { return ctrl_->item_data(); }
  // The bag as (series, count) in cell order.
  std::vector<std::pair<int64_t, int64_t>> Bag() {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const auto& [cell, rec] : items().GetBagItemDataList()) out.emplace_back(rec->series, rec->num);
    return out;
  }
  // Two potions (series 1, 2) and a card (series 3).
  void HoldBag() { In(SCRoleBagItemList{1, 1, {M(kPotion, 5, 1), M(kPotion, 7, 2), M(kCard, 1, 3)}}); }

  TextTablesHost texts_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> ctrl_;
};

// Counts are checked where they enter, so no sum per item id (nor any later negation) can
// overflow; a count at the top of the range is kept and summed exactly.
TEST_F(BagHostileTest, CountsOutsideTheirRangeAreRefusedWhereTheyEnter) {
  struct Case {
    const char* what;
    std::function<void(BagHostileTest&)> send;
    const char* line;
  } cases[] = {
      {"two records near 2^63 in a list",
       [](BagHostileTest& t) { t.In(SCRoleBagItemList{1, 1, {M(kPotion, kI64Max - 1, 1), M(kPotion, kI64Max - 1, 2), M(kCard, 1, 3)}}); },
       "SCRoleBagItemList.item_list.num 9223372036854775806 of series 1"},
      {"a negative count in a list", [](BagHostileTest& t) { t.In(SCRoleBagItemList{1, 1, {M(kPotion, -5, 1), M(kCard, 1, 3)}}); },
       "SCRoleBagItemList.item_list.num -5 of series 1"},
      {"an addition of INT64_MIN", [](BagHostileTest& t) { t.In(SCAddOneItemToBag{M(kPotion, kI64Min, 9), 0}); },
       "SCAddOneItemToBag.equip.num -9223372036854775808"},
      {"a count change to INT64_MAX", [](BagHostileTest& t) { t.In(SCItemChangeNum{1, kI64Max}); },
       "SCItemChangeNum.num 9223372036854775807 of series 1"},
      {"a record change to a negative count", [](BagHostileTest& t) { t.In(SCOneItemInfoChange{M(kPotion, -1, 2)}); },
       "SCOneItemInfoChange.equip.num -1 of series 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoldBag();
    const auto before = Bag();
    ClearLog();
    c.send(*this);
    EXPECT_EQ(LogCount(c.line), 1u);
    EXPECT_LE(items().GetItemNumInBagById(kPotion), 12);
    EXPECT_GE(items().GetItemNumInBagById(kPotion), 0);
    // A refused change leaves the bag as it was; a refused record of a list leaves the rest.
    if (std::string(c.what).find("list") == std::string::npos) {
      EXPECT_EQ(Bag(), before);
    }
    EXPECT_EQ(items().GetItemNumInBagById(kCard), 1);
  }
  // The top of the range, twice, sums exactly.
  const int64_t top = std::numeric_limits<int32_t>::max();
  ClearLog();
  In(SCRoleBagItemList{1, 1, {M(kPotion, top, 1), M(kPotion, top, 2)}});
  EXPECT_EQ(items().GetItemNumInBagById(kPotion), 2 * top);
  EXPECT_FALSE(LogHas("outside [0,"));
}

TEST_F(BagHostileTest, AListFarLargerThanTheBagFillsItsCellsOnly) {
  SCRoleBagItemList page{1, 1, {}};
  for (int i = 1; i <= 30'000; ++i) page.item_list.push_back(M(i % 2 ? kPotion : kCard, 1, i));
  In(page);
  EXPECT_EQ(items().GetBagItemDataList().size(), static_cast<size_t>(kCells));
  EXPECT_EQ(LogCount("SCRoleBagItemList.item_list: 30000 records for a bag of 100 cells; 29900 past its cells dropped"), 1u);
  EXPECT_EQ(items().GetEmptyNum(), 0);
  // A list that fits is taken whole, without the line.
  ClearLog();
  HoldBag();
  EXPECT_EQ(Bag().size(), 3u);
  EXPECT_EQ(items().GetItemNumInBagById(kPotion), 12);
  EXPECT_FALSE(LogHas("past its cells"));
}

TEST_F(BagHostileTest, ChangesOfASeriesTheBagDoesNotHoldAreDroppedWithALine) {
  struct Case {
    const char* what;
    std::function<void(BagHostileTest&)> send;
    const char* line;
  } cases[] = {
      {"a count change", [](BagHostileTest& t) { t.In(SCItemChangeNum{404, 3}); }, "SCItemChangeNum.series 404 is not in the bag"},
      {"a deletion", [](BagHostileTest& t) { t.In(SCDeleteOneItem{404}); }, "SCDeleteOneItem.series 404 is not in the bag"},
      {"a record change", [](BagHostileTest& t) { t.In(SCOneItemInfoChange{M(kPotion, 3, 404)}); },
       "SCOneItemInfoChange.equip series 404 is not in the bag"},
  };
  HoldBag();
  const auto before = Bag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearLog();
    c.send(*this);
    EXPECT_EQ(LogCount(c.line), 1u);
    EXPECT_EQ(Bag(), before);
  }
}

}  // namespace
