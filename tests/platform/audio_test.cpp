// The SDL2_mixer backend on SDL's dummy audio driver: a file that is not there plays nothing,
// yet its start still gets a handle, and the miss is logged once per path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "platform/audio/audio_adapter.h"
#include "support/net_temp_dir.h"

TEST(SdlMixerAudio, AMissingFileStillGetsAHandle) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempDir assets;
  logging::StartCapture();
  auto mixer = CreateSdlMixerAudioAdapter(assets.path());
  if (!mixer) {
    logging::StopCapture();
    GTEST_SKIP() << "no sound module or audio driver here";
  }
  const int a = mixer->PlayEffect("res/audio/effect/1.mp3");
  const int b = mixer->PlayEffect("res/audio/effect/1.mp3");
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(logging::CapturedCount("no sound file res/audio/effect/1.mp3"), 1u);
  mixer->StopEffect(a);
  mixer->PlayMusic("res/audio/background/1005.mp3", true);
  mixer->SetEffectsVolume(3);
  EXPECT_EQ(mixer->GetEffectsVolume(), 1) << "volumes are clamped";
  mixer->StopAllEffects();
  mixer->StopMusic(true);
  logging::StopCapture();
}
