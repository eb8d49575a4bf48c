// The sound manager's decisions: the per-file repeat interval, the cap of five effects a
// second, and the states in which nothing plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "base/settings.h"
#include "game/audio/audio_manager.h"
#include "game/common/xui_base_view.h"
#include "game/setting/setting_data.h"
#include "platform/audio/audio_adapter.h"
#include "platform/device/device_store.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "support/net_temp_dir.h"
#include "runtime/status.h"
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

// ---- on the silent backend, with a device store of its own

class AudioRun : public TestHost {
 protected:
  AudioRun() {
    auto silent = std::make_unique<SilentAudioAdapter>();
    adapter = silent.get();
    AudioAdapter::Install(std::move(silent));
    store = std::make_unique<DeviceStore>(dir.path());
    ChannelKit::Reset();
    Advance(10);  // a clock well past every interval
  }
  ~AudioRun() override {
    audio.reset();
    AudioAdapter::Install(nullptr);
    ChannelKit::Reset();
    Settings::Set("media_recorder_stand_in", "false");
  }
  AudioManager& Audio() {
    if (!audio) audio = std::make_unique<AudioManager>();
    return *audio;
  }
  // A restart: the manager made again over the same store.
  void Restart() {
    audio.reset();
    Audio();
  }
  int64_t Stored(const char* key) {
    const ShareValue v = store->GetShare(key);
    const int64_t* i = std::get_if<int64_t>(&v);
    return i ? *i : 0;
  }
  size_t Effects() const { return adapter->Count("PlayEffect"); }

  TempDir dir;
  std::unique_ptr<DeviceStore> store;
  SilentAudioAdapter* adapter = nullptr;
  std::unique_ptr<AudioManager> audio;
};

TEST_F(AudioRun, TheStoredSettings) {
  // An empty store: music 30, effects 60.
  EXPECT_EQ(Audio().GetMusicVolume(), 30);
  EXPECT_EQ(Audio().GetEffectsVolume(), 60);
  Audio().SetMusicVolume(0);
  EXPECT_EQ(Stored("bg_music_per"), 1);
  EXPECT_EQ(Stored("effect__per"), 61) << "the four keys are written together";
  EXPECT_EQ(Stored("bg_music_on_off"), 1);
  EXPECT_EQ(Stored("effect_on_off"), 1);
  Restart();
  EXPECT_EQ(Audio().GetMusicVolume(), 0) << "a stored 0 is not a key never written";
  // Switches read back after a restart.
  Audio().SetBgMusicOnOff(false);
  Audio().SetEffectOnOff(false);
  Restart();
  EXPECT_FALSE(Audio().GetBgMusicOnOff());
  EXPECT_FALSE(Audio().GetEffectOnOff());
  // Bad values: a volume outside 0 to 1 is clamped, a stored volume above 100 reads 100.
  Audio().SetEffectsVolume(7);
  EXPECT_EQ(Audio().GetEffectsVolume(), 100);
  Audio().SetMusicVolume(-1);
  EXPECT_EQ(Audio().GetMusicVolume(), 0);
  store->SetShare("bg_music_per", int64_t{500});
  Restart();
  EXPECT_EQ(Audio().GetMusicVolume(), 100);
}

TEST_F(AudioRun, TheMusic) {
  Audio().PlayMusic("m1.mp3");
  ASSERT_EQ(adapter->Count("PlayMusic"), 1u);
  EXPECT_TRUE(adapter->Of("PlayMusic")[0].flag) << "music loops";
  EXPECT_DOUBLE_EQ(adapter->Of("SetMusicVolume").back().value, 0.3);
  // An empty path and the current one change nothing.
  adapter->ClearCalls();
  Audio().PlayMusic("");
  Audio().PlayMusic("m1.mp3");
  EXPECT_TRUE(adapter->calls().empty());
  EXPECT_EQ(Audio().GetBgMusicPath(), "m1.mp3");
  // With music off a new path plays nothing but becomes current; switching on plays it.
  Audio().SetBgMusicOnOff(false);
  EXPECT_FALSE(adapter->Of("StopMusic").back().flag) << "off stops without releasing";
  Audio().PlayMusic("m2.mp3");
  EXPECT_EQ(adapter->Count("PlayMusic"), 0u);
  Audio().SetBgMusicOnOff(true);
  ASSERT_EQ(adapter->Count("PlayMusic"), 1u);
  EXPECT_EQ(adapter->Of("PlayMusic")[0].path, "m2.mp3");
  // The settings event: closing the music stores 2; the same event again writes nothing.
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, true);
  EXPECT_EQ(Stored("bg_music_on_off"), 2);
  store->SetShare("bg_music_on_off", int64_t{9});
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, true);
  EXPECT_EQ(Stored("bg_music_on_off"), 9);
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_SOUND_EFFECT, true);
  EXPECT_FALSE(Audio().GetEffectOnOff());
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, 99, true);
}

TEST_F(AudioRun, TheThrottle) {
  // Times are set exactly: the frame clock is what the throttle reads.
  struct Step {
    double at;
    std::string path;
    bool plays;
  } steps[] = {
      {100, "a", true},    {100.5, "a", false}, {100.6, "a", true},  // one path: t, t + 0.5, t + 0.6
      {100.6, "b", true},  {100.8, "c", true},  {100.9, "d", true},  // five starts within a second
      {100.95, "e", false}, {101.0, "e", true},                      // the cap, then a free slot
  };
  for (const Step& st : steps) {
    Status::NowTime = st.at;
    const size_t before = Effects();
    Audio().PlayEffect(st.path);
    EXPECT_EQ(Effects() > before, st.plays) << st.path << " at " << st.at;
  }
  EXPECT_EQ(Audio().GetEffectPlaytimeList().size(), 5u);
  // Every effect is one start, not looping, and the handle is kept for stopping it.
  EXPECT_FALSE(adapter->Of("PlayEffect")[0].flag);
  const int handle = adapter->Of("PlayEffect").back().handle;
  Audio().StopEffect("e");
  EXPECT_EQ(adapter->Of("StopEffect").back().handle, handle);
  // The player's effect volume is applied before the first effect.
  EXPECT_DOUBLE_EQ(adapter->Of("SetEffectsVolume")[0].value, 0.6);
  // An empty path plays nothing.
  Audio().PlayEffect("");
  EXPECT_EQ(Effects(), 6u);
  Audio().ClearAllEffect();
  EXPECT_EQ(adapter->Count("UnloadEffect"), 5u);
}

TEST_F(AudioRun, SceneLoadingDropsEffectsAndKeepsTheMusic) {
  Audio().PlayMusic("m.mp3");
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_EQ(adapter->Count("StopAllEffects"), 1u);
  Audio().PlayOpenCloseUiEffect();
  EXPECT_EQ(Effects(), 0u);
  EXPECT_EQ(adapter->Count("StopMusic") + adapter->Count("PauseMusic"), 0u);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Audio().PlayOpenCloseUiEffect();
  EXPECT_EQ(Effects(), 1u);
}

TEST_F(AudioRun, AVoicePlaybackHoldsThePause) {
  Audio().PlayMusic("m.mp3");
  Audio().PlayOpenCloseUiEffect();  // the player's effect volume, 0.6, is in force
  int ended = 0;
  Audio().PlayChatRecord("v1.amr", 3, [&] { ++ended; });
  EXPECT_EQ(Audio().GetPauseCount(), 1);
  EXPECT_EQ(adapter->Count("PauseMusic"), 1u);
  EXPECT_EQ(adapter->Of("PlayEffect").back().path, "v1.amr") << "the voice plays as an effect";
  EXPECT_DOUBLE_EQ(adapter->Of("SetEffectsVolume").back().value, 1) << "at full effect volume";
  Audio().PlayOpenCloseUiEffect();
  EXPECT_EQ(Effects(), 2u) << "silent during the playback";
  // A second playback ends the first without its callback.
  Advance(1);
  Audio().PlayChatRecord("v2.amr", 2, [&] { ended += 10; });
  EXPECT_EQ(Audio().GetPauseCount(), 1);
  Advance(2.5);
  EXPECT_EQ(ended, 10);
  EXPECT_EQ(Audio().GetPauseCount(), 0);
  EXPECT_EQ(adapter->Count("ResumeMusic"), 2u);
  EXPECT_EQ(adapter->Of("UnloadEffect").back().path, "v2.amr");
  Audio().PlayOpenCloseUiEffect();
  EXPECT_EQ(Effects(), 4u);
  EXPECT_DOUBLE_EQ(adapter->Of("SetEffectsVolume").back().value, 0.6) << "the player's volume again";
  // The pause counter's bounds.
  Audio().Resume();
  EXPECT_EQ(Audio().GetPauseCount(), 0);
  Audio().Pause();
  Audio().Pause();
  Audio().Resume(true);
  EXPECT_EQ(Audio().GetPauseCount(), 0);
  // A cancelled playback gives its pause back and calls nothing.
  Audio().PlayChatRecord("v3.amr", 5, [&] { ended += 100; });
  Audio().StopChatRecord();
  Advance(6);
  EXPECT_EQ(ended, 10);
  EXPECT_EQ(Audio().GetPauseCount(), 0);
}

TEST_F(AudioRun, RecordingWithoutAMicrophone) {
  // The desktop rules: no native call, one pause, a stop that yields no file.
  EXPECT_TRUE(Audio().StartMediaRecord("a"));
  EXPECT_FALSE(Audio().StartMediaRecord("a")) << "one recording at a time";
  EXPECT_EQ(Audio().GetPauseCount(), 1);
  EXPECT_EQ(Audio().StopMediaRecord(), std::optional<std::string>(""));
  EXPECT_EQ(Audio().GetPauseCount(), 0);
  EXPECT_EQ(Audio().StopMediaRecord(), std::nullopt) << "nothing is recording";
  EXPECT_TRUE(ChannelKit::Get().calls().empty());
  // A cancel that the (absent) kit refuses ends the recording at once.
  Audio().StartMediaRecord("a");
  Audio().CancelMediaRecord();
  EXPECT_FALSE(Audio().IsRecording());
  EXPECT_EQ(Audio().GetPauseCount(), 0);
}

TEST_F(AudioRun, RecordingThroughTheStandInMicrophone) {
  Settings::Set("media_recorder_stand_in", "true");
  // A refused start: false, no pause; the next start asks again.
  ChannelKit::Get().SetCallResult("call_start_media_record", "false");
  EXPECT_FALSE(Audio().StartMediaRecord("a"));
  EXPECT_EQ(Audio().GetPauseCount(), 0);
  EXPECT_TRUE(LogHas("the recorder did not start"));
  ChannelKit::Reset();
  EXPECT_TRUE(Audio().StartMediaRecord("a"));
  EXPECT_EQ(ChannelKit::Get().CallCount("call_start_media_record"), 1u);
  EXPECT_FALSE(ChannelKit::Get().calls()[0].arg1) << "the file name is not passed on";
  const std::optional<std::string> path = Audio().StopMediaRecord();
  ASSERT_TRUE(path);
  EXPECT_EQ(path->rfind(store->cache_path() + "record/", 0), 0u) << *path;
  EXPECT_TRUE(std::filesystem::is_regular_file(*path));
  EXPECT_EQ(Audio().GetPauseCount(), 0);
}

TEST_F(AudioRun, GuideVoices) {
  Audio().PlayGuideEffect("g1", AudioInterval::Common, true);
  EXPECT_EQ(Effects(), 0u) << "guide voices start switched off";
  EXPECT_EQ(Audio().GetLastEffect(), "");
  Audio().isPlayGuideEffect = true;
  Audio().PlayGuideEffect("g1", AudioInterval::Common, true);
  EXPECT_EQ(Effects(), 1u);
  Advance(0.1);
  Audio().PlayGuideEffect("g2", 5, true);
  Audio().PlayGuideEffect("g2", 5, true);  // dropped by the throttle, still remembered
  Audio().PlayEffect("g1");
  Audio().PlayGuideEffect("g1", AudioInterval::Common, true);
  EXPECT_EQ(Audio().GetLastEffect(), "g1") << "remembered though the throttle dropped it";
  Audio().StopLastEffect();
  EXPECT_EQ(adapter->Of("StopEffect").back().handle, adapter->Of("PlayEffect")[0].handle);
  EXPECT_EQ(Audio().GetLastEffect(), "g1") << "stopping keeps it";
}

}  // namespace
