#pragma once
// AudioManager: the one owner of the client's sound: one background music track, short sound
// effects (window, button, combat and guide sounds), the playback of chat voice messages and the
// recording of voice messages. Everything plays through the platform's AudioAdapter; recording
// goes through the phone bridge (PlatformBinder::JsonCall).
//
// Made once by the boot code before the module controller and deleted after it. The player's two
// switches and two volumes live in the device store's share values ("bg_music_on_off",
// "effect_on_off", "bg_music_per", "effect__per"), written together on every change; the
// volumes are stored plus one so that a volume of 0 differs from a key never written.
//
// Effects are throttled: one path at most once per interval, at most five starts in any second;
// they are dropped while effects are off, while a scene loads and while a voice playback or a
// recording holds the pause.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// The least time in seconds between two starts of one sound file.
namespace AudioInterval {
inline constexpr double Common = 0.6;
inline constexpr double Run = 0.1;
inline constexpr double RoleAttack = 0.3;
inline constexpr double Attack = 2;
inline constexpr double MonsterBeHit = 2;
inline constexpr double RoleBeHit = 2;
inline constexpr double FindTarget = 3;
}  // namespace AudioInterval

// Sound-effect ids.
namespace AudioEffect {
inline constexpr int ClickBtn = 1;
inline constexpr int DrinkHP = 2;
inline constexpr int PickCoin = 3;
inline constexpr int UpLevel = 4;
inline constexpr int BeHitMale = 5;
inline constexpr int BeHitFemale = 6;
inline constexpr int DeadMale = 7;
inline constexpr int DeadFemale = 8;
inline constexpr int Move = 9;
inline constexpr int Run = 10;
inline constexpr int AtkWuqi = 11;
inline constexpr int Atk = 12;
inline constexpr int ShopOpen = 27;
inline constexpr int ShopClose = 28;
}  // namespace AudioEffect

// Background music ids: entries 1 to 14, the default music by file name, and the screens that
// have none (0 names no music).
struct AudioBgTable {
  int entries[14] = {1005, 1002, 1002, 1002, 1003, 1002, 1002, 1003, 1003, 1001, 1001, 1002, 1002, 1002};
  const char* Default = "1005.mp3";
  int LoginView = 0;
  int OpeningAnimation = 0;
  // Entry key (1 to 14), 0 outside.
  int operator[](int key) const { return key >= 1 && key <= 14 ? entries[key - 1] : 0; }
};
inline constexpr AudioBgTable AudioBg{};

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr size_t kEffectsPerSecond = 5;
  static constexpr size_t kStartedRecord = 256;
  static constexpr int kDefaultMusicVolume = 30;
  static constexpr int kDefaultEffectVolume = 60;

  AudioManager();
  ~AudioManager();

  // ---- music
  void PlayMusic(const std::string& res_path);
  void StopMusic();
  void SetBgMusicOnOff(bool on_off);
  bool GetBgMusicOnOff() const { return bg_music_on_off; }
  // 0 to 1 (outside: clamped).
  void SetMusicVolume(double volume);
  const std::string& GetBgMusicPath() const { return bg_music_path; }

  // ---- effects
  // Plays one effect under the throttle; an interval below 0 means AudioInterval::Common.
  void PlayEffect(const std::string& res_path, double interval = AudioInterval::Common);
  // The window open/close sound: effect 1.
  void PlayOpenCloseUiEffect();
  // A guide voice: only while guide voices may play and effects are allowed; with
  // is_add_last_effect it becomes the last effect, also when the throttle then drops it.
  void PlayGuideEffect(const std::string& res_path, double interval = AudioInterval::Common,
                       bool is_add_last_effect = false);
  void StopEffect(const std::string& res_path);
  void StopLastEffect();
  void ClearAllEffect();
  void SetEffectOnOff(bool on_off);
  bool GetEffectOnOff() const { return effect_on_off; }
  void SetEffectsVolume(double volume);
  double GetMusicVolume() const { return music_volume; }
  double GetEffectsVolume() const { return voice_volume; }

  // ---- pause and state
  void Pause();
  void Resume(bool is_force = false);
  bool IsPause() const { return pause_count > 0; }
  int GetPauseCount() const { return pause_count; }
  bool IsSceneLoading() const { return is_scene_loading; }
  bool IsRecording() const { return is_recording; }

  // ---- voice messages
  // Plays a voice file at full effect volume for `time` seconds (the length the message gives),
  // holding the pause; then gives the pause back, unloads the file and calls stop_callback.
  void PlayChatRecord(const std::string& res_path, double time, std::function<void()> stop_callback = {});
  // Ends a pending playback without calling its callback.
  void StopChatRecord();
  bool IsPlayingChatRecord() const { return chat_record_time_quest.pending(); }

  // ---- recording
  bool StartMediaRecord(const std::string& filename);
  // The recorded file's path ("" when nothing was recorded); nothing when no recording runs.
  std::optional<std::string> StopMediaRecord();
  std::string CancelMediaRecord();
  void DoStartRecord();
  void DoEndRecord();
  // The chat-voice kit's callbacks.
  void OnRecordEnd();
  void OnRecordConvert(int error, const std::string& file_path, const std::string& encode_path);
  void OnRecordSpeech(const std::string& content);
  void OnRecordFinish();
  void OnRecordCancel();
  void OnRecordError(int err, const std::string& desc);

  void OnSysSettingChange(int setting_type, bool flag);

  // Guide voices may play; nothing in the game turns them on.
  bool isPlayGuideEffect = false;
  bool bo_RefEffVolume = true;

  // ---- what tests and the console read
  void SetGuideEffectOnOff(bool on_off) { isPlayGuideEffect = on_off; }
  bool GetGuideEffectOnOff() const { return isPlayGuideEffect; }
  const std::string& GetLastEffect() const { return last_effect; }
  // The remembered effects stopped, oldest first (the newest kStartedRecord).
  const std::vector<std::string>& GetStopped() const { return stopped_; }
  // What the manager started, the newest kStartedRecord, oldest first: (path, frame-clock time).
  struct Started {
    std::string path;
    double time = 0;
  };
  const std::vector<Started>& GetStarted() const { return started_; }
  const std::deque<double>& GetEffectPlaytimeList() const { return effect_playtime_list; }

 private:
  struct EffectRecord {
    int handle = 0;
    double play_time = 0;
  };
  void SetDefault();
  void RegisterAllEvents();
  bool EffectsAllowed() const { return effect_on_off && !is_scene_loading && !IsPause(); }

  std::string bg_music_path;
  bool bg_music_on_off = true;
  bool effect_on_off = true;
  double music_volume = kDefaultMusicVolume;
  double voice_volume = kDefaultEffectVolume;
  std::unordered_map<std::string, EffectRecord> effect_list;
  std::deque<double> effect_playtime_list;  // start times of the newest effects, oldest first
  bool is_scene_loading = false;
  bool is_recording = false;
  ScopedQuest chat_record_time_quest;
  int pause_count = 0;
  std::string last_effect;

  std::vector<std::string> stopped_;
  std::vector<Started> started_;
  ScopedEvent setting_change_, loading_enter_, loading_quit_;
};
