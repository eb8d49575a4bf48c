// The daily vitality on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, role) with the reminder manager, the notice service, a gate that
// refuses what a test names, recording windows of the places the tasks lead to, a small vitality
// table set by each test and the vitality controller. The system stores no vitality record, so
// the rules on a stored record are tested on one the test sets.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/liveness_tables.h"
#include "game/active_degree/active_degree_ctrl.h"
#include "game/active_degree/active_degree_view.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "protocol/scene_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"

namespace {

// Builds small vitality tables and, where a test needs one, a stored record, then checks what the
// controller's data and window make of them. Tables go straight into the shared config pointer, so
// one set after the controller was built still takes effect, and an open window is flushed to show
// it. The task tests call the window's static DoTask with a table row and look for its effects in
// the recording windows, the sent messages and the shown notices. Frames are run after opening a
// window, doing a task or tapping, before the outcome is read.
LivenessTaskRow Task(std::optional<int32_t> id, std::optional<int32_t> score, int32_t limit, std::optional<int32_t> type,
                     LooseValue tag) {
  LivenessTaskRow r;
  r.id = id;
  r.score = score;
  r.limitTimes = limit;
  r.open_type = type;
  r.open_tag = std::move(tag);
  return r;
}

// The awards differ from each other: Level(60, 3) gets {501, 1, 1}, {502, 2, 1} and {503, 3, 1}.
// The number of awards decides how many item cells of the reward row hold data.
LivenessLevelRow Level(int32_t liveness, int awards = 1) {
  LivenessLevelRow r;
  r.liveness = liveness;
  for (int k = 0; k < awards; ++k) r.award.push_back({501 + k, k + 1, 1});
  return r;
}

class ActiveDegree : public ItemWindowHost {
 protected:
  ActiveDegree() {
    remind_ = std::make_unique<RemindManager>();
    notices_ = std::make_unique<SysMsgService>();
    // The check reads the refused set each time it is asked, so a name inserted in the middle of a
    // test counts from then on. While the set is empty every window may open.
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& name, std::optional<int>, bool) {
      return CanShowResult{!refused.count(name), ""};
    });
    for (const char* name : {ViewName::Guild, ViewName::Boss}) windows_.push_back(std::make_unique<RecordingWindow>(name));
    // The scores add up to a maximum of 10 + 20 + 0 + 30 = 60. The four tasks cover a window with
    // a tab, a window alone, an NPC with a transport point and an NPC without one.
    SetTable({Level(20), Level(40), Level(60, 3), Level(80)},
             {{"guildjx", Task(1, 10, 5, 0, "Guild#guild_build")},
              {"boss", Task(2, 20, 3, 0, "Boss")},
              {"escort", Task(3, std::nullopt, 3, 1, 10050)},
              {"lost", Task(4, 30, 1, 1, 10051)}});
    // Point 7 leads to NPC 10050, the escort's tag. The lost task's 10051 has no point on purpose.
    ChuansongPointTable points = {{7, 10050}};
    ChuansongPoint = std::make_shared<const ChuansongPointTable>(points);
    ctrl_ = std::make_unique<ActiveDegreeCtrl>();
  }
  // The controller goes first, while the services it was built over still exist. The shared tables
  // are emptied last so that they do not stay set for the next test.
  ~ActiveDegree() override {
    ctrl_.reset();
    windows_.clear();
    notices_.reset();
    remind_.reset();
    LivenessActivityCfg.reset();
    ChuansongPoint.reset();
  }

  // Replaces the whole table, levels and tasks together. A key given twice keeps its later row.
  void SetTable(std::vector<LivenessLevelRow> levels, std::vector<std::pair<std::string, LivenessTaskRow>> tasks) {
    LivenessActivityTable t;
    t.livenessLevels = std::move(levels);
    for (auto& [key, row] : tasks) t.livenessTask[key] = row;
    LivenessActivityCfg = std::make_shared<const LivenessActivityTable>(std::move(t));
  }
  // Bit n of state_get belongs to reward row n + 1. The progress of 2 is stored under 2, the boss
  // task's number, so that row is the one with a count to show.
  void SetRecord(int64_t vitality, int32_t state_get) {
    VitalityActivityInfo info;
    info.vitality = vitality;
    info.state_get = state_get;
    info.vitality_type[2].finish_target_time = 2;
    data().SetVitalityAcitivityInfromation(info);
  }
  std::vector<int32_t> Flags() {
    std::vector<int32_t> out;
    for (const ActiveDegreeRewardRow& r : data().GetRewardGridData()) out.push_back(r.get_reward_flag);
    return out;
  }
  int Count() { return RemindManager::Instance->DoRemind(RemindName::ActiveDegree); }
  ActiveDegreeData& data() { return *ctrl_->data; }
  ActiveDegreeView& window() { return *ctrl_->GetView(); }
  // An unknown name throws, so a mistyped one fails the test instead of yielding a bad reference.
  RecordingWindow& Recorded(const char* name) {
    for (auto& w : windows_)
      if (w->GetViewName() == name) return *w;
    throw std::runtime_error(name);
  }
  // Has to return void, because the ASSERT macros leave the function without a value.
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ActiveDegree));
    RunFrames(4);
    ASSERT_TRUE(window().IsOpen());
  }
  const std::vector<std::string>& Notices() { return notices_->GetShownTexts(); }
  // Returns a copy, which stays valid when SetTable swaps the table afterwards.
  LivenessTaskRow Row(const char* key) { return LivenessActivityCfg->livenessTask.at(key); }

  std::set<std::string> refused;
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<SysMsgService> notices_;
  std::vector<std::unique_ptr<RecordingWindow>> windows_;
  std::unique_ptr<ActiveDegreeCtrl> ctrl_;
};

TEST_F(ActiveDegree, RewardRowsFollowTheVitalityAndTheClaimedBits) {
  SetRecord(50, 5);  // bits 0 and 2: row 3's bit is set but its threshold is not reached
  // With 50 points, threshold 20 is reached and its bit is set, which gives 2 for claimed.
  // Threshold 40 is reached with bit 1 clear, which gives 1 for claimable. 60 and 80 are out of
  // reach and give 0, whatever their bits say.
  EXPECT_EQ(Flags(), (std::vector<int32_t>{2, 1, 0, 0}));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(data().GetRewardGridData()[2].reward_index, 3);
  // The second row is still claimable, but the reminder counts nothing while the gate refuses the
  // window.
  refused.insert(ViewName::ActiveDegree);
  EXPECT_EQ(Count(), 0);
}

TEST_F(ActiveDegree, TaskRowsArePlacedByNumberWithTheirTitlesAndCounts) {
  SetRecord(0, 0);
  const std::vector<ActiveDegreeActivityRow> rows = data().GetActivityGridData();
  ASSERT_EQ(rows.size(), 4u);
  // By key, boss would come before guildjx; the task numbers 1 and 2 decide instead.
  EXPECT_EQ(rows[0].tag, "guildjx");
  EXPECT_EQ(rows[1].tag, "boss");
  EXPECT_EQ(rows[1].finish_num, 2);
  EXPECT_EQ(rows[0].finish_num, 0);
  EXPECT_EQ(rows[0].title, Language::Instance->TextAt({"ActiveDegree", "ActivityTitleList", 1}));
  // The missing score counts 0 toward the maximum.
  EXPECT_EQ(data().GetMaxVitality(), 60);
}

TEST_F(ActiveDegree, AGuildTaskNeedsAGuild) {
  OpenWindow();
  // The part of the tag before the # names the window and the part after it the tab. The role has
  // no guild yet, so the task ends in a notice and the vitality window stays.
  ActiveDegreeView::DoTask(Row("guildjx"));
  RunFrames(2);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices().back(), "请先加入帮会！");
  EXPECT_TRUE(Recorded(ViewName::Guild).opened_tabs.empty());
  EXPECT_TRUE(window().IsOpen());

  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  ActiveDegreeView::DoTask(Row("guildjx"));
  RunFrames(2);
  ASSERT_EQ(Recorded(ViewName::Guild).opened_tabs.size(), 1u);
  EXPECT_EQ(Recorded(ViewName::Guild).opened_tabs[0], TabIndex::guild_build);
  EXPECT_FALSE(window().IsOpen());
  EXPECT_EQ(Notices().size(), 1u);
}

// A tag without a # carries no tab, so the window is opened with an empty one rather than with a
// tab number.
TEST_F(ActiveDegree, AWindowTaskOpensItsWindowAtItsDefaultTab) {
  OpenWindow();
  ActiveDegreeView::DoTask(Row("boss"));
  RunFrames(2);
  ASSERT_EQ(Recorded(ViewName::Boss).opened_tabs.size(), 1u);
  EXPECT_EQ(Recorded(ViewName::Boss).opened_tabs[0], std::nullopt);
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(ActiveDegree, AnNpcTaskTravelsByItsTransportPointAndClosesTheWindowEitherWay) {
  struct Case {
    const char* key;
    std::vector<int32_t> sent;
  };
  for (const Case& c : std::vector<Case>{{"escort", {7}}, {"lost", {}}}) {
    SCOPED_TRACE(c.key);
    // The sink keeps messages across rounds, so without this the second round would still see the
    // escort's request. The window is opened again because each task closes it.
    sink().ClearSent();
    OpenWindow();
    ActiveDegreeView::DoTask(Row(c.key));
    RunFrames(2);
    std::vector<int32_t> sent;
    for (const auto& m : sink().Sent<CSQuicklyTransportReq>()) sent.push_back(m.index);
    EXPECT_EQ(sent, c.sent);
    EXPECT_FALSE(window().IsOpen());
  }
}

TEST_F(ActiveDegree, TagsOfTheWrongKindOrNamingNoWindowDoNothing) {
  OpenWindow();
  sink().ClearSent();
  // In turn: a number where a window name is due, an unknown window with a valid tab, a string
  // where an NPC number is due, a task without a type, and a task without a tag.
  for (const LivenessTaskRow& row : {Task(5, 1, 1, 0, 10050), Task(5, 1, 1, 0, "NoSuchView#guild_build"),
                                     Task(5, 1, 1, 1, "10050"), Task(5, 1, 1, std::nullopt, "Boss"),
                                     Task(5, 1, 1, 0, LooseValue())}) {
    ActiveDegreeView::DoTask(row);
    RunFrames(1);
  }
  EXPECT_TRUE(window().IsOpen());
  EXPECT_TRUE(sink().Sent<CSQuicklyTransportReq>().empty());
  EXPECT_TRUE(Recorded(ViewName::Boss).opened_tabs.empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ActiveDegree, WithoutARecordTheWindowShowsZeroAndOnlyThresholdZeroOffersAClaim) {
  SetTable({Level(0), Level(20, 3)}, {{"guildjx", Task(1, 10, 5, 0, "Guild")}, {"boss", Task(2, 20, 3, 0, "Boss")}});
  OpenWindow();
  EXPECT_EQ(window().GetVitalityNumber()->GetText(), "0");
  EXPECT_EQ(window().GetProgress()->GetTargetPercent(), 0);
  ListView* rewards = window().GetRewardList();
  // List positions start at 1, so the row of threshold 0 is item 1 and that of threshold 20 is
  // item 2.
  ASSERT_EQ(rewards->GetCount(), 2);
  auto* zero = dynamic_cast<ActiveDegreeRewardRender*>(rewards->GetItemAt(1));
  auto* twenty = dynamic_cast<ActiveDegreeRewardRender*>(rewards->GetItemAt(2));
  ASSERT_TRUE(zero && twenty);
  EXPECT_TRUE(zero->node_t_list.at("btn_get")->isVisible());
  EXPECT_FALSE(zero->node_t_list.at("img_stamp")->isVisible());
  EXPECT_FALSE(twenty->node_t_list.at("btn_get")->isVisible());
  auto* stamp = dynamic_cast<ImageView*>(twenty->node_t_list.at("img_stamp").get());
  EXPECT_NE(stamp->getTexturePath().find("stamp_3"), std::string::npos);
  EXPECT_EQ(twenty->GetNumber()->GetText(), "20");
  EXPECT_TRUE(zero->GetCell(1)->HasData());
  EXPECT_FALSE(zero->GetCell(2)->HasData());
  EXPECT_TRUE(twenty->GetCell(3)->HasData());
  EXPECT_EQ(Count(), 1);
  // The count is compared with the one before the tap, so messages sent earlier do not matter. In
  // this state the tap sends nothing and the claim stays on offer.
  const size_t before = sink().sent().size();
  TapNode(zero->node_t_list.at("btn_get").get());
  RunFrames(2);
  EXPECT_EQ(sink().sent().size(), before);
  EXPECT_EQ(Count(), 1);
  // The task rows: title, count against the limit, score and the button of its kind.
  ListView* tasks = window().GetActivityList();
  ASSERT_EQ(tasks->GetCount(), 2);
  BaseRender* guild = tasks->GetItemAt(1);
  EXPECT_EQ(dynamic_cast<Label*>(guild->node_t_list.at("lbl_count").get())->getString(), "0/5");
  EXPECT_EQ(dynamic_cast<Label*>(guild->node_t_list.at("lbl_score").get())->getString(), "10");
  EXPECT_EQ(dynamic_cast<Button*>(guild->node_t_list.at("btn_go").get())->getTitleText(),
            Language::Instance->TextAt({"ActiveDegree", "ActivityBtnText", 1}));
}

TEST_F(ActiveDegree, AStoredRecordFillsTheNumberAndTheBarAndAZeroMaximumKeepsItAtZero) {
  SetRecord(30, 0);
  OpenWindow();
  EXPECT_EQ(window().GetVitalityNumber()->GetText(), "30");
  // 30 of the table's maximum of 60 is 50 percent.
  EXPECT_FLOAT_EQ(window().GetProgress()->GetTargetPercent(), 50);
  // The only task left has no score, so the maximum becomes 0 and the bar must not divide by it.
  // The flush makes the open window take up the new table.
  SetTable({Level(20)}, {{"boss", Task(2, std::nullopt, 3, 0, "Boss")}});
  window().Flush();
  RunFrames(2);
  EXPECT_EQ(data().GetMaxVitality(), 0);
  EXPECT_EQ(window().GetProgress()->GetTargetPercent(), 0);
}

}  // namespace
