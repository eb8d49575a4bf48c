#pragma once
// AudioManager: the one owner of the client's sound. This build plays no sound: the manager
// takes every request, decides as the client decides (switches, scene loading, pauses, the
// per-file repeat interval and the cap of five effects a second) and records what it would
// have started, so the decisions can be checked and a sound backend can be put behind them.
//
// Made once by the boot code for the whole run (not by the module controller). Windows play the
// open/close sound through XuiBaseView::PlayOpenCloseSound, which this manager serves.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "runtime/event_system.h"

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

namespace AudioEffect {
inline constexpr int ClickBtn = 1;
}  // namespace AudioEffect

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr size_t kEffectsPerSecond = 5;
  static constexpr size_t kStartedRecord = 256;

  AudioManager();
  ~AudioManager();

  // Plays one effect under the throttle; interval below 0 means AudioInterval::Common.
  void PlayEffect(const std::string& res_path, double interval = AudioInterval::Common);
  // The window open/close sound: effect 1.
  void PlayOpenCloseUiEffect();
  // A guide voice: only while guide voices are on (off when the manager is made) and effects
  // may play; throttled like every effect. With remember it becomes the last effect.
  void PlayGuideEffect(const std::string& res_path, double interval = AudioInterval::Common, bool remember = false);
  // Stops the last remembered effect, if any.
  void StopLastEffect();
  void SetGuideEffectOnOff(bool on_off) { guide_effect_on_off_ = on_off; }
  bool GetGuideEffectOnOff() const { return guide_effect_on_off_; }
  const std::string& GetLastEffect() const { return last_effect_; }
  // The remembered effects stopped, oldest first.
  const std::vector<std::string>& GetStopped() const { return stopped_; }

  void SetEffectOnOff(bool on_off) { effect_on_off_ = on_off; }
  bool GetEffectOnOff() const { return effect_on_off_; }
  void Pause();
  void Resume(bool is_force = false);
  bool IsPause() const { return pause_count_ > 0; }
  int GetPauseCount() const { return pause_count_; }
  bool IsSceneLoading() const { return is_scene_loading_; }

  // What the manager started, the newest kStartedRecord, oldest first: (path, frame-clock time).
  struct Started {
    std::string path;
    double time = 0;
  };
  const std::vector<Started>& GetStarted() const { return started_; }

 private:
  struct EffectRecord {
    double play_time = 0;
    bool played = false;
  };
  bool effect_on_off_ = true;
  bool guide_effect_on_off_ = false;
  std::string last_effect_;
  std::vector<std::string> stopped_;
  bool is_scene_loading_ = false;
  int pause_count_ = 0;
  std::unordered_map<std::string, EffectRecord> effect_list_;
  std::deque<double> effect_playtime_list_;  // start times of the newest effects, oldest first
  std::vector<Started> started_;
  ScopedEvent loading_enter_, loading_quit_;
};
