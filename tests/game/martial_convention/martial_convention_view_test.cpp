// The tournament window over the shipped layouts: its requests, the bracket's geometry (the
// formulas, the mirrored halves, cells that fit their columns), the gold chains step by step and
// the columns they fill, the semi-final, a second-slot winner, refreshes over running chains,
// rounds outside the step formula, the texts of the day and the match button; and the round-reward
// window with the player's rank name.
#include <gtest/gtest.h>

#include "game/martial_convention/martial_convention_cell.h"
#include "game/martial_convention/martial_convention_reward_view.h"
#include "game/martial_convention/martial_convention_view.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "tournament_host.h"

namespace {

using GoldLine = MartialConventionView::GoldLine;

class TournamentWindow : public TournamentHost {
 protected:
  TournamentWindow() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  MartialConventionView& win() { return *tournament().GetView(); }
  void OpenWindow() {
    ViewManager::Instance->Open(ViewName::MartialConventionView);
    ASSERT_TRUE(RunUntil([&] { return win().IsLoadedIndex(TabIndex::martial_convention_sys) && win().GetTabbar(); }));
    RunFrames(2);
  }
  // Round 1 with pair 1 won by its first slot and pair 2 by its second; the rest undecided.
  static SCMartialConventionData RoundOne() {
    auto list = Players();
    list[0].id = kMe;
    Won(list, 1, 1);
    Won(list, 4, 1);
    return Bracket(1, list);
  }
  const MartialConventionSlot* CellSlot(int column, int slot) {
    return win().GetCells()[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)]->GetData().AsObject<MartialConventionSlot>();
  }
  std::string CellText(int column, int slot, const char* widget) {
    auto& cell = *win().GetCells()[static_cast<size_t>(column - 1)][static_cast<size_t>(slot - 1)];
    auto it = cell.node_t_list.find(widget);
    auto* label = it == cell.node_t_list.end() ? nullptr : it->second.as<Label>();
    return label && label->isVisible() ? label->getString() : "";
  }
  const GoldLine& Half(int column, int pair, int half) {
    return win().GetLines()[static_cast<size_t>(column - 1)][static_cast<size_t>(pair - 1)].half[half - 1];
  }
  const GoldLine& Third(int column, int pair) {
    return win().GetLines()[static_cast<size_t>(column - 1)][static_cast<size_t>(pair - 1)].third;
  }
  static size_t Segments(const GoldLine& l) { return l.gold.as<DrawNode>() ? l.gold.as<DrawNode>()->getItemCount() : 99; }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(win().GetWidget(name));
    return l ? l->getString() : "";
  }
};

TEST_F(TournamentWindow, TheCellPositionsFollowTheFormulasAndMirror) {
  constexpr float W = 900, w = 64, h = 44;
  const float H = MartialConventionView::ContentHeight(5, h);
  EXPECT_FLOAT_EQ(H, 16 * (h + 30) - 30);
  const auto pos = MartialConventionView::CellPositions(5, W, w, h);
  ASSERT_EQ(pos.size(), 4u);
  const size_t counts[] = {32, 16, 8, 4};
  for (size_t c = 0; c < 4; ++c) ASSERT_EQ(pos[c].size(), counts[c]);
  // Column 1 from the top down, 30 px apart, at 5 px from either edge.
  EXPECT_EQ(pos[0][0], Vec2(5, H - h));
  EXPECT_EQ(pos[0][1], Vec2(5, H - 30 - 2 * h));
  EXPECT_EQ(pos[0][16], Vec2(W - w - 5, H - h));
  // Later columns: 70 px further in, at the mean of their feeders less 15.
  for (size_t c = 1; c < 4; ++c) {
    const size_t n = counts[c];
    for (size_t i = 0; i < n; ++i) {
      const bool left = i < n / 2;
      const size_t j = left ? i : i - n / 2;
      const size_t base = left ? 0 : n;
      const float x = 70 * static_cast<float>(c) + 5;
      EXPECT_FLOAT_EQ(pos[c][i].x, left ? x : W - w - x) << c << "," << i;
      EXPECT_FLOAT_EQ(pos[c][i].y, (pos[c - 1][base + 2 * j].y + pos[c - 1][base + 2 * j + 1].y) / 2 - 15) << c << "," << i;
      EXPECT_FLOAT_EQ(pos[c][i].y, pos[c][left ? i + n / 2 : i - n / 2].y) << "the halves mirror";
    }
  }
  EXPECT_TRUE(MartialConventionView::CellPositions(1, W, w, h).empty());
}

TEST_F(TournamentWindow, TheShippedBracketsCellsFitTheirColumnsAndThePage) {
  OpenWindow();
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO).size(), 1u) << "the opening asks for the bracket";
  // Every cell's box on the screen: none overlaps another, all inside the page.
  Node* page = win().GetWidget("layout_martial_convention_sys");
  ASSERT_NE(page, nullptr);
  const Vec2 p0 = page->convertToWorldSpace(Vec2(0, 0));
  const Size ps = page->getContentSize();
  std::vector<Rect> boxes;
  for (const auto& column : win().GetCells())
    for (const auto& cell : column) {
      Node* v = cell->GetView();
      ASSERT_NE(v, nullptr);
      const Vec2 o = v->getParent()->convertToWorldSpace(v->getPosition());
      const Size s = v->getContentSize();
      boxes.emplace_back(o.x, o.y, s.width, s.height);
    }
  ASSERT_EQ(boxes.size(), 32u + 16 + 8 + 4 + 2 + 1);
  // The scroll content is taller than the page: the cells are checked across, and down its height.
  const float content_h = MartialConventionView::ContentHeight(5, 44);
  for (size_t a = 0; a < boxes.size(); ++a) {
    EXPECT_GE(boxes[a].origin.x, p0.x) << a;
    EXPECT_LE(boxes[a].origin.x + boxes[a].size.width, p0.x + ps.width) << a;
    EXPECT_GE(boxes[a].origin.y, p0.y - content_h) << a;
    for (size_t b = a + 1; b < boxes.size(); ++b) EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
  }
  // Before any bracket: every cell vacant, no chain, the round's text the end's.
  EXPECT_EQ(CellText(1, 1, "text_wait"), "虚位以待");
  EXPECT_EQ(CellText(6, 1, "text_wait"), "虚位以待");
  EXPECT_EQ(win().RunningChains(), 0u);
  EXPECT_EQ(Text("text_round"), "已结束");
  // The match button sends code 7 in every state; the rank button opens the round rewards.
  TapNode(win().GetWidget("btn_match"));
  RunFrames(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_MATCH).size(), 1u);
  TapNode(win().GetWidget("btn_rank"));
  ASSERT_TRUE(RunUntil([&] { return IsOpen(ViewName::MartialConventionRewardView); }));
}

TEST_F(TournamentWindow, RoundOneDrawsTheWinnersWaysInFiveStepsThenFillsColumnTwo) {
  OpenWindow();
  Inject(RoundOne());
  EXPECT_EQ(Text("text_round"), "32进16");
  EXPECT_EQ(CellSlot(1, 1)->name, "P1");
  EXPECT_EQ(win().RunningChains(), 2u);
  EXPECT_TRUE(CellSlot(2, 1)->IsEmpty()) << "column 2 waits for a chain";
  // Pair 1 won by its first slot: half 1 then the third line, five steps each, 0.1 s apart;
  // column 2 fills when the chain ends, not before.
  std::vector<float> steps;
  double waited = 0;
  float last = 0;
  while (win().RunningChains() > 0 && waited < 3) {
    Step(kFrameSeconds);
    waited += kFrameSeconds;
    const float now = Half(1, 1, 1).drawn + Third(1, 1).drawn;
    if (now != last) steps.push_back(last = now);
    if (Third(1, 1).drawn < 1.0f) EXPECT_TRUE(CellSlot(2, 1)->IsEmpty()) << "the chain still draws";
  }
  ASSERT_EQ(steps.size(), 10u);
  for (size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], 0.2f * static_cast<float>(k + 1), 1e-4) << k;
  EXPECT_NEAR(waited, 1.0, 0.25) << "a chain of two lines takes a second";
  EXPECT_EQ(Half(1, 1, 2).drawn, 0);
  // Pair 2 by its second slot: half 2 and the third line.
  EXPECT_EQ(Half(1, 2, 2).drawn, 1.0f);
  EXPECT_EQ(Half(1, 2, 1).drawn, 0);
  EXPECT_EQ(Third(1, 1).drawn, 1.0f);
  EXPECT_EQ(Third(1, 2).drawn, 1.0f);
  EXPECT_EQ(CellSlot(2, 1)->name, "P1");
  EXPECT_EQ(CellSlot(2, 2)->name, "P4");
  EXPECT_TRUE(CellSlot(3, 1)->IsEmpty()) << "column 2 has no decided pair";
  EXPECT_EQ(win().RunningChains(), 0u);
  // The gold drawing runs from the line's start along its axis.
  const GoldLine& third = Third(1, 1);
  EXPECT_EQ(third.from.y, third.to.y);
  EXPECT_FLOAT_EQ(std::abs(third.to.x - third.from.x), 70);
  EXPECT_EQ(Segments(third), 1u);
  EXPECT_EQ(Segments(Half(1, 1, 2)), 0u) << "the loser's half stays grey";
}

TEST_F(TournamentWindow, TheSemiFinalDrawsBothHalvesAndTheFinalsLoserIsRunnerUp) {
  OpenWindow();
  // Round 5, the main role lost the final to slot 17; everyone else out in the first round.
  auto list = Players();
  list[0].id = kMe;
  Won(list, 1, 4, true);
  Won(list, 17, 5);
  for (int s = 2; s <= 32; ++s)
    if (s != 17) Won(list, s, 0, true);
  Inject(Bracket(5, list));
  EXPECT_EQ(Text("text_round"), "2进1");
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  // One step a line in round 5; the semi-final's pair colours both halves, whoever won. Its
  // line joins its two cells, one above the other, and goes no further.
  EXPECT_EQ(Half(4, 1, 1).drawn, 1.0f);
  EXPECT_EQ(Half(4, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(4, 1, 1).to, Half(4, 1, 2).to);
  EXPECT_GT(Half(4, 1, 1).from.y, Half(4, 1, 2).from.y);
  EXPECT_EQ(Half(4, 1, 1).from.x, Half(4, 1, 2).from.x);
  EXPECT_FALSE(win().GetLines()[3][0].has_third);
  EXPECT_TRUE(win().GetLines()[2][0].has_third);
  // The final: the second finalist won, its half and the riser.
  EXPECT_EQ(Half(5, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(5, 1, 1).drawn, 0);
  EXPECT_EQ(Third(5, 1).drawn, 1.0f);
  EXPECT_EQ(CellSlot(6, 1)->name, "P17");
  EXPECT_EQ(CellText(6, 1, "text_name"), "P17");
  EXPECT_EQ(CellText(5, 1, "text_server"), "Rennick1服");
  auto* out_mark = win().GetCells()[4][0]->node_t_list.find("img_tt")->second.get();
  EXPECT_TRUE(out_mark->isVisible()) << "the main role lost the final";

  tournament().OpenRewardView();
  MartialConventionRewardView& reward = *tournament().GetRewardView();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen() && reward.GetList(); }));
  auto* rank = dynamic_cast<Label*>(reward.GetWidget("text_rank"));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "我的排名：亚军(奖励将在周五晚21.30结算，奖励统一邮件发放)");
  EXPECT_EQ(reward.GetList()->GetCount(), 6);
}

TEST_F(TournamentWindow, ALinkToTheSecondSlotDrawsFromIt) {
  OpenWindow();
  auto list = Players();
  Won(list, 2, 1);
  // A name from another server is shown as it came, never read as markup.
  list[1].name = "{wordcolor;FF0000;红}";
  Inject(Bracket(2, list));
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  EXPECT_EQ(CellText(1, 2, "text_name"), "{wordcolor;FF0000;红}");
  EXPECT_EQ(CellText(2, 1, "text_name"), "{wordcolor;FF0000;红}");
  EXPECT_EQ(CellSlot(1, 1)->linkIndex, 2);
  EXPECT_EQ(Half(1, 1, 2).drawn, 1.0f);
  EXPECT_EQ(Half(1, 1, 1).drawn, 0);
  // The drawn segment starts at the second cell's end of the line.
  EXPECT_LT(Half(1, 1, 2).from.y, Half(1, 1, 2).to.y);
}

TEST_F(TournamentWindow, RefreshesOverRunningChainsKeepOneSegmentPerGoldLine) {
  OpenWindow();
  Inject(RoundOne());
  for (int i = 0; i < 10; ++i) {
    Pass(0.12);
    win().Flush(TabIndex::martial_convention_sys);
  }
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 10));
  for (const auto& column : win().GetLines())
    for (const auto& pair : column) {
      EXPECT_LE(Segments(pair.half[0]), 1u);
      EXPECT_LE(Segments(pair.half[1]), 1u);
      if (pair.has_third) EXPECT_LE(Segments(pair.third), 1u);
    }
  EXPECT_EQ(Half(1, 1, 1).drawn, 1.0f) << "the longest drawn stays";
  EXPECT_EQ(Third(1, 1).drawn, 1.0f);
  EXPECT_EQ(CellSlot(2, 1)->name, "P1");
}

TEST_F(TournamentWindow, AFloodOfBracketsRedrawsOnceAFrame) {
  OpenWindow();
  // Twenty brackets in one frame: each rebuilds the model, the tab redraws once.
  for (int i = 0; i < 20; ++i) sink().Inject(RoundOne());
  RunFrames(2);
  EXPECT_EQ(win().RunningChains(), 2u) << "one refresh's chains";
  ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
  EXPECT_EQ(Segments(Third(1, 1)), 1u);
}

TEST_F(TournamentWindow, RoundsOutsideTheStepFormulaStillEndAndFill) {
  EXPECT_EQ(MartialConventionView::StepCount(1), 5);
  EXPECT_EQ(MartialConventionView::StepCount(2), 2);
  EXPECT_EQ(MartialConventionView::StepCount(5), 1);
  EXPECT_EQ(MartialConventionView::StepCount(0), 1);
  EXPECT_EQ(MartialConventionView::StepCount(6), 1);
  OpenWindow();
  for (int round : {0, 7}) {
    SCOPED_TRACE(round);
    auto list = Players();
    Won(list, 1, 1);
    Inject(Bracket(round, list));
    ASSERT_TRUE(RunUntil([&] { return win().RunningChains() == 0; }, 5));
    EXPECT_EQ(Half(1, 1, 1).drawn, 1.0f);
    EXPECT_EQ(CellSlot(2, 1)->name, "P1");
  }
  EXPECT_EQ(Text("text_round"), "2进1") << "round 7 reads as 5";
}

TEST_F(TournamentWindow, TheDaysTextsAndTheMatchButton) {
  OpenWindow();
  auto* button = dynamic_cast<Button*>(win().GetWidget("btn_match"));
  ASSERT_NE(button, nullptr);
  auto* match_time = win().GetWidget("rich_matchTime");
  struct Case {
    const char* what;
    int weekday, hour;
    std::string match_time;
    bool glow;
  } cases[] = {
      {"Wednesday in the window, the pair open", 3, 20, "比赛时间：今日20点-20点30分", true},
      {"Wednesday morning", 3, 9, "比赛时间：今日20点-20点30分", false},
      {"Saturday in the window", 6, 20, "今日不开启", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(c.weekday, c.hour, 10);
    auto list = Players();
    list[0].id = kMe;
    Inject(Bracket(1, list));
    EXPECT_EQ(RichTextOf(match_time), c.match_time);
    EXPECT_EQ(XUI::HasButtonEffect(button), c.glow);
  }
  SetClock(3, 20, 10);
  const std::vector<std::string> dates = MartialConventionData::GetMatchTimeList();
  EXPECT_EQ(Text("text_time1"), "5日20时");
  EXPECT_EQ(Text("text_time8"), "5日20时");
  EXPECT_EQ(Text("text_time4"), "8日20时");
  EXPECT_EQ(Text("text_time5"), "8日20时");
  EXPECT_EQ(Text("text_time_final"), "9日20时");
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_match.png");
  tournament().SetMatchIndex(1);
  RunFrames(2);
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_matching.png");
  GlobalEventSystem::Fire(LoginEventType::GAME_SERVER_DISCONNECTED, 0);
  RunFrames(2);
  EXPECT_EQ(button->getNormalTexturePath(), "res/xui/martial_convention/btn_match.png");
}

TEST_F(TournamentWindow, TheBracketTabsRedDotFollowsTheReminder) {
  OpenWindow();
  SetClock(3, 20, 10);
  auto list = Players();
  list[0].id = kMe;
  Inject(Bracket(1, list));
  RunFrames(2);
  EXPECT_TRUE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_sys));
  EXPECT_FALSE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_shop));
  SetClock(3, 21, 0);
  reminds().DoRemind(RemindName::MartialConventionSys);
  RunFrames(2);
  EXPECT_FALSE(win().GetTabbar()->GetRemindByIndex(TabIndex::martial_convention_sys));
}

TEST_F(TournamentWindow, TheRewardWindowBeforeAnyBracketShowsTheNoRankText) {
  tournament().OpenRewardView();
  MartialConventionRewardView& reward = *tournament().GetRewardView();
  ASSERT_TRUE(RunUntil([&] { return reward.IsOpen() && reward.GetList(); }));
  auto* rank = dynamic_cast<Label*>(reward.GetWidget("text_rank"));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getString(), "未上榜(奖励将在周五晚21.30结算，奖励统一邮件发放)");
}

}  // namespace
