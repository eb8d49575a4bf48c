// A task's story in the whole program: the first main task's row plays story 1 through the real
// story dialog with automatic battle off; the lines advance by tap and by countdown; the story
// ends after its last line.
#include <gtest/gtest.h>

#include "core/story_player.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/story_dialog.h"
#include "runtime/models/move_cache.h"
#include "support/world/world_fixture.h"

namespace {

using StoryWorld = WorldFixture;

TEST_F(StoryWorld, TheFirstTasksStoryPlaysThroughTheDialog) {
  ASSERT_TRUE(EnterWorld({.account = "story1"})) << failure();
  ASSERT_NE(StoryPlayer::Instance, nullptr);
  ASSERT_NE(GuideCtrl::Instance, nullptr);
  StoryDialog* dialog = GuideCtrl::Instance->GetStoryDialog();
  ASSERT_NE(dialog, nullptr);
  GuajiCache::guaji_type = GuajiType::Auto;
  bool ended = false;
  ASSERT_TRUE(StoryPlayer::Instance->TaskStart(2, [&] { ended = true; }));
  EXPECT_EQ(GuajiCache::guaji_type, GuajiType::None);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && !dialog->GetShownSpeech().empty(); }));
  EXPECT_NE(dialog->GetShownSpeech().find("这里是哪里"), std::string::npos) << dialog->GetShownSpeech();
  dialog->ClickHandler();
  ASSERT_TRUE(RunUntil([&] { return dialog->GetShownSpeech().find("妖兽袭村") != std::string::npos; }));
  // The last line has a 3 s countdown: the story ends by itself.
  Advance(3.5);
  ASSERT_TRUE(RunUntil([&] { return !StoryPlayer::IsStoring(); }));
  EXPECT_TRUE(ended);
  EXPECT_FALSE(dialog->IsOpen());
}

}  // namespace
