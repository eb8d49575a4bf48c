// The liveness, daily task, happy achievement and task reward pages on their shipped layouts,
// fed through the real store: their claims and red dots, the aim rows' counts, links and marks,
// and where an aim leads (the shipped jump texts through the activities' jump runner, the map's
// quick transmission, the Children's Day window).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "festival_page_fixture.h"
#include "config/tables/client_tables.h"
#include "config/server/std_activity_table.h"
#include "config/tables/map_config_table.h"
#include "config/tables/open_link_table.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/liveness/liveness_view.h"
#include "game/activity/activity_data.h"
#include "game/common/res_path.h"
#include "game/common/title_display.h"
#include "game/common_new_activity/festival_task_pages.h"
#include "game/map/map_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "protocol/map_msg.h"
#include "runtime/ui/xui.h"

namespace {

// Ids run on from first_id, so Awards(2) gives ids 23 and 24, each with a count of 1. The tests
// compare how many rewards a page shows, not which ids they are.
std::vector<AwardEntry> Awards(int n, int first_id = 23) {
  std::vector<AwardEntry> out;
  for (int k = 0; k < n; ++k) out.push_back(AwardEntry{.type = 0, .id = first_id + k, .count = 1});
  return out;
}

// Shared ground for the page tests: it owns the activity data, the map controller and recording
// windows that stand where the aims' jumps lead. A test usually calls Store first, then Page_,
// then Rows, because a page created without a stored record has no aims to list.
class TaskPages : public FestivalPageFixture {
 protected:
  const std::string kView15 = ViewName::CommonNewActivityView15;
  const std::string kView18 = ViewName::CommonNewActivityView18;
  const std::string kView19 = ViewName::CommonNewActivityView19;
  const std::string kView23 = ViewName::CommonNewActivityView23;

  TaskPages() {
    // The open links the jumps name and the map's quick transmission rows.
    RegisterClientTables(registry());
    activity_ = std::make_unique<ActivityData>();
    map_ = std::make_unique<MapCtrl>();
    // The shipped jumps open the boss window (link 2) and the dungeon window (link 1).
    boss_ = std::make_unique<RecordingWindow>(ViewName::Boss);
    // The kill aim on host view 15 opens this same view at another tab, so the window has to
    // record which tab it was asked for.
    host15_ = std::make_unique<RecordingWindow>(kView15);
    host18_ = std::make_unique<RecordingWindow>(kView18);
    // Opened up front because two tests assert that following a link closes this host. Left
    // closed, those checks would pass without anything having closed it.
    host18_->SetOpen(true);
  }

  // Creates a page from one layout record of the task table and runs six frames so it is drawn
  // before a test reads it. The fixture keeps the pages in pages_ in creation order, so the
  // returned pointer is only borrowed.
  template <class Page>
  Page* Page_(const std::string& view, int type, int record) {
    auto* p = Make<Page>(view, type, festival_task_ui::kTable, record);
    RunFrames(6);
    return p;
  }
  // Runs two frames more than the list has items, then collects the items. List positions start at
  // 1 and the vector at 0, so rows[0] is item 1. An item that is absent or of another type comes
  // back as nullptr, so a matching size alone does not prove that the rows exist.
  template <class Row>
  std::vector<Row*> Rows(ListView* list) {
    RunFrames(list->GetCount() + 2);
    std::vector<Row*> out;
    for (int k = 1; k <= list->GetCount(); ++k) out.push_back(dynamic_cast<Row*>(list->GetItemAt(k)));
    return out;
  }

  // Members are destroyed in reverse order of declaration: the windows go first, then the map
  // controller, then the activity data.
  std::unique_ptr<ActivityData> activity_;
  std::unique_ptr<MapCtrl> map_;
  std::unique_ptr<RecordingWindow> boss_, host15_, host18_;
};

// ------------------------------------------------------------------------------ liveness

TEST_F(TaskPages, TheLivenessRewardIsClaimableOnceEveryAimIsMet) {
  // Counts are held against the targets {3, 10}. With {3, 5} the second aim falls short and blocks
  // the claim, {3, 10} meets both, and a flag of 1 turns the same counts into a claimed reward
  // with its mark.
  struct Case {
    const char* what;
    std::vector<int64_t> counts;
    int32_t flag;
    bool claimable;
    bool mark;
    int dot;
  };
  const Case cases[] = {
      {"3 of 3, 5 of 10", {3, 5}, 0, false, false, 0},
      {"3 of 3, 10 of 10", {3, 10}, 0, true, false, 1},
      {"claimed", {3, 10}, 1, false, true, 0},
  };
  for (const Case& c : cases) {
    // The record has to be stored before the page is made, and each case replaces the one before
    // it under the same view and type.
    Store(kView19, T::Liveness, FestivalLivenessRecord{c.counts, c.flag},
          LivenessConfig{.Cons = {3, 10}, .ActivityReward = Awards(2)});
    auto* page = Page_<LivenessAwardRender>(kView19, T::Liveness, festival_task_ui::kLivenessPage);
    auto* btn = Find<Button>(page->GetNodeList(), "btn_get_reward");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->isEnabled(), c.claimable) << c.what;
    EXPECT_EQ(XUI::HasButtonEffect(btn), c.claimable) << c.what;
    EXPECT_EQ(Find(page->GetNodeList(), "img_receive")->isVisible(), c.mark) << c.what;
    EXPECT_EQ(Dot(kView19, T::Liveness), c.dot) << c.what;
    EXPECT_EQ(page->GetRewards()->GetCount(), 2) << c.what;
    // Requests pile up over the cases, so only the difference counts: the total goes 0 to 0, then
    // 0 to 1, then stays at 1 for the claimed case.
    const size_t before = Requests(msg_type::CSSingleDayActReq).size();
    // The handler is called directly, past the button's disabled state, so the page itself must
    // refuse to send when nothing can be claimed.
    page->OnClickGet();
    EXPECT_EQ(Requests(msg_type::CSSingleDayActReq).size(), before + (c.claimable ? 1 : 0)) << c.what;
  }
  EXPECT_EQ(Requests(msg_type::CSSingleDayActReq).back(), (Sent{2, 0, 0})) << "the liveness' server type";
}

TEST_F(TaskPages, ALivenessAimShowsItsCountNameAndPictureAndLeadsToItsJump) {
  // Four aims at 1 of 1, 30 of 60, 0 of 5 and 2 of 10: only the first is met, and it still keeps
  // its place at the top of the list.
  Store(kView19, T::Liveness, FestivalLivenessRecord{{1, 30, 0, 2}, 0},
        LivenessConfig{.Cons = {1, 60, 5, 10}, .ActivityReward = Awards(1)});
  auto* page = Page_<LivenessAwardRender>(kView19, T::Liveness, festival_task_ui::kLivenessPage);
  auto rows = Rows<CommonAmisSelectRender>(page->GetAims());
  ASSERT_EQ(rows.size(), 4u);
  // Aim 1 met: the complete mark, no go button; its name has no placeholder.
  EXPECT_TRUE(Find(rows[0]->node_t_list, "img_complete")->isVisible());
  EXPECT_FALSE(Find(rows[0]->node_t_list, "btn_go_to")->isVisible());
  EXPECT_EQ(Plain(Find<RichText>(rows[0]->node_t_list, "rich_aim_name")), "每日登录游戏");
  // Aim 2: 30 of 60, its name filled with the target, its picture by position.
  EXPECT_EQ(Plain(Find<RichText>(rows[1]->node_t_list, "rich_aim_count")), "30/60");
  // The name takes the target, 60, and not the current count of 30.
  EXPECT_EQ(Plain(Find<RichText>(rows[1]->node_t_list, "rich_aim_name")), "在线时长达到60分钟");
  EXPECT_EQ(Find<ImageView>(rows[1]->node_t_list, "img_aim")->getTexturePath(), ResPath::GetOperateTwo("liveness_002"));
  // Aim 4's shipped jump opens the boss window at tab 2; aim 1, met, does nothing.
  rows[3]->OnClickGo();
  // An assertion that stops the test, since calling back() on an empty vector is undefined.
  ASSERT_FALSE(boss_->opened_tabs.empty());
  EXPECT_EQ(boss_->opened_tabs.back(), 2);
  // Emptied so that the next check sees only what the click on aim 1 does, not the tab left by aim
  // 4.
  boss_->opened_tabs.clear();
  rows[0]->OnClickGo();
  EXPECT_TRUE(boss_->opened_tabs.empty());
}

TEST(FestivalAimNames, OnlyARealPlaceholderIsFilled) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"每日登录", "每日登录"},
      {"daily sign-in", "daily sign-in"},  // the letter d, no placeholder
      {"在线%d分钟", "在线30分钟"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Captured lines are dropped for each case, so a message logged by an earlier name cannot fail
    // a later one.
    logging::ClearCaptured();
    EXPECT_EQ(LivenessAimName(c.text, 30), c.shown) << c.text;
    // A name without a placeholder is ordinary input: it comes back unchanged and must not leave a
    // log line.
    EXPECT_TRUE(logging::Captured().empty()) << c.text;
  }
}

// ------------------------------------------------------------------------------ task reward

TEST_F(TaskPages, TheTaskRewardCountsWholeBatchesAndOtherwiseLeadsToTheTasks) {
  // Claims left are the whole batches finished, less those already claimed. 7 finished at 3 a
  // batch makes 2 batches, so with 1 claimed one is left and with 2 claimed none is. Claims above
  // the limit are shown as the limit, 5 of 3 reading 3/3, and a batch size of 0 must give no claim
  // rather than a division by zero.
  struct Case {
    const char* what;
    int64_t finished, per_batch;
    int32_t claimed, limit;
    bool claimable;
    const char* line;  // the counts the line shows
  };
  const Case cases[] = {
      {"7 done, 3 a batch, 1 claimed", 7, 3, 1, 5, true, "7只，每3只可领取一次，已领取1/5次"},
      {"2 claimed", 7, 3, 2, 5, false, "已领取2/5次"},
      {"5 claims of a cap of 3", 20, 3, 5, 3, false, "已领取3/3次"},
      {"a batch of 0", 7, 0, 0, 5, false, "每0只"},
  };
  for (const Case& c : cases) {
    Store(kView18, T::TaskReward, FestivalTaskRewardRecord{c.finished, c.claimed},
          TaskRewardConfig{.needMons = c.per_batch, .limit = c.limit, .awards = Awards(2)});
    auto* page = Page_<TaskRewardRender>(kView18, T::TaskReward, festival_task_ui::kTaskRewardPage);
    EXPECT_EQ(page->IsClaimable(), c.claimable) << c.what;
    EXPECT_EQ(Dot(kView18, T::TaskReward), c.claimable ? 1 : 0) << c.what;
    // Only part of the line is compared, so a case can name just the counts it is about.
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_task_desc")).find(c.line), std::string::npos) << c.what;
    EXPECT_EQ(XUI::HasButtonEffect(Find(page->GetNodeList(), "btn_get")), c.claimable) << c.what;
  }
  // The first page claims; the second runs the shipped task jump and closes its host.
  auto* claim = dynamic_cast<TaskRewardRender*>(pages_[0].get());
  // Later cases have since been stored under the same view and type, yet this page is still
  // expected to claim as its own case allowed.
  claim->OnClickGet();
  ASSERT_EQ(Requests(msg_type::CSHuaShenActReq).size(), 1u);
  EXPECT_EQ(Requests(msg_type::CSHuaShenActReq)[0], (Sent{3, 0, 0})) << "the task reward's server type";
  // Claiming leaves the host open; only following the jump closes it.
  EXPECT_TRUE(host18_->IsOpen());
  dynamic_cast<TaskRewardRender*>(pages_[1].get())->OnClickGet();
  // Still one request: with no batch left, the same button leads out and sends no claim.
  EXPECT_EQ(Requests(msg_type::CSHuaShenActReq).size(), 1u);
  ASSERT_FALSE(boss_->opened_tabs.empty());
  EXPECT_FALSE(host18_->IsOpen());
}

// ------------------------------------------------------------------------------ aim rows

TEST_F(TaskPages, TransformationAimsShowTheirRewardsAndLeadOutClosingTheHost) {
  // 30 of 100 leaves the first aim open, while 200 of 200 meets the second, since reaching the
  // target exactly is enough. The awards hold one list per aim, two rewards for the first and one
  // for the second.
  Store(kView18, T::DailyTask, FestivalDailyTaskRecord{30, 200},
        DailyTaskConfig{.needMons = 100, .needYb = 200, .awards = {Awards(2), Awards(1, 301)}});
  auto* page = Page_<DailyTaskRender>(kView18, T::DailyTask, festival_task_ui::kDailyTaskPage);
  EXPECT_FALSE(Plain(Find<RichText>(page->GetNodeList(), "rich_task_tips")).empty());
  auto rows = Rows<DailyTaskItemRender>(page->GetAims());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->GetRewards()->GetCount(), 2);
  EXPECT_NE(Plain(Find<RichText>(rows[0]->node_t_list, "rich_aims_count")).find("30/100"), std::string::npos);
  ASSERT_NE(rows[0]->GetLink(), nullptr);
  EXPECT_TRUE(rows[0]->GetLink()->isVisible());
  EXPECT_FALSE(Find(rows[0]->node_t_list, "rich_status")->isVisible());
  // Aim 2 met: the finished mark and no link.
  EXPECT_FALSE(rows[1]->GetLink()->isVisible());
  EXPECT_TRUE(Find(rows[1]->node_t_list, "rich_status")->isVisible());
  rows[0]->OnClickLink();
  ASSERT_FALSE(boss_->opened_tabs.empty()) << "the kill aim's shipped jump";
  EXPECT_FALSE(host18_->IsOpen());
}

TEST_F(TaskPages, HappyAchievementAimsLeadByViewAndPosition) {
  // The three targets belong to the three aims, in order. The title comes from the first reward's
  // effect, 22, and not from its item id, 2551.
  const HappyAchievementConfig cfg{.Cons = {100, 300, 10}, .MaxPoint = 100,
                                   .ActivityReward = {AwardEntry{.type = 0, .id = 2551, .count = 1, .effect = 22}}};
  // Host view 23: the kill aim starts the map's quick transmission (row 1 of its second list).
  Store(kView23, T::HappyAchievement, FestivalHappyAchievementRecord{10, 300, 0, 40}, cfg);
  auto* teacher = Page_<HappyAchievementRender>(kView23, T::HappyAchievement, festival_task_ui::kHappyAchievementPage);
  ASSERT_NE(teacher->GetTitle(), nullptr);
  EXPECT_EQ(teacher->GetTitle()->GetTitleId(), 22) << "the first reward's title";
  // The picture stays hidden here, where the reward supplies a title to show instead.
  EXPECT_FALSE(Find(teacher->GetNodeList(), "img_show")->isVisible());
  EXPECT_NE(Plain(Find<RichText>(teacher->GetNodeList(), "rich_prog")).find("40"), std::string::npos);
  auto rows = Rows<AimItemRender>(teacher->GetAims());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Plain(Find<RichText>(rows[0]->node_t_list, "rich_aims_count")).find("击杀怪物") != std::string::npos);
  EXPECT_FALSE(rows[1]->GetLink()->isVisible()) << "300 of 300 is met";
  rows[0]->OnClickLink();
  // Counts over all that was sent in this test, which works because the click above is the first
  // to lead anywhere.
  size_t teleports = 0;
  for (const auto& f : sink().sent()) teleports += f.type == msg_type::CSCommonTelePort ? 1 : 0;
  EXPECT_EQ(teleports, 1u) << "the quick transmission's teleport";

  // Host view 15: the kill aim opens the Children's Day window at its hunt tab.
  Store(kView15, T::HappyAchievement, FestivalHappyAchievementRecord{10, 0, 0, 0}, cfg);
  auto* child = Page_<HappyAchievementRender>(kView15, T::HappyAchievement, festival_task_ui::kHappyAchievementPage);
  auto child_rows = Rows<AimItemRender>(child->GetAims());
  ASSERT_EQ(child_rows.size(), 3u);
  // The count is 10 of 100, so the aim is still open and its link leads out. Same aim and count as
  // on host view 23, but the host decides the destination.
  child_rows[0]->OnClickLink();
  ASSERT_FALSE(host15_->opened_tabs.empty());
  EXPECT_EQ(host15_->opened_tabs.back(), 6);

  // Host view 18: its own tips, no progress line, the transformation counts.
  Store(kView18, T::HappyAchievement, FestivalHappyAchievementRecord{100, 0, 0, 0}, cfg);
  auto* own = Page_<HappyAchievementRender>(kView18, T::HappyAchievement, festival_task_ui::kHappyAchievementPage);
  EXPECT_FALSE(Find(own->GetNodeList(), "rich_prog")->isVisible());
  auto own_rows = Rows<AimItemRender>(own->GetAims());
  ASSERT_EQ(own_rows.size(), 3u);
  EXPECT_NE(Plain(Find<RichText>(own_rows[0]->node_t_list, "rich_aims_count")).find("化神"), std::string::npos);
  EXPECT_FALSE(own_rows[0]->GetLink()->isVisible()) << "a met aim shows the mark and no link";
}

// ------------------------------------------------------------------------------ the neighbours

// The jump runner the aims use runs its fixed forms only, and the reward preview takes awards, a
// title and its offsets; the map's quick transmission rows the aims name are shipped.
TEST_F(TaskPages, TheJumpRunnerThePreviewAndTheQuickTransmissionRows) {
  // Each text is paired with the effect it may have: a boss window opened, or a number of
  // teleports sent. Unknown forms and links must do neither.
  const struct {
    const char* text;
    bool boss_opens;
    size_t teleports;
  } jumps[] = {
      {"OpenView,2", true, 0},   {"OpenView,99", false, 0}, {"moveto,10,2", false, 1},
      {"jumpFunc,nothing", false, 0}, {"whatever,2", false, 0}, {"", false, 0},
  };
  for (const auto& j : jumps) {
    boss_->opened_tabs.clear();
    // The sink keeps earlier messages, so teleports are measured as a difference. The moveto text
    // goes from 0 to 1, and the texts after it start and end at 1.
    size_t before = 0;
    for (const auto& f : sink().sent()) before += f.type == msg_type::CSCommonTelePort ? 1 : 0;
    ActivityData::Instance->JoinJump(j.text);
    RunFrames(1);
    size_t after = 0;
    for (const auto& f : sink().sent()) after += f.type == msg_type::CSCommonTelePort ? 1 : 0;
    EXPECT_EQ(!boss_->opened_tabs.empty(), j.boss_opens) << j.text;
    EXPECT_EQ(after - before, j.teleports) << j.text;
  }
  auto preview = std::make_unique<AchieveCtrl>();
  preview->liveness_prize_view->ShowData(Awards(3), "魅力奖励", 160, 120);
  EXPECT_EQ(preview->liveness_prize_view->GetRewards().size(), 3u);
  EXPECT_EQ(preview->liveness_prize_view->GetTitle(), "魅力奖励");
  EXPECT_EQ(preview->liveness_prize_view->GetOffset(), Vec2(160, 120));

  auto map = GetMapConfig();
  ASSERT_NE(map, nullptr);
  // Rows are numbered from 1, as the aims name them, so row 15 is read at index 14. The size
  // assertion must come before that access, or a shorter table would be read past its end.
  const struct {
    const std::vector<QuickTransmissionRow>* list;
    size_t row;
    int npc, scene;
  } rows[] = {{&map->QuickTransmissionTwo, 1, 10, 2}, {&map->QuickTransmission, 15, 101, 16}, {&map->QuickTransmission, 25, 14, 2}};
  for (const auto& r : rows) {
    ASSERT_GE(r.list->size(), r.row);
    const QuickTransmissionRow& row = (*r.list)[r.row - 1];
    EXPECT_EQ(row.npc_id, r.npc) << r.row;
    EXPECT_EQ(row.scene_id, r.scene) << r.row;
  }
}

// Every shipped jump text of the aims is one of the runner's fixed forms, never a named join
// operation, and an open link it names leads to a window.
TEST_F(TaskPages, TheShippedJumpTextsAreFixedForms) {
  // Collects the single delivery text and the three lists, so a jump text added to one of those
  // lists is checked without touching this test.
  std::vector<std::string> texts = {Language::Instance->Text("CommonActivityTab", "DailyTaskDelivery")};
  for (const char* list : {"Deliverys", "HuaShenDeliverys", "HappyDeliverys"})
    for (const std::string& t : Language::Instance->List("CommonActivityTab", list)) texts.push_back(t);
  auto links = GetOpenLinkConfig();
  ASSERT_NE(links, nullptr);
  for (const std::string& t : texts) {
    if (t.empty()) continue;  // an aim without a way out
    const std::optional<ActivityDelivery> d = ParseActivityDelivery(t);
    // Stops at the first text that does not parse, because the lines below read through the
    // optional.
    ASSERT_TRUE(d) << t;
    EXPECT_NE(d->form, ActivityDelivery::Form::JumpFunc) << t;
    if (d->form == ActivityDelivery::Form::OpenView) {
      // The first number is the link id: "OpenView,2" looks up link 2.
      const OpenLinkRow* link = GetOpenLinkCfg(*links, d->numbers[0]);
      ASSERT_NE(link, nullptr) << t;
      EXPECT_FALSE(link->view_name.empty()) << t;
    }
  }
}

// No Store call comes first, so the pages go through creation and six frames with no record. They
// must draw without one, leaving the aim lists empty and nothing to claim.
TEST_F(TaskPages, WithoutARecordThePagesDrawTheirLayoutOnly) {
  auto* liveness = Page_<LivenessAwardRender>(kView19, T::Liveness, festival_task_ui::kLivenessPage);
  EXPECT_EQ(liveness->GetAims()->GetCount(), 0);
  EXPECT_FALSE(Find<Button>(liveness->GetNodeList(), "btn_get_reward")->isEnabled());
  auto* happy = Page_<HappyAchievementRender>(kView23, T::HappyAchievement, festival_task_ui::kHappyAchievementPage);
  EXPECT_EQ(happy->GetAims()->GetCount(), 0);
  auto* reward = Page_<TaskRewardRender>(kView18, T::TaskReward, festival_task_ui::kTaskRewardPage);
  EXPECT_FALSE(reward->IsClaimable());
}

}  // namespace
