#pragma once
// AudioAdapter: the engine's sound, as the audio manager uses it: one music track and short
// effects, each effect start answered with a handle. Volumes are 0 to 1.
//
// Backends: SilentAudioAdapter plays nothing and records every call with its arguments and the
// handles it gave (headless runs, tests, and any run where no audio device opens); the SDL2_mixer
// backend (CreateSdlMixerAudioAdapter) plays files found under the assets folder and, for a
// missing file, nothing (a debug line once per path) while still giving a handle, so an effect
// that cannot be played counts like one that can.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AudioAdapter {
 public:
  virtual ~AudioAdapter() = default;
  virtual void PlayMusic(const std::string& path, bool loop) = 0;
  virtual void StopMusic(bool release_data) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(double volume) = 0;
  virtual int PlayEffect(const std::string& path, bool loop = false) = 0;
  virtual void StopEffect(int handle) = 0;
  virtual void StopAllEffects() = 0;
  virtual void UnloadEffect(const std::string& path) = 0;
  virtual void SetEffectsVolume(double volume) = 0;
  virtual double GetEffectsVolume() const = 0;

  // The backend in use: the installed one, else a silent one made on first use.
  static AudioAdapter& Get();
  // Replaces the backend (null puts a fresh silent one back on next use).
  static void Install(std::unique_ptr<AudioAdapter> adapter);
};

class SilentAudioAdapter : public AudioAdapter {
 public:
  struct Call {
    std::string op;     // the operation's name
    std::string path;   // "" when it takes none
    bool flag = false;  // loop or release
    double value = 0;   // a volume
    int handle = 0;     // given or taken
  };

  void PlayMusic(const std::string& path, bool loop) override;
  void StopMusic(bool release_data) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void SetMusicVolume(double volume) override;
  int PlayEffect(const std::string& path, bool loop = false) override;
  void StopEffect(int handle) override;
  void StopAllEffects() override;
  void UnloadEffect(const std::string& path) override;
  void SetEffectsVolume(double volume) override;
  double GetEffectsVolume() const override { return effects_volume_; }

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  size_t Count(const std::string& op) const;
  // The calls of one operation, oldest first.
  std::vector<Call> Of(const std::string& op) const;

 private:
  void Record(Call c);
  std::vector<Call> calls_;
  int next_handle_ = 1;
  double effects_volume_ = 1;
};

// The SDL2_mixer backend over the files of `assets_dir`; null (logged) when the sound module
// cannot be opened or no audio device opens.
std::unique_ptr<AudioAdapter> CreateSdlMixerAudioAdapter(const std::string& assets_dir);
