/*
 * Drives the UI managers through their Instance singletons and the two progress bars directly, on
 * the UiTestHost fixture. Nodes hang under ui(), actions come from TapNode or direct calls, and
 * time moves only through Step or Advance, so the checks before and after a step separate what
 * happens at once from what waits for a later frame.
 */
#include <gtest/gtest.h>

#include "platform/host/game_scene.h"
#include "runtime/ui/alert.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/progress_bar2.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/ui_test_host.h"

namespace {

using ManagersTest = UiTestHost;

// AddNode takes the window off its parent at once but destroys it only in the next Step. The
// button, a child of that window, therefore outlives the click handler it is still running.
TEST_F(ManagersTest, NodeCleanerLetsAHandlerReleaseItsOwnWindow) {
  Node* root = ui().addChild(XUI::CreateLayout(0, 0, 300, 300));
  Button* close = root->addChild(XUI::CreateButton(10, 10, 80, 40, "关", ""));
  // NodeRef does not keep the node alive: it turns false once the node is destroyed, while a raw
  // pointer would only dangle.
  NodeRef watch(root);
  XUI::AddClickEventListener(close, [root] { NodeCleaner::Instance->AddNode(root); });
  TapNode(close);
  EXPECT_TRUE(watch) << "destroyed inside its own click handler";
  EXPECT_EQ(root->getParent(), nullptr) << "still on the stage";
  Step(kFrameSeconds);
  EXPECT_FALSE(watch);
  EXPECT_EQ(NodeCleaner::Instance->GetPendingCount(), 0u);

  Node* orphan_parent = ui().addChild(Node::create());
  orphan_parent->removeFromParent();
  // The local owner still holds this node, so the cleaner must not queue it as well.
  auto loose = Node::create();
  NodeCleaner::Instance->AddNode(loose.get());  // no parent: not the cleaner's
  EXPECT_EQ(NodeCleaner::Instance->GetPendingCount(), 0u);
}

// A node that hands another one to the cleaner as it is destroyed.
class HandsOverNode : public Node {
 public:
  explicit HandsOverNode(Node* next) : next_(next) {}
  ~HandsOverNode() override {
    // Instance may be null when the node dies, and next_ turns false if the other node went first.
    if (NodeCleaner::Instance && next_) NodeCleaner::Instance->AddNode(next_.get());
  }

 private:
  NodeRef next_;
};

// The first frame destroys first, whose destructor queues second while the cleaner is working.
// That entry waits for the following frame, so second is already detached but still alive in
// between.
TEST_F(ManagersTest, NodeCleanerTakesWhatADestructorHandsOverInTheNextRound) {
  // Several rounds: the cleaner's vectors trade places between rounds.
  for (int round = 0; round < 3; ++round) {
    Node* second = ui().addChild(Node::create());
    Node* first = ui().addChild(std::make_unique<HandsOverNode>(second));
    NodeRef a(first), b(second);
    NodeCleaner::Instance->AddNode(first);
    Step(kFrameSeconds);
    EXPECT_FALSE(a) << round;
    // ASSERT, because the next line dereferences b.
    ASSERT_TRUE(b) << round;
    EXPECT_EQ(b.get()->getParent(), nullptr) << round;
    EXPECT_EQ(NodeCleaner::Instance->GetPendingCount(), 1u) << round;
    Step(kFrameSeconds);
    EXPECT_FALSE(b) << round;
    EXPECT_EQ(NodeCleaner::Instance->GetPendingCount(), 0u) << round;
  }
}

// ShowErrNum returns true when a registered callback takes the number, and then no text is shown.
// Here 105 goes to the callback and 106 becomes the single hint.
TEST_F(ManagersTest, ErrorNumbersGoToTheirClaimerElseShowTheirText) {
  auto& sys = *SysMsgService::Instance;
  std::vector<int> claimed;
  sys.RegisterErrNumCallback(105, [&](int n) { claimed.push_back(n); }, "BagCtrl:OnBagFull");
  EXPECT_TRUE(sys.ShowErrNum(105, "背包已满"));
  EXPECT_FALSE(sys.ShowErrNum(106, "元宝不足"));
  EXPECT_EQ(claimed, (std::vector<int>{105}));
  EXPECT_EQ(sys.GetShownTexts(), (std::vector<std::string>{"元宝不足"}));
  EXPECT_EQ(SystemHint::Instance->GetShownCount(), 1u);
  sys.UnRegisterErrNumCallback(105);
  EXPECT_FALSE(sys.ShowErrNum(105, "背包已满"));
}

TEST_F(ManagersTest, FloatingTextsRiseAndGoAndNeverPileUp) {
  auto& hint = *SystemHint::Instance;
  hint.FloatingTopRightText("获得{wordcolor;ff0000;金币}x100");
  hint.FloatingLayoutText("活动开启");
  EXPECT_EQ(hint.GetShownCount(), 2u);
  // The cap counts the labels apart from the two strips above: ten labels leave kMaxShown of them,
  // plus 2.
  for (int k = 0; k < 10; ++k) hint.FloatingLabel("提示" + std::to_string(k));
  EXPECT_EQ(hint.GetShownCount(), 2u + SystemHint::kMaxShown);
  Advance(1.6);
  EXPECT_EQ(hint.GetShownCount(), 1u) << "only the 2 s strip is left";
  Advance(0.5);
  EXPECT_EQ(hint.GetShownCount(), 0u);
  // The shown count alone could hide leftover nodes, so the layer itself must be empty too.
  EXPECT_EQ(GameScene::Instance->GetRenderGroup(GRQ_UI_UP)->getChildrenCount(), 0u);
}

TEST_F(ManagersTest, CountdownOverlayCountsDownAndEnds) {
  auto& mgr = *UiInstanceMgr::Instance;
  int ended = 0;
  mgr.CreateOneCountdownView("tafang_right_top", 3, Vec2(1000, 600), "res/xui/scene/fb_num_100_",
                             [&] { ++ended; });
  EXPECT_EQ(mgr.GetCountdownLeft("tafang_right_top"), 3);
  Advance(1.0);
  EXPECT_EQ(mgr.GetCountdownLeft("tafang_right_top"), 2);
  Advance(1.0);
  EXPECT_EQ(ended, 0);
  Advance(1.1);  // repeats count from when the last tick ran
  EXPECT_FALSE(mgr.HasCountdownView("tafang_right_top"));
  EXPECT_EQ(ended, 1);
  mgr.CreateOneCountdownView("x", 5, Vec2(0, 0), "d_");
  mgr.RemoveCountdownView("x");
  Advance(6);
  EXPECT_EQ(ended, 1);
}

// The total time is that of a full 0 to 100 sweep, so 50 percent takes 0.5 s of the 1.0 s: about
// 25 at 0.25 s, finished by 0.75 s.
TEST_F(ManagersTest, ProgressBarTweensToItsTarget) {
  auto* view = ui().addChild(XUI::CreateLoadingBar(0, 0, "", 0));
  view->setContentSize(Size(200, 20));
  ProgressBar bar;
  bar.SetView(view);
  bar.SetTotalTime(1.0);
  int completed = 0;
  bar.SetCompleteCallback([&] { ++completed; });
  bar.SetPercent(50, true);
  Advance(0.25);
  EXPECT_NEAR(bar.GetCurPercent(), 25, 2);
  Advance(0.5);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 50);
  EXPECT_EQ(completed, 1);
  // Without the second argument this bar jumps at once, and 150 is clamped to 100.
  bar.SetPercent(150);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 100);
}

// Every animated move of a ProgressBar2 takes its whole total time, a move of a percent or less
// is not animated, and a lower percent set without animation shows at once.
TEST_F(ManagersTest, ProgressBar2TakesTheTotalTimeForEveryMove) {
  auto* view = ui().addChild(XUI::CreateLoadingBar(0, 0, "", 0));
  view->setContentSize(Size(200, 20));
  ProgressBar2 bar;
  bar.SetView(view);
  bar.SetTotalTime(2.0);
  // ProgressBar2 animates by default, so an immediate set has to pass false.
  bar.SetPercent(40, false);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 40);
  bar.SetPercent(60);
  EXPECT_TRUE(bar.IsTweening());
  Advance(1.0);
  EXPECT_NEAR(bar.GetCurPercent(), 50, 1.5) << "halfway after half the time";
  Advance(1.1);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 60);
  EXPECT_FALSE(bar.IsTweening());
  bar.SetPercent(60.5f);
  EXPECT_FALSE(bar.IsTweening()) << "half a percent moves at once";
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 60.5f);
  bar.SetPercent(90);
  Advance(0.5);
  bar.SetPercent(30, false);
  EXPECT_FALSE(bar.IsTweening()) << "the running move is gone";
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 30);
  // Longer than the 2.0 s total, so a surviving move to 90 would have shown itself.
  Advance(2.5);
  EXPECT_FLOAT_EQ(bar.GetCurPercent(), 30);
}

TEST_F(ManagersTest, AvatarsAreTheDefaultHeadOfProfessionAndSex) {
  EXPECT_EQ(AvatarManager::GetDefAvatar(2, true, 1), "res/xui/head/big_2_1.png");
  // Out-of-range values are brought into range: profession 9 gives 3 and sex -3 gives 0.
  EXPECT_EQ(AvatarManager::GetDefAvatar(9, false, -3), "res/xui/head/small_3_0.png");
  auto* img = ui().addChild(XUI::CreateImageView(0, 0, ""));
  img->setContentSize(Size(60, 60));
  AvatarManager::Instance->UpdateAvatarImg(img, 42, 1, false, 0);
  EXPECT_EQ(img->getTexturePath(), "res/xui/head/small_1_0.png");
  // The new texture must not resize the image to its own size.
  EXPECT_EQ(img->getContentSize(), Size(60, 60));
  EXPECT_EQ(AvatarManager::Instance->GetShownRole(img), 42);
}

}  // namespace
