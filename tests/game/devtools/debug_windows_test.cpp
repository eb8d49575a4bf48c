/*
 * Drives two developer windows on the headless stage: one whose Block button draws a map's blocked
 * cells as rectangles, and one that sets the global outline colour from typed text. The block
 * tests load a map from generated text, tap the button and let time pass, because the overlay is
 * filled over several ticks. A scene loading event drops the overlay and a build under way, so a
 * later check needs a new tap. Two plain tests cover the pure helpers, which need no stage:
 * finding runs and parsing colours.
 */
#include "devtools_host.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/clientcmd/color_test_view.h"
#include "platform/host/game_map.h"
#include "platform/host/game_scene.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"

namespace {

TEST(BlockRuns, Rows) {
  auto runs = [](std::vector<int> blocked, int width) {
    return ClientCmdView::FindBlockRuns(width, [&](int x) {
      return std::find(blocked.begin(), blocked.end(), x) != blocked.end();
    });
  };
  // Both ends of a run are inclusive: cells 3, 4 and 5 make {3, 5}, and the lone cell 9 makes {9,
  // 9}.
  EXPECT_EQ(runs({3, 4, 5, 9}, 12), (std::vector<ClientCmdView::BlockRun>{{3, 5}, {9, 9}}));
  // Cell 11 is the last of 12, so the run has to be closed by the row's end and not by an open
  // cell after it.
  EXPECT_EQ(runs({10, 11}, 12), (std::vector<ClientCmdView::BlockRun>{{10, 11}}));
  EXPECT_EQ(runs({}, 12), std::vector<ClientCmdView::BlockRun>{});
}

class DebugWindowTest : public DevToolsHost {
 protected:
  // The host's constructor leaves the controllers empty, and OpenView goes through cmd_.
  void SetUp() override { MakeCtrls(); }
  // A 12-column map whose row 0 holds the given zone values; the other rows are open.
  void LoadMap(int rows, const char* row0) {
    // Cells are 64 by 32 points: 768 / 12 = 64 across, and 25 rows give a height of 800.
    std::string xml = "<map><width>768</width><height>" + std::to_string(rows * 32) +
                      "</height><logic_width>12</logic_width><logic_height>" + std::to_string(rows) +
                      "</logic_height><zones>" + row0 + "\n";
    for (int r = 1; r < rows; ++r) xml += "0 0 0 0 0 0 0 0 0 0 0 0\n";
    xml += "</zones></map>";
    map_handler_->ChangeScene(1);
    ASSERT_NE(map_handler_->GetGameMap(), nullptr);
    ASSERT_TRUE(map_handler_->GetGameMap()->LoadFromText(xml, "test"));
    stage_->UpdateWorldSize();
  }
  ClientCmdView& OpenView() {
    ClientCmdView& v = *cmd_->GetView();
    // Open toggles, so this helper is for a window that is still closed.
    v.Open();
    return v;
  }
};

TEST_F(DebugWindowTest, BlockClicksBuildHideShowAndSceneChangeRebuilds) {
  ClientCmdView& v = OpenView();
  ASSERT_TRUE(v.IsOpen());
  ASSERT_NE(v.GetButton("Block"), nullptr);
  TapNode(v.GetButton("Block"));  // no map yet: nothing
  EXPECT_EQ(v.GetBlockShowNode(), nullptr);

  LoadMap(25, "0 0 0 1 1 1 0 0 0 1 0 1");
  TapNode(v.GetButton("Block"));
  Node* overlay = v.GetBlockShowNode();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getParent(), stage_->GetCoreScene()->GetRenderGroup(GRQ_BLOCK));
  // At ten rows a tick, 25 rows take three ticks, so a single step has to leave the build
  // unfinished.
  Step(0.01);
  EXPECT_TRUE(v.IsBlockBuilding());  // ten rows a tick
  Advance(0.05);
  EXPECT_FALSE(v.IsBlockBuilding());
  const auto& rects = overlay->getChildren();
  ASSERT_EQ(rects.size(), 3u);
  // A run's x is its first cell times 64 and its width the number of cells times 64: cells 3 to 5
  // start at 192 and are 192 wide.
  struct Want { float x, w; } want[] = {{3 * 64, 3 * 64}, {9 * 64, 64}, {11 * 64, 64}};  // the last run ends the row
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rects[i]->getPosition(), Vec2(want[i].x, 0)) << i;
    EXPECT_EQ(rects[i]->getContentSize().width, want[i].w) << i;
  }
  TapNode(v.GetButton("Block"));
  EXPECT_FALSE(overlay->isVisible());
  TapNode(v.GetButton("Block"));
  EXPECT_TRUE(overlay->isVisible());

  // The view lets go of its overlay here, so the pointers taken above are not used past this
  // point; the checks below ask the view again.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_EQ(v.GetBlockShowNode(), nullptr);
  LoadMap(3, "1 0 0 0 0 0 0 0 0 0 0 0");
  TapNode(v.GetButton("Block"));
  Advance(0.05);
  ASSERT_NE(v.GetBlockShowNode(), nullptr);
  ASSERT_EQ(v.GetBlockShowNode()->getChildren().size(), 1u);
  EXPECT_EQ(v.GetBlockShowNode()->getChildren()[0]->getPosition(), Vec2(0, 0));
}

TEST_F(DebugWindowTest, SceneChangeStopsABuildUnderWay) {
  LoadMap(40, "1 1 1 1 1 1 1 1 1 1 1 1");
  ClientCmdView& v = OpenView();
  TapNode(v.GetButton("Block"));
  Step(0.01);
  ASSERT_TRUE(v.IsBlockBuilding());
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_FALSE(v.IsBlockBuilding());
  // Long enough for the remaining rows, had the build gone on; a late tick must not bring the
  // overlay back.
  Advance(0.1);
  EXPECT_EQ(v.GetBlockShowNode(), nullptr);
}

TEST_F(DebugWindowTest, ButtonsAndCloseReleasesAfterFiveSeconds) {
  ClientCmdView& v = OpenView();
  Size screen = director().GetWinSize();
  EXPECT_EQ(v.GetRootNode()->getContentSize(), Size(screen.width - 180, screen.height - 180));
  // Buttons are placed in steps of 130 from 65, so x is 325 here, and y is 50 below the window's
  // top edge.
  EXPECT_EQ(v.GetButton("AddChat")->getPosition(), Vec2(65 + 2 * 130, screen.height - 180 - 50));
  TapNode(v.GetButton("AddChat"));
  ASSERT_EQ(SystemLines().size(), 1u);
  EXPECT_NE(SystemLines()[0]->content.find("发现了{i;26196}x1 {i;26196}x1"), std::string::npos);
  TapNode(v.GetButton("Close"));
  EXPECT_FALSE(v.IsOpen());
  // Just past the five seconds after which a closed window drops its nodes. Open then has to build
  // them again, which the Block button shows.
  Advance(5.1);
  EXPECT_EQ(v.GetRootNode(), nullptr);
  v.Open();
  EXPECT_TRUE(v.IsOpen());
  EXPECT_NE(v.GetButton("Block"), nullptr);
  v.Open();  // toggles
  EXPECT_FALSE(v.IsOpen());
}

class ColorTestViewTest : public DevToolsHost {
 protected:
  // The outline colour is a global, so it is saved and put back to keep one test's colour out of
  // the next.
  void SetUp() override { saved_ = COLOR4B.OUTLINE; }
  void TearDown() override { COLOR4B.OUTLINE = saved_; }
  Node* W(ColorTestView& v, const char* name) { return v.node_t_list[name].get(); }
  C4b saved_;
};

TEST_F(ColorTestViewTest, OutlineFromTheEditBox) {
  ColorTestView v;
  v.Open();
  RunFrames(5);
  ASSERT_TRUE(v.IsLoaded());
  auto* edit = dynamic_cast<EditBox*>(W(v, "edit_outline1"));
  ASSERT_NE(edit, nullptr);
  edit->setText("255,0,0");
  TapNode(W(v, "out_sure"));
  EXPECT_EQ(COLOR4B.OUTLINE, (C4b{255, 0, 0, 255}));
  auto* shown = dynamic_cast<Label*>(W(v, "outline_text2"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getString(), "描边值：r:255 g:0 b:0 a:255");
  TapNode(W(v, "out_on"));
  EXPECT_EQ(dynamic_cast<Label*>(W(v, "outline_text1"))->getString(), "描边：开");
  // TearDown restores only the colour, so this global switch is put back by hand.
  GlobleColorOutOn = false;
}

// A colour channel that is missing or unusable becomes 0, but a missing alpha becomes 255. In
// "x,300,7" the x is no number and 300 is out of range, so both give 0 (300 is not cut to 255),
// while 7 stands.
TEST(ColorParse, MissingAndBadPieces) {
  struct Case { const char* text; C4b want; } cases[] = {
      {"10,20,30,40", {10, 20, 30, 40}}, {"255,0,0", {255, 0, 0, 255}}, {"", {0, 0, 0, 255}},
      {"x,300,7", {0, 0, 7, 255}}};
  for (const Case& c : cases) EXPECT_EQ(ColorTestView::ParseColor(c.text), c.want) << c.text;
}
}  // namespace
