// The download window on the window base: opened by name through the window manager, it shows
// the progress the controller keeps, pauses the download from its pause button, and offers the
// claim only for a complete package whose reward is not yet claimed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../common/window_fixture.h"
#include "game/common/view_def.h"
#include "game/comp_pack/comp_pack_ctrl.h"
#include "game/comp_pack/comp_pack_manager.h"
#include "game/comp_pack/comp_pack_window.h"
#include "platform/device/device_store.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "support/net_temp_dir.h"
#include "support/sink_net.h"

namespace {

class CompPackWindowTest : public WindowTest {
 protected:
  CompPackWindowTest() {
    *CompPackmanager::Instance() = CompPackmanager();
    wire_ = std::make_unique<SinkNet>();
    sink_ = &wire_->sink();
    wire_->Connect();
    Step(kFrameSeconds);
    vo_.GetMainRoleVo().attrs.Set(OBJ_ATTR::ENTITY_ID, 4242);
    ctrl_ = std::make_unique<CompPackCtrl>();
    window_ = std::make_unique<CompPackWindow>(*ctrl_);
  }
  ~CompPackWindowTest() override {
    window_.reset();
    ctrl_.reset();
    wire_.reset();
    *CompPackmanager::Instance() = CompPackmanager();
  }
  // A tap, then the frames that deliver the window's flush.
  void TapNode(const Node* n) {
    PlatformTestHost::TapNode(n);
    RunFrames(2);
  }
  void Progress(int64_t done, int64_t total) {
    GlobalEventSystem::Fire(OtherEventType::COMP_PACK_DOWN_PROG, done, total);
    RunFrames(1);
  }
  Node* W(const char* name) { return window_->GetWidget(name); }
  std::string Percent() { return static_cast<Label*>(W("txt_percent"))->getString(); }
  bool AwardEnabled() { return static_cast<Button*>(W("btn_award"))->isEnabled(); }
  size_t Claims() { return sink_->Sent<CSCompPackGetAward>().size(); }

  std::unique_ptr<SinkNet> wire_;
  MessageSink* sink_ = nullptr;
  TempDir dir_;
  DeviceStore store_{dir_.path()};
  GameVoManager vo_;
  std::unique_ptr<CompPackCtrl> ctrl_;
  std::unique_ptr<CompPackWindow> window_;
};

TEST_F(CompPackWindowTest, OpensByNameShowsProgressPausesAndClaimsOnce) {
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));

  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CompPack));
  RunFrames(5);
  ASSERT_TRUE(window_->IsLoaded());
  EXPECT_TRUE(ctrl_->view().IsOpen());
  // Before any progress: no percentage, an empty bar, no claim.
  EXPECT_FALSE(W("txt_percent")->isVisible());
  EXPECT_EQ(static_cast<LoadingBar*>(W("prog_down"))->getPercent(), 0);
  EXPECT_FALSE(AwardEnabled());

  Progress(5242880, 10485760);
  EXPECT_TRUE(W("txt_percent")->isVisible());
  EXPECT_EQ(Percent(), "50.00%");
  EXPECT_FLOAT_EQ(static_cast<LoadingBar*>(W("prog_down"))->getPercent(), 50);
  EXPECT_FALSE(AwardEnabled()) << "an incomplete package cannot be claimed";

  // The pause button pauses and resumes the download.
  TapNode(W("btn_pause"));
  EXPECT_TRUE(CompPackmanager::Instance()->GetIsNeedPauseDown());
  TapNode(W("btn_pause"));
  EXPECT_FALSE(CompPackmanager::Instance()->GetIsNeedPauseDown());
  EXPECT_EQ(Claims(), 0u);

  // Complete: the claim is offered and sent.
  CompPackmanager::Instance()->SetDownCompPack(true);
  Progress(10485760, 10485760);
  EXPECT_EQ(Percent(), "100.00%");
  EXPECT_FALSE(W("btn_pause")->isVisible());
  EXPECT_TRUE(W("img_loading_finish")->isVisible());
  EXPECT_TRUE(AwardEnabled());

  Step(kFrameSeconds);
  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  auto file = std::filesystem::path(pictures.path()) / "comp_pack_window.png";
  if (const char* dir = std::getenv("UI_SNAPSHOT_DIR")) file = std::filesystem::path(dir) / "comp_pack_window.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("UI_SNAPSHOT_DIR")) std::filesystem::remove(file);

  TapNode(W("btn_award"));
  Step(0);
  EXPECT_EQ(Claims(), 1u);

  // Granted: stored, and the window closes; opened again it offers no second claim.
  sink_->Inject(SCCompPackGetAwardRet{1});
  Step(0);
  EXPECT_TRUE(ctrl_->data().IsGetAward());
  EXPECT_FALSE(window_->IsOpen());
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CompPack));
  RunFrames(5);
  EXPECT_FALSE(AwardEnabled());
  TapNode(W("btn_award"));
  Step(0);
  EXPECT_EQ(Claims(), 1u);
}

}  // namespace
