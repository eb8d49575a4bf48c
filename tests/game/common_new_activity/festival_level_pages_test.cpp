// The milestone bar of the page kit and the level reward, charm and fairyland pages on their
// shipped layouts, fed through the real store: their rows and milestones, claims, the windows a
// level row leads to, the reward preview and the fairyland's way in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/common/reward_states.h"
#include "game/common_new_activity/festival_level_pages.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/progress_bar.h"

namespace {

// The fairyland cases expect their flags in these three states. Charm gifts use plain numbers
// instead: 0 not reached, 1 claimed, 2 claimable.
constexpr int U = GameEnum::SERVER_UNRECEIVED;
constexpr int C = GameEnum::SERVER_CANRECEIVED;
constexpr int A = GameEnum::SERVER_ALREADYRECEIVED;

// The entries get consecutive ids from `first_id` with a count of one, so Awards(2, 301) holds ids
// 301 and 302 and n = 0 gives an empty list. Distinct ids let a test tell whose rewards a preview
// shows.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}

// A test normally puts a record and config in with Store, then makes the page. Where the page is
// made first, Redeliver has to follow Store before the page is checked again.
class LevelPages : public FestivalPageFixture {
 protected:
  const std::string kView18 = ViewName::CommonNewActivityView18;
  const std::string kView20 = ViewName::CommonNewActivityView20;
  const std::string kView25 = ViewName::CommonNewActivityView25;
  const std::string kView27 = ViewName::CommonNewActivityView27;

  // The controller holds the preview window that Preview() reads, so it must exist before a gift
  // or box is clicked. The two recorders stand under the names of the windows that unreached level
  // rows open, and note the tabs asked for.
  LevelPages() {
    achieve_ = std::make_unique<AchieveCtrl>();
    rune_ = std::make_unique<RecordingWindow>(ViewName::RuneView);
    baby_ = std::make_unique<RecordingWindow>(ViewName::RaiseBabyView);
  }

  static LevelRewardRow Level(int64_t need) { return {.needLevel = need, .awards = Awards(2)}; }
  // The milestones keep the order given and are not sorted here, so a test can pass 100, 300, 150
  // and still find the third gift at place 3.
  static CharmConfig Charms(std::vector<int64_t> counts) {
    CharmConfig c;
    for (int64_t n : counts) c.push_back({.count = n, .awards = Awards(2, 301)});
    return c;
  }
  // The single award has id 600, which no other builder here gives, so a preview showing 600 must
  // come from a box.
  static FairylandConfig Boxes(std::vector<int64_t> kills) {
    FairylandConfig c;
    for (int64_t n : kills) c.push_back({.killMon = n, .awards = Awards(1, 600)});
    return c;
  }

  // The type selects the record while the widget stays the same, so the transformation, baby level
  // and aptitude pages all go through here. Six frames run before the page is handed back.
  HuaShenLevelRewardRender* LevelPage(const std::string& view, int type) {
    auto* p = Make<HuaShenLevelRewardRender>(view, type, festival_level_ui::kTable, festival_level_ui::kLevelPage);
    RunFrames(6);
    return p;
  }
  // The frames run grow with the list, two rows getting four, so that the rows are there to be
  // read. List items count from 1 and the vector from 0: rows[0] is item 1. An item of another
  // class would come out as null.
  std::vector<HuaShenItemRender*> Rows(HuaShenLevelRewardRender* page) {
    RunFrames(page->GetList()->GetCount() + 2);
    std::vector<HuaShenItemRender*> out;
    for (int k = 1; k <= page->GetList()->GetCount(); ++k)
      out.push_back(dynamic_cast<HuaShenItemRender*>(page->GetList()->GetItemAt(k)));
    return out;
  }
  // The reference is into the controller, so it must not be kept beyond the life of `achieve_`.
  LivenessPrizeView& Preview() { return *achieve_->liveness_prize_view; }

  std::unique_ptr<AchieveCtrl> achieve_;
  std::unique_ptr<RecordingWindow> rune_, baby_;
};

// ------------------------------------------------------------------------------ the kit

TEST(FestivalMilestoneBar, EqualSegmentsFillLinearlyBetweenTargets) {
  struct Case {
    std::vector<int64_t> targets;
    int64_t value;
    float fill;
  };
  // Each of n targets owns 1/n of the bar, however far apart they are. With 100, 300, 600 the
  // value 450 is halfway through the third segment: 2/3 + 1/2 * 1/3 = 5/6. Equal targets are
  // passed together, so 100, 100, 300 jumps from 0.33 at 99 to 2/3 at 100. A first target of 0 is
  // reached at once, no targets give 0, and values past the last target stay at 1.
  const Case cases[] = {
      {{100, 300, 600}, 0, 0},           {{100, 300, 600}, 50, 1.0f / 6},  {{100, 300, 600}, 100, 1.0f / 3},
      {{100, 300, 600}, 200, 0.5f},      {{100, 300, 600}, 300, 2.0f / 3}, {{100, 300, 600}, 450, 5.0f / 6},
      {{100, 300, 600}, 600, 1},         {{100, 300, 600}, 5000, 1},       {{100, 100, 300}, 99, 0.99f / 3},
      {{100, 100, 300}, 100, 2.0f / 3},  {{0, 10}, 0, 0.5f},               {{}, 50, 0},
  };
  for (const Case& c : cases) {
    std::string what;
    for (int64_t t : c.targets) what += std::to_string(t) + " ";
    EXPECT_NEAR(MilestoneFill(c.targets, c.value), c.fill, 1e-5) << what << "at " << c.value;
  }
  // The place counts from 1 and marks the end of its segment: on a bar 600 wide with three
  // milestones, the first stands at 200 and the third at the far edge.
  EXPECT_FLOAT_EQ(MilestoneAt(1, 3, 600), 200);
  EXPECT_FLOAT_EQ(MilestoneAt(3, 3, 600), 600);
}

// ------------------------------------------------------------------------------ level rewards

TEST_F(LevelPages, LevelRowsClaimOrLeadToTheWindowThatRaisesTheirLevel) {
  // Host view 18's transformation levels: 30 claimable at 35, 50 below it.
  Store(kView18, T::HuaShenLevelReward, FestivalLevelRewardRecord{{U, U}, 35}, LevelRewardConfig{Level(30), Level(50)});
  auto* page = LevelPage(kView18, T::HuaShenLevelReward);
  // The number is looked for inside the text, so the wording around it can change without breaking
  // the test.
  EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_my_count")).find("35"), std::string::npos);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(Plain(Find<RichText>(rows[0]->node_t_list, "rich_need_level")).find("30"), std::string::npos);
  EXPECT_EQ(rows[0]->GetAwardList()->GetCount(), 2);
  // Level 35 has passed 30 and the row is unclaimed, so this click is a claim. The row for 50 goes
  // through the same handler below, but opens a window and leaves the request count at one.
  rows[0]->OnClickBtnDraw();
  ASSERT_EQ(Requests(msg_type::CSHuaShenActReq).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSHuaShenActReq)[0], (Sent{5, 1, 0})) << "the transformation's type, the row's place";
  rows[1]->OnClickBtnDraw();
  EXPECT_EQ(Requests(msg_type::CSHuaShenActReq).size(), 1u);
  // This has to be an ASSERT, because back() on an empty vector is undefined. The same guard
  // stands before the baby window check.
  ASSERT_FALSE(rune_->opened_tabs.empty());
  EXPECT_EQ(rune_->opened_tabs.back(), TabIndex::rune_com_view);

  // Host view 25: the baby level (raw flags: 1 claimed even below the level) and the aptitude.
  Store(kView25, T::babyLevel, FestivalLevelRewardRecord{{1, 0}, 10}, LevelRewardConfig{Level(20), Level(40)});
  auto* baby = LevelPage(kView25, T::babyLevel);
  EXPECT_TRUE(Plain(Find<RichText>(baby->GetNodeList(), "rich_my_count")).empty()) << "the baby level page has no line";
  auto baby_rows = Rows(baby);
  ASSERT_EQ(baby_rows.size(), 2u);
  // Unclaimed first: level 40, then the claimed level 20 with its mark.
  EXPECT_TRUE(Plain(Find<RichText>(baby_rows[0]->node_t_list, "rich_need_level")).empty());
  EXPECT_TRUE(Find(baby_rows[1]->node_t_list, "img_already_draw")->isVisible()) << "flag 1 reads claimed below the level";
  EXPECT_FALSE(Find(baby_rows[1]->node_t_list, "btn_draw")->isVisible());
  // At level 10 the row for 40 is out of reach, so the click opens the baby window on its info
  // tab.
  baby_rows[0]->OnClickBtnDraw();
  ASSERT_FALSE(baby_->opened_tabs.empty());
  EXPECT_EQ(baby_->opened_tabs.back(), TabIndex::baby_info_view);

  // Level 12 against a need of 12 is the boundary: equal counts as reached, so the click below
  // claims and opens nothing.
  Store(kView25, T::babyZiZhi, FestivalLevelRewardRecord{{0}, 12}, LevelRewardConfig{Level(12)});
  auto* aptitude = LevelPage(kView25, T::babyZiZhi);
  EXPECT_NE(Plain(Find<RichText>(aptitude->GetNodeList(), "rich_my_count")).find("12"), std::string::npos);
  auto apt_rows = Rows(aptitude);
  ASSERT_EQ(apt_rows.size(), 1u);
  EXPECT_NE(Plain(Find<RichText>(apt_rows[0]->node_t_list, "rich_need_level")).find("12"), std::string::npos);
  apt_rows[0]->OnClickBtnDraw();
  // Requests add up over the test, so a count of one also shows that the earlier click on the baby
  // level row sent nothing with this message.
  ASSERT_EQ(Requests(msg_type::CSActivityView25Req).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSActivityView25Req)[0], (Sent{4, 1, 0})) << "the aptitude page's own type";
}

// Nothing is stored beforehand, so the page works on its default record. It must still write its
// level line, with 0, and not leave it blank.
TEST_F(LevelPages, WithoutARecordTheLevelPageShowsLevelZeroAndNoRows) {
  auto* page = LevelPage(kView18, T::HuaShenLevelReward);
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_my_count")).find("0"), std::string::npos);
}

// ------------------------------------------------------------------------------ charm

TEST_F(LevelPages, CharmGiftsStandAlongTheBarWhichFillsBySegments) {
  struct Case {
    int64_t points;
    float percent;
    std::vector<int> status;
  };
  // At 200 points the first third is full and the second half full, 1/3 + 1/6, which gives 50. At
  // 300 two thirds are full and the bar gets 66, the fraction dropped. The statuses follow the
  // points alone here, since every stored flag is 0.
  const Case cases[] = {{200, 50, {2, 0, 0}}, {300, 66, {2, 2, 0}}, {0, 0, {0, 0, 0}}};
  for (const Case& c : cases) {
    Store(kView20, T::QiXiCharming, FestivalCharmRecord{c.points, std::vector<int32_t>{0, 0, 0}}, Charms({100, 300, 600}));
    // Each case makes a new page and the earlier ones stay in `pages_`, which is why the position
    // check after the loop can take the last one.
    auto* page = Make<QixiCharmingRender>(kView20, T::QiXiCharming, festival_level_ui::kTable, festival_level_ui::kCharmPage);
    RunFrames(2);
    ASSERT_EQ(page->GetCells().size(), 3u) << c.points;
    EXPECT_FLOAT_EQ(page->GetBar()->GetTargetPercent(), c.percent) << c.points;
    for (size_t k = 0; k < 3; ++k) {
      const auto* gift = page->GetCells()[k]->GetData().AsObject<CharmItem>();
      ASSERT_NE(gift, nullptr);
      EXPECT_EQ(gift->status, c.status[k]) << c.points << " gift " << k + 1;
      ASSERT_NE(page->GetCells()[k]->GetEffect(), nullptr);
      EXPECT_EQ(page->GetCells()[k]->GetEffect()->isVisible(), c.status[k] == 2) << c.points << " gift " << k + 1;
    }
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_charm_points")).find(std::to_string(c.points)), std::string::npos);
  }
  // The cells stand at the ends of equal segments of the bar's background.
  auto* page = dynamic_cast<QixiCharmingRender*>(pages_.back().get());
  // Adding half the cell's width to its x gives the cell's centre, which must fall on i/3 of the
  // background. On a background 600 wide the centres would be 200, 400 and 600 from its left edge.
  const Rect bg = Find(page->GetNodeList(), "img_pro_bg")->getBoundingBox();
  const auto& cells = page->GetCells();
  const float w = cells[0]->GetContentSize().width;
  for (int i = 1; i <= 3; ++i)
    EXPECT_FLOAT_EQ(cells[static_cast<size_t>(i) - 1]->GetView()->getPositionX() + w / 2,
                    bg.origin.x + bg.size.width * static_cast<float>(i) / 3);
}

TEST_F(LevelPages, AClaimableGiftIsClaimedAndAnyOtherShowsItsRewards) {
  // With 200 points, gift 1 (100) is reached and unclaimed, gift 2 (300) is not reached, and gift
  // 3 (150) is reached but flagged claimed. That covers the three statuses at once and leaves one
  // gift for the dot to count.
  Store(kView20, T::QiXiCharming, FestivalCharmRecord{200, std::vector<int32_t>{0, 0, 1}}, Charms({100, 300, 150}));
  auto* page = Make<QixiCharmingRender>(kView20, T::QiXiCharming, festival_level_ui::kTable, festival_level_ui::kCharmPage);
  RunFrames(2);
  ASSERT_EQ(page->GetCells().size(), 3u);
  EXPECT_TRUE(Find(page->GetCells()[2]->node_t_list, "img_receive")->isVisible()) << "status 1 shows the mark";
  EXPECT_EQ(Dot(kView20, T::QiXiCharming), 1);
  // OnClickCell counts from 1, so this is the cell at index 1 of GetCells(). It comes before the
  // claim so that the request list can be checked while still empty.
  page->OnClickCell(2);
  EXPECT_TRUE(Requests(msg_type::CSQixiActReq).empty()) << "a gift not reached sends nothing";
  EXPECT_EQ(Preview().GetRewards().size(), 2u);
  EXPECT_EQ(Preview().GetTitle(), "魅力奖励");
  EXPECT_EQ(Preview().GetOffset(), Vec2(160, 120));
  page->OnClickCell(1);
  ASSERT_EQ(Requests(msg_type::CSQixiActReq).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSQixiActReq)[0].n_type, 5) << "the charm's server type";
  EXPECT_EQ(Requests(msg_type::CSQixiActReq)[0].p1, 1) << "the gift's place";
}

TEST_F(LevelPages, ACharmPageBuiltOnTheDefaultRecordTakesItsGiftsFromTheFirstRealOne) {
  // The host builds the page right after asking for the view: the store holds no record yet.
  auto* page = Make<QixiCharmingRender>(kView20, T::QiXiCharming, festival_level_ui::kTable, festival_level_ui::kCharmPage);
  RunFrames(2);
  EXPECT_TRUE(page->GetCells().empty());
  Store(kView20, T::QiXiCharming, FestivalCharmRecord{200, std::vector<int32_t>{0, 0, 0}}, Charms({100, 300, 600}));
  Redeliver(*page);
  RunFrames(1);
  ASSERT_EQ(page->GetCells().size(), 3u);
  EXPECT_FLOAT_EQ(page->GetBar()->GetTargetPercent(), 50);
  // The same number of gifts again keeps the cells; another number makes them anew.
  const CharmItemRender* first = page->GetCells()[0].get();
  Redeliver(*page);
  EXPECT_EQ(page->GetCells()[0].get(), first);
  Store(kView20, T::QiXiCharming, FestivalCharmRecord{200, std::vector<int32_t>{0, 0}}, Charms({100, 300}));
  Redeliver(*page);
  EXPECT_EQ(page->GetCells().size(), 2u);
}

// ------------------------------------------------------------------------------ fairyland

TEST_F(LevelPages, FairylandBoxesFillTheirBarAndClaimOrPreview) {
  struct Case {
    int64_t kills;
    std::vector<int32_t> states;
    float fill;
    std::vector<int> flags;
  };
  // Twelve kills fill the first third and 2/10 of the second, 1/3 + 0.2/3, and make box 1
  // claimable. Thirty kills reach the last target exactly, so the bar is full, and the stored 1
  // turns box 1 to claimed while the other two become claimable.
  const Case cases[] = {
      {0, {0, 0, 0}, 0, {U, U, U}},
      {12, {0, 0, 0}, 1.0f / 3 + 0.2f / 3, {C, U, U}},
      {30, {1, 0, 0}, 1, {A, C, C}},
  };
  for (const Case& c : cases) {
    Store(kView25, T::babyFairyland, FestivalFairylandRecord{c.kills, c.states}, Boxes({10, 20, 30}));
    auto* page = Make<FairylandRender>(kView25, T::babyFairyland, festival_level_ui::kTable, festival_level_ui::kFairylandPage);
    RunFrames(2);
    ASSERT_EQ(page->GetBoxes().size(), 3u) << c.kills;
    EXPECT_NEAR(page->GetFill(), c.fill, 1e-5) << c.kills;
    for (size_t k = 0; k < 3; ++k) {
      const auto& box = *page->GetBoxes()[k];
      ASSERT_NE(box.GetEffect(), nullptr);
      EXPECT_EQ(box.GetEffect()->isVisible(), c.flags[k] == C) << c.kills << " box " << k + 1;
      EXPECT_EQ(Find(box.node_t_list, "hs_xz_ylq")->isVisible(), c.flags[k] == A) << c.kills << " box " << k + 1;
    }
    EXPECT_EQ(Find<Label>(page->GetBoxes()[1]->node_t_list, "label_num")->getString().find("20") != std::string::npos, true);
  }
  // The last page (30 kills): box 2 claims its place; box 1, claimed, previews its rewards.
  auto* page = dynamic_cast<FairylandRender*>(pages_.back().get());
  page->GetBoxes()[1]->OnClickBox();
  // The box's place travels in the last value, {6, 0, 2}, whereas the level rows send theirs in
  // the middle one. The claimed box clicked next must leave this count at one.
  ASSERT_EQ(Requests(msg_type::CSActivityView25Req).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSActivityView25Req)[0], (Sent{6, 0, 2}));
  page->GetBoxes()[0]->OnClickBox();
  EXPECT_EQ(Requests(msg_type::CSActivityView25Req).size(), 1u);
  ASSERT_EQ(Preview().GetRewards().size(), 1u);
  EXPECT_EQ(Preview().GetRewards()[0].id, 600);
}

TEST_F(LevelPages, WithoutAServerRecordTheFairylandShowsItsBoxesOnly) {
  // The State stores the config alone: the boxes stand, nothing fills, nothing is claimable.
  data().SetCommonNewActivityTypeData(kView25, T::babyFairyland, {}, KindValuePtr::Make(Boxes({10, 20})));
  auto* page = Make<FairylandRender>(kView25, T::babyFairyland, festival_level_ui::kTable, festival_level_ui::kFairylandPage);
  RunFrames(2);
  ASSERT_EQ(page->GetBoxes().size(), 2u);
  // Missing data reads as an empty bar and a blank kill line, not as a written 0 such as the level
  // page shows. A box without a flag takes the preview road when clicked.
  EXPECT_FLOAT_EQ(page->GetFill(), 0);
  EXPECT_TRUE(Plain(Find<RichText>(page->GetNodeList(), "rich_kill_num")).empty());
  EXPECT_FALSE(page->GetBoxes()[0]->GetEffect()->isVisible());
  page->GetBoxes()[0]->OnClickBox();
  EXPECT_TRUE(Requests(msg_type::CSActivityView25Req).empty());
  EXPECT_EQ(Preview().GetRewards().size(), 1u);
}

TEST_F(LevelPages, TheGoButtonSendsTheWayInAndClosesItsOwnHost) {
  // Both views can host this page type, so both are open here. The page is made for view 27, and
  // leaving view 25 open proves that the name closed comes from the page and is not fixed.
  RecordingWindow v25(kView25), v27(kView27);
  v25.SetOpen(true);
  v27.SetOpen(true);
  Store(kView27, T::babyFairyland, FestivalFairylandRecord{5, {0, 0}}, Boxes({10, 20}));
  auto* page = Make<FairylandRender>(kView27, T::babyFairyland, festival_level_ui::kTable, festival_level_ui::kFairylandPage);
  RunFrames(2);
  page->OnClickGo();
  ASSERT_EQ(Requests(msg_type::CSXianbaoReq).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSXianbaoReq)[0], (Sent{9, 1, 0}));
  EXPECT_FALSE(v27.IsOpen());
  EXPECT_TRUE(v25.IsOpen()) << "the page closes the host view it stands in";
}

}  // namespace
