/*
 * Keeps one process-wide sound backend and supplies two of them, one that records calls and one
 * that plays through a table of C functions. CreateSdlMixerAudioAdapter loads that table and opens
 * the device before it builds the playing backend, whose destructor closes the device again.
 * Callers reach the installed backend through Get(). In the playing backend a path goes through
 * Resolve to become a full file name, and effect handles are mapped to mixer channels so that a
 * later stop can find its sound.
 */
#include "platform/audio/audio_adapter.h"


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_set>

#include "base/log.h"
#include "base/run_time_module.h"
#include "platform/audio/sdl_audio_api.h"

namespace {

// A local static is built on the first call, so Get and Install also work while other globals are
// still being initialised.
std::unique_ptr<AudioAdapter>& Slot() {
  static std::unique_ptr<AudioAdapter> adapter;
  return adapter;
}

}  // namespace

AudioAdapter& AudioAdapter::Get() {
  auto& a = Slot();
  if (!a) a = std::make_unique<SilentAudioAdapter>();
  return *a;
}

// The old backend is destroyed here, so a reference from an earlier Get() must not be used
// afterwards.
void AudioAdapter::Install(std::unique_ptr<AudioAdapter> adapter) { Slot() = std::move(adapter); }

// ---- silent

void SilentAudioAdapter::Record(Call c) {
  // A long run keeps only the newest calls.
  constexpr size_t kMaxCalls = 4096;
  // Dropping half at once keeps the costly shift rare: the 4097th call removes the oldest 2048 and
  // leaves 2049 stored. Count and Of see only what is kept.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(c));
}

void SilentAudioAdapter::PlayMusic(const std::string& path, bool loop) { Record({"PlayMusic", path, loop, 0, 0}); }
void SilentAudioAdapter::StopMusic(bool release_data) { Record({"StopMusic", "", release_data, 0, 0}); }
void SilentAudioAdapter::PauseMusic() { Record({"PauseMusic", "", false, 0, 0}); }
void SilentAudioAdapter::ResumeMusic() { Record({"ResumeMusic", "", false, 0, 0}); }
void SilentAudioAdapter::SetMusicVolume(double volume) { Record({"SetMusicVolume", "", false, volume, 0}); }
int SilentAudioAdapter::PlayEffect(const std::string& path, bool loop) {
  const int h = next_handle_++;
  Record({"PlayEffect", path, loop, 0, h});
  return h;
}
void SilentAudioAdapter::StopEffect(int handle) { Record({"StopEffect", "", false, 0, handle}); }
void SilentAudioAdapter::StopAllEffects() { Record({"StopAllEffects", "", false, 0, 0}); }
void SilentAudioAdapter::UnloadEffect(const std::string& path) { Record({"UnloadEffect", path, false, 0, 0}); }
void SilentAudioAdapter::SetEffectsVolume(double volume) {
  effects_volume_ = volume;
  Record({"SetEffectsVolume", "", false, volume, 0});
}

size_t SilentAudioAdapter::Count(const std::string& op) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op; }));
}

std::vector<SilentAudioAdapter::Call> SilentAudioAdapter::Of(const std::string& op) const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.op == op) out.push_back(c);
  return out;
}

// ---- SDL2_mixer

namespace {

const SdlAudioApi* OpenModule() {
#ifdef CLIENT_SDL_AUDIO_MODULE_PATH
  const char* build_path = CLIENT_SDL_AUDIO_MODULE_PATH;
#else
  const char* build_path = nullptr;
#endif
  std::string why;
  using Entry = const SdlAudioApi* (*)();
  if (auto entry = reinterpret_cast<Entry>(FindModuleEntry("CLIENT_SDL_AUDIO_MODULE", build_path,
                                                           "libclient_sdl_audio.so", "client_sdl_audio", why)))
    return entry();
  ErrorLog("[AudioAdapter] cannot open the sound module (sound is off): ", why);
  return nullptr;
}

class SdlMixerAudioAdapter : public AudioAdapter {
 public:
  SdlMixerAudioAdapter(const SdlAudioApi* api, std::string assets_dir) : api_(api), assets_(std::move(assets_dir)) {}
  ~SdlMixerAudioAdapter() override { api_->close(); }

  void PlayMusic(const std::string& path, bool loop) override {
    // A looping track passes -1 and a single play 1. With no file found the mixer is not called,
    // so the current track plays on.
    if (auto file = Resolve(path)) api_->music_play(file->c_str(), loop ? -1 : 1);
  }
  void StopMusic(bool release_data) override { api_->music_stop(release_data ? 1 : 0); }
  void PauseMusic() override { api_->music_pause(); }
  void ResumeMusic() override { api_->music_resume(); }
  void SetMusicVolume(double volume) override { api_->music_volume(std::clamp(volume, 0.0, 1.0)); }
  int PlayEffect(const std::string& path, bool loop) override {
    // The handle is ours, so an effect that did not play still gets one.
    const int h = next_handle_++;
    if (auto file = Resolve(path)) {
      // Here 0 means no repeats, so the effect plays once, unlike music, where one play is 1.
      const int channel = api_->effect_play(file->c_str(), loop ? -1 : 0);
      if (channel >= 0) channels_[h] = channel;
    }
    // Handles only grow, so begin() is the oldest: a 257th entry pushes out the lowest handle, and
    // StopEffect then ignores it.
    if (channels_.size() > kMaxHandles) channels_.erase(channels_.begin());
    return h;
  }
  void StopEffect(int handle) override {
    auto it = channels_.find(handle);
    // Handles of effects that never started have no entry, so stopping them does nothing.
    if (it == channels_.end()) return;
    api_->effect_stop(it->second);
    channels_.erase(it);
  }
  void StopAllEffects() override {
    api_->effect_stop_all();
    channels_.clear();
  }
  void UnloadEffect(const std::string& path) override {
    // The module stores chunks under the full name PlayEffect passed, so the path must go through
    // Resolve here too.
    if (auto file = Resolve(path)) api_->effect_unload(file->c_str());
  }
  void SetEffectsVolume(double volume) override {
    effects_volume_ = std::clamp(volume, 0.0, 1.0);
    api_->effects_volume(effects_volume_);
  }
  double GetEffectsVolume() const override { return effects_volume_; }

 private:
  static constexpr size_t kMaxHandles = 256;

  // A sound path is relative to the assets folder; a voice file may be a full path of its own.
  std::optional<std::string> Resolve(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    // With assets folder "data", "a.ogg" becomes "data/a.ogg", while "/tmp/v.ogg" stays as it is.
    std::string full = !path.empty() && path[0] == '/' ? path : assets_ + "/" + path;
    // The error_code form makes a path that cannot be examined count as missing instead of
    // throwing.
    if (std::filesystem::is_regular_file(full, ec)) return full;
    // The set limits only the log: the disk is checked on each call, so a file that arrives later
    // will play.
    if (missing_.insert(path).second) DebugLog("[AudioAdapter] no sound file ", path);
    return std::nullopt;
  }

  const SdlAudioApi* api_;
  std::string assets_;
  std::map<int, int> channels_;  // our handle -> mixer channel
  std::unordered_set<std::string> missing_;
  int next_handle_ = 1;
  double effects_volume_ = 1;
};

}  // namespace

std::unique_ptr<AudioAdapter> CreateSdlMixerAudioAdapter(const std::string& assets_dir) {
  // The static keeps the result for the whole run, so a failed load is not tried again, while
  // open() runs on each call.
  static const SdlAudioApi* api = OpenModule();
  if (!api) return nullptr;
  if (!api->open()) {
    Log("[AudioAdapter] no audio device (sound is off): ", api->error());
    return nullptr;
  }
  return std::make_unique<SdlMixerAudioAdapter>(api, assets_dir);
}
