// The lucky-rich-man dice board on view 29's tab, headless over the shipped kind, layout and
// server table (a ring of 24 cells, four lap awards, the die 399), with the bag's die count
// from a fixture hook: the direction table, the bar, the roll (one request 1-2 s after the
// press, the face for 0.4 s, the walk cell by cell, the arrival once), the wrap from the last
// cell to 1, a press while rolling, an unrelated refresh or die rebuild during a roll, the skip
// switch (no arrival for an unchanged answer), the host calls, a roll without an answer, no
// dice, the lap awards and a cell beyond the ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/item_num_hook.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/rich_lucky_man_render.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/time_service.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/xui.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kDiceTab = 16, kDiceAct = 16;  // LuckyRichManType of the shipped table
constexpr int kDie = 399;

Node* W(const BaseRender* r, const char* name) {
  if (!r) return nullptr;
  auto it = r->node_t_list.find(name);
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

TEST(OtLuckyRichMan, DirectionsAndBarFollowTheTables) {
  struct Dir {
    int cell, dir;
  } dirs[] = {{0, RichLuckyManRender::kRight}, {9, RichLuckyManRender::kRight}, {10, RichLuckyManRender::kDown},
              {12, RichLuckyManRender::kDown}, {13, RichLuckyManRender::kLeft}, {20, RichLuckyManRender::kLeft},
              {21, RichLuckyManRender::kUp},   {24, RichLuckyManRender::kUp}};
  for (const Dir& d : dirs) EXPECT_EQ(RichLuckyManRender::Direction(d.cell), d.dir) << d.cell;
  struct Bar {
    std::vector<int32_t> flags;
    float percent;
  } bars[] = {{{}, 0}, {{0, 0, 0, 0}, 0}, {{2, 0, 0, 0}, 0}, {{2, 1, 0, 0}, 34},
              {{2, 2, 1, 0}, 70}, {{2, 2, 2, 2}, 100}, {{0, 0, 0, 1, 1}, 100}};
  for (const Bar& b : bars) EXPECT_FLOAT_EQ(RichLuckyManRender::BarPercent(b.flags), b.percent);
}

class OtLuckyBoard : public OtPageFixture {
 protected:
  void SetUp() override {
    SetItemNumInBagHook([this](int id, std::optional<int>) { return id == kDie ? dice : 0; });
    RegisterDrawKinds(kinds());
    RegisterBoardKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    data().SetOpenDay(kView29, 1);
    Receive({.nCellNum = 1, .nDiceNum = 0, .tLuckFlag = std::vector<int32_t>{2, 1, 0, 0}});
    CommonOTActivityView* v = OpenView(kView29, kDiceTab);
    ASSERT_TRUE(v);
    page = dynamic_cast<RichLuckyManRender*>(v->GetShownPage());
    ASSERT_TRUE(page);
    sink().ClearSent();
  }
  void TearDown() override { SetItemNumInBagHook(nullptr); }
  void Receive(const OtDiceEntry& e) {
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView29, kDiceAct, &raw, 1));
    Step(0);
  }
  // The requests of the board so far, as (param1, param2).
  std::vector<std::pair<int, int>> Sent() {
    std::vector<std::pair<int, int>> out;
    for (const auto& m : sink().Sent<CSReqCommonNewActivityView29>())
      if (m.act_type == kDiceAct) out.emplace_back(m.param1, m.param2);
    return out;
  }
  Vec2 FigureAt() const {
    Node* v = page->GetFigure()->GetView();
    return v->getPosition();
  }
  void Press() { ASSERT_TRUE(XUI::SimulateClick(W(page, "btn_move_go1"))); }
  // Steps frames until the walk is over (bounded by the board's length).
  void WalkOut() { Advance(0.5 * 30); }

  int64_t dice = 3;
  RichLuckyManRender* page = nullptr;
};

TEST_F(OtLuckyBoard, TheBoardDrawsItsCellsLapsAndFigure) {
  EXPECT_EQ(page->GetCells().size(), 24u);
  EXPECT_EQ(page->GetHasNum(), 3);
  ASSERT_TRUE(page->GetLapBar());
  EXPECT_FLOAT_EQ(page->GetLapBar()->GetTargetPercent(), 34) << "lap 2 earned";
  EXPECT_TRUE(W(page, "img_receive_1")->isVisible());
  EXPECT_FALSE(W(page, "img_receive_2")->isVisible());
  EXPECT_FALSE(W(page, "layout_dice")->isVisible());
  EXPECT_FALSE(W(page, "img_role")->isVisible());
  const Vec2 at = page->FigureSpot(1);
  EXPECT_FLOAT_EQ(FigureAt().x, at.x);
  EXPECT_FLOAT_EQ(FigureAt().y, at.y);
  // The lap taps: claimable claims (2, i), a lap index with no award is ignored.
  page->OpenCyclesAwardTips(2);
  page->OpenCyclesAwardTips(9);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST_F(OtLuckyBoard, ARollAsksOnceThenShowsTheFaceWalksAndArrivesOnce) {
  TimeService::Instance->AdvanceManual(0.5);  // the press lands mid-second
  Step(0);
  Press();
  EXPECT_TRUE(page->IsCycling());
  EXPECT_TRUE(W(page, "layout_dice")->isVisible());
  Advance(0.9);
  EXPECT_TRUE(Sent().empty()) << "no request within the press's second and the next";
  Advance(1.2);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}}));
  Press();  // while the die rolls: nothing more
  Advance(1);
  EXPECT_EQ(Sent().size(), 1u);

  Receive({.nCellNum = 4, .nDiceNum = 3, .tLuckFlag = std::vector<int32_t>{2, 1, 0, 0}});
  EXPECT_FALSE(page->IsCycling());
  EXPECT_EQ(page->GetFace(), 3);
  EXPECT_TRUE(W(page, "img_dice")->isVisible());
  Advance(0.45);
  EXPECT_FALSE(W(page, "layout_dice")->isVisible());
  EXPECT_TRUE(page->IsWalking());
  WalkOut();
  EXPECT_FALSE(page->IsWalking());
  EXPECT_EQ(page->GetCurCell(), 4);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}}));
  const Vec2 at = page->FigureSpot(4);
  EXPECT_FLOAT_EQ(FigureAt().x, at.x);
  EXPECT_FLOAT_EQ(FigureAt().y, at.y);
}

TEST_F(OtLuckyBoard, AnUnrelatedRefreshOrTheDiesRebuildKeepsTheRollAndTheAnswerWalks) {
  Press();
  Advance(0.3);
  data().SetActivityInfo(kView29, 1, {});  // another tab's record: the host redraws the page
  RunFrames(2);
  dice = 2;
  ctrl().OnItemChangeCallBack(3, kDie, 1, 2, std::nullopt);  // the die's rebuild of the same entry
  RunFrames(2);
  EXPECT_TRUE(page->IsCycling()) << "neither is the roll's answer";
  EXPECT_EQ(page->GetHasNum(), 2);
  Advance(2.2);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}})) << "the request still goes out on its tick";
  Receive({.nCellNum = 3, .nDiceNum = 2});
  Advance(0.45);
  WalkOut();
  EXPECT_EQ(page->GetCurCell(), 3);
  EXPECT_EQ(Sent().back(), std::make_pair(3, 0));
}

TEST_F(OtLuckyBoard, TheWalkWrapsFromTheLastCellToOne) {
  Receive({.nCellNum = 23});
  sink().ClearSent();
  Press();
  Advance(2.2);
  Receive({.nCellNum = 2, .nDiceNum = 3});
  Advance(0.45);
  std::vector<int> seen;
  for (int i = 0; i < 60 && page->IsWalking(); ++i) {
    Advance(0.25);
    if (seen.empty() || seen.back() != page->GetCurCell()) seen.push_back(page->GetCurCell());
  }
  EXPECT_EQ(seen, (std::vector<int>{23, 24, 1, 2})) << "never back to the start square";
}

TEST_F(OtLuckyBoard, TheSkipSwitchAsksAtOnceAndAnUnchangedAnswerAsksNothingMore) {
  page->OnJumpAction();
  EXPECT_TRUE(W(page, "img_tick")->isVisible());
  Receive({.nCellNum = 1, .tLuckFlag = std::vector<int32_t>{2, 1, 0, 0}});  // nothing to settle
  EXPECT_TRUE(Sent().empty());
  Press();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}}));
  data().SetActivityInfo(kView29, 1, {});
  RunFrames(2);
  EXPECT_EQ(Sent().size(), 1u) << "another tab's refresh settles nothing";
  Receive({.nCellNum = 5, .nDiceNum = 4});
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}}));
  const Vec2 at = page->FigureSpot(5);
  EXPECT_FLOAT_EQ(FigureAt().x, at.x);
  Receive({.nCellNum = 5, .nDiceNum = 4});  // the answer to the arrival, unchanged
  page->ChangeLickMan();
  EXPECT_EQ(Sent().size(), 2u) << "nothing more to settle";
}

TEST_F(OtLuckyBoard, AHostCallDuringAWalkSettlesAndArrivesOnce) {
  Press();
  Advance(2.2);
  Receive({.nCellNum = 6, .nDiceNum = 5});
  Advance(1.2);
  ASSERT_TRUE(page->IsWalking());
  CloseAndRelease(kView29);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}}));
}

TEST_F(OtLuckyBoard, ARollWithoutAnAnswerStopsAfterTheWait) {
  Press();
  Advance(2.2);
  ASSERT_TRUE(page->IsRequestOut());
  Advance(AnswerWait::TimeoutSeconds() + 0.5);
  EXPECT_FALSE(page->IsCycling());
  EXPECT_FALSE(page->IsRequestOut());
  EXPECT_FALSE(W(page, "layout_dice")->isVisible());
  EXPECT_TRUE(LogHas("the roll got no answer"));
}

TEST_F(OtLuckyBoard, WithoutDiceThePressHintsAndOpensTheQuickBuyList) {
  dice = 0;
  Receive({.nCellNum = 1});
  Press();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(page->IsCycling());
  ASSERT_TRUE(page->GetQuickBuy());
  EXPECT_TRUE(page->GetQuickBuy()->IsOpen());
  EXPECT_TRUE(LogHas("GoldFeastGetCount"));
}

TEST_F(OtLuckyBoard, ACellBeyondTheRingStandsOnTheStartSquare) {
  for (int cell : {0, 25, 99}) {
    Receive({.nCellNum = cell});
    page->ChangeLickMan();
    const Vec2 at = page->FigureSpot(0);
    EXPECT_FLOAT_EQ(FigureAt().x, at.x) << cell;
    EXPECT_FLOAT_EQ(FigureAt().y, at.y) << cell;
  }
}

}  // namespace

namespace {

// The window's opening resends every entry: a resend before the request keeps the roll, and a
// resend of the previous roll while the request is out neither shows nor walks it; the real
// answer does.
TEST_F(OtLuckyBoard, AResendOfThePreviousRollIsNoAnswer) {
  Receive({.nCellNum = 4, .nDiceNum = 3});
  sink().ClearSent();
  Press();
  Advance(0.3);
  Receive({.nCellNum = 4, .nDiceNum = 3});
  EXPECT_TRUE(page->IsCycling()) << "nothing answers a roll not asked yet";
  Advance(2.2);
  ASSERT_TRUE(page->IsRequestOut());
  Receive({.nCellNum = 4, .nDiceNum = 3});
  EXPECT_TRUE(page->IsRequestOut());
  EXPECT_TRUE(page->IsCycling());
  Receive({.nCellNum = 7, .nDiceNum = 3});
  EXPECT_FALSE(page->IsRequestOut());
  Advance(0.45);
  WalkOut();
  EXPECT_EQ(page->GetCurCell(), 7);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 0}}));
}

}  // namespace
