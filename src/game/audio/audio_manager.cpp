/*
 * Turns requests for music, effects, voice playback and recording into adapter calls, filtered by
 * the switches, the volumes and one shared pause counter. Music is remembered by path even while
 * it is switched off; an effect must pass the state gate, its own interval and the one-second
 * window before it starts. Voice playback and recording each take one pause and give one back,
 * through a timer, a stop or a callback. A changed switch or volume updates the member first, then
 * the store, then the adapter.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/settings.h"
#include "game/audio/audio_sdk_manager.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/setting/setting_data.h"
#include "platform/audio/audio_adapter.h"
#include "platform/device/device_store.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/event_types.h"
#include "runtime/status.h"

namespace {

constexpr const char* kMusicOnOffKey = "bg_music_on_off";
constexpr const char* kEffectOnOffKey = "effect_on_off";
constexpr const char* kMusicPerKey = "bg_music_per";
constexpr const char* kEffectPerKey = "effect__per";
constexpr int64_t kSwitchOn = 1;
constexpr int64_t kSwitchOff = 2;

AudioAdapter& Adapter() { return AudioAdapter::Get(); }

// A whole number of the share values; a key never written (or of another type) reads 0.
int64_t StoredInt(const char* key) {
  // Without a device store the answer is also 0, so the switches come up on and the volumes take
  // their defaults.
  if (!DeviceStore::Instance) return 0;
  const ShareValue v = DeviceStore::Instance->GetShare(key);
  if (const int64_t* i = std::get_if<int64_t>(&v)) return *i;
  return 0;
}

// A stored volume: the value less one, the default for a key never written, at most 100.
double StoredVolume(const char* key, int fallback) {
  // A stored 31 gives 30 and a stored 1 gives 0; an unwritten key reads 0, becomes -1 and takes
  // the fallback. A stored 151 is cut to 100.
  const int64_t v = StoredInt(key) - 1;
  if (v < 0) return fallback;
  return static_cast<double>(std::min<int64_t>(v, 100));
}

// Without the microphone kit the desktop rules hold: no native call, a stop yields "".
bool UsesRecorderBridge() { return Settings::GetBool("media_recorder_stand_in", false); }

// Call this before each push: at 256 entries the oldest goes, so the following push brings the
// count back to 256.
template <class T>
void KeepNewest(std::vector<T>& v, size_t cap) {
  if (v.size() >= cap) v.erase(v.begin());
}

}  // namespace

// The stored values go straight into the members, not through the setters, so loading them writes
// nothing back and calls no adapter. The effect volume reaches the adapter with the first effect,
// because bo_RefEffVolume starts true.
AudioManager::AudioManager() : Singleton(this, "[AudioManager] Attempt to create singleton twice!") {
  // The switches the player chose survive a restart: 2 is off, 1 or a key never written is on.
  bg_music_on_off = StoredInt(kMusicOnOffKey) != kSwitchOff;
  effect_on_off = StoredInt(kEffectOnOffKey) != kSwitchOff;
  music_volume = StoredVolume(kMusicPerKey, kDefaultMusicVolume);
  voice_volume = StoredVolume(kEffectPerKey, kDefaultEffectVolume);
  RegisterAllEvents();
  XuiBaseView::open_close_sound_hook = [this] { PlayOpenCloseUiEffect(); };
}

AudioManager::~AudioManager() {
  // The hook captures this, so it must be cleared before the object goes.
  XuiBaseView::open_close_sound_hook = nullptr;
  chat_record_time_quest.Reset();
  StopMusic();
  ClearAllEffect();
}

void AudioManager::RegisterAllEvents() {
  setting_change_ = ScopedEvent(GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
                                                        [this](int type, bool flag) { OnSysSettingChange(type, flag); }));
  loading_enter_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    // The flag refuses new effects until loading ends; the stop below cuts off those already
    // sounding. Music is left alone.
    is_scene_loading = true;
    Adapter().StopAllEffects();
  }));
  loading_quit_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    is_scene_loading = false;
  }));
}

// Writes all four keys whichever one changed, so the members must be up to date before the call. A
// volume of 29.6 is rounded to 30 and stored as 31.
void AudioManager::SetDefault() {
  if (!DeviceStore::Instance) return;
  DeviceStore& s = *DeviceStore::Instance;
  s.SetShare(kMusicOnOffKey, bg_music_on_off ? kSwitchOn : kSwitchOff);
  s.SetShare(kEffectOnOffKey, effect_on_off ? kSwitchOn : kSwitchOff);
  s.SetShare(kMusicPerKey, static_cast<int64_t>(std::llround(music_volume)) + 1);
  s.SetShare(kEffectPerKey, static_cast<int64_t>(std::llround(voice_volume)) + 1);
}

// ---- music

void AudioManager::PlayMusic(const std::string& res_path) {
  // Asking for the current track changes nothing, so a repeated request does not restart it.
  if (res_path.empty() || res_path == bg_music_path) return;
  if (!bg_music_path.empty()) {
    Adapter().StopMusic(true);
    bg_music_path.clear();
  }
  if (bg_music_on_off) {
    Adapter().PlayMusic(res_path, true);
    // A track started while a pause is held is paused at once; the Resume that brings the count to
    // 0 lets it sound.
    if (IsPause()) Adapter().PauseMusic();
    Adapter().SetMusicVolume(music_volume / 100);
  }
  // Current also while music is off, so switching it on plays this one.
  bg_music_path = res_path;
}

void AudioManager::StopMusic() {
  if (bg_music_path.empty()) return;
  Adapter().StopMusic(true);
  bg_music_path.clear();
}

void AudioManager::SetBgMusicOnOff(bool on_off) {
  if (bg_music_on_off == on_off) return;
  bg_music_on_off = on_off;
  SetDefault();
  if (on_off) {
    // The path survived the switch-off, so the same track starts again without a new PlayMusic
    // call.
    if (!bg_music_path.empty()) Adapter().PlayMusic(bg_music_path, true);
  } else {
    Adapter().StopMusic(false);
  }
}

void AudioManager::SetMusicVolume(double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  // The parameter runs from 0 to 1 but the member from 0 to 100: 0.5 is kept as 50 and stored as
  // 51. An unchanged value skips both the store and the adapter.
  if (volume * 100 == music_volume) return;
  music_volume = volume * 100;
  SetDefault();
  Adapter().SetMusicVolume(volume);
}

// ---- effects

void AudioManager::PlayEffect(const std::string& res_path, double interval) {
  if (!EffectsAllowed()) return;
  if (interval < 0) interval = AudioInterval::Common;
  if (res_path.empty()) return;
  // PlayChatRecord may have raised the adapter's volume to full, so the player's own volume is put
  // back before the next effect starts.
  if (bo_RefEffVolume) {
    Adapter().SetEffectsVolume(voice_volume / 100);
    bo_RefEffVolume = false;
  }
  const double now = Status::NowTime;
  auto found = effect_list.find(res_path);
  // A start exactly one interval after the last one plays.
  if (found != effect_list.end() && found->second.play_time + interval > now) return;
  // The front is the oldest of the last five starts. With starts at 10.0, 10.1, 10.2, 10.3 and
  // 10.4, a request at 10.9 is dropped, while one at 11.0 removes the 10.0 entry and plays.
  if (effect_playtime_list.size() >= kEffectsPerSecond) {
    if (now - effect_playtime_list.front() < 1) return;
    effect_playtime_list.pop_front();
  }
  // The record is made only after both throttle tests, so a dropped request does not push back the
  // next permitted start.
  EffectRecord& rec = found != effect_list.end() ? found->second : effect_list[res_path];
  effect_playtime_list.push_back(now);
  rec.play_time = now;
  rec.handle = Adapter().PlayEffect(res_path, false);
  KeepNewest(started_, kStartedRecord);
  started_.push_back({res_path, now});
}

void AudioManager::PlayOpenCloseUiEffect() {
  PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ClickBtn), AudioInterval::Common);
}

void AudioManager::PlayGuideEffect(const std::string& res_path, double interval, bool is_add_last_effect) {
  if (!isPlayGuideEffect || !EffectsAllowed()) return;
  if (is_add_last_effect) last_effect = res_path;
  PlayEffect(res_path, interval);
}

// One handle is kept per path, so this reaches the newest start of that file only.
void AudioManager::StopEffect(const std::string& res_path) {
  auto it = effect_list.find(res_path);
  if (it == effect_list.end()) return;
  Adapter().StopEffect(it->second.handle);
}

void AudioManager::StopLastEffect() {
  if (last_effect.empty()) return;
  KeepNewest(stopped_, kStartedRecord);
  // The name is noted even when the throttle dropped the effect and there is no handle to stop.
  stopped_.push_back(last_effect);
  StopEffect(last_effect);
}

void AudioManager::ClearAllEffect() {
  for (const auto& [path, rec] : effect_list) Adapter().UnloadEffect(path);
  // Dropping the records also forgets each path's last start time; the one-second window stays as
  // it was.
  effect_list.clear();
}

void AudioManager::SetEffectOnOff(bool on_off) {
  if (effect_on_off == on_off) return;
  effect_on_off = on_off;
  SetDefault();
  if (!on_off) Adapter().StopAllEffects();
}

void AudioManager::SetEffectsVolume(double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  if (volume * 100 == voice_volume) return;
  voice_volume = volume * 100;
  SetDefault();
  Adapter().SetEffectsVolume(volume);
}

// ---- pause

void AudioManager::Pause() {
  ++pause_count;
  if (bg_music_on_off) Adapter().PauseMusic();
  Adapter().StopAllEffects();
}

void AudioManager::Resume(bool is_force) {
  // A forced resume discards every outstanding pause; a later ordinary Resume then finds 0 and
  // cannot go negative.
  if (is_force) pause_count = 0;
  else if (pause_count > 0) --pause_count;
  if (bg_music_on_off && pause_count == 0) Adapter().ResumeMusic();
}

void AudioManager::OnSysSettingChange(int setting_type, bool flag) {
  // The settings say "close", so a set flag turns the sound off and the value is inverted.
  if (setting_type == SETTING_TYPE::CLOSE_BG_MUSIC) SetBgMusicOnOff(!flag);
  else if (setting_type == SETTING_TYPE::CLOSE_SOUND_EFFECT) SetEffectOnOff(!flag);
}

// ---- voice messages

void AudioManager::PlayChatRecord(const std::string& res_path, double time, std::function<void()> stop_callback) {
  // Ending the previous playback first gives back its pause, so replacing one message by another
  // leaves the count at one for playback.
  StopChatRecord();
  Pause();
  if (Adapter().GetEffectsVolume() < 1) Adapter().SetEffectsVolume(1);
  Adapter().PlayEffect(res_path, false);
  bo_RefEffVolume = true;
  chat_record_time_quest = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [this, res_path, cb = std::move(stop_callback)] {
        chat_record_time_quest = ScopedQuest();
        Resume();
        Adapter().UnloadEffect(res_path);
        if (cb) cb();
      },
      std::max(0.0, time)));
}

void AudioManager::StopChatRecord() {
  if (NEW_USE_CHAT_SDK) AudioSdkManager::Stop();
  // Only a pending playback holds a pause here; resuming without one would take away the pause of
  // a running recording.
  if (!chat_record_time_quest.pending()) return;
  chat_record_time_quest.Reset();
  Resume();
}

// ---- recording

bool AudioManager::StartMediaRecord(const std::string& /*filename*/) {
  if (is_recording) return false;
  if (!UsesRecorderBridge()) {
    DoStartRecord();
    return true;
  }
  // The file name is the native side's choice; nothing is passed on.
  if (PlatformBinder::JsonCall("call_start_media_record") == "false") {
    ErrorLog("[AudioManager] the recorder did not start");
    return false;
  }
  // Set only after the native side accepted, so a refused start leaves no recording flag and no
  // pause to undo.
  is_recording = true;
  Pause();
  return true;
}

std::optional<std::string> AudioManager::StopMediaRecord() {
  if (!is_recording) return std::nullopt;
  if (!UsesRecorderBridge()) {
    DoEndRecord();
    return std::string();
  }
  is_recording = false;
  Resume();
  return PlatformBinder::JsonCall("call_stop_media_record");
}

std::string AudioManager::CancelMediaRecord() {
  if (!is_recording) return "";
  // A kit that cancels nothing leaves the recording to end here; otherwise its cancel callback
  // ends it.
  if (AudioSdkManager::CancelRecord() == "false") DoEndRecord();
  return "";
}

// Call this only while no recording runs: each call takes a pause, and DoEndRecord gives back one.
void AudioManager::DoStartRecord() {
  is_recording = true;
  Pause();
}

void AudioManager::DoEndRecord() {
  // Several callbacks may report the end of one recording; the flag lets just the first give the
  // pause back.
  if (!is_recording) return;
  is_recording = false;
  Resume();
}

// The voice-message manager of this build has no speech-recognition operations, so the kit's
// results are passed over; the ends of a recording still give the pause back.
void AudioManager::OnRecordEnd() { DoEndRecord(); }
void AudioManager::OnRecordConvert(int /*error*/, const std::string& /*file_path*/, const std::string& /*encode_path*/) {}
void AudioManager::OnRecordSpeech(const std::string& /*content*/) {}
void AudioManager::OnRecordFinish() { DoEndRecord(); }
void AudioManager::OnRecordCancel() { DoEndRecord(); }
void AudioManager::OnRecordError(int /*err*/, const std::string& /*desc*/) { DoEndRecord(); }
