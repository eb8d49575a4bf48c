// The Yuanshu battle's side panel on the dungeon stage: the battle's record injected as the
// server sends it opens and refreshes the panel; the countdown, the leave with its question,
// the ranking rows and the collapse arrow.
#include "fuben_stage_host.h"

#include "game/common/alert.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/fuben/fuben_view/fuben_yuanshu_battle.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Reads either kind of text node. A null node fails both casts and gives empty text.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(n)) out = label->getString();
  return out;
}

// Feeds the panel whole battle records and counts the exit requests it sends. No test opens the
// panel by hand: the injected record has to do that.
class Yuanshu : public FubenStage {
 protected:
  FubenYuanshuBattle& panel() { return *fuben_->fubenYuanshuBattle; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  // Place 3 and 55 points are fixed, while time and ranking vary. It returns only when the panel
  // is loaded with no flush pending, so widgets read afterwards show this record and not the one
  // before.
  void Battle(int seconds, std::vector<MsgYuanshuRankRow> rank = {{"甲", 90}, {"乙", 70}}) {
    sink().Inject(SCYuanshuBattleInfo{3, 55, seconds, std::move(rank)});
    Step(kFrameSeconds);
    ASSERT_TRUE(RunUntil([&] { return panel().IsLoaded() && !HasPendingFlush(&panel()); }, 5));
  }
  // The count runs over the whole test and is not reset, so the expected values add up.
  int Exits() { return static_cast<int>(sink().Sent<CSExitTszc>().size()); }
};

TEST_F(Yuanshu, TheRecordOpensThePanelWithThePlaceAndPointsAndTheRowsNumberedByPosition) {
  // The points 10, 90, 70 are deliberately unsorted: rows must keep the sent order and take their
  // numbers from position, so "丙" is first with the fewest points.
  Battle(60, {{"丙", 10}, {"甲", 90}, {"乙", 70}});
  ASSERT_TRUE(panel().IsOpen());
  EXPECT_EQ(TextOf(W("rich_dec")), Language::Instance->Format("Fuben", "yanszc", 3, 55));
  EXPECT_FALSE(W("layout_img_title")->isVisible());
  ListView* list = panel().GetRankList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 3);
  const char* names[] = {"丙", "甲", "乙"};
  for (int i = 1; i <= 3; ++i) {
    BaseRender* row = list->GetItemAt(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(BossLeft::RowWidget(*row, "txt_rank_1")), std::to_string(i));
    EXPECT_EQ(TextOf(BossLeft::RowWidget(*row, "txt_rank_2")), names[i - 1]);
  }
  // A second record refreshes the open panel.
  Battle(30, {{"丁", 5}});
  // One row is left of three, so the new ranking replaces the old one and is not appended.
  EXPECT_EQ(panel().GetRankList()->GetCount(), 1);
  EXPECT_EQ(panel().GetRemainTime(), 30);
}

TEST_F(Yuanshu, TheCountdownRestartsFromEachRecordAndStopsAtZero) {
  Battle(5);
  Advance(1);
  // One second after a record of 5 s leaves 4, both in the value and in the drawn text.
  EXPECT_EQ(panel().GetRemainTime(), 4);
  EXPECT_NE(TextOf(W("rich_time")).find(TimeUtil::FormatSecond(4)), std::string::npos) << TextOf(W("rich_time"));
  // Each tick lands on a frame, so the fifth may come a few frames after the fifth second.
  Advance(4.1);
  EXPECT_EQ(panel().GetRemainTime(), 0);
  EXPECT_NE(TextOf(W("rich_time")).find(TimeUtil::FormatSecond(0)), std::string::npos);
  EXPECT_FALSE(panel().IsCounting());
  // Further time must not push the value below zero once counting has stopped.
  Advance(3);
  EXPECT_EQ(panel().GetRemainTime(), 0);
  // The server's next record starts it again.
  Battle(10);
  EXPECT_TRUE(panel().IsCounting());
  Advance(1);
  EXPECT_EQ(panel().GetRemainTime(), 9);
}

TEST_F(Yuanshu, LeavingAsksWhileTimeIsLeftAndGoesAtOnceWithoutIt) {
  // With no time left the exit goes out at once and no question is even created.
  Battle(0);
  panel().OnClickExit();
  EXPECT_EQ(Exits(), 1);
  EXPECT_EQ(panel().GetAlert(), nullptr);

  Battle(20);
  panel().OnClickExit();
  // Still 1 from the first part: this click has only raised the question.
  EXPECT_EQ(Exits(), 1);
  Alert* ask = panel().GetAlert();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetLableString(), Language::Instance->Text("Fuben", "ysfbts"));
  // The wait covers the button as well, because the click below uses it without a null check.
  ASSERT_TRUE(RunUntil([ask] { return ask->IsOpen() && ask->GetWidget("btn_alert_ok"); }, 5));
  dynamic_cast<Widget*>(ask->GetWidget("btn_alert_ok"))->simulateClick();
  RunFrames(2);
  // Confirming adds one exit to the earlier one, hence 2.
  EXPECT_EQ(Exits(), 2);
}

TEST_F(Yuanshu, TheArrowFoldsTheRankAreaAndTheDungeonsEndClosesThePanel) {
  Battle(20);
  panel().OnClickArrow();
  EXPECT_FALSE(W("layout_rank")->isVisible());
  // A negative horizontal scale mirrors the arrow, which marks the folded state.
  EXPECT_LT(W("img_on_off")->getScaleX(), 0);
  panel().OnClickArrow();
  EXPECT_TRUE(W("layout_rank")->isVisible());
  // Folding leaves the panel open; it is the server's dungeon exit message that closes it.
  sink().Inject(SCFuBenExit{});
  RunFrames(2);
  EXPECT_FALSE(panel().IsOpen());
}

}  // namespace
