// The skill bar's cells: cooldown ends taken or ignored, the auto-cast cover, the empty cell's
// double tap, item counts, and the feature buttons' duration cooldowns.
#include <gtest/gtest.h>

#include "game/bag/item_data.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "skill_bar_host.h"
#include "support/cross_arena.h"

namespace {

// Checks the cells of the skill bar by setting cooldowns, taps and shortcut data on them directly
// and reading the result from their nodes. A cooldown has two sides, the drawn sweep and a
// countdown registered under the cell's key, and Sweeping() and Counting() look at them separately
// because the auto-cast cover can keep the one in place without regard to the other. Item cells
// take their numbers from the bag, so the bag is filled before the cells are. The return-to-city
// button works with durations where the skill cells work with end times.
class SkillCellTest : public SkillBarHost {
 protected:
  SkillCellTest() { BuildHud(); }
  MainuiSkillItem& Cell(int i) { return *bar().GetCell(i); }
  bool Sweeping(MainuiSkillItem& c) { return c.GetSweep()->isVisible(); }
  bool Counting(int index) { return CountDownManager::Instance->HasCountDown(MainuiSkillCd::CellKey(index)); }
};

// The two setters differ in one point: SetCDTime moves an end only to a later time, while
// CanSetCDTime also accepts an earlier one.
TEST_F(SkillCellTest, CooldownEndsAreTakenOrIgnored) {
  struct Step {
    const char* op;  // "set" or "can"
    double end;      // seconds from now
    double expect_end;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"SetCDTime ignores an equal end", {{"set", 5, 5}, {"set", 5, 5}}},
      {"SetCDTime ignores an earlier end", {{"set", 5, 5}, {"set", 3, 5}}},
      {"SetCDTime takes a later end", {{"set", 5, 5}, {"set", 8, 8}}},
      {"CanSetCDTime takes an earlier end", {{"set", 5, 5}, {"can", 3, 3}}},
      {"CanSetCDTime ignores an equal end", {{"set", 5, 5}, {"can", 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainuiSkillItem& cell = Cell(1);
    // Clears what the case before left behind. After the case that ends at 8 s, for example, a new
    // end of 5 s would be ignored as earlier.
    cell.SetCDTime(0);
    // Read once per case, so that two steps of 5 s give exactly the same end.
    const double now = Status::NowTime;
    for (const Step& s : c.steps) {
      if (std::string(s.op) == "set") cell.SetCDTime(now + s.end);
      else cell.CanSetCDTime(now + s.end);
      EXPECT_DOUBLE_EQ(cell.GetCdEndTime(), now + s.expect_end);
    }
    EXPECT_TRUE(Sweeping(cell));
    // Checks the running countdown as well as the stored end, since an ignored step must leave
    // both alone.
    EXPECT_NEAR(CountDownManager::Instance->GetRemainTime(MainuiSkillCd::CellKey(1)), c.steps.back().expect_end, 0.01);
  }
  // The sweep falls as the countdown ticks and goes at the end.
  MainuiSkillItem& cell = Cell(2);
  cell.SetCDTime(Status::NowTime + 1);
  Advance(0.5);
  // Half of a 1 s cooldown should leave about 50 percent; the margin allows for the sweep moving
  // in ticks.
  EXPECT_NEAR(cell.GetSweep()->getPercentage(), 50, 6);
  Advance(0.6);
  EXPECT_FALSE(Sweeping(cell));
  EXPECT_EQ(cell.GetCdEndTime(), 0);
}

TEST_F(SkillCellTest, ClearingAtOnceUnlessTheCoverShowsAndTheCoverHidesTheRunningSweep) {
  MainuiSkillItem& cell = Cell(1);
  cell.SetCDTime(Status::NowTime + 5);
  cell.SetCDTime(0);
  EXPECT_FALSE(Sweeping(cell));
  EXPECT_FALSE(Counting(1));

  cell.SetCDTime(Status::NowTime + 5);
  // The cover borrows the sweep node and holds it at 100, whatever the cooldown has left.
  cell.SetCdBarVis(true);
  EXPECT_EQ(cell.GetSweep()->getPercentage(), 100);
  // While the cover shows, an end of 0 stops neither the sweep nor the countdown.
  cell.SetCDTime(0);
  EXPECT_TRUE(Sweeping(cell)) << "the cover stays";
  EXPECT_TRUE(Counting(1));
  Advance(0.5);
  EXPECT_EQ(cell.GetSweep()->getPercentage(), 100) << "ticks leave a covered cell alone";

  // Taking the cover off hides the sweep as well, and ticks do not bring it back; it takes another
  // SetCDTime.
  cell.SetCdBarVis(false);
  Advance(0.5);
  EXPECT_FALSE(Sweeping(cell)) << "hidden until the next cooldown update";
  cell.SetCDTime(Status::NowTime + 2);
  EXPECT_TRUE(Sweeping(cell));
}

// Three taps 0.2 s apart must open the window once: the second completes the pair, and the third
// does not form a new pair with it.
TEST_F(SkillCellTest, AnEmptyCellsDoubleTapOpensTheSkillAssignmentOnce) {
  HudTestWindow* role_view = AddWindow(ViewName::Role);
  MainuiSkillItem& cell = Cell(1);
  cell.OnClick();
  Step(0.2);
  cell.OnClick();
  Step(0.2);
  cell.OnClick();
  RunFrames(3);
  EXPECT_EQ(role_view->opened_tabs, std::vector<int>{*TabIndex::Find("role_skill_select")});

  // In the king-battle and 3v3 scenes the double tap shows the notice and opens nothing.
  role_view->Close();
  RunFrames(3);
  king();
  LoadScene(CrossKingBattleCtrl::k3v3SceneId);
  // Waits long enough that the next tap counts as a first one and does not pair with the taps
  // above.
  Step(1);
  cell.OnClick();
  Step(0.1);
  cell.OnClick();
  RunFrames(3);
  EXPECT_FALSE(role_view->IsOpen());
  EXPECT_TRUE(Noticed(Language::Instance->Text("CrossKingBattle", "NotOpenRoleNewViewTip")));
}

// Item 500 shows its summed durability in thousands: 1500 + 1000 gives "2.5", although the bag
// holds two pieces. Item 33 shows its plain count, and an item missing from the bag shows "0" on a
// grey cell.
TEST_F(SkillCellTest, ItemCellsCountTheBagAndTransferStonesTheirDurability) {
  // The table is shared as const, so it is copied, extended and swapped in whole.
  ItemRowTable rows = *StdItems;
  for (int id : {500, 33}) {
    ItemConfigRecord r;
    r.id = id;
    r.icon = id;
    rows[id] = r;
  }
  StdItems = std::make_shared<const ItemRowTable>(std::move(rows));
  ItemRecord a = BagRec(500, 1, 71), b = BagRec(500, 1, 72);
  a.durability = 1500;
  b.durability = 1000;
  items().SetDataList({a, b, BagRec(33, 4, 73)});
  RunFrames(2);
  Cell(1).SetData(ShortCutRecord{500, SKILL_BAR_TYPE::ITEM});
  Cell(2).SetData(ShortCutRecord{33, SKILL_BAR_TYPE::ITEM});
  Cell(3).SetData(ShortCutRecord{34, SKILL_BAR_TYPE::ITEM});
  EXPECT_EQ(Cell(1).GetCountText()->getString(), "2.5");
  EXPECT_EQ(Cell(2).GetCountText()->getString(), "4");
  EXPECT_EQ(Cell(3).GetCountText()->getString(), "0");
  EXPECT_TRUE(Cell(3).IsGrey());
  // An item without a config keeps its picture and count.
  Cell(4).SetData(ShortCutRecord{777, SKILL_BAR_TYPE::ITEM});
  EXPECT_FALSE(Cell(4).GetCountText()->isVisible());
  // Item 777 has no row in the table, so the cell still has the picture it had while empty.
  EXPECT_EQ(static_cast<ImageView*>(Cell(4).GetIcon())->getTexturePath(), ResPath::GetMainui("img_double_clik"));
}

// A new duration is compared with the time left and not with the original one: after 5 s of 30
// there are 25 left, so 20 is ignored and 40 is taken.
TEST_F(SkillCellTest, AButtonCooldownIsOnlyReplacedByALongerOne) {
  HuiChengSkillItem& b = *bar().GetHuiChengCell();
  b.SetCDTime(30, 1);
  Advance(5);
  b.SetCDTime(20, 1);
  EXPECT_NEAR(CountDownManager::Instance->GetRemainTime(MainuiSkillCd::HuiChengKey(1)), 25, 0.05);
  b.SetCDTime(40, 1);
  EXPECT_NEAR(CountDownManager::Instance->GetRemainTime(MainuiSkillCd::HuiChengKey(1)), 40, 0.05);
  EXPECT_EQ(b.GetSweep()->getPercentage(), 100);
  // Zero is the exception to the longer-only rule and clears the button at once.
  b.SetCDTime(0, 1);
  EXPECT_FALSE(b.GetSweep()->isVisible());
}

}  // namespace
