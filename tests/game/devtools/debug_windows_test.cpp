#include "devtools_host.h"
#include "game/clientcmd/client_cmd_view.h"
#include "game/clientcmd/color_test_view.h"
#include "platform/host/game_map.h"
#include "platform/host/game_scene.h"
#include "runtime/event_types.h"

namespace {


TEST(BlockRuns, Rows) {
  auto runs = [](std::vector<int> blocked, int width) {
    return ClientCmdView::FindBlockRuns(width, [&](int x) {
      return std::find(blocked.begin(), blocked.end(), x) != blocked.end();
    });
  };
  EXPECT_EQ(runs({3, 4, 5, 9}, 12), (std::vector<ClientCmdView::BlockRun>{{3, 5}, {9, 9}}));
  EXPECT_EQ(runs({10, 11}, 12), (std::vector<ClientCmdView::BlockRun>{{10, 11}}));
  EXPECT_EQ(runs({}, 12), std::vector<ClientCmdView::BlockRun>{});
}

class DebugWindowTest : public DevToolsHost {
 protected:
  void SetUp() override {
    MakeCtrls();
    ClientCmdView::map_source = [this]() -> const GameMap* { return map_; };
  }
  void TearDown() override { ClientCmdView::map_source = nullptr; }
  GameMap* LoadMap(int rows) {
    // Row 0 blocks tiles 3-5, 9 and the last column; the other rows are open.
    std::string xml = "<map><width>768</width><height>" + std::to_string(rows * 32) +
                      "</height><logic_width>12</logic_width><logic_height>" + std::to_string(rows) +
                      "</logic_height><zones>0 0 0 1 1 1 0 0 0 1 0 1\n";
    for (int r = 1; r < rows; ++r) xml += "0 0 0 0 0 0 0 0 0 0 0 0\n";
    xml += "</zones></map>";
    map_ = GameMap::Create(scene());
    map_->LoadFromText(xml, "test");
    return map_;
  }
  GameMap* map_ = nullptr;
};

TEST_F(DebugWindowTest, BlockClicksBuildHideShowAndSceneChangeDropsIt) {
  ClientCmdView& v = *cmd_->GetView();
  v.OnClickBtnBlock();  // no map: nothing
  EXPECT_EQ(v.GetBlockShowNode(), nullptr);
  ASSERT_TRUE(LoadMap(25)->IsLoaded());
  v.OnClickBtnBlock();
  ASSERT_NE(v.GetBlockShowNode(), nullptr);
  EXPECT_EQ(v.GetBlockShowNode()->getParent(), scene().GetRenderGroup(GRQ_BLOCK));
  Step(0.01);
  EXPECT_TRUE(v.IsBlockBuilding());  // ten rows a tick
  Advance(0.05);
  EXPECT_FALSE(v.IsBlockBuilding());
  const auto& rects = v.GetBlockShowNode()->getChildren();
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0]->getPosition(), Vec2(3 * 64, 0));
  EXPECT_EQ(rects[0]->getContentSize().width, 3 * 64);
  EXPECT_EQ(rects[1]->getPosition(), Vec2(9 * 64, 0));
  EXPECT_EQ(rects[2]->getPosition(), Vec2(11 * 64, 0));
  EXPECT_EQ(rects[2]->getContentSize().width, 64);
  v.OnClickBtnBlock();
  EXPECT_FALSE(v.GetBlockShowNode()->isVisible());
  v.OnClickBtnBlock();
  EXPECT_TRUE(v.GetBlockShowNode()->isVisible());
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_EQ(v.GetBlockShowNode(), nullptr);
  v.OnClickBtnBlock();
  EXPECT_NE(v.GetBlockShowNode(), nullptr);
}

TEST_F(DebugWindowTest, CloseButtonDestroysOnTheNextFrame) {
  ClientCmdView& v = *cmd_->GetView();
  v.OpenToggle();
  ASSERT_NE(v.GetButton("AddChat"), nullptr);
  v.OnClickBtnAddChat();
  ASSERT_EQ(chat_->GetSystemLines().size(), 1u);
  EXPECT_NE(chat_->GetSystemLines()[0].content.find("{i;26196}x1 {i;26196}x1"), std::string::npos);
  v.OnClickBtnClose();
  EXPECT_FALSE(v.IsOpen());
  Step(kFrameSeconds);
  v.OpenToggle();
  EXPECT_TRUE(v.IsOpen());
}

TEST(ColorTest, OutlineFromEditText) {
  C4b saved = COLOR4B.OUTLINE;
  ColorTestView::OnButton("out_sure", "255,0,0");
  EXPECT_EQ(COLOR4B.OUTLINE, (C4b{255, 0, 0, 255}));
  EXPECT_EQ(ColorTestView::ParseColor("10,20,30,40"), (C4b{10, 20, 30, 40}));
  EXPECT_EQ(ColorTestView::ParseColor("x,300"), (C4b{0, 0, 0, 255}));
  COLOR4B.OUTLINE = saved;
}
}  // namespace
