// The sound manager's decisions: the per-file repeat interval, the cap of five effects a
// second, and the states in which nothing plays.
#include <gtest/gtest.h>

#include "game/audio/audio_manager.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "support/test_host.h"

namespace {

class Audio : public TestHost {
 protected:
  AudioManager audio;
  size_t Started() const { return audio.GetStarted().size(); }
};

TEST_F(Audio, TheWindowSoundRepeatsOnlyAfterItsInterval) {
  audio.PlayOpenCloseUiEffect();
  Advance(0.5);
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Started(), 1u);
  Advance(0.11);
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Started(), 2u) << "a start past the interval plays";
  EXPECT_EQ(audio.GetStarted()[0].path, "res/audio/effect/1.mp3");
}

TEST_F(Audio, WindowsPlayTheirSoundThroughTheOneManager) {
  XuiBaseView::PlayOpenCloseSound();
  EXPECT_EQ(Started(), 1u);
  EXPECT_THROW(AudioManager(), SingletonTwice);
  Advance(1);
  XuiBaseView::PlayOpenCloseSound();
  EXPECT_EQ(Started(), 2u) << "a refused second manager leaves the hook to the first";
}

using AudioGone = TestHost;

TEST_F(AudioGone, WithoutTheManagerAWindowPlaysNothing) {
  { AudioManager audio; }
  EXPECT_FALSE(XuiBaseView::open_close_sound_hook);
  XuiBaseView::PlayOpenCloseSound();
}

TEST_F(Audio, AtMostFiveEffectsStartInASecond) {
  for (int i = 0; i < 5; ++i) {
    if (i > 0) Advance(0.2);
    audio.PlayEffect("e" + std::to_string(i));
  }
  // Five started between t and t + 0.8; a sixth at t + 0.95 is dropped, one just past t + 1 plays.
  Advance(0.15);
  audio.PlayEffect("sixth");
  EXPECT_EQ(Started(), 5u);
  Advance(0.06);
  audio.PlayEffect("sixth");
  EXPECT_EQ(Started(), 6u);
}

TEST_F(Audio, NothingPlaysWhileOffLoadingOrPaused) {
  audio.SetEffectOnOff(false);
  audio.PlayOpenCloseUiEffect();
  audio.SetEffectOnOff(true);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  audio.PlayOpenCloseUiEffect();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  audio.Pause();
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Started(), 0u);
  audio.Resume();
  audio.Resume();
  EXPECT_EQ(audio.GetPauseCount(), 0);
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Started(), 1u) << "a dropped request left no time behind";
}

}  // namespace
