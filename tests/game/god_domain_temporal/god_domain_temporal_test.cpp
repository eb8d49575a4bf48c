// The two contribution events on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, role) with the reminder manager, the shipped event tables,
// a gate that answers through the function-opening checks, a recording HUD window and the
// event controller with its model and windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "base/format.h"
#include "config/server/contribution_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_task_view.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/god_domain_temporal_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"

namespace {

// The first event is fed by SCGodFieldActInfo and GodFieldActConfig, the second by SCGodEraInfo
// and OpenSHAwakenConfig. A test has to push the message that belongs to the window name it then
// looks up.
const std::string kFirst = ViewName::GodDomainTemporalView;
const std::string kSecond = ViewName::GodDomainTemporalView2;

// One template builds either event's state, because both messages carry the same five field names.
// Bit k of the flags marks milestone k + 1 as claimed, and tasks and ranks left out arrive as
// empty lists.
template <class Msg>
Msg State(int is_open, int64_t mine_gx, int64_t flags, std::vector<int32_t> tasks = {}, std::vector<std::string> ranks = {}) {
  Msg m;
  m.isOpen = is_open;
  m.mineGx = mine_gx;
  m.getFlagValue = flags;
  m.taskList = std::move(tasks);
  m.rankList = std::move(ranks);
  return m;
}

// Reduces the award rows to their contribution thresholds in the order the model keeps them, so a
// whole ordering compares in one expectation.
std::vector<int32_t> GxOrder(const GodInfoData& record) {
  std::vector<int32_t> out;
  for (const GodDomainGxRow& r : record.gxAwardList) out.push_back(r.gx);
  return out;
}

// Builds the pieces in dependency order and takes them down in reverse, so each test starts with
// fresh tables, reminders and event records.
class GodDomainTemporal : public ItemWindowHost {
 protected:
  GodDomainTemporal() {
    RegisterContributionTables(registry());
    // The tables are loaded up front because tests read GodFieldActConfig and OpenSHAwakenConfig
    // directly for their expected values.
    for (std::string_view m : {server_path::kGodFieldActConfig, server_path::kOpenSHAwakenConfig})
      EXPECT_TRUE(registry().Require(ServerModule(m)).is_loaded_mark()) << m;
    remind_ = std::make_unique<RemindManager>();
    // The gate answers as the function-opening gate does for the two events.
    ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int> tab, bool) {
      // A name that no check answers for is allowed through; an answer for one of the events
      // decides whether its window may show, which the closing test relies on.
      if (auto answer = fun_open_checks::Ask(name, tab)) return *answer;
      return CanShowResult{true, ""};
    });
    // Stands in for the HUD under its own view name, so flushes aimed at the main UI are recorded
    // with their keys and can be counted.
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    ctrl_ = std::make_unique<GodDomainTemporalCtrl>();
  }
  ~GodDomainTemporal() override {
    // The controller goes first, while the reminder manager and the HUD window it was built after
    // still exist. The table globals are reset last, since the model's rows come from them.
    ctrl_.reset();
    hud_.reset();
    remind_.reset();
    GodFieldActConfig.reset();
    OpenSHAwakenConfig.reset();
  }

  GodDomainTemporalData& data() { return *ctrl_->data; }
  GodDomainTemporalView& window(const std::string& name) { return *ctrl_->GetView(name); }
  // Injects the message as if it had arrived from the server, then runs two frames so that callers
  // can assert on reminders, flushes and windows at once, without waiting.
  template <class Msg>
  void Push(const Msg& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  int Count() { return RemindManager::Instance->GetRemind(RemindName::GodDomainTemporal); }
  // Each comparison adds 1 when the key matches, so other HUD flushes are left out of the count.
  int IconPosFlushes() const {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
    return n;
  }
  void OpenWindow(const std::string& name) {
    ASSERT_TRUE(ViewManager::Instance->Open(name));
    RunFrames(4);
    ASSERT_TRUE(window(name).IsOpen());
  }
  // The task window is reached through the event window's button, and may come back null if the
  // tap built nothing, so callers check the pointer before using it.
  GodDomainTemporalTaskView* OpenTaskWindow(const std::string& name) {
    OpenWindow(name);
    TapNode(window(name).GetWidget("btn_task"));
    RunFrames(4);
    return window(name).GetTaskView();
  }

  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<GodDomainTemporalCtrl> ctrl_;
};

// With 450 contribution the milestones 100, 200 and 400 are reached. Flag 0b1 marks 100 as
// claimed, so 200 and 400 lead, 600 to 4000 follow and 100 goes last. Two rows are claimable
// there, yet the reminder is 1: it says that something waits, not how much.
TEST_F(GodDomainTemporal, MilestonesComeClaimableFirstThenBelowThenClaimedAndLightOneDot) {
  struct Case {
    const char* what;
    int64_t mine_gx;
    int64_t flags;
    std::vector<int32_t> order;
    int count;
  };
  const std::vector<Case> cases = {
      {"450 with the first claimed", 450, 0b1, {200, 400, 600, 800, 1500, 2000, 3000, 4000, 100}, 1},
      {"every reachable one claimed", 450, 0b111, {600, 800, 1500, 2000, 3000, 4000, 100, 200, 400}, 0},
      // Bits past the nine milestones mark nothing more.
      {"bits beyond the milestones", 0, int64_t{1} << 40, {100, 200, 400, 600, 800, 1500, 2000, 3000, 4000}, 0},
  };
  // The cases share one model, so each push must fully replace the state before it: the last case
  // goes back to nothing claimed after three claims.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(State<SCGodFieldActInfo>(1, c.mine_gx, c.flags));
    const GodInfoData* record = data().GetGodInfoDataByViewName(kFirst);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(GxOrder(*record), c.order);
    EXPECT_EQ(Count(), c.count);
  }
  // The loop ended on a state with no contribution, so the first case is pushed again before its
  // rows are examined.
  Push(State<SCGodFieldActInfo>(1, 450, 0b1));
  const GodInfoData& record = *data().GetGodInfoDataByViewName(kFirst);
  // The rows keep their table positions: what a claim sends.
  EXPECT_EQ(record.gxAwardList.front().index, 2);
  // Positions count from 1 and survive the sorting: the 100 milestone is shown last but is still
  // position 1, and 200 in front is position 2.
  EXPECT_EQ(record.gxAwardList.back().index, 1);
  EXPECT_TRUE(record.gxAwardList.back().isHadGet);
  EXPECT_EQ(record.gxAwardList.back().status, 3);
  EXPECT_TRUE(record.gxAwardList.front().isCanGet);
  // The third row is 600, which 450 does not reach: status 1 is below the threshold, as status 3
  // is claimed.
  EXPECT_EQ(record.gxAwardList[2].status, 1);
}

TEST_F(GodDomainTemporal, OneDotForBothEvents) {
  // All three milestones that 450 reaches are claimed and the second event has no contribution, so
  // neither event lights the dot.
  Push(State<SCGodFieldActInfo>(1, 450, 0b111));
  Push(State<SCGodEraInfo>(1, 0, 0));
  EXPECT_EQ(Count(), 0);
  Push(State<SCGodEraInfo>(1, 300, 0));
  EXPECT_EQ(Count(), 1);
  // Now both events have something to claim, and the count stays 1 instead of adding up to 2.
  Push(State<SCGodFieldActInfo>(1, 450, 0b1));
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(data().IsOpen(kFirst));
  EXPECT_TRUE(data().IsOpen(kSecond));
}

TEST_F(GodDomainTemporal, TaskRowsAreTitledByKindAndNumberedPerKind) {
  // Fewer progress values than rows: the rest read 0.
  Push(State<SCGodFieldActInfo>(1, 0, 0, {0, 5, 1}));
  const GodInfoData& record = *data().GetGodInfoDataByViewName(kFirst);
  ASSERT_EQ(record.taskList.size(), 20u);
  auto L = [](std::initializer_list<TextKey> p) { return Language::Instance->TextAt(p); };
  for (size_t i = 0; i < record.taskList.size(); ++i) {
    const GodDomainTaskRow& row = record.taskList[i];
    // The first four rows are kind 1 and the other sixteen kind 2, with numbering restarting at
    // the change: index 3 is number 4 of kind 1, index 4 is number 1 of kind 2 and index 19 is
    // number 16.
    const int kind = i < 4 ? 1 : 2;
    const int number = i < 4 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 3;
    SCOPED_TRACE(row.taskTitle);
    // Searching backwards from position 0 can only match at the start, so this checks the title's
    // prefix and leaves the status text after it free.
    EXPECT_EQ(row.taskTitle.rfind(L({"HolyAwaken", "TitleType", kind}) + std::to_string(number), 0), 0u);
    if (i >= 3) {
      EXPECT_EQ(row.taskValue, 0);
    }
  }
  const GodDomainTaskRow& first = record.taskList[0];
  const std::string third = L({"HolyAwaken", "TitleStatus", 3});
  EXPECT_EQ(first.taskTitle, L({"HolyAwaken", "TitleType", 1}) + "1" + third);
  // Row 1's description has the contribution alone.
  EXPECT_EQ(first.taskDesc, FormatText(GodFieldActConfig->TaskDesc[0], first.task.gx));
  const GodDomainTaskRow& second = record.taskList[1];
  EXPECT_EQ(second.taskValue, 5);
  EXPECT_EQ(second.taskDesc, FormatText(GodFieldActConfig->TaskDesc[1], 5, second.task.gx));
  // Progress equal to the needed value already completes the task.
  EXPECT_EQ(second.isComplete, 5 >= second.task.needValue);
}

TEST_F(GodDomainTemporal, VacantRanksWaitForAPlayer) {
  const std::string wait = Language::Instance->TextAt({"HolyAwaken", "WaitForYou"});
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> shown;
  };
  // An empty name counts as vacant, a short list is filled up to three ranks and a fourth name is
  // cut off.
  for (const Case& c : std::vector<Case>{{{"甲", "乙", ""}, {"甲", "乙", wait}},
                                         {{"甲"}, {"甲", wait, wait}},
                                         {{"<a>{x}", "乙", "丙", "丁"}, {"<a>{x}", "乙", "丙"}}}) {
    Push(State<SCGodEraInfo>(1, 0, 0, {}, c.names));
    EXPECT_EQ(data().GetGodInfoDataByViewName(kSecond)->rankList, c.shown);
  }
  // The window shows the names as they are, in plain labels.
  OpenWindow(kSecond);
  // The record still holds the last case, so rank 1 is the name that looks like markup.
  auto* third = dynamic_cast<Label*>(window(kSecond).GetWidget("lbl_rank_name_1"));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->getString(), "<a>{x}");
}

TEST_F(GodDomainTemporal, AClosingStateClosesTheEvent) {
  Push(State<SCGodFieldActInfo>(1, 450, 0, {}, {"甲"}));
  // The opening state flushes the icons too, so the closing one is measured against this baseline
  // and must add exactly one flush.
  const int flushes = IconPosFlushes();
  EXPECT_GE(flushes, 1);
  OpenWindow(kFirst);
  EXPECT_EQ(Count(), 1);
  // The contribution stays at 450 with nothing claimed, which would light the dot in an open
  // event; the count falls to 0 because of the closed state alone.
  Push(State<SCGodFieldActInfo>(0, 450, 0));
  EXPECT_FALSE(data().IsOpen(kFirst));
  EXPECT_FALSE(window(kFirst).IsOpen());
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(kFirst).allowed);
  EXPECT_EQ(IconPosFlushes(), flushes + 1);
  EXPECT_EQ(Count(), 0);
  // The closed record keeps the message but no rows.
  const GodInfoData* record = data().GetGodInfoDataByViewName(kFirst);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->gxAwardList.empty());
  EXPECT_TRUE(record->rankList.empty());
}

TEST_F(GodDomainTemporal, StatesOfNoEventAreDropped) {
  GodDomainStateFields m;
  m.isOpen = 1;
  // The model is called directly because both state messages lead to one of the two known names.
  data().SetGodInfoData(m, "HolyAwakenView");
  EXPECT_TRUE(LogHas("HolyAwakenView dropped"));
  EXPECT_EQ(data().GetGodInfoDataByViewName("HolyAwakenView"), nullptr);
  EXPECT_FALSE(data().IsOpen("HolyAwakenView"));
  EXPECT_TRUE(data().GetRankAwardsByRank(4, kFirst).empty());
  EXPECT_EQ(data().GetRankAwardsNum(kFirst), 3);
  // No state has been pushed for this event, so the task rows can be listed before the server
  // reports any progress.
  EXPECT_EQ(data().GetTaskList(kSecond).size(), 22u);
}

TEST_F(GodDomainTemporal, AClaimGoesThroughItsOwnEventsRequestWithTheTablePosition) {
  Push(State<SCGodFieldActInfo>(1, 450, 0b1));
  Push(State<SCGodEraInfo>(1, 600, 0));
  struct Case {
    std::string view;
    std::string task_view;
  };
  for (const Case& c : std::vector<Case>{{kSecond, ViewName::GodDomainTemporalTaskView2}, {kFirst, ViewName::GodDomainTemporalTaskView}}) {
    SCOPED_TRACE(c.view);
    // Requests from opening windows or from the previous case are cleared, so the counts below
    // cover this case only.
    sink().ClearSent();
    GodDomainTemporalTaskView* task = OpenTaskWindow(c.view);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetViewName(), c.task_view);
    EXPECT_EQ(ViewManager::Instance->GetView(c.task_view), task);
    ASSERT_TRUE(task->IsOpen());
    EXPECT_EQ(task->GetEventViewName(), c.view);
    EXPECT_EQ(task->GetPage(), GodDomainTemporalTaskView::kTaskPage);
    TapNode(task->GetWidget("btn_person"));
    RunFrames(2);
    ASSERT_EQ(task->GetPage(), GodDomainTemporalTaskView::kPersonPage);
    ListView* list = task->GetPersonList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->GetView()->isVisible());
    EXPECT_FALSE(task->GetTaskList()->GetView()->isVisible());
    // The first shown row is the first claimable one: table position 2 of either table.
    auto* first = dynamic_cast<ContributionPersonItem*>(list->GetItemAt(1));
    ASSERT_NE(first, nullptr);
    Node* btn = first->node_t_list.at("btn_get").get();
    ASSERT_TRUE(btn->isVisible());
    EXPECT_FALSE(first->node_t_list.at("img_had_get")->isVisible());
    EXPECT_FALSE(first->node_t_list.at("img_line")->isVisible());
    first->OnClickGet();
    // Both request types are collected in each case, so a claim sent through the other event's
    // request fails the test as well.
    const auto field = sink().Sent<CSGodFieldActReq>();
    const auto era = sink().Sent<CSMythEraReq>();
    if (c.view == kSecond) {
      ASSERT_EQ(era.size(), 1u);
      EXPECT_TRUE(field.empty());
      EXPECT_EQ(era[0].opType, 2);
      EXPECT_EQ(era[0].index, 1);  // 600 reaches 300 and 500: the first claimable is position 1
    } else {
      ASSERT_EQ(field.size(), 1u);
      EXPECT_TRUE(era.empty());
      EXPECT_EQ(field[0].opType, 2);
      EXPECT_EQ(field[0].index, 2);
    }
    task->Close();
    window(c.view).Close();
    RunFrames(2);
  }
}

TEST_F(GodDomainTemporal, TheEventWindowShowsItsRanksTitleAndGlowingTaskButton) {
  Push(State<SCGodEraInfo>(1, 300, 0, {}, {"甲"}));
  OpenWindow(kSecond);
  GodDomainTemporalView& w = window(kSecond);
  auto* title = dynamic_cast<ImageView*>(w.GetWidget("img_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_NE(title->getTexturePath().find("img_title2"), std::string::npos);
  for (int rank = 1; rank <= 3; ++rank) {
    // Ranks count from 1 in the window and from 0 in the table, so rank 1 is compared with
    // RankAwards[0].
    ASSERT_NE(w.GetRankList(rank), nullptr);
    EXPECT_EQ(w.GetRankList(rank)->GetCount(), static_cast<int>(OpenSHAwakenConfig->RankAwards[rank - 1].size()));
  }
  ASSERT_NE(w.GetTaskBtnEffect(), nullptr);
  EXPECT_TRUE(w.GetTaskBtnEffect()->isVisible());
  // The claim that empties the dot puts the glow out (the count arrives with the next state).
  Push(State<SCGodEraInfo>(1, 300, 0b1, {}, {"甲"}));
  // 300 reaches only the first milestone (the next is 500), so claiming it leaves nothing to
  // collect.
  EXPECT_FALSE(w.GetTaskBtnEffect()->isVisible());
  // The task window opens on its task page every time.
  GodDomainTemporalTaskView* task = w.GetTaskView();
  // The task window does not exist until its button is first tapped.
  EXPECT_EQ(task, nullptr);
  TapNode(w.GetWidget("btn_task"));
  RunFrames(4);
  task = w.GetTaskView();
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetTaskList()->GetCount(), 22);
  auto* mine = dynamic_cast<Label*>(task->GetWidget("lbl_mine_gx"));
  EXPECT_EQ(mine->getString(), Language::Instance->FormatAt({"GodDomainTemporal", "MineGxValue"}, 300));
  // Leaves the other page selected before closing, so the reopened window has to go back to the
  // task page by itself. The same pointer is used afterwards, since closing does not delete the
  // window.
  task->SelectPage(GodDomainTemporalTaskView::kPersonPage);
  task->Close();
  RunFrames(2);
  TapNode(w.GetWidget("btn_task"));
  RunFrames(4);
  EXPECT_EQ(task->GetPage(), GodDomainTemporalTaskView::kTaskPage);
  // The release deletes the task window with it.
  w.Release();
  // The local task pointer is dangling from here on, so the checks ask the event window and the
  // view manager instead.
  EXPECT_EQ(w.GetTaskView(), nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::GodDomainTemporalTaskView2), nullptr);
}

}  // namespace
