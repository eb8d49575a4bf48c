#pragma once
// The entry points of the SDL2_mixer module (libclient_sdl_audio.so): plain C over SDL_mixer,
// opened at run time so that a headless run never loads a sound library.
extern "C" {

struct SdlAudioApi {
  const char* (*error)();
  // Opens the audio device; 0 when there is none.
  int (*open)();
  void (*close)();
  // Music: one track at a time. 0 when the file does not load.
  int (*music_play)(const char* path, int loops);
  void (*music_stop)(int release);
  void (*music_pause)();
  void (*music_resume)();
  void (*music_volume)(double volume);
  // Effects: a channel (0 or above), or -1 when the file does not load or no channel is free.
  int (*effect_play)(const char* path, int loops);
  void (*effect_stop)(int channel);
  void (*effect_stop_all)();
  void (*effect_unload)(const char* path);
  void (*effects_volume)(double volume);
};

const SdlAudioApi* client_sdl_audio();
}
