// The daily activity window: the tab's rows and their texts, the selection and the content it
// draws, the 300 s refresh, and the join button.
#include <gtest/gtest.h>

#include "activity_host.h"
#include "game/activity/activity_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/map_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace activity_test;

// Reads rich text and plain labels alike. A null node or one of another type gives an empty
// string, and visibility is not looked at.
std::string NodeText(const Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<const RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  if (auto* l = dynamic_cast<const Label*>(n)) out = l->getString();
  return out;
}

class ActivityWindow : public ActivityHost {
 protected:
  void SetUp() override {
    // Monday 10:00 lies after the level row's window, which ends at 08:30, and before the escort's
    // first, which starts at 11:30.
    At(1, 10, 0);
    // Two windows in one day make two rows in the list, both of activity 4.
    StdActivityRow escort = Act(4, {{0, {W("11", "30", "12", "00"), W("20", "00", "20", "30")}}});
    // The command that joining runs; the last test expects its 92 in the teleport request.
    escort.Delivery = "moveto,92,2";
    escort.ruleDesc = "护送规则";
    escort.awardIcons = {AwardEntry{0, 852, 3}};
    StdActivityRow sunday = Act(6, {{7, {W("09", "00", "09", "30")}}});  // listed, not open on Monday
    sunday.isShowAll = 1;
    StdActivityRow need = Act(7, {{0, {W("08", "00", "08", "30")}}});
    // These two limits make the need text "1转80级可参与".
    need.limitCircle = 1;
    need.limitLevel = 80;
    // This row and the next two differ in nothing but their ids, yet 9001 is listed on tab 2 and
    // the other two on tab 3, so the id decides the tab.
    StdActivityRow dungeon = Act(9001, {{0, {W("00", "00", "24", "00")}}});
    StdActivityRow special = Act(10001, {{0, {W("00", "00", "24", "00")}}});
    StdActivityRow special2 = Act(10002, {{0, {W("00", "00", "24", "00")}}});
    // The clock and the table are in place before the controller is made.
    SetTable({escort, sunday, need, dungeon, special, special2});
    MakeCtrl();
    act().mainui_act_icon_show = true;  // the gate lets the window open
  }
  ActivityView& view() { return *dynamic_cast<ActivityView*>(ViewManager::Instance->GetView(ViewName::Activity)); }
  // The frames let the window build its widgets and fill the list before a test reads them.
  void OpenTab(int tab) {
    ViewManager::Instance->Open(ViewName::Activity, tab);
    RunFrames(4);
  }
  // The activity id of each row in list order. The vector counts from 0 while list positions count
  // from 1, hence the i - 1 in the loops below.
  std::vector<int> Ids() {
    std::vector<int> out;
    for (const ViewValue& v : view().GetList()->GetDataList()) out.push_back(v.AsObject<ActivityItem>()->type);
    return out;
  }
  // Takes a position counted from 1.
  ActTypeRender* Row(int index) { return dynamic_cast<ActTypeRender*>(view().GetList()->GetItemAt(index)); }
};

TEST_F(ActivityWindow, ATabListsItsKindAndSelectsTheFirst) {
  OpenTab(2);
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(Ids(), std::vector<int>{9001});
  EXPECT_EQ(view().GetSelectIndex(), 1);
  ASSERT_TRUE(view().GetCurRow());
  EXPECT_EQ(view().GetCurRow()->type, 9001);
  ViewManager::Instance->Close(ViewName::Activity);
  RunFrames(2);
  OpenTab(1);
  // 2 + 1 + 1 = 4; the rows of tabs 2 and 3 stay out.
  EXPECT_EQ(Ids().size(), 4u);  // two windows of the escort, the Sunday row, the level row
}

// Rows are told apart by activity id, so the test does not depend on the list's order.
TEST_F(ActivityWindow, RowTexts) {
  OpenTab(1);
  for (int i = 1; i <= view().GetList()->GetCount(); ++i) {
    ActTypeRender* r = Row(i);
    ASSERT_NE(r, nullptr);
    const ActivityItem* item = r->GetData().AsObject<ActivityItem>();
    SCOPED_TRACE(item->type);
    if (item->type == 6) {
      EXPECT_EQ(NodeText(r->GetStateText()), "未开启") << "not open today, whatever the clock";
    }
    if (item->type == 7) {
      EXPECT_EQ(NodeText(r->GetNeedText()), "1转80级可参与");
      // Its window ended at 08:30 and the clock stands at 10:00.
      EXPECT_EQ(NodeText(r->GetStateText()), "已结束");
    }
    if (item->type == 4) {
      // The escort row sets no limits, so it has no need text.
      EXPECT_EQ(NodeText(r->GetNeedText()), "");
    }
  }
}

TEST_F(ActivityWindow, ContentIsDrawnForAnotherActivityOrAfterOpening) {
  OpenTab(1);
  const int first = view().content_draws();
  EXPECT_EQ(first, 1);
  ASSERT_EQ(view().GetCurRow()->type, Ids()[0]);
  // The other window of the same activity: no redraw.
  int other_same = 0;
  // Starts at 2 because position 1 is already selected.
  for (int i = 2; i <= static_cast<int>(Ids().size()); ++i)
    if (Ids()[i - 1] == Ids()[0]) other_same = i;
  // Passes only when the first row is the escort, the one activity with two windows.
  ASSERT_GT(other_same, 0);
  view().SelectRow(other_same);
  RunFrames(2);
  EXPECT_EQ(view().content_draws(), first);
  // Another activity: drawn.
  const int another = Ids()[0] == 4 ? 3 : 1;
  // With the escort first, this is position 3, past its two rows.
  view().SelectRow(another);
  RunFrames(2);
  EXPECT_EQ(view().content_draws(), first + 1);
  // Closed and opened again on the same activity: drawn again.
  ViewManager::Instance->Close(ViewName::Activity);
  RunFrames(2);
  OpenTab(1);
  // Opening, the other activity and the reopening each draw once: 1 + 1 + 1 = 3.
  EXPECT_EQ(view().content_draws(), first + 2);
}

TEST_F(ActivityWindow, TheRefreshKeepsTheTabAndTheIndex) {
  OpenTab(3);
  EXPECT_EQ(Ids(), (std::vector<int>{10001, 10002}));
  // The second row is chosen so that a refresh falling back to the first would show.
  view().SelectRow(2);
  RunFrames(2);
  ASSERT_TRUE(view().IsRefreshArmed());
  // One second past the period, so the timer has surely run out.
  Tick(static_cast<int>(ActivityView::kRefreshSeconds) + 1);
  RunFrames(2);
  EXPECT_EQ(Ids(), (std::vector<int>{10001, 10002}));
  EXPECT_EQ(view().GetSelectIndex(), 2);
  EXPECT_EQ(view().GetCurRow()->type, 10002);
  EXPECT_TRUE(view().IsRefreshArmed()) << "armed again";
  ViewManager::Instance->Close(ViewName::Activity);
  RunFrames(2);
  EXPECT_FALSE(view().IsRefreshArmed());
  // Closing forgets the position, unlike the refresh, which keeps it.
  EXPECT_EQ(view().GetSelectIndex(), 1);
}

TEST_F(ActivityWindow, JoinRunsTheActivitysCommandAndCloses) {
  OpenTab(1);
  int escort = 0;
  // Ends on the escort's last row. Either row would do, as the command belongs to the activity and
  // not to the window.
  for (int i = 1; i <= static_cast<int>(Ids().size()); ++i)
    if (Ids()[i - 1] == 4) escort = i;
  view().SelectRow(escort);
  RunFrames(2);
  view().OnClickJoin();
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSCommonTelePort>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCommonTelePort>()[0].param_value_1, 92);
  // Joining closes the window itself; the test never calls Close.
  EXPECT_FALSE(view().IsOpen());
}

}  // namespace
