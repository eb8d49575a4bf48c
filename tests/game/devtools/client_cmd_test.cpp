/*
 * Checks the memory watchdog, the single-instance rule and the back key of ClientCmdCtrl. The
 * tests drive it through its static hooks for texture size and platform, which outlive a single
 * test. Each hook that captures a test's locals is therefore cleared at the end.
 */
#include "devtools_host.h"
#include "game/common/alert.h"
#include "game/common/common_struct.h"
#include "platform/scene/rich_text.h"
#include "platform/host/game_scene.h"
#include "runtime/event_types.h"

namespace {
constexpr int64_t MiB = 1048576;

class ClientCmdTest : public DevToolsHost {};

TEST(ClientCmdLimit, TableEdges) {
  struct Case { int64_t device, limit; } cases[] = {
      {0, 900 * MiB}, {-1, 900 * MiB}, {512 * MiB, 120 * MiB}, {512 * MiB + 1, 200 * MiB},
      {768 * MiB, 200 * MiB}, {768 * MiB + 1, 800 * MiB}, {2000 * MiB, 800 * MiB},
      {4000 * MiB, 1200 * MiB}, {4000 * MiB + 1, 1800 * MiB}};
  // Upper bounds belong to the lower step: 512 MiB gives 120 MiB, and one byte more gives 200 MiB.
  // A size of zero or below gives 900 MiB.
  for (const Case& c : cases) EXPECT_EQ(ClientCmdCtrl::MemClearValueFor(c.device), c.limit) << c.device;
}

TEST_F(ClientCmdTest, WatchdogChecksFromFourSecondsAndKeepsWingsHidden) {
  int64_t total = 0;
  // The hook reads total by reference, so later assignments change what the next check sees.
  ClientCmdCtrl::texture_bytes = [&] { return total; };
  MakeCtrls();
  total = cmd_->GetMemClearValue();  // equal to the limit counts as short
  Advance(3.9);
  EXPECT_FALSE(cmd_->IsMemoryLack());
  EXPECT_FALSE(Scene::Instance->IsTempPingBiChibang());
  Advance(0.1);
  EXPECT_TRUE(cmd_->IsMemoryLack());
  EXPECT_TRUE(Scene::Instance->IsTempPingBiChibang());
  // Once usage drops, a later check clears the lack flag, but the wings stay hidden.
  total = 0;
  Advance(4);
  EXPECT_FALSE(cmd_->IsMemoryLack());
  EXPECT_TRUE(Scene::Instance->IsTempPingBiChibang());
  ClientCmdCtrl::texture_bytes = nullptr;
}

TEST_F(ClientCmdTest, SecondControllerDoesNothing) {
  MakeCtrls();
  // The second constructor logs and throws, and Instance must still point to the first controller.
  EXPECT_THROW(ClientCmdCtrl second, SingletonTwice);
  EXPECT_TRUE(LogHas("[ClientCmdCtrl] Attempt to create singleton twice!"));
  EXPECT_EQ(ClientCmdCtrl::Instance, cmd_.get());
}

TEST_F(ClientCmdTest, DesktopBackKeyTogglesThePromptAndConfirmEndsTheGame) {
  MakeCtrls();
  int ended = 0;
  NativeAdapter::getInstance()->SetEndGameFunc([&] { ++ended; });
  KeyRelease(6);
  Alert* alert = cmd_->GetEndGameAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  // The root node is only asserted after a few frames, since the layout may not be built at once.
  RunFrames(5);
  ASSERT_NE(alert->GetRealRootNode(), nullptr);
  EXPECT_EQ(alert->GetRealRootNode()->getLocalZOrder(), COMMON_CONSTS::ZORDER_ENDGAME);
  auto* rich = dynamic_cast<RichText*>(alert->node_t_list["rich_alert_content"].get());
  ASSERT_NE(rich, nullptr);
  std::string shown;
  for (const RichElement& e : rich->getElements()) shown += e.text;
  EXPECT_EQ(shown, "是否退出游戏");

  // The same key closes an open prompt without ending the game; a third press opens it again with
  // its z-order kept.
  KeyRelease(6);
  EXPECT_FALSE(alert->IsOpen());
  EXPECT_EQ(ended, 0);
  KeyRelease(6);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->GetRealRootNode()->getLocalZOrder(), COMMON_CONSTS::ZORDER_ENDGAME);
  TapNode(alert->node_t_list["btn_alert_ok"].get());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(cmd_->GetEndGameAlert(), alert);  // one prompt for the run
  NativeAdapter::getInstance()->SetEndGameFunc(nullptr);
}

TEST_F(ClientCmdTest, PhoneBackKeyRoutes) {
  // The exit dialog opens unless use_sdk and kit_exit are both true. In that case exit_func runs
  // instead, and if it is unset, as in the last row, nothing happens.
  struct Case { bool use_sdk, kit_exit, has_func; int dialog, kit; } cases[] = {
      {false, true, true, 1, 0}, {true, false, true, 1, 0}, {true, true, true, 0, 1}, {true, true, false, 0, 0}};
  MakeCtrls();
  for (const Case& c : cases) {
    int dialog = 0, kit = 0;
    ClientCmdCtrl::platform.is_ios_or_android = true;
    ClientCmdCtrl::platform.use_sdk = c.use_sdk;
    ClientCmdCtrl::platform.use_sdk_exit = [&] { return c.kit_exit; };
    ClientCmdCtrl::platform.open_exit_dialog = [&] { ++dialog; };
    ClientCmdCtrl::platform.exit_func = c.has_func ? std::function<void()>([&] { ++kit; }) : nullptr;
    cmd_->OnKeypad(6);
    EXPECT_EQ(dialog, c.dialog);
    EXPECT_EQ(kit, c.kit);
    // On a phone the key never creates the in-game prompt, whichever route it takes.
    EXPECT_EQ(cmd_->GetEndGameAlert(), nullptr);
  }
  // The callbacks capture locals of the loop body, so the shared platform must not keep them.
  ClientCmdCtrl::platform = ClientCmdPlatform{};
}
}  // namespace
