// The help window on the window base: opened by name through the window manager, it draws the
// topic tabs and the shown topic's entries, follows the server time, and its buttons switch
// topics and reach the controller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../common/window_fixture.h"
#include "game/common/view_def.h"
#include "game/help/help_ctrl.h"
#include "game/help/help_window.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"
#include "support/sink_net.h"
#include "support/net_temp_dir.h"

namespace {

class HelpWindowTest : public WindowTest {
 protected:
  HelpWindowTest() {
    wire_ = std::make_unique<SinkNet>();
    sink_ = &wire_->sink();
    ctrl_ = std::make_unique<HelpCtrl>();
    auto t = std::make_shared<HelperTable>();
    t->helper_type = {{1, "我要升级"}, {2, "我要装备"}, {3, "我要变强"}};
    // A title carrying markup of its own: table texts are markup, drawn as such.
    t->helper_list = {{1, "封魔塔防", "前往", 5, "", 9},
                      {1, "{wordcolor;ff2828;探寻宝藏}", "查看", 3, "Explore", std::nullopt},
                      {2, "挑战BOSS", "查看", 4, "Boss#boss_personal", std::nullopt}};
    ctrl_->data()->SetTable(t);
    ctrl_->SetQuickTransport([this](int id) { flights.push_back(id); });
    window_ = std::make_unique<HelpWindow>(*ctrl_);
  }
  ~HelpWindowTest() override {
    window_.reset();
    ctrl_.reset();
    wire_.reset();
  }
  // A tap, then the frames that deliver the window's flush.
  void TapNode(const Node* n) {
    PlatformTestHost::TapNode(n);
    RunFrames(2);
  }
  void ServerTime(int64_t open, int gm) {
    SCServerTime m;
    m.open_server_time = open;
    m.gm_level = gm;
    ctrl_->OnServerTime(m);
    RunFrames(2);
  }
  Node* Go(size_t row) { return window_->rows().at(row)->getChildByName("btn_go"); }

  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<HelpCtrl> ctrl_;
  std::unique_ptr<HelpWindow> window_;
  std::vector<int> flights;
};

TEST_F(HelpWindowTest, OpensByNameShowsTopicsAndForwardsClicks) {
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Help));
  RunFrames(5);
  ASSERT_TRUE(window_->IsLoaded());
  EXPECT_TRUE(ctrl_->view()->IsOpen());
  ASSERT_EQ(window_->tab_buttons().size(), 3u);
  EXPECT_EQ(window_->tab_buttons()[1].as<Button>()->getTitleText(), "我要装备");
  // The shown tab is marked (it takes no click); the others can be chosen.
  EXPECT_FALSE(window_->tab_buttons()[0].as<Button>()->isEnabled());
  EXPECT_TRUE(window_->tab_buttons()[1].as<Button>()->isEnabled());
  ASSERT_EQ(window_->rows().size(), 2u);
  EXPECT_EQ(static_cast<Button*>(Go(0))->getTitleText(), "前往");
  EXPECT_EQ(static_cast<Button*>(Go(1))->getTitleText(), "查看");
  // Rows alternate their background, white-ish on even indexes.
  auto* r0 = dynamic_cast<Layout*>(window_->rows()[0]);
  auto* r1 = dynamic_cast<Layout*>(window_->rows()[1]);
  ASSERT_TRUE(r0 && r1);
  EXPECT_NE(r0->getBackGroundColor().r, r1->getBackGroundColor().r);
  // No GM level: no opening time.
  EXPECT_FALSE(window_->GetWidget("rich_gm_opentime")->isVisible());

  // Go on a teleport entry asks for the teleport.
  TapNode(Go(0));
  EXPECT_EQ(flights, std::vector<int>{9});

  // A GM account sees the opening time at once in the open window.
  ServerTime(1700000000, 1);
  Node* time = window_->GetWidget("rich_gm_opentime");
  EXPECT_TRUE(time->isVisible());
  EXPECT_GT(time->getChildrenCount(), 0u);

  // Another tab shows its own topic.
  TapNode(window_->tab_buttons()[1].get());
  EXPECT_EQ(window_->GetShowIndex(), 2);
  EXPECT_EQ(ctrl_->view()->shown_tab(), 2);
  ASSERT_EQ(window_->rows().size(), 1u);
  EXPECT_FALSE(window_->tab_buttons()[1].as<Button>()->isEnabled());
  TapNode(window_->tab_buttons()[2].get());
  EXPECT_TRUE(window_->rows().empty()) << "a topic without entries shows an empty list";
  TapNode(window_->tab_buttons()[0].get());

  Step(kFrameSeconds);
  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  auto file = std::filesystem::path(pictures.path()) / "help_window.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "help_window.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  ViewManager::Instance->Close(ViewName::Help);
  EXPECT_FALSE(ctrl_->view()->IsOpen());
}

}  // namespace
