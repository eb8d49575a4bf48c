// The guild activity's scene panels and result window under the guild controller on the
// headless stage, on a server clock in a zone other than the machine's: the ranking panel's pages
// (built on first selection, drawn from the stored rankings), the pao-dian panel's countdown to
// its window's end, folding, the notch placement and the result window's content.
#include <gtest/gtest.h>

#include "../common_road/item_window_host.h"
#include "base/settings.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_activity_pd_view.h"
#include "game/guild/guild_activity_result_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "protocol/guild_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"

namespace {

// Drives the guild activity's windows from outside: messages go in through the sink, the clock is
// set by hand, and the widgets are read back. The fixture owns one GuildCtrl and a small boss
// table whose two windows adjoin, 20:00 to 20:30 for the fight and 20:30 to 21:00 for the
// pao-dian. RunFrames follows a step where the view draws on a later frame. With kZone added, kNow
// falls at 03:43:20 of the server's day, outside both windows.
constexpr double kNow = 1'700'000'000;
constexpr int kZone = 5 * 3600 + 1800;

class GuildPanelsTest : public ItemWindowHost {
 protected:
  // The present offset is read into zone_ before kZone replaces it, since the destructor puts it
  // back. The boss table stands before GuildCtrl is built, so the controller and its views can
  // find it from the start.
  GuildPanelsTest() {
    zone_ = TimeService::Instance->ServerZoneOffset();
    TimeService::Instance->SetServerZoneOffset(kZone);
    TimeService::Instance->SyncServerTime(kNow);
    role().SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
    GuildBossTable boss;
    boss.sceneId = 175;
    boss.actTimeRange = {{{20, 0}, {20, 30}}};
    boss.guildPaoDian.openTime = {{{20, 30}, {21, 0}}};
    boss.guildPaoDian.interval = 10;
    GuildBossConfig = std::make_shared<const GuildBossTable>(boss);
    ctrl_ = std::make_unique<GuildCtrl>();
  }
  // The controller goes first, while the boss table still exists. A zone left at kZone could shift
  // the clock of later tests in the same process.
  ~GuildPanelsTest() override {
    ctrl_.reset();
    GuildBossConfig.reset();
    TimeService::Instance->SetServerZoneOffset(zone_);
  }
  // The day is taken from kNow and not from the current clock, so repeated calls stay on one
  // server day. At(20, 59, 30) sets that day's start plus 75570 seconds.
  void At(int h, int m, int s = 0) {
    const double day = TimeService::Instance->ServerDayStart(kNow);
    TimeService::Instance->SyncServerTime(day + h * 3600 + m * 60 + s);
  }
  static std::string Text(XuiBaseView& v, const char* name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  static std::string G(const char* key) { return Language::Instance->TextAt({"Guild", key}); }
  std::unique_ptr<GuildCtrl> ctrl_;
  int zone_ = 0;
};

TEST_F(GuildPanelsTest, RankingPanelPagesDrawStoredRankingsOnFirstSelection) {
  GuildActivityLeftView& left = *ctrl_->GetActivityLeftView();
  // The ranking arrives before the panel opens, so the first draw has to come from stored data.
  // The second field is the own rank: 0 gives the no-rank text, while 5 in the later message shows
  // as a number.
  sink().Inject(SCGuildBossRankInfo{1, 0, 0, {{1, "青龙会", 900}}});
  left.Open();
  RunFrames(5);
  EXPECT_EQ(left.GetSelectPage(), 1);
  EXPECT_EQ(Text(left, "lbl_left_rank_1"), G("GuildNoRank"));
  ASSERT_NE(left.GetPageList(1), nullptr);
  EXPECT_EQ(left.GetPageList(1)->GetCount(), 1);
  // A personal ranking arriving while the guild page shows is drawn at the personal page's
  // first selection.
  sink().Inject(SCGuildBossRankInfo{2, 5, 4321, {{1, "甲", 9}, {2, "乙", 8}}});
  RunFrames(2);
  EXPECT_FALSE(left.IsPageBuilt(2));
  left.SelectPage(2);
  EXPECT_EQ(Text(left, "lbl_left_rank_2"), "5");
  EXPECT_EQ(left.GetPageList(2)->GetCount(), 2);
  // Folding hides the info block and mirrors the arrow; unfolding restores both.
  left.OnClickFold();
  EXPECT_FALSE(left.GetWidget("layout_info_view")->isVisible());
  EXPECT_LT(left.GetWidget("img_on_off")->getScaleX(), 0);
  left.OnClickFold();
  EXPECT_TRUE(left.GetWidget("layout_info_view")->isVisible());
  EXPECT_GT(left.GetWidget("img_on_off")->getScaleX(), 0);
}

TEST_F(GuildPanelsTest, SidePanelsKeepTheirDesignXPlusTheNotch) {
  // Screen size and settings outlive the test, so the size is read first and put back at the end.
  // The checks between are EXPECT, which carry on after a failure, so the restoring lines still
  // run.
  const Size before = Director::Instance->GetWinSize();
  Director::Instance->SetScreenSize(2272, 1280);
  Settings::Set("notch_off_left", "40");
  std::optional<float> real_x;
  Node root;
  root.setPosition({568, 0});
  ActivityPanelPlace(&root, real_x);
  EXPECT_FLOAT_EQ(root.getPosition().x, 324);
  // The same real_x goes through both calls and carries the design x between them. Adding the
  // notch of 40 to a root that is already placed would move it further.
  ActivityPanelPlace(&root, real_x);
  EXPECT_FLOAT_EQ(root.getPosition().x, 324) << "the design x is kept once per load";
  Settings::Set("notch_off_left", "0");
  Director::Instance->SetScreenSize(static_cast<int>(before.width), static_cast<int>(before.height));
}

TEST_F(GuildPanelsTest, PaoDianPanelCountsToItsEndOnTheServersClockAndClosesItself) {
  GuildActivityPDView& pd = *ctrl_->GetActivityPDView();
  At(19, 0);
  pd.Open();
  RunFrames(5);
  EXPECT_FALSE(pd.IsOpen()) << "outside a pao-dian window it closes itself";
  At(20, 59, 30);
  pd.Open();
  RunFrames(5);
  ASSERT_TRUE(pd.IsOpen());
  ASSERT_TRUE(pd.GetEndTime());
  EXPECT_EQ(Text(pd, "lbl_act_pd_time"), "00:30");
  sink().Inject(SCGuildPaoDianInfo{500, 20});
  RunFrames(2);
  EXPECT_EQ(Text(pd, "lbl_act_pd_exp"), "500");
  EXPECT_EQ(Text(pd, "lbl_act_pd_coin"), "20");
  // The end itself counts as outside the window. UpdateTime is called directly, so the check need
  // not wait for the panel's next timer run.
  At(21, 0, 0);
  pd.UpdateTime();
  EXPECT_FALSE(pd.IsOpen());
}

// The message opens the window; the test calls no Open. Both cases use the controller's window, so
// the second also shows that the first result's texts and cells are replaced.
TEST_F(GuildPanelsTest, ResultWindowShowsTheStoredResult) {
  struct Case {
    SCGuildBossChallengeInfo msg;
    std::string rank;
    int cells;
  };
  // An empty rank string stands for the no-rank text that rank 0 must give. The second award has 0
  // where the first has 46001 and still takes a cell, hence 2.
  const Case cases[] = {
      {SCGuildBossChallengeInfo{1, 0, 1234567, {}}, "", 0},
      {SCGuildBossChallengeInfo{1, 3, 50, {{0, 46001, 1, 1}, {4, 0, 5000, 0}}}, "3", 2},
  };
  for (const Case& c : cases) {
    sink().Inject(c.msg);
    RunFrames(5);
    GuildActivityResultView& w = *ctrl_->GetActivityResultView();
    ASSERT_TRUE(w.IsOpen());
    EXPECT_EQ(Text(w, "lbl_act_result_rank"), c.rank.empty() ? G("GuildNoRank") : c.rank);
    EXPECT_EQ(Text(w, "lbl_act_result_damage"), std::to_string(c.msg.damge)) << "a plain number";
    ASSERT_NE(w.GetAwardList(), nullptr);
    EXPECT_EQ(w.GetAwardList()->GetCount(), c.cells);
    dynamic_cast<Widget*>(w.GetWidget("btn_goto"))->simulateClick();
    RunFrames(2);
    EXPECT_FALSE(w.IsOpen());
    // A later result draws at the next load.
    RunFrames(400);
  }
}

}  // namespace
