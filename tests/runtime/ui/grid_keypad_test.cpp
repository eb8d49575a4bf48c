// The kit's step-built scrolling grid, the paged grid's names, locked cells and refused page
// turns, and the number pad's limits.
#include <gtest/gtest.h>

#include "platform/host/game_scene.h"
#include "runtime/status.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/tabbar.h"
#include "support/ui_test_host.h"

namespace {

class GridKeypadTest : public UiTestHost {};

TEST_F(GridKeypadTest, ScrollGridBuildsInStepsLaysRowsAndTellsDoubleClicks) {
  GridScrollEx grid;
  GridScrollEx::Param p;
  p.w = 390;
  p.h = 260;
  p.columns = 6;
  p.row_height = 65;
  p.max_count = 42;
  int built_calls = 0;
  grid.Create(p, [&] { ++built_calls; });
  grid.AddTo(&ui(), 0, 0);
  EXPECT_EQ(grid.GetRowCount(), 7);
  EXPECT_LT(grid.GetBuiltCount(), 42) << "cells come a few per frame";
  RunFrames(6);
  ASSERT_TRUE(grid.IsAllBuilt());
  EXPECT_EQ(grid.GetBuiltCount(), 42);
  EXPECT_EQ(built_calls, 1);
  // Cell 7 starts the second row, one row height below cell 1.
  EXPECT_FLOAT_EQ(grid.GetCell(0)->GetView()->getPositionY() - grid.GetCell(6)->GetView()->getPositionY(), 65);
  EXPECT_FLOAT_EQ(grid.GetCell(6)->GetView()->getPositionX(), grid.GetCell(0)->GetView()->getPositionX());

  std::vector<int> kinds;
  grid.SetSelectCallBack([&](BaseRender*, int kind) { kinds.push_back(kind); });
  grid.JumpToTop();
  RunFrames(1);
  const Node* cell = grid.GetCell(1)->GetView();
  TapNode(cell);
  Step(0.1);
  TapNode(cell);
  Step(1);
  TapNode(cell);
  EXPECT_EQ(kinds, (std::vector<int>{CLICK_TYPE::SINGLE, CLICK_TYPE::DOUBLE, CLICK_TYPE::SINGLE}));

  grid.SetMaxCount(10);
  EXPECT_EQ(grid.GetBuiltCount(), 10);
}

TEST_F(GridKeypadTest, PagedGridNamesItsCellsLocksSomeAndMayRefuseATurn) {
  BaseGrid grid;
  BaseGrid::CellsParam p;
  p.cell_count = 12;
  p.col = 3;
  p.row = 2;
  grid.CreateCells(p);
  grid.AddTo(&ui(), 0, 0);
  grid.SetGridName("storage");
  grid.SetIsOpenFn([](int index) { return index < 8; });
  EXPECT_EQ(grid.GetGridName(), "storage");
  EXPECT_TRUE(grid.IsCellOpen(7));
  EXPECT_FALSE(grid.IsCellOpen(8));
  EXPECT_TRUE(grid.GetCell(8)->GetView()->isGray());
  EXPECT_FALSE(grid.GetCell(7)->GetView()->isGray());

  RadioButton radio;
  std::vector<std::unique_ptr<Button>> buttons;
  for (int k = 0; k < 2; ++k) {
    buttons.push_back(Button::create("res/xui/common/toggle_page.png"));
    radio.AddToggle(buttons.back().get(), nullptr, nullptr, "res/xui/common/toggle_page.png");
  }
  grid.SetRadioBtn(&radio);
  bool allow = false;
  std::vector<std::pair<int, int>> asked;
  grid.SetPageChangeCallBack([&](BaseGrid* g, int page, int prev) {
    asked.emplace_back(page, prev);
    g->SetIsCanChangePage(allow);
  });
  grid.TurnPage(2);
  EXPECT_EQ(grid.GetCurPageIndex(), 1);
  EXPECT_EQ(radio.GetSelectIndex(), 1);
  allow = true;
  grid.TurnPage(2);
  EXPECT_EQ(grid.GetCurPageIndex(), 2);
  EXPECT_EQ(radio.GetSelectIndex(), 2);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}}));
}

TEST_F(GridKeypadTest, KeypadHoldsItsValueBetweenZeroAndTheMaximum) {
  struct Case {
    int64_t start;
    std::optional<int64_t> max;
    std::vector<int> digits;
    int64_t confirmed;
  } cases[] = {
      {0, 50, {7}, 7},
      {0, 50, {7, 3}, 50},       // 73 is held at the maximum
      {-5, std::nullopt, {}, 0},  // below 0 counts as 0
      {12, std::nullopt, {}, 12},
      {12, std::nullopt, {4}, 4},  // typing starts over from the start text
      {3, 2, {}, 2},
  };
  for (const Case& c : cases) {
    NumKeypad pad;
    std::optional<int64_t> got;
    pad.SetOkCallBack([&](int64_t n) { got = n; });
    pad.SetMaxValue(c.max);
    pad.SetText(c.start);
    pad.Open();
    ASSERT_TRUE(pad.IsOpen());
    for (int d : c.digits) pad.PressDigit(d);
    pad.PressOk();
    EXPECT_FALSE(pad.IsOpen());
    EXPECT_EQ(got, c.confirmed) << c.start;
  }
}

TEST_F(GridKeypadTest, AGridFromIndexOneFillsItsFirstCellWithKeyOneAndMayHideEmptyCells) {
  for (bool hide : {false, true}) {
    BaseGrid grid;
    BaseGrid::CellsParam p;
    p.cell_count = 4;
    p.col = 4;
    p.start_index = 1;
    p.show_has_data_cell = hide;
    grid.CreateCells(p);
    grid.AddTo(&ui(), 0, 0);
    grid.SetDataList(std::map<int, ViewValue>{{0, ViewValue("zero")}, {1, ViewValue("one")}, {3, ViewValue("three")}});
    EXPECT_EQ(grid.GetCell(0)->GetData().AsString(), "one");
    EXPECT_FALSE(grid.GetCell(1)->HasData());
    EXPECT_EQ(grid.GetCell(2)->GetData().AsString(), "three");
    EXPECT_EQ(grid.GetCell(1)->GetView()->isVisible(), !hide);
    EXPECT_TRUE(grid.GetCell(2)->GetView()->isVisible());
  }
}

TEST_F(GridKeypadTest, ADownBoxShowsItsEntriesAndHandsTheChosenOneWithItsPositionFromOne) {
  std::unique_ptr<DownBox> box = DownBox::New();
  box->Create(Rect(10, 10, 200, 40));
  box->SetDataList({"全部", "轮回装备"});
  std::vector<std::pair<int, std::string>> chosen;
  box->SetSelectListCallBack([&](const DownBox::Entry* e) {
    if (e) chosen.emplace_back(e->GetIndex(), e->GetText());
  });
  box->SetListSelectItem(1);  // shown, not a choice
  EXPECT_EQ(box->GetSelectIndex(), 1);
  EXPECT_TRUE(chosen.empty());
  // No row remembered (0) or one past the list leaves the shown entry, not an empty face.
  for (int none : {0, 3}) {
    box->SetListSelectItem(none);
    EXPECT_EQ(box->GetSelectIndex(), 1) << none;
    EXPECT_EQ(box->GetList()->GetSelectText(), "全部") << none;
  }
  ASSERT_NE(box->GetView(), nullptr);
  EXPECT_EQ(box->GetView()->getContentSize(), Size(200, 40));
  box->GetList()->AddTo(&ui(), 200);
  box->GetList()->SelectIndex(2);
  EXPECT_EQ(chosen, (std::vector<std::pair<int, std::string>>{{2, "轮回装备"}}));
  box->DeleteMe();
  EXPECT_EQ(box->GetView(), nullptr);
}

}  // namespace
