// The arena window's ranking-reward tab over the shipped layout and the small arena table (area
// 1 rewards ranks 1, 2-3, 4-10 and 11-50; area 3 has no bands): the first showing asks for the
// top area, a chosen tab for its own area; the list changes only on an answer and then shows the
// chosen area's rows; and the rows: rank pictures and colours for ranks 1 to 3, vacant ranks, the
// self tag, escaped names and the band's reward cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "king_battle_host.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

class ArenaRankReward : public KingBattleHost {
 protected:
  ArenaRankReward() {
    vo_main().name = "我自己";
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  CrossKingBattleView& arena() { return *king().GetView(); }
  void OpenRankTab() {
    ViewManager::Instance->Open(ViewName::CrossKingBattle, TabIndex::cross_king_rank);
    ASSERT_TRUE(RunUntil([&] { return arena().IsLoadedIndex(TabIndex::cross_king_rank) && arena().GetRankList(); }));
    RunFrames(2);
  }
  void Answer(int area, std::vector<MsgKingBattleRankEntry> entries) {
    SCCrossKingBattleRankingInfo msg;
    msg.ranking_index = area;
    msg.ranking_info = std::move(entries);
    Inject(msg);
    RunFrames(2);
  }
  void ChooseTab(int tab) {
    TapNode(arena().GetRankTabbar()->GetToggleOfTab(tab)->view.get());
    RunFrames(1);
  }
  size_t Rows() { return arena().GetRankList()->GetDataList().size(); }
  BaseRender* Row(int rank) {
    arena().GetRankList()->ChangeToIndex(rank);
    RunFrames(1);
    return arena().GetRankList()->GetItemAt(rank);
  }
  static Node* Widget(BaseRender* row, const char* name) {
    auto it = row->node_t_list.find(name);
    return it == row->node_t_list.end() ? nullptr : it->second.get();
  }
  static bool Shows(BaseRender* row, const char* name) {
    Node* n = Widget(row, name);
    return n && n->isVisible();
  }
};

TEST_F(ArenaRankReward, TheFirstShowingAsksForTheTopAreaAndEachChosenTabForItsOwn) {
  OpenRankTab();
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_RANKING_INFO), (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(arena().GetRankTab(), 1);
  ASSERT_EQ(arena().GetRankTabbar()->GetRadioButton().GetCount(), 3);

  // Another tab of the window and back: the stored rows are drawn again, nothing is asked.
  arena().ChangeToIndex(TabIndex::cross_king_battle_match);
  RunFrames(2);
  arena().ChangeToIndex(TabIndex::cross_king_rank);
  RunFrames(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_RANKING_INFO).size(), 1u);

  ChooseTab(3);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_RANKING_INFO).back(), (std::pair<int, int>{1, 1}));
  ChooseTab(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_RANKING_INFO).back(), (std::pair<int, int>{1, 2}));
}

TEST_F(ArenaRankReward, TheListFollowsTheAnswersButShowsOnlyTheChosenArea) {
  OpenRankTab();
  ChooseTab(3);
  EXPECT_EQ(Rows(), 0u) << "before area 1's answer";
  Answer(1, {{"甲", 900}});
  EXPECT_EQ(Rows(), 32u) << "one row a rank of the bands, none above 32";

  // Area 2 chosen: the rows stay until an answer; a late answer for area 1 then shows area 2's
  // stored rows (none yet), not area 1's.
  ChooseTab(2);
  EXPECT_EQ(Rows(), 32u);
  Answer(1, {{"乙", 950}});
  EXPECT_EQ(Rows(), 0u);
  Answer(2, {{"丙", 300}});
  EXPECT_EQ(Rows(), 2u) << "area 2's bands: the band from rank 0 is left out";
}

TEST_F(ArenaRankReward, RowsShowRankPicturesColoursVacanciesTheSelfTagAndTheReward) {
  OpenRankTab();
  ChooseTab(3);
  // Rank 2 is below the listing limit (100 points): vacant.
  Answer(1, {{"{color;ff0000;红名}", 900}, {"乙", 50}, {"丙", 400}, {"我自己", 300}});

  BaseRender* first = Row(1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Shows(first, "img_rank"));
  EXPECT_TRUE(Shows(first, "img_rank_bg"));
  EXPECT_FALSE(Shows(first, "lbl_rank"));
  EXPECT_FALSE(Shows(first, "img_self"));
  EXPECT_EQ(RichTextOf(Widget(first, "rich_rank_name")), "{color;ff0000;红名}") << "a player's markup is shown as text";
  const auto name_runs = dynamic_cast<RichText*>(Widget(first, "rich_rank_name"))->getElements();
  ASSERT_FALSE(name_runs.empty());
  EXPECT_EQ(name_runs.front().color, (Color3B{0xde, 0x00, 0xff}));
  EXPECT_EQ(RichTextOf(Widget(first, "rich_rank_integral")), "900");
  auto* awards = dynamic_cast<CrossRankingRewardRender*>(first)->GetAwardList();
  ASSERT_NE(awards, nullptr);
  EXPECT_EQ(awards->GetDataList().size(), 1u);

  BaseRender* vacant = Row(2);
  ASSERT_NE(vacant, nullptr);
  EXPECT_TRUE(Shows(vacant, "img_rank")) << "a vacant top rank keeps its picture";
  EXPECT_EQ(RichTextOf(Widget(vacant, "rich_rank_name")), Language::Instance->Text("WangChengZhengBa", "NoPost"));
  EXPECT_EQ(RichTextOf(Widget(vacant, "rich_rank_integral")), "0");
  for (const RichElement& run : dynamic_cast<RichText*>(Widget(vacant, "rich_rank_name"))->getElements())
    EXPECT_NE(run.color, (Color3B{0x00, 0xc0, 0xff})) << "a vacant rank keeps the default colour";

  BaseRender* mine = Row(4);
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(Shows(mine, "img_self"));
  EXPECT_TRUE(Shows(mine, "lbl_rank"));
  EXPECT_FALSE(Shows(mine, "img_rank"));
  EXPECT_FALSE(Shows(mine, "img_rank_bg"));
  EXPECT_EQ(dynamic_cast<Label*>(Widget(mine, "lbl_rank"))->getString(), "4");
}

}  // namespace
