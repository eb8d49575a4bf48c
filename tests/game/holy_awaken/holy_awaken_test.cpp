// The holy awakening on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, role) with the reminder manager, the shipped event table and
// function-opening rows, a gate that answers through the function-opening checks, a recording
// HUD and the real controller, model and windows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/contribution_tables.h"
#include "config/server/server_paths.h"
#include "config/tables/funopen_table.h"
#include "config/text/text_tables.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/holy_awaken/holy_awaken_view.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "platform/scene/label.h"
#include "protocol/offer_state_msg.h"
#include "protocol/profession_awaken_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"

namespace {

constexpr int64_t kTarget = 30000000;  // the shipped totalAwakenGx

// Builds the server's state message; the defaults let a test name only what it varies. The flags
// are bits, one per contribution step, and a set bit marks that step as already taken.
SCHolyAwakenInfo State(int is_open, int64_t mine_gx = 0, int64_t flags = 0, int login_open = 0, int64_t total = 0,
                       std::vector<std::string> ranks = {}) {
  SCHolyAwakenInfo m;
  m.isOpen = is_open;
  m.login_open = login_open;
  m.mineGx = mine_gx;
  m.getFlagValue = flags;
  m.totalGx = total;
  m.rankList = std::move(ranks);
  return m;
}

class HolyAwaken : public ItemWindowHost {
 protected:
  HolyAwaken() {
    RegisterContributionTables(registry());
    RegisterFunOpenTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kOpenAwakenConfig)).is_loaded_mark());
    remind_ = std::make_unique<RemindManager>();
    // A window whose name has no registered function-opening check gets an empty answer and is
    // allowed to open; otherwise the check's own answer decides.
    ViewManager::Instance->RegisterCheckFunOpen([](const std::string& name, std::optional<int> tab, bool) {
      if (auto answer = fun_open_checks::Ask(name, tab)) return *answer;
      return CanShowResult{true, ""};
    });
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
    awaken_ = std::make_unique<ProfessionAwakenCtrl>();
    ctrl_ = std::make_unique<HolyAwakenCtrl>();
    SetRole(1, 100);  // the shipped row asks for circle 1, level 100 (1100)
  }
  // Takes the controllers down before the HUD window and the reminder manager they were built
  // after, then drops the loaded config table so that it does not stay behind for the next test.
  ~HolyAwaken() override {
    ctrl_.reset();
    awaken_.reset();
    hud_.reset();
    remind_.reset();
    OpenAwakenConfig.reset();
  }

  void SetRole(int circle, int level) {
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  }
  HolyAwakenData& data() { return *ctrl_->data; }
  HolyAwakenView& view() { return *ctrl_->GetView(); }
  // Delivers the state as a received message, then runs a few frames so that windows have caught
  // up before the test reads them.
  void Push(const SCHolyAwakenInfo& m) {
    sink().Inject(m);
    RunFrames(3);
  }
  int Count() { return RemindManager::Instance->GetRemind(RemindName::HolyAwaken); }
  // Counts the HUD flushes with the icon layout key and empties the record, so each call reports
  // only what happened since the previous one.
  int IconPosFlushes() {
    int n = 0;
    for (const auto& f : hud_->flushes) n += f.key == "icon_pos";
    hud_->flushes.clear();
    return n;
  }
  // The ASSERT macros return from this helper only, so a failure here is recorded but does not
  // stop the calling test.
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HolyAwakenView));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }));
    RunFrames(3);
  }
  // Goes through the main window's task button, as a player would. The result can be null when the
  // task window never appeared, so callers check it before use.
  HolyAwakenTaskView* OpenTaskWindow() {
    OpenWindow();
    TapNode(view().GetWidget("btn_task"));
    RunUntil([&] { return view().GetTaskView() && view().GetTaskView()->IsLoaded(); });
    RunFrames(3);
    return view().GetTaskView();
  }
  // A missing widget, or one that is not a label, gives a marker text, so the comparison fails
  // with a readable message instead of a crash.
  std::string LabelText(XuiBaseView& v, const std::string& name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    return l ? l->getString() : std::string("<none>");
  }

  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> hud_;
  std::unique_ptr<ProfessionAwakenCtrl> awaken_;
  std::unique_ptr<HolyAwakenCtrl> ctrl_;
};

TEST_F(HolyAwaken, StepsComeTakeableFirstThenNotReachedThenTakenAndOnlyTheTakeableOneHasAButton) {
  EXPECT_EQ(data().GetHolyAwakenData(), nullptr);
  EXPECT_EQ(Count(), 0);
  // With a contribution of 250 and the first flag bit set, the step at 100 is taken (status 3),
  // the one at 200 can be taken (status 2) and the one at 400 is not reached (status 1). Sorted
  // for display that gives 200, 400 and so on, with 100 last. One takeable step makes a reminder
  // count of 1.
  Push(State(1, 250, 0b1));
  const HolyAwakenRecord* record = data().GetHolyAwakenData();
  ASSERT_NE(record, nullptr);
  ASSERT_GE(record->gxAwardList.size(), 3u);
  EXPECT_EQ(record->gxAwardList[0].gx, 200);
  EXPECT_EQ(record->gxAwardList[0].status, 2);
  EXPECT_EQ(record->gxAwardList[1].gx, 400);
  EXPECT_EQ(record->gxAwardList[1].status, 1);
  EXPECT_EQ(record->gxAwardList.back().gx, 100);
  EXPECT_EQ(record->gxAwardList.back().status, 3);
  EXPECT_EQ(Count(), 1);

  HolyAwakenTaskView* task = OpenTaskWindow();
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetPage(), HolyAwakenTaskView::kTaskPage);
  TapNode(task->GetWidget("btn_person"));
  RunFrames(3);
  EXPECT_EQ(task->GetPage(), HolyAwakenTaskView::kPersonPage);
  ListView* steps = task->GetPersonList();
  ASSERT_EQ(steps->GetCount(), static_cast<int>(record->gxAwardList.size()));
  // List positions start at 1. Only one step is takeable and only one is taken, so the button
  // belongs to the first row and the taken mark to the last. Positions for which the list returns
  // no row are skipped.
  for (int i = 1; i <= steps->GetCount(); ++i) {
    BaseRender* row = steps->GetItemAt(i);
    if (!row) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(row->node_t_list.at("btn_reward")->isVisible(), i == 1);
    EXPECT_EQ(row->node_t_list.at("img_already_draw")->isVisible(), i == steps->GetCount());
  }
  EXPECT_EQ(LabelText(*task, "text_mine_gx"), Language::Instance->FormatAt({"HolyAwaken", "MineGxValue"}, int64_t{250}));

  // The take button asks the server with the step's table position; nothing changes before its answer.
  sink().ClearSent();
  TapNode(steps->GetItemAt(1)->node_t_list.at("btn_reward").get());
  RunFrames(2);
  const auto sent = sink().Sent<CSAwakenTaskReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op, 1);
  // The 200 step is shown first but stands second in the table after 100, so the request must
  // carry 2 and not the row's place in the sorted list.
  EXPECT_EQ(sent[0].index, 2);
  // No answer was injected, so the step must still be takeable; the status changes with the
  // server's state, not with the tap.
  EXPECT_EQ(data().GetHolyAwakenData()->gxAwardList[0].status, 2);
}

TEST_F(HolyAwaken, AClosingStateClosesTheWindowReLaysTheHudAndClearsTheDot) {
  Push(State(1, 250, 0));
  EXPECT_TRUE(data().IsOpen());
  // This reading also empties the record, so the same check after the closing state counts that
  // change alone.
  EXPECT_EQ(IconPosFlushes(), 1);
  OpenWindow();
  Push(State(0, 250, 0));
  EXPECT_FALSE(view().IsOpen());
  EXPECT_FALSE(data().IsOpen());
  EXPECT_EQ(IconPosFlushes(), 1);
  // The contribution of 250 would still reach steps, but a closed event offers nothing: the dot
  // goes out and the award list is emptied, while the record itself stays.
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(data().GetHolyAwakenData()->gxAwardList.empty());
}

TEST_F(HolyAwaken, TheLoginOpeningNeedsTheRowsCircleAndLevelAndComesOncePerEntry) {
  // Below circle 1 level 100: a plain comparison with 1100 would refuse every role below level
  // 1100; the gate's rule reads circle and level.
  SetRole(0, 999);
  Push(State(1, 0, 0, 1));
  EXPECT_FALSE(view().IsOpen());

  SetRole(1, 100);
  // The same message that was refused above now opens the window, so a refusal does not use up the
  // single opening of this entry. Circle 1 with level 100 meets the row's 1100 exactly.
  Push(State(1, 0, 0, 1));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen(); }));
  view().Close();
  RunFrames(2);
  // The server sends the state again whenever the contribution moves: it stays closed.
  Push(State(1, 10, 0, 1));
  EXPECT_FALSE(view().IsOpen());

  // A new entry into the world: the next login-opening state opens it again.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  Push(State(1, 10, 0, 1));
  EXPECT_TRUE(RunUntil([&] { return view().IsOpen(); }));
}

TEST_F(HolyAwaken, VacantRanksWaitAndTheGaugeFillsToTheTotalNeverPastIt) {
  // The second rank arrives as an empty name and the third does not arrive at all; both must show
  // the waiting text.
  Push(State(1, 0, 0, 0, kTarget / 2, {"甲", ""}));
  OpenWindow();
  const std::string wait = Language::Instance->TextAt({"HolyAwaken", "WaitForYou"});
  EXPECT_EQ(LabelText(view(), "text_player_name1"), "甲");
  EXPECT_EQ(LabelText(view(), "text_player_name2"), wait);
  EXPECT_EQ(LabelText(view(), "text_player_name3"), wait);
  ASSERT_NE(view().GetRankList(3), nullptr);
  EXPECT_EQ(view().GetRankList(3)->GetCount(), 3);

  // The full height comes from the picture itself, so the expected heights below follow the
  // shipped layout instead of fixed numbers.
  const float full = view().GetWidget("img_progress")->getContentSize().height;
  struct Case {
    int64_t total;
    int percent;
    float height;
  };
  // A third of the target, 10000000 of 30000000, is 33.3 percent: the text shows 33 and the height
  // is rounded down to a whole unit. Twice the target stays at 100 and the full height. The zero
  // case comes after it, so the gauge must also shrink again in the open window.
  const Case cases[] = {{kTarget / 2, 50, full / 2}, {kTarget / 3, 33, std::floor(full / 3)}, {kTarget * 2, 100, full}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Push(State(1, 0, 0, 0, c.total, {"甲", ""}));
    EXPECT_EQ(LabelText(view(), "text_percent"), Language::Instance->Format("Collection", "GragonSoulSkillDesc", c.percent));
    EXPECT_FLOAT_EQ(view().GetWidget("layout_progress")->getContentSize().height, c.height);
  }
}

}  // namespace
