#include "game/audio/audio_manager.h"

#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_types.h"
#include "runtime/status.h"

AudioManager::AudioManager() : Singleton(this, "[AudioManager] Attempt to create singleton twice!") {
  loading_enter_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    is_scene_loading_ = true;
  }));
  loading_quit_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    is_scene_loading_ = false;
  }));
  XuiBaseView::open_close_sound_hook = [this] { PlayOpenCloseUiEffect(); };
}

AudioManager::~AudioManager() { XuiBaseView::open_close_sound_hook = nullptr; }

void AudioManager::PlayEffect(const std::string& res_path, double interval) {
  if (!effect_on_off_ || is_scene_loading_ || IsPause()) return;
  if (interval < 0) interval = AudioInterval::Common;
  if (res_path.empty()) return;
  const double now = Status::NowTime;
  EffectRecord& rec = effect_list_[res_path];
  // A start exactly one interval after the last one plays.
  if (rec.played && rec.play_time + interval > now) return;
  if (effect_playtime_list_.size() >= kEffectsPerSecond) {
    if (now - effect_playtime_list_.front() < 1) return;
    effect_playtime_list_.pop_front();
  }
  effect_playtime_list_.push_back(now);
  rec.play_time = now;
  rec.played = true;
  // The record of starts is for readers (tests, a sound backend) and stays bounded.
  if (started_.size() >= kStartedRecord) started_.erase(started_.begin());
  started_.push_back({res_path, now});
}

void AudioManager::PlayOpenCloseUiEffect() {
  PlayEffect(ResPath::GetAudioEffectResPath(AudioEffect::ClickBtn), AudioInterval::Common);
}

void AudioManager::Pause() { ++pause_count_; }

void AudioManager::Resume(bool is_force) {
  if (is_force) pause_count_ = 0;
  else if (pause_count_ > 0) --pause_count_;
}

void AudioManager::PlayGuideEffect(const std::string& res_path, double interval, bool remember) {
  if (!guide_effect_on_off_ || !effect_on_off_ || is_scene_loading_ || IsPause()) return;
  const size_t before = started_.size();
  PlayEffect(res_path, interval);
  if (remember && started_.size() > before) last_effect_ = res_path;
}

void AudioManager::StopLastEffect() {
  if (last_effect_.empty()) return;
  stopped_.push_back(last_effect_);
  last_effect_.clear();
}
