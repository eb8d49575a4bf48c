/*
 * Steps the fixture's clock and reads back which nodes of an actionLabel column are visible, how
 * many remain and where they sit. Batch builds the input, and Shown turns the column's node list
 * into flags. The advances add up within a test, so each expected value depends on all the steps
 * before it.
 */
#include "game/common/action_label.h"

#include "support/platform_host.h"

namespace {
class ActionLabelTest : public PlatformTestHost {
 protected:
  // Only the first cell gets first_extra as its extra time; the others get 0.
  std::vector<ActionLabelCell> Batch(int n, double first_extra = 0) {
    std::vector<ActionLabelCell> cells;
    for (int i = 0; i < n; ++i) {
      auto node = Node::create();
      node->setContentSize(Size(100, 30));
      cells.push_back({std::move(node), i == 0 ? first_extra : 0});
    }
    return cells;
  }
  std::vector<bool> Shown(const actionLabel& l) {
    std::vector<bool> out;
    for (const NodeRef& r : l.GetShownList()) out.push_back(r && r->isVisible());
    return out;
  }
};

TEST_F(ActionLabelTest, ScheduleOfABatch) {
  actionLabel col;
  col.setDataList(nullptr, Batch(3));
  const auto& list = col.GetShownList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->getPositionY(), 200);
  EXPECT_EQ(list[1]->getPositionY(), 160);
  EXPECT_EQ(list[2]->getPositionY(), 120);
  Step(0.001);
  EXPECT_EQ(Shown(col), (std::vector<bool>{true, false, false}));
  Advance(0.1);
  EXPECT_EQ(Shown(col), (std::vector<bool>{true, true, false}));
  Advance(0.1);
  EXPECT_EQ(Shown(col), (std::vector<bool>{true, true, true}));
  // The clock goes to 0.591, just before the first label leaves, then to 0.611, just after.
  Advance(0.39);
  EXPECT_EQ(col.GetShowNum(), 3);
  Advance(0.02);  // 0.611
  EXPECT_EQ(col.GetShowNum(), 2);
  Advance(0.2);
  EXPECT_EQ(col.GetShowNum(), 1);
  Advance(0.2);
  EXPECT_EQ(col.GetShowNum(), 0);
}

TEST_F(ActionLabelTest, ExtraTimeAndReplacement) {
  actionLabel col;
  col.setDataList(nullptr, Batch(1, 2));
  // An extra time of 2 moves the end from about 0.6 to about 2.6.
  Advance(2.59);
  EXPECT_EQ(col.GetShowNum(), 1);
  Advance(0.02);
  EXPECT_EQ(col.GetShowNum(), 0);

  col.setDataList(nullptr, Batch(3));
  Advance(0.7);
  EXPECT_EQ(col.GetShowNum(), 2);
  col.setDataList(nullptr, {});  // an empty batch changes nothing
  EXPECT_EQ(col.GetShowNum(), 2);
  // A non-empty batch replaces the two labels still showing, and the column's child count proves
  // the old nodes were detached.
  col.setDataList(nullptr, Batch(1));
  EXPECT_EQ(col.GetShowNum(), 1);
  EXPECT_EQ(col.GetShownList()[0]->getPositionY(), 200);
  EXPECT_EQ(col.GetColumn()->getChildrenCount(), 1u);
}
}  // namespace
