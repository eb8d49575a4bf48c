// The draw-result popup headless: its cells from the drawn ids (or the ready cells), its buttons
// shown by their images and a lone button in the middle, a press that draws again and leaves it
// open, a second result redrawn in place, a tap outside that closes it; and the multi-draw
// message that opens the controller's popup.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/core/module_registry.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_ot_activity/ot_item_tips_view.h"
#include "runtime/ui/base_grid.h"
#include "support/sent_fields.h"
#include "ot_host.h"

namespace {

using Tips = OtItemTipsView;

class OtItemTips : public OtHost {
 protected:
  // The popup reads its layout from the shipped layout tables.
  OtItemTips() { RegisterUiLayoutModules(*ModuleRegistry::Instance); }
  // The popup belongs to the controller, so it is gone after DropCtrl.
  Tips& tips() { return *ctrl().GetTipsView(); }
  // Hands the popup a record and steps until it has drawn it.
  void Show(Tips::RewardData d) {
    tips().SetRewardData(std::move(d));
    // The grid is null until the popup has loaded. On a popup already loaded this holds at once,
    // and the step below lets the new record be drawn. A failed assertion leaves only Show, not
    // the test that called it.
    ASSERT_TRUE(RunUntil([&] { return tips().GetGrid() != nullptr; }, 5)) << "the popup loads";
    Step(0);
  }
  Button* Btn(const char* name) { return dynamic_cast<Button*>(tips().GetWidget(name)); }
  // The ids the grid's cells show, the empty ones left out.
  std::vector<int> CellIds() {
    // Grid order is kept and so are repeated ids, which lets a test compare the whole list or just
    // its length.
    std::vector<int> ids;
    for (int i = 0; i < tips().GetGrid()->GetCellCount(); ++i)
      if (auto* cell = dynamic_cast<BaseCell*>(tips().GetGrid()->GetCell(i)))
        if (cell->GetCellItem().item_id != 0) ids.push_back(cell->GetCellItem().item_id);
    return ids;
  }
  // An empty res1 or res10 hides that button. The view name and act type decide which request a
  // press sends and what act_type it carries.
  static Tips::RewardData Draw(std::vector<int32_t> ids, std::optional<std::string> res1, std::optional<std::string> res10) {
    Tips::RewardData d;
    d.item_ids = std::move(ids);
    d.res1 = std::move(res1);
    d.res10 = std::move(res10);
    d.view_name = kView31;
    d.act_type = 4;
    return d;
  }
};

TEST_F(OtItemTips, CellsComeFromTheDrawnIdsOrTheReadyCells) {
  // The repeated 7 must stay a cell of its own, so three ids give three cells.
  Tips::RewardData d = Draw({7, 9, 7}, "once", "ten");
  // Counts go by position: the first cell gets 5, and the other two have none and fall back to 1.
  d.count = {5};
  // Effects go by item id, not by position, so 45 lands on the second cell, whose id is 9.
  d.effect = {{9, 45}};
  const std::vector<Tips::Cell> cells = Tips::CellsOf(d);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].count, 5);
  EXPECT_EQ(cells[1].count, 1) << "a missing count is 1";
  EXPECT_EQ(cells[1].effect, 45);
  EXPECT_FALSE(cells[0].effect) << "an id without an effect";
  EXPECT_EQ(cells[0].bind, 0);
  // The ids, counts and effects set above stay in the record, which shows that the ready cells win
  // over them.
  d.items = std::vector<Tips::Cell>{{0, 42, 3, 1, std::nullopt}};
  ASSERT_EQ(Tips::CellsOf(d).size(), 1u) << "ready cells replace the ids, counts and effects";
  EXPECT_EQ(Tips::CellsOf(d)[0].id, 42);
}

TEST_F(OtItemTips, ButtonsFollowTheirImagesAndALoneOneStandsInTheMiddle) {
  Show(Draw({7}, "btn_once", "btn_ten"));
  ASSERT_TRUE(Btn("btn_once_time") && Btn("btn_ten_time"));
  // Both places are read while both buttons show, before a lone button has been moved to the
  // middle.
  const float once_x = Btn("btn_once_time")->getPositionX(), ten_x = Btn("btn_ten_time")->getPositionX();
  // If the usual place were the middle already, the position checks below would prove nothing.
  EXPECT_NE(once_x, Tips::kAloneX);
  EXPECT_TRUE(Btn("btn_once_time")->isVisible() && Btn("btn_ten_time")->isVisible());
  struct Case {
    const char* name;
    std::optional<std::string> res1, res10;
    bool once_shown, ten_shown;
    float once_at, ten_at;
  } cases[] = {
      {"only the ten's image: one Ten button in the middle", std::nullopt, "btn_fp_10", false, true, once_x, Tips::kAloneX},
      {"a later record with both: back at their places", "btn_once", "btn_ten", true, true, once_x, ten_x},
      {"only the once's image", "btn_once", std::nullopt, true, false, Tips::kAloneX, ten_x},
      {"neither: the items alone", std::nullopt, std::nullopt, false, false, Tips::kAloneX, ten_x},
  };
  // The cases share one popup and build on each other: the second follows a lone Ten button, so it
  // shows that the button returns from kAloneX to ten_x. Positions are compared for visible
  // buttons only.
  for (const Case& c : cases) {
    Show(Draw({7}, c.res1, c.res10));
    EXPECT_EQ(Btn("btn_once_time")->isVisible(), c.once_shown) << c.name;
    EXPECT_EQ(Btn("btn_ten_time")->isVisible(), c.ten_shown) << c.name;
    if (c.once_shown) EXPECT_EQ(Btn("btn_once_time")->getPositionX(), c.once_at) << c.name;
    if (c.ten_shown) EXPECT_EQ(Btn("btn_ten_time")->getPositionX(), c.ten_at) << c.name;
  }
}

TEST_F(OtItemTips, APressDrawsAgainAndLeavesItOpenASecondResultRedrawsInPlace) {
  Show(Draw({7, 8, 9, 10, 11}, "btn_once", "btn_ten"));
  EXPECT_EQ(CellIds(), (std::vector<int>{7, 8, 9, 10, 11}));
  // The ten button asks for param1 10 and the once button for 1, both with the record's act_type
  // 4.
  TapNode(Btn("btn_ten_time"));
  Step(0);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView31>(sink()),
            (nlohmann::json{{"act_type", 4}, {"param1", 10}, {"param2", 0}}));
  EXPECT_TRUE(tips().IsOpen()) << "a press leaves the popup open";
  TapNode(Btn("btn_once_time"));
  Step(0);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView31>(sink()),
            (nlohmann::json{{"act_type", 4}, {"param1", 1}, {"param2", 0}}));
  // Two ids after five: the three cells left over must have lost their old items, or CellIds would
  // still list them.
  Show(Draw({20, 21}, "btn_once", "btn_ten"));
  EXPECT_EQ(CellIds(), (std::vector<int>{20, 21})) << "every cell replaced, the rest empty";

  // A record without its view sends nothing (logged once).
  Tips::RewardData lost = Draw({1}, "btn_once", std::nullopt);
  lost.view_name.clear();
  Show(lost);
  // Taken after the earlier presses, so the comparison covers just the two calls below.
  const size_t sent = sink().sent().size();
  // Emptied so that the message found below can only come from these presses.
  ClearLog();
  tips().FuncOnClick(1);
  tips().FuncOnClick(1);
  EXPECT_EQ(sink().sent().size(), sent);
  EXPECT_TRUE(LogHas("a record without a view sends no draw"));
}

TEST_F(OtItemTips, AMultiDrawOpensTheControllersPopupAndATapOutsideClosesIt) {
  // The kinds must be registered before UsePageConfig, which resolves the pages against them.
  RegisterDrawKinds(kinds());
  RegisterBoardKinds(kinds());
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  RawRecord raw;
  netcodec::EncodeBody(OtPointsDrawEntry{.jinfen = 300}, raw.bytes);
  // The model needs the entry of act type 4 in view 31 before the draw message arrives, since the
  // popup's record takes its effects from there.
  ASSERT_TRUE(data().ReceiveEntry(kView31, 4, &raw, std::nullopt));
  SCTurntableMultiDrawInfo draw;
  draw.nType = 1;
  // Rows, not item ids: 3 is drawn twice and gives two cells, while 9 matches no row and gives
  // none, hence the two ids expected below.
  draw.tItems = {3, 3, 9};
  In(draw);
  ASSERT_TRUE(RunUntil([&] { return tips().GetGrid() != nullptr; }, 5));
  Step(0);
  EXPECT_EQ(CellIds().size(), 2u) << "row 9 does not exist";
  EXPECT_TRUE(Btn("btn_once_time")->isVisible() && Btn("btn_ten_time")->isVisible());
  ASSERT_TRUE(tips().GetRewardData());
  EXPECT_FALSE(tips().GetRewardData()->effect.empty()) << "the dial record's effects";
  Tap(2, 2);  // the screen's corner, outside the panel
  ASSERT_TRUE(RunUntil([&] { return !tips().IsOpen(); }, 5));
  // Closing and releasing are separate steps: the popup stops being open first, and its grid goes
  // some time later, so each has its own wait.
  ASSERT_TRUE(RunUntil([&] { return tips().GetGrid() == nullptr; }, 10)) << "released after the close";
}

}  // namespace
