#pragma once
// The SDL2 window and font backend lives in a module of its own (libclient_sdl.so) that is
// opened the first time a window or a text image is asked for. A headless run never loads
// SDL2, SDL2_ttf or the many libraries they bring (display servers, sound servers, fonts).
//
// The module is plain C over SDL: it knows nothing of the engine, so it links nothing of
// ours and the engine's own state (logging, settings) stays in one place.
#include <cstdint>

extern "C" {

enum SdlEventType {
  kSdlQuit = 1,
  kSdlTouchDown = 2,  // left mouse button
  kSdlTouchMove = 3,  // mouse moved with the button down
  kSdlTouchUp = 4,
  kSdlFocusLost = 5,
  kSdlKeyDown = 6,
  kSdlKeyUp = 7,
  kSdlText = 8,
};

struct SdlEvent {
  int type;
  float x, y;    // touches: screen points (y up), scaled when the window was resized
  int key;       // keys: the SDL key code; repeats are left out
  char text[32]; // typed text, UTF-8
};

// The module's entry points (the names are the symbols it exports).
struct SdlBackendApi {
  const char* (*error)();
  // Fonts and text images.
  int (*ttf_init)();
  void* (*font_open)(const char* path, int size, int outline);
  void (*font_close)(void* font);
  // White text into a coverage image (w * h bytes, row 0 at the top) that `free_image` frees.
  int (*text_render)(void* font, const char* text, int wrap_width, int* w, int* h, uint8_t** alpha);
  void (*free_image)(uint8_t* alpha);
  // A window showing RGBA frames.
  void* (*window_open)(int w, int h, const char* title);
  void (*window_close)(void* window);
  void (*window_present)(void* window, const uint8_t* rgba, int w, int h);
  // Up to `max` pending events; returns how many were written.
  int (*window_poll)(void* window, SdlEvent* out, int max);
};

// The exported table of entry points.
const SdlBackendApi* client_sdl_backend();
}

namespace sdl_backend {
// The module's entry points, or null (logged once) when the module cannot be opened.
const SdlBackendApi* Get();
}  // namespace sdl_backend
