// The accordion, the tab bar's position keys and the scrolling bar's jump to its end, the grid
// made at given places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/tabbar.h"
#include "support/ui_test_host.h"

namespace {

// The row's data is the plain text given to its node, so the tests can tell rows by name.
class NamedRow : public AccordionCustomItemRender {
 public:
  std::string Name() const { return GetData().AsString(); }
};

AccordionNode N(const char* name, std::vector<AccordionNode> child = {}) { return AccordionNode{ViewValue(std::string(name)), std::move(child)}; }

// Two types: A (groups A1 with two recipes, A2 with one) and B (group B1 with one recipe).
std::vector<AccordionNode> Tree() {
  return {N("A", {N("A1", {N("a11"), N("a12")}), N("A2", {N("a21")})}), N("B", {N("B1", {N("b11")})})};
}

LayoutRecord Row(float w, float h) {
  LayoutRecord r;
  r.kind = "layout";
  r.w = w;
  r.h = h;
  return r;
}

// Every callback is written to events as one mark and the node's name: "+" for opened, "-" for
// closed, "=" for selected. The accordion is filled last, when all callbacks are in place.
class AccordionTest : public UiTestHost {
 protected:
  AccordionTest() {
    // The three layouts differ in height, so the stacking check cannot pass on one uniform row
    // height.
    acc.Create(0, 0, 200, 400, [] { return std::make_unique<NamedRow>(); }, 0, {Row(200, 60), Row(200, 50)}, Row(200, 90));
    acc.AddTo(&ui());
    acc.SetExpandCallBack([this](AccordionCustomItemRender* n) { events.push_back("+" + Name(n)); });
    acc.SetUnExpandCallBack([this](AccordionCustomItemRender* n) { events.push_back("-" + Name(n)); });
    acc.SetSelectCallBack([this](AccordionCustomItemRender* n) { events.push_back("=" + Name(n)); });
    acc.SetData(Tree());
  }
  // The cast holds because the factory given to Create makes nothing but NamedRow.
  static std::string Name(AccordionCustomItemRender* n) { return static_cast<NamedRow*>(n)->Name(); }
  std::string NameOf(int id) { return acc.GetTreeNode(id) ? Name(acc.GetTreeNode(id)) : ""; }
  // Names of the visible rows in id order. Ids start at 1 and follow the display order, so the
  // result reads like the screen from top to bottom.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (int id = 1; id <= acc.GetNodeCount(); ++id)
      if (acc.GetTreeNode(id)->GetView()->isVisible()) out.push_back(NameOf(id));
    return out;
  }
  AccordionCustom acc;
  std::vector<std::string> events;
};

TEST_F(AccordionTest, NodesAreNumberedDepthFirstAndPathsNameThem) {
  const std::vector<std::string> order = {"A", "A1", "a11", "a12", "A2", "a21", "B", "B1", "b11"};
  ASSERT_EQ(acc.GetNodeCount(), 9);
  for (int id = 1; id <= 9; ++id) EXPECT_EQ(NameOf(id), order[static_cast<size_t>(id - 1)]);
  EXPECT_EQ(acc.GetTreeNode(3)->nLayer, 3);
  // IsLastChild means a row of the lowest kind, without children below it, not the last among its
  // siblings: a11 is followed by a12 and still counts.
  EXPECT_TRUE(acc.GetTreeNode(3)->IsLastChild());
  EXPECT_FALSE(acc.GetTreeNode(2)->IsLastChild());
  // Node 8 is B1, and the branch is the place of its first-layer ancestor: B is the second.
  EXPECT_EQ(acc.GetTreeNode(8)->GetBranch(), 2);
  // A path gives the place on each layer, counted from 1, and a 0 ends it: {1, 1, 2} is A, A1, a12
  // and so id 4, while {2, 0} stops at B, id 7. A place that does not exist, an empty path or a
  // leading 0 gives id 0, for which GetTreeNode returns null.
  struct Case {
    std::vector<int> path;
    int id;
  } cases[] = {{{1}, 1}, {{1, 2}, 5}, {{1, 1, 2}, 4}, {{2, 1, 1}, 9}, {{2, 0}, 7}, {{1, 2, 0}, 5},
               {{3}, 0},  {{1, 3}, 0}, {{}, 0},        {{0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(acc.GetListID(c.path), c.id) << ::testing::PrintToString(c.path);
  EXPECT_EQ(acc.GetTreeNode(0), nullptr);
  EXPECT_EQ(acc.GetTreeNode(10), nullptr);
}

TEST_F(AccordionTest, ChoosingOpensOneBranchAndAJumpOpensThePathToALeaf) {
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B"}));
  acc.SetExpandByIndex(1, 1, 1, false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "A1", "A2", "B"}));
  // The numbers fit the node: B is in branch 2, on layer 1, with id 7. The last argument tells
  // whether the rows move over several frames.
  acc.SetExpandByIndex(2, 1, 7, false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "B1"})) << "another branch closes the open one";
  // The closing of the old branch is reported before the opening of the new one.
  EXPECT_EQ(events, (std::vector<std::string>{"+A", "-A", "+B"}));
  events.clear();

  // Id 4 is a12, two layers below A. The jump opens A and A1 on the way and closes B, while A2
  // shows only its own row.
  acc.JumpItemByID(4);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "A1", "a11", "a12", "A2", "B"}));
  EXPECT_EQ(Name(acc.GetCurChildNode()), "a12");
  EXPECT_TRUE(acc.GetTreeNode(4)->IsSelect());
  // Only the last event is compared, because opening the path reports events of its own before the
  // selection.
  EXPECT_EQ(events.back(), "=a12");
  EXPECT_EQ(acc.select_id, 4);
  EXPECT_EQ(acc.cur_node_queue, 1);
  EXPECT_EQ(acc.cur_node_layer, 3);
  acc.JumpItemByID(99);
  EXPECT_EQ(acc.select_id, 4) << "an unknown number does nothing";

  // Rows stack from the top without gaps.
  float top = acc.GetView()->getInnerContainerSize().height;
  for (int id : {1, 2, 3, 4, 5, 7}) {
    top -= acc.GetTreeNode(id)->GetHeight();
    EXPECT_FLOAT_EQ(acc.GetTreeNode(id)->GetView()->getPositionY(), top) << NameOf(id);
  }

  // This drops the selection only; the branch stays open, which is why the next call on A closes
  // it.
  acc.CancelSelectChildState();
  EXPECT_EQ(acc.GetCurChildNode(), nullptr);
  EXPECT_FALSE(acc.GetTreeNode(4)->IsSelect());
  events.clear();
  acc.SetExpandByIndex(1, 1, 1, false);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B"})) << "the open first-layer node closes with its groups";
  // The open group A1 goes out of sight with A but reports no closing of its own.
  EXPECT_EQ(events, (std::vector<std::string>{"-A"}));
}

TEST_F(AccordionTest, AMovedLayoutEndsWhereAnInstantOneStands) {
  acc.SetExpandByIndex(1, 1, 1, true);
  // Read before any frame has run, while B is still on its way down.
  const float b_tweened_start = acc.GetTreeNode(7)->GetView()->getPositionY();
  RunFrames(30);
  const float b_after = acc.GetTreeNode(7)->GetView()->getPositionY();
  // The first call closes A and the second opens it again without movement, so B should stand
  // where the animated opening left it.
  acc.SetExpandByIndex(1, 1, 1, false);
  acc.SetExpandByIndex(1, 1, 1, false);
  EXPECT_FLOAT_EQ(acc.GetTreeNode(7)->GetView()->getPositionY(), b_after);
  EXPECT_NE(b_tweened_start, b_after) << "the move takes frames";
}

TEST_F(AccordionTest, ATouchOnARowChoosesItsNode) {
  RunFrames(1);
  TapNode(acc.GetTreeNode(7)->GetView());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "B1"}));
  // The remind node does not exist until a remind is first set.
  EXPECT_EQ(acc.GetTreeNode(7)->GetRemindNode(), nullptr);
  acc.GetTreeNode(7)->SetRemind(true);
  EXPECT_TRUE(acc.GetTreeNode(7)->IsRemindShown());
  acc.GetTreeNode(7)->SetRemind(false, 10, 10);
  EXPECT_FALSE(acc.GetTreeNode(7)->IsRemindShown());
}

TEST_F(AccordionTest, BarsStandByTheirPositionKeysAndKeepTheirTabNumbers) {
  ScrollTabbar bar;
  bar.SetViewSize(300, 48);
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) names.push_back("页" + std::to_string(k));
  std::vector<int> chosen;
  bar.CreateWithNameList(&ui(), 0, 400, [&](int i) { chosen.push_back(i); }, names);
  // Ten keys for twelve tabs. Tab 5 has key 100 and goes behind tab 10 with key 90; tabs 11 and 12
  // have no key and follow in their own order.
  bar.SetBarsPosOrder({10, 20, 30, 40, 100, 50, 60, 70, 80, 90});
  EXPECT_EQ(bar.GetPlacedOrder(), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 5, 11, 12}));
  const auto& toggles = bar.GetRadioButton().GetToggleList();
  // The toggle list stays in tab order counted from 0, whatever the placing, so toggles[4] is tab
  // 5.
  EXPECT_GT(toggles[4].view->getPositionX(), toggles[9].view->getPositionX()) << "tab 5 after tab 10";
  EXPECT_GT(toggles[10].view->getPositionX(), toggles[4].view->getPositionX()) << "tabs without a key follow";
  bar.SelectIndex(5);
  // The callback gets the tab number, not the place: tab 5 stands tenth but still reports 5.
  EXPECT_EQ(chosen, (std::vector<int>{5}));
  bar.SetToggleVisible(3, false);
  // Tab 3 is hidden, so tab 4, which is toggles[3], moves up to the third place, two steps from
  // the first.
  EXPECT_FLOAT_EQ(toggles[3].view->getPositionX(), toggles[0].view->getPositionX() + 2 * (toggles[1].view->getPositionX() - toggles[0].view->getPositionX()))
      << "a hidden bar leaves no gap";

  ScrollView* s = bar.GetScrollView();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->getInnerContainerPosition().x, 0);
  bar.jumpToRight();
  // At the right end the content is shifted left by its width beyond the 300 of the view, which
  // makes the position negative.
  EXPECT_FLOAT_EQ(s->getInnerContainerPosition().x, 300 - s->getInnerContainerSize().width);
}

TEST_F(AccordionTest, AGridOfPlacesHasOneCellAtEachPlace) {
  BaseGrid grid;
  grid.CreateCellsByPos(500, 200, {{10, 20}, {120, 20}, {230, 20}}, nullptr, nullptr);
  grid.AddTo(&ui(), 0, 0);
  ASSERT_EQ(grid.GetCellCount(), 3);
  // Cells count from 0, unlike the accordion's nodes, so cell 1 is the second place, at x 120.
  EXPECT_FLOAT_EQ(grid.GetCell(1)->GetView()->getPositionX(), 120);
  EXPECT_EQ(grid.GetPageCount(), 1);
}

// The group form the boss tabs use: groups of rows given as tables with `name` and `child`.
class GroupRow : public AccordionCustomItemRender {
 public:
  bool CanSelect() override { return GetData()["name"].AsString() != "shut"; }
};

class GroupAccordionTest : public UiTestHost {
 protected:
  // Children are named after their group and keyed from 1, so Group("b", 4) holds b1 to b4.
  static ViewValue Group(const std::string& name, int children) {
    ViewValue kids = ViewValue::EmptyTable();
    for (int i = 1; i <= children; ++i) kids.Set(static_cast<int64_t>(i), ViewValue(name + std::to_string(i)));
    return ViewValue::Map({{"name", name}, {"child", kids}});
  }
  void Make(const std::vector<ViewValue>& rows) {
    acc.Create(0, 0, 200, 400, [] { return std::make_unique<GroupRow>(); }, 0, {Row(200, 60)}, Row(200, 40));
    acc.AddTo(&ui());
    // Only the list index is noted; for these rows it is the same number as the node id.
    acc.SetSelectCallBack([this](AccordionCustomItemRender* n) { chosen.push_back(n->GetListIndex()); });
    acc.SetData(rows);
  }
  AccordionCustom acc;
  std::vector<int> chosen;
};

TEST_F(GroupAccordionTest, RowsAreNumberedInDisplayOrderAndKnowTheirGroup) {
  Make({Group("a", 3), Group("b", 4), Group("c", 5)});
  // Each group takes one row plus its children: 4 + 5 + 6 = 15.
  ASSERT_EQ(acc.GetNodeCount(), 15);
  ASSERT_EQ(acc.GetItemList().size(), 15u);
  // The index counts within the row's own siblings and the queue is the number of the group. Row 9
  // is b4, since group a fills 1 to 4 and b itself is 5: index 4, queue 2.
  struct Case {
    int id;
    bool child;
    int index, queue;
    std::string text;
  } cases[] = {{1, false, 1, 1, "a"}, {2, true, 1, 1, "a1"}, {4, true, 3, 1, "a3"}, {5, false, 2, 2, "b"},
               {6, true, 1, 2, "b1"}, {9, true, 4, 2, "b4"}, {10, false, 3, 3, "c"}, {15, true, 5, 3, "c5"}};
  for (const Case& c : cases) {
    AccordionCustomItemRender* r = acc.GetTreeNode(c.id);
    ASSERT_NE(r, nullptr) << c.id;
    EXPECT_EQ(r->IsLastChild(), c.child) << c.id;
    EXPECT_EQ(r->GetIndex(), c.index) << c.id;
    EXPECT_EQ(r->GetQueueIndex(), c.queue) << c.id;
    const ViewValue& d = r->GetData();
    // A group row holds its whole table, a child row just its text.
    EXPECT_EQ(c.child ? d.AsString() : d["name"].AsString(), c.text) << c.id;
  }
}

TEST_F(GroupAccordionTest, AJumpOpensTheGroupAndSelectsTheRowAndGroupsNeverReachTheCallback) {
  Make({Group("a", 3), Group("b", 4), Group("shut", 2)});
  EXPECT_FALSE(acc.GetTreeNode(2)->GetView()->isVisible());
  // Row 6 is b1, the first child of the second group.
  acc.JumpItemByID(6);
  EXPECT_TRUE(acc.GetTreeNode(6)->GetView()->isVisible());
  EXPECT_TRUE(acc.GetTreeNode(6)->IsSelect());
  EXPECT_FALSE(acc.GetTreeNode(2)->GetView()->isVisible()) << "the other group is shut";
  EXPECT_EQ(chosen, (std::vector<int>{6}));
  acc.SelectIndex(1);  // a group row: opens, no callback
  EXPECT_TRUE(acc.GetTreeNode(2)->GetView()->isVisible());
  EXPECT_EQ(chosen, (std::vector<int>{6}));
  // A group whose CanSelect refuses stays shut, and neither a touch nor a jump selects in it.
  acc.SelectIndex(10);
  // Row 10 is the group "shut", after 4 rows of a and 5 of b; rows 11 and 12 are its children.
  EXPECT_FALSE(acc.GetTreeNode(11)->GetView()->isVisible());
  EXPECT_FALSE(acc.GetTreeNode(10)->IsSelect());
  acc.JumpItemByID(11);
  EXPECT_FALSE(acc.GetTreeNode(11)->GetView()->isVisible());
  EXPECT_FALSE(acc.GetTreeNode(11)->IsSelect());
  EXPECT_EQ(chosen, (std::vector<int>{6}));
}

TEST_F(GroupAccordionTest, AFirstLayerRowWithoutChildIsAChildRowAndAnEmptyRowNeedsTheFlag) {
  ViewValue loose = ViewValue::Map({{"name", "loose"}});
  Make({loose, Group("a", 1), ViewValue()});
  // The ids run loose 1, a 2, a1 3 and the empty row 4; a row without data still gets a number.
  ASSERT_EQ(acc.GetNodeCount(), 4);
  EXPECT_TRUE(acc.GetTreeNode(1)->IsLastChild());
  EXPECT_FALSE(acc.GetTreeNode(2)->IsLastChild());
  acc.SelectIndex(1);
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  acc.SelectIndex(4);
  EXPECT_EQ(chosen, (std::vector<int>{1})) << "a row without data is not chosen";
  // The flag belongs to the single row and lifts only the refusal for missing data, so the same
  // call now reports 4.
  acc.GetTreeNode(4)->ignore_data_to_select = true;
  acc.SelectIndex(4);
  EXPECT_EQ(chosen, (std::vector<int>{1, 4}));
}

}  // namespace
