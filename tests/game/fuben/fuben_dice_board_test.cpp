// The mount-equipment dungeon's dice board on the dungeon stage: a small board table (three
// throws, the first free, two regions of faces), two named items for the reward lines, the
// floating hints, and the board's reports injected as the server sends them.
#include "fuben_stage_host.h"

#include "config/tables/item_tables.h"
#include "game/fuben/fuben_view/mount_equip_fb_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"

namespace {

using namespace fuben_stage;

constexpr int kStone = 7001, kOre = 7002;

// The lists are read by throws already made: a count of 1 selects the second row of costs and
// awards. Rows of `correct` feed rich_describe1 and rows of `wrong` feed rich_describe2. Regions
// are selected by a number starting at 1, so region 2 holds faces 3 and 4.
RideEquipFbTable Board(std::vector<ConsumeList> consumes) {
  RideEquipFbTable t;
  t.fubenId = 71;
  t.consumes = std::move(consumes);
  auto award = [](int id, int count) { return AwardEntry{0, id, count}; };
  t.awards.correct = {{award(kStone, 1)}, {award(kStone, 2), award(kOre, 5)}, {award(kStone, 3), award(kOre, 6)}};
  t.awards.wrong = {{award(kOre, 1)}, {award(kOre, 2)}, {award(kOre, 3)}};
  t.ThrowRegion = {{1, 2}, {3, 4}, {5, 6}};
  return t;
}
// A free throw is written as an empty list rather than a Cost of zero; the tests expect the cost
// widgets to be hidden for it.
ConsumeList Cost(int count) { return {ConsumeEntry{10, 0, count, std::nullopt}}; }

// The reward lines print item names, so both ids used by the awards need a row here for text such
// as "灵石X2" to appear.
std::shared_ptr<const ItemRowTable> Names() {
  ItemRowTable items;
  for (auto [id, name] : {std::pair{kStone, "灵石"}, std::pair{kOre, "矿石"}}) {
    ItemConfigRecord r;
    r.id = id;
    r.name = name;
    items[id] = r;
  }
  return std::make_shared<const ItemRowTable>(std::move(items));
}

// A null node or one of another type gives an empty string, because dynamic_cast of a null pointer
// is null. A missing widget therefore fails a text check instead of crashing the test.
std::string DiceBoardTextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(n)) out = label->getString();
  return out;
}

// The first element containing the part decides. An empty optional never equals a Color3B, so a
// missing piece of text fails the colour check too.
std::optional<Color3B> ColourOf(Node* n, const std::string& part) {
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements())
      if (e.text.find(part) != std::string::npos) return e.color;
  return std::nullopt;
}

class DiceBoard : public FubenStage {
 protected:
  // A SystemHint is created when none exists yet; otherwise hint_ stays null and Hints() reads the
  // existing instance.
  explicit DiceBoard(std::vector<ConsumeList> consumes = {{}, Cost(20), Cost(50)}) : board_(RideEquipFbConfig, Board(std::move(consumes))) {
    StdItems = Names();
    if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
    view().SetRandomSeed(3);
  }
  // StdItems is assigned directly, not through a ScopedTable, so the fixture has to clear it
  // itself.
  ~DiceBoard() override { StdItems.reset(); }
  MountEquipFBView& view() { return *fuben_->mount_equip_fb_view; }
  Node* W(const char* name) { return view().GetWidget(name); }
  // A widget that does not exist counts as hidden, so a false result alone does not prove that the
  // widget was created.
  bool Visible(const char* name) { return W(name) && W(name)->isVisible(); }
  // Loading takes several frames, hence the wait. A failed ASSERT here leaves this helper and not
  // the calling test.
  void OpenBoard() {
    fuben_->OpenMountEquipView();
    ASSERT_TRUE(RunUntil([&] { return view().IsLoaded() && view().GetStrip(); }, 5));
    RunFrames(2);
  }
  // A throw_num of 0 redraws the board without a roll; 1 to 6 starts a roll to that face. The
  // count is the number of throws already made.
  void Report(int throw_num, int count) {
    sink().Inject(SCMountEquipFbDiceInfo{throw_num, count});
    RunFrames(2);
  }
  // The pairs seen in these tests are {2, 0} for asking for the board, {0, region} for a throw and
  // {1, region} for the end of a roll. The list runs from the last ClearSent.
  std::vector<std::pair<int, int>> Sent() {
    std::vector<std::pair<int, int>> out;
    for (const CSMountEquipFbRollingDice& r : sink().Sent<CSMountEquipFbRollingDice>()) out.emplace_back(r.ntype, r.index);
    return out;
  }
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }

  ScopedTable<TableGlobal<RideEquipFbTable>, RideEquipFbTable> board_;
  std::unique_ptr<SystemHint> hint_;
};

class DiceBoardFreeLast : public DiceBoard {
 protected:
  // The free row moves from first to last, so a count of 2 or more lands on it.
  DiceBoardFreeLast() : DiceBoard({Cost(20), Cost(30), {}}) {}
};

TEST_F(DiceBoard, EachShowingAsksForTheBoardAndTheAnswerRedrawsItWithoutARoll) {
  OpenBoard();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 0}}));
  Report(0, 1);
  EXPECT_FALSE(view().IsRolling());
  EXPECT_FALSE(Visible("img_dice"));
  // One throw made: two left in green, the second row's cost and rewards.
  EXPECT_NE(DiceBoardTextOf(W("txt_remain_time")).find("2"), std::string::npos);
  EXPECT_EQ(ColourOf(W("txt_remain_time"), "2"), (Color3B{0x28, 0xee, 0x18}));
  EXPECT_TRUE(Visible("txt_need_gold_2"));
  EXPECT_EQ(DiceBoardTextOf(W("txt_need_gold_2")), "20");
  // Two award records join with nothing between them.
  EXPECT_NE(DiceBoardTextOf(W("rich_describe1")).find("灵石X2矿石X5"), std::string::npos) << DiceBoardTextOf(W("rich_describe1"));
  EXPECT_NE(DiceBoardTextOf(W("rich_describe2")).find("矿石X2"), std::string::npos);

  view().Close();
  RunFrames(2);
  OpenBoard();
  EXPECT_EQ(Sent().back(), (std::pair<int, int>{2, 0}));
}

TEST_F(DiceBoard, TheCostAndTheRewardsFollowTheCountToTheEndAndPastIt) {
  struct Case {
    const char* what;
    int count;
    bool cost_shown;
    const char* cost;
    const char* left;
    bool red;
    const char* hit;
  };
  // With three throws in all, a count of 5 leaves 3 - 5 = -2, which is displayed as it is, while
  // the row index stays at the last row: cost 50, rewards 3 and 6.
  const Case cases[] = {
      {"nothing thrown: a free throw", 0, false, "", "3", false, "灵石X1"},
      {"every throw used: the third row", 3, true, "50", "0", true, "灵石X3矿石X6"},
      {"past the rows: still the third row", 5, true, "50", "-2", true, "灵石X3矿石X6"},
  };
  OpenBoard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Report(0, c.count);
    EXPECT_EQ(Visible("txt_need_gold_2"), c.cost_shown);
    EXPECT_EQ(Visible("item_yaoshi_2"), c.cost_shown);
    // A hidden cost label is not read, since a free throw makes no promise about its text.
    if (c.cost_shown) {
      EXPECT_EQ(DiceBoardTextOf(W("txt_need_gold_2")), c.cost);
    }
    EXPECT_NE(DiceBoardTextOf(W("txt_remain_time")).find(c.left), std::string::npos) << DiceBoardTextOf(W("txt_remain_time"));
    // The colour turns at zero: green while throws are left, red from 0 downwards.
    const Color3B colour = c.red ? Color3B{0xff, 0x3c, 0x3c} : Color3B{0x28, 0xee, 0x18};
    EXPECT_EQ(ColourOf(W("txt_remain_time"), c.left), colour);
    EXPECT_NE(DiceBoardTextOf(W("rich_describe1")).find(c.hit), std::string::npos) << DiceBoardTextOf(W("rich_describe1"));
  }
}

TEST_F(DiceBoardFreeLast, AFreeLastRowHidesTheCostOnceEveryThrowIsUsed) {
  OpenBoard();
  Report(0, 2);
  EXPECT_FALSE(Visible("txt_need_gold_2"));
  // Three throws made would point past the table; the third row is used again, and being free it
  // keeps the cost hidden.
  Report(0, 3);
  EXPECT_FALSE(Visible("txt_need_gold_2"));
  EXPECT_FALSE(Visible("item_yaoshi_2"));
}

TEST_F(DiceBoard, AThrowSendsTheSelectedRegionAndTheRollShowsTheFaceAtTickTwentyAndEndsAtTwentySix) {
  OpenBoard();
  view().SelectRegion(2);
  view().OnClickThrow();
  EXPECT_EQ(Sent().back(), (std::pair<int, int>{0, 2}));
  // Cleared so that the two later checks see what is sent from the roll onwards.
  sink().ClearSent();
  Report(4, 1);
  ASSERT_TRUE(view().IsRolling());
  EXPECT_TRUE(Visible("img_dice"));
  // Outside clicks and the board are ignored while it rolls.
  view().OnCloseHandler();
  RunFrames(1);
  EXPECT_TRUE(view().IsOpen());
  view().OnClickThrow();
  view().SelectRegion(1);
  EXPECT_EQ(view().GetRegion(), 2);
  EXPECT_TRUE(Sent().empty());

  // The extra hundredth of a second keeps the twentieth tick from falling exactly on the edge of
  // the advance, where rounding could leave it out.
  Advance(MountEquipFBView::kRollTick * 20 + 0.01);
  EXPECT_EQ(view().GetRollTick(), 20);
  EXPECT_EQ(view().GetShownFace(), 4);
  EXPECT_TRUE(view().IsRolling());
  // Twenty-five ticks in, the roll still runs; the next advance brings the twenty-sixth, which
  // ends it.
  Advance(MountEquipFBView::kRollTick * 5);
  EXPECT_TRUE(view().IsRolling());
  Advance(MountEquipFBView::kRollTick);
  EXPECT_FALSE(view().IsRolling());
  EXPECT_FALSE(Visible("img_dice"));
  // The end report carries the chosen region, 2, and not the face, 4. Face 4 lies in {3, 4}, so
  // the hint is result 1, the hit.
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 2}}));
  ASSERT_FALSE(Hints().empty());
  EXPECT_EQ(Hints().back(), Language::Instance->TextAt({"Fuben", "ThrowResult", int64_t{1}}));
}

TEST_F(DiceBoard, AFaceOutsideTheRegionFloatsTheMissAndAReleaseDuringARollSendsNoEnd) {
  OpenBoard();
  Report(6, 1);  // region 1 holds 1 and 2
  ASSERT_TRUE(RunUntil([&] { return !view().IsRolling(); }, 5));
  EXPECT_EQ(Hints().back(), Language::Instance->TextAt({"Fuben", "ThrowResult", int64_t{2}}));

  // The first roll has sent its own end report, which must not be mistaken for one from the
  // released roll.
  sink().ClearSent();
  Report(1, 2);
  ASSERT_TRUE(view().IsRolling());
  // Unlike OnCloseHandler, Close goes through during a roll, so a release can cut the roll short.
  view().Close();
  RunFrames(1);
  view().Release();
  EXPECT_FALSE(view().IsRolling());
  Advance(3);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
