// The layout swap between the normal and the function layout, and the three shields.
#include <gtest/gtest.h>

#include "mainui_host.h"

namespace {

// Puts the built HUD through its layout swap and its shields, and checks where the skill node, the
// function node and the chat root end up. A swap changes GetLayoutCurType at once, while the
// positions and GetLayoutCurTypeMove follow after the move time, so the tests advance the clock
// between those checks. The second and third shield tests also compare the host's call log as an
// ordered list, so they empty it with Take just before the step under test.
class MainuiLayoutTest : public MainuiHost {
 public:
  struct Places {
    float skill_x, func_x, chat_x, chat_y;
    bool operator==(const Places&) const = default;
  };

 protected:
  MainuiLayoutTest() {
    // This 40 is the same 40 that Normal and Function subtract from the screen width; change them
    // together.
    Settings::Set("notch_off_right", "40");
    BuildHud();
    w = static_cast<float>(screen_w());
    cx = w / 2 - MainuiChat::width / 2 - 35;
  }
  Places Now() const {
    // The host's view() is not const, so the cast lets this read-only snapshot be taken from a
    // const method.
    MainuiView& v = const_cast<MainuiLayoutTest*>(this)->view();
    return {v.GetSkillbar()->mt_layout_skill()->getPositionX(), v.GetIconbar()->func_layout()->getPositionX(),
            v.GetChat()->root_group()->getPositionX(), v.GetChat()->root_group()->getPositionY()};
  }
  // The side not in use is parked 500 beyond the right edge. The chat keeps its x and moves 300
  // down, from 8 to -292.
  Places Normal() const { return {w - 40, w + 500, cx, 8}; }
  Places Function() const { return {w + 500, w - 40, cx, -292}; }
  float w = 0, cx = 0;
};

// Lets gtest print the four numbers when a comparison fails. It has to stay in the namespace of
// Places for the lookup to find it.
std::ostream& operator<<(std::ostream& o, const MainuiLayoutTest::Places& p) {
  return o << "{" << p.skill_x << ", " << p.func_x << ", " << p.chat_x << ", " << p.chat_y << "}";
}

TEST_F(MainuiLayoutTest, SwapMovesTheThreeNodesAndRecordsTheLayoutLater) {
  // Places the nodes without a move, so the test starts from a known normal layout; the Take below
  // then drops the calls logged so far.
  view().SetFunctionVisible(false);
  EXPECT_EQ(Now(), Normal());
  log.Take();
  view().OnClickChangeMainuiView();
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"chat.SetHideTipsGroup", "chat.SetRecordVisible(false)"}));
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::FUNCTION_VIEW);
  EXPECT_EQ(view().GetLayoutCurTypeMove(), MainuiViewType::NORMAL_VIEW) << "nothing recorded yet";
  Advance(0.2);
  EXPECT_EQ(Now(), Function());
  EXPECT_EQ(view().GetLayoutCurTypeMove(), MainuiViewType::FUNCTION_VIEW);
  // The main layer slides, the second layer does not.
  EXPECT_EQ(view().GetSkillbar()->shelter_layout()->getPositionX(), w - 40);
  view().ShowMainuiNormalView();
  EXPECT_TRUE(log.Take().empty()) << "no chat buttons on the way back";
  Advance(0.2);
  EXPECT_EQ(Now(), Normal());
  view().ShowMainuiNormalView();  // already there: nothing moves
  // A move to the same spot would leave the position unchanged, so only the count of running
  // actions shows that none was started.
  EXPECT_EQ(view().GetSkillbar()->mt_layout_skill()->TextureLayout()->getNumberOfRunningActions(), 0u);
}

TEST_F(MainuiLayoutTest, TwoSwapsWithinTheMoveTimeEndNormalWithoutRecordingTheFunctionLayout) {
  std::vector<MainuiViewType> seen;
  view().OnClickChangeMainuiView();
  // Half of the 0.2 s that the other tests allow for a move, so the second swap arrives while the
  // first is still under way.
  Advance(0.1);
  view().OnClickChangeMainuiView();
  // Thirty steps of 0.01 s outlast the second move. Sampling after every step catches a function
  // layout recorded only briefly, which a single check at the end would miss.
  for (int i = 0; i < 30; ++i) {
    Step(0.01);
    seen.push_back(view().GetLayoutCurTypeMove());
  }
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::NORMAL_VIEW);
  EXPECT_EQ(Now(), Normal());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), MainuiViewType::FUNCTION_VIEW), 0);
}

TEST_F(MainuiLayoutTest, SetFunctionVisiblePlacesAtOnceAndKeepsTheRecordedLayout) {
  view().SetFunctionVisible(true);
  EXPECT_EQ(Now().skill_x, Function().skill_x);
  EXPECT_EQ(Now().func_x, Function().func_x);
  EXPECT_EQ(Now().chat_y, Function().chat_y);
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::FUNCTION_VIEW);
  // Well past the move time: the recorded layout still says normal, because the direct placement
  // starts no move that would record it.
  Advance(0.5);
  EXPECT_EQ(view().GetLayoutCurTypeMove(), MainuiViewType::NORMAL_VIEW);
  // In the function layout the notch placement parks the skill bar off screen.
  view().RefreshAdaptNotchPos();
  // A swap leaves this second layer at w - 40, as the first test shows; it is the notch placement
  // that takes it to w + 500.
  EXPECT_EQ(view().GetSkillbar()->shelter_layout()->getPositionX(), w + 500);
  EXPECT_EQ(log.Count("skill.RefreshAdaptNotchPos(false)"), 1u);
}

TEST_F(MainuiLayoutTest, TaskTrackerHidesWhileAListedSidePanelIsOpen) {
  Config.LeftView = {{"Guild", true}, {"Team", true}, {"Task", false}, {"Boss", true}};
  HudTestWindow* guild = AddWindow("GuildView");
  HudTestWindow* team = AddWindow("TeamView");
  HudTestWindow* task_view = AddWindow("MainTaskView");
  Node* panel = view().GetTask()->panel()->AnyLayout();
  guild->Open();
  EXPECT_FALSE(panel->isVisible());
  team->Open();
  // One listed panel closes while another stays open. The tracker must stay hidden until the last
  // of them is gone.
  guild->Close();
  EXPECT_FALSE(panel->isVisible());
  ctrl().SetFubenShieldVisible(true);  // the caller's value is not what counts
  EXPECT_FALSE(panel->isVisible());
  team->Close();
  EXPECT_TRUE(panel->isVisible());
  task_view->Open();  // listed with false
  EXPECT_TRUE(panel->isVisible());
  // The counterpart of the call with true above: no panel that counts is open, so passing false
  // does not hide the tracker.
  ctrl().SetFubenShieldVisible(false);
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(MainuiLayoutTest, SecondShieldSimplifiesAndRestores) {
  // Starting from the function layout makes the shield bring the normal one back as well, which is
  // checked further down.
  view().OnClickChangeMainuiView();
  Advance(0.2);
  log.Take();
  ctrl().SetFubenShieldVisibleTwo(false);
  const std::vector<std::string> hide = {
      "skill.SimplifyMode(true)", "icon.SimplifyMode(true)", "head.SimplifyMode(true)", "small.SimplifyMode(true)",
      "chat.SimplifyMode(true)", "task.SimplifyMode(true)", "near.SimplifyMode(true)", "task.SetFubenShieldVisibleTwo(false)",
      "skill.SetFubenShieldVisibleTwo(false)", "icon.SetFubenShieldVisibleTwo(false)", "head.SetFubenShieldVisibleTwo(false)"};
  EXPECT_EQ(log.Take(), hide);
  EXPECT_TRUE(view().GetSimplifyMode());
  EXPECT_FALSE(view().GetJingjianBtn()->isVisible());
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::NORMAL_VIEW) << "back to the normal layout";
  ctrl().SetFubenShieldVisibleTwo(true);
  // Ten calls against eleven on hiding: the task part gets SetFubenShieldVisibleTwo(false) but no
  // matching call with true.
  const std::vector<std::string> show = {
      "skill.ResetShowState", "icon.ResetShowState", "head.ResetShowState", "small.ResetShowState",
      "chat.ResetShowState", "task.ResetShowState", "near.ResetShowState", "skill.SetFubenShieldVisibleTwo(true)",
      "icon.SetFubenShieldVisibleTwo(true)", "head.SetFubenShieldVisibleTwo(true)"};
  EXPECT_EQ(log.Take(), show);
  EXPECT_FALSE(view().GetSimplifyMode());
  EXPECT_TRUE(view().GetJingjianBtn()->isVisible());
}

TEST_F(MainuiLayoutTest, ThirdShieldFromTheFunctionLayoutAndBack) {
  view().OnClickChangeMainuiView();
  Advance(0.2);
  log.Take();
  ctrl().SetFubenShieldVisibleThree(false);
  // The last two entries are the chat calls that OnClickChangeMainuiView logs in the first test
  // and ShowMainuiNormalView does not. The second shield's list ends without them.
  const std::vector<std::string> hide = {"icon.SetFubenShieldVisible(false)", "icon.OnSetIconVisible(false)",
                                         "chat.SetFubenShieldVisibleThree(false)", "icon.SetFubenShieldVisibleThree(false)",
                                         "head.SetFubenShieldVisibleThree(false)", "chat.SetHideTipsGroup",
                                         "chat.SetRecordVisible(false)"};
  EXPECT_EQ(log.Take(), hide);
  EXPECT_EQ(view().GetLayoutCurType(), MainuiViewType::NORMAL_VIEW);
  EXPECT_FALSE(view().GetJingjianBtn()->isVisible());
  Advance(0.2);
  EXPECT_EQ(Now(), Normal());
  ctrl().SetFubenShieldVisibleThree(true);
  // Only the last call is compared, so calls logged before it may change without failing here.
  EXPECT_EQ(log.Take().back(), "task.OnClickTask");
  EXPECT_TRUE(view().GetJingjianBtn()->isVisible());
}

}  // namespace
