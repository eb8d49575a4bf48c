// The SDL2_mixer module: see sdl_audio_api.h. It keeps the loaded effect files by path.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/audio/sdl_audio_api.h"

namespace {

Mix_Music* g_music = nullptr;
// Owns the chunks, keyed by the exact path text; replaying an effect reuses its chunk.
std::map<std::string, Mix_Chunk*> g_chunks;

const char* Error() { return SDL_GetError(); }

int Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 0;
  // At most 16 effects sound at once; with all busy EffectPlay returns -1.
  Mix_AllocateChannels(16);
  return 1;
}

void Close() {
  if (g_music) Mix_FreeMusic(g_music);
  g_music = nullptr;
  for (auto& [path, chunk] : g_chunks) Mix_FreeChunk(chunk);
  g_chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MusicPlay(const char* path, int loops) {
  // The old track goes first, so a failed load leaves no music and g_music null.
  if (g_music) Mix_FreeMusic(g_music);
  g_music = Mix_LoadMUS(path);
  if (!g_music) return 0;
  return Mix_PlayMusic(g_music, loops) == 0 ? 1 : 0;
}

void MusicStop(int release) {
  Mix_HaltMusic();
  if (release && g_music) {
    Mix_FreeMusic(g_music);
    g_music = nullptr;
  }
}

void MusicPause() { Mix_PauseMusic(); }
void MusicResume() { Mix_ResumeMusic(); }
// A volume of 0.5 gives 64 of 128; the fraction is cut off.
void MusicVolume(double v) { Mix_VolumeMusic(static_cast<int>(v * MIX_MAX_VOLUME)); }

int EffectPlay(const char* path, int loops) {
  Mix_Chunk*& chunk = g_chunks[path];
  if (!chunk) chunk = Mix_LoadWAV(path);
  if (!chunk) {
    // Drops the empty entry that operator[] made; chunk refers into it and must not be used
    // afterwards.
    g_chunks.erase(path);
    return -1;
  }
  return Mix_PlayChannel(-1, chunk, loops);
}

void EffectStop(int channel) {
  // Mix_HaltChannel(-1) would stop every channel.
  if (channel >= 0) Mix_HaltChannel(channel);
}
void EffectStopAll() { Mix_HaltChannel(-1); }

void EffectUnload(const char* path) {
  auto it = g_chunks.find(path);
  if (it == g_chunks.end()) return;
  // A chunk still playing must not be freed under its channel.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
  Mix_FreeChunk(it->second);
  g_chunks.erase(it);
}

void EffectsVolume(double v) { Mix_Volume(-1, static_cast<int>(v * MIX_MAX_VOLUME)); }

// Filled by position: the order must match SdlAudioApi, and swapping MusicStop with EffectStop
// would still compile.
const SdlAudioApi kApi = {Error,      Open,        Close,       MusicPlay,   MusicStop,     MusicPause,   MusicResume,
                          MusicVolume, EffectPlay, EffectStop, EffectStopAll, EffectUnload, EffectsVolume};

}  // namespace

// C linkage keeps the plain symbol name by which the module is looked up.
extern "C" __attribute__((visibility("default"))) const SdlAudioApi* client_sdl_audio() { return &kApi; }
