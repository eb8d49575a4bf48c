// The common panel's class-level rankings: the camp-war, xi-ling and holy-land messages drawn in
// the shared ranking window with their rewards, my rank found by the main role's name, and the
// window deleted at the panel's release and made anew by the next message.
#include "fuben_stage_host.h"

#include "game/ranking_list/common_rank.h"
#include "protocol/fuben_rank_msg.h"

namespace {

using namespace fuben_stage;

AwardList Gold(int n) { return {{0, 4, n}}; }
// The gold count of a reward list of one gold entry; 0 for an empty list.
int GoldOf(const AwardList& a) { return a.empty() ? 0 : a.front().count; }

LooseList Row(int rank, const char* name, int score_or_third, int fourth = 0) {
  return {LooseValue(rank), LooseValue(std::string(name)), LooseValue(score_or_third), LooseValue(fourth)};
}

class CommonLeftRanks : public FubenStage {
 protected:
  CommonLeftRanks()
      : xiling_(XiLingHuanJingConfig, XiLingHuanJingTable{{}, {Gold(300), Gold(150), Gold(100)}, Gold(5)}),
        expedition_(CrossExpeditionConfig, Expedition()) {
    SceneObjVo me;
    me.obj_id = 7;
    me.name = "我";
    scene_.AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, me));
  }
  static CrossExpeditionTable Expedition() {
    CrossExpeditionTable t;
    t.HolyLandCfg.RankAwards = {{1, 1, ViewType::HolyLandInfo, Gold(1000)},
                                {2, 10, ViewType::HolyLandInfo, Gold(200)},
                                {1, 10, ViewType::SkyCityInfo, Gold(9)}};
    return t;
  }
  CommonRank& Window() {
    CommonRank* w = CommonLeftView::GetRankView();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  ScopedTable<TableGlobal<XiLingHuanJingTable>, XiLingHuanJingTable> xiling_;
  ScopedTable<TableGlobal<CrossExpeditionTable>, CrossExpeditionTable> expedition_;
};

TEST_F(CommonLeftRanks, CampWarRowsGetTheAwardOfTheirRank) {
  CampWarConfig = std::make_shared<const CampWarTable>(CampWarTable{kCampWarScene, 0, {}, {Gold(30), Gold(20)}});
  SCFactionBattleList msg;
  msg.my_rank = 2;
  msg.my_point = 880;
  msg.faction_battle_list = {Row(2, "乙", 500), Row(1, "甲", 900), Row(3, "丙", 100)};
  sink().Inject(msg);
  Step(kFrameSeconds);
  CommonRank& w = Window();
  ASSERT_EQ(w.rows().size(), 3u);
  EXPECT_EQ(GoldOf(w.rows()[0].awards), 20);
  EXPECT_EQ(GoldOf(w.rows()[1].awards), 30);
  EXPECT_TRUE(w.rows()[2].awards.empty());  // beyond the ten reward ranks
  EXPECT_EQ(w.rows()[0].rank, 2);           // the server's places are kept
  EXPECT_EQ(w.rows()[1].name, "甲");
  EXPECT_EQ(w.my_rank(), 2);
  EXPECT_EQ(w.target_value(), 880);
  EXPECT_EQ(w.name_titles().size(), 5u);
  EXPECT_TRUE(w.IsOpen());
}

TEST_F(CommonLeftRanks, XiLingRowsBeyondTheRankAwardsGetTheOtherAward) {
  SCXLHJRankList msg;
  msg.my_rank = 4;
  msg.my_point = 60;
  for (int i = 1; i <= 5; ++i) msg.rank_list.push_back(Row(i, "某", 100 - i));
  sink().Inject(msg);
  Step(kFrameSeconds);
  CommonRank& w = Window();
  ASSERT_EQ(w.rows().size(), 5u);
  const int want[] = {300, 150, 100, 5, 5};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(GoldOf(w.rows()[i].awards), want[i]) << i;
  EXPECT_EQ(w.my_rank(), 4);
  EXPECT_EQ(w.target_value(), 60);
}

TEST_F(CommonLeftRanks, HolyLandKeepsScoringRowsAndFindsMineByName) {
  Open(ViewType::HolyLandInfo);
  SCShengYuRanking msg;
  msg.ranking_list = {Row(1, "甲", 0, 70), Row(2, "我", 0, 40), Row(3, "丙", 0, 0)};
  sink().Inject(msg);
  Step(kFrameSeconds);
  CommonRank& w = Window();
  ASSERT_EQ(w.rows().size(), 2u);
  EXPECT_EQ(GoldOf(w.rows()[0].awards), 1000);
  EXPECT_EQ(GoldOf(w.rows()[1].awards), 200);  // the type's own ranges only
  EXPECT_EQ(w.rows()[1].score, 40);
  EXPECT_EQ(w.my_rank(), 2);
  EXPECT_EQ(w.target_value(), 40);
  EXPECT_EQ(w.GetModifyRankingView(), ViewType::HolyLandInfo);

  // Rows of 0 points only: an empty list, rank 0 and points 0.
  msg.ranking_list = {Row(1, "我", 0, 0), Row(2, "甲", 0, 0)};
  sink().Inject(msg);
  Step(kFrameSeconds);
  EXPECT_TRUE(Window().rows().empty());
  EXPECT_EQ(Window().my_rank(), 0);
  EXPECT_EQ(Window().target_value(), 0);
}

TEST_F(CommonLeftRanks, ThePanelsReleaseDeletesTheWindowAndTheNextMessageMakesANewOne) {
  Open(ViewType::GuildBoss1);
  ASSERT_TRUE(RunUntil([&] { return fuben_->common_left_view->GetWidget("layout_common_left_view") != nullptr; }, 5));
  sink().Inject(SCXLHJRankList{});
  Step(kFrameSeconds);
  ASSERT_NE(CommonLeftView::GetRankView(), nullptr);
  fuben_->common_left_view->Release();
  EXPECT_EQ(CommonLeftView::GetRankView(), nullptr);
  SCXLHJRankList again;
  again.rank_list = {Row(1, "甲", 5)};
  sink().Inject(again);
  Step(kFrameSeconds);
  ASSERT_NE(CommonLeftView::GetRankView(), nullptr);
  EXPECT_EQ(CommonLeftView::GetRankView()->rows().size(), 1u);
}

}  // namespace
