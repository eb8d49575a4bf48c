// The run-time module behind sdl_backend.h: SDL2 and SDL2_ttf, nothing of the engine.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/render/sdl_backend.h"

namespace {

// The object behind the void* that the window calls pass around. tw and th hold the size of the
// last presented frame, which is both the texture's size and the scale that mouse positions are
// mapped to.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int tw = 0, th = 0;
  bool mouse_down = false;
};

const char* Error() { return SDL_GetError(); }

// Turns SDL_ttf's 0 for success into 1; a library that is already initialised counts as success
// and is not initialised again.
int TtfInit() { return TTF_WasInit() || TTF_Init() == 0 ? 1 : 0; }

void* FontOpen(const char* path, int size, int outline) {
  TTF_Font* f = TTF_OpenFont(path, size);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  return f;
}

void FontClose(void* f) { TTF_CloseFont(static_cast<TTF_Font*>(f)); }

int TextRender(void* font, const char* text, int wrap_width, int* w, int* h, uint8_t** alpha) {
  auto* f = static_cast<TTF_Font*>(font);
  SDL_Color white{255, 255, 255, 255};
  // Wrapped with no width breaks at the text's own line feeds only.
  const bool lines = wrap_width > 0 || std::strchr(text, '\n') != nullptr;
  SDL_Surface* s = lines ? TTF_RenderUTF8_Blended_Wrapped(f, text, white, static_cast<Uint32>(std::max(0, wrap_width)))
                         : TTF_RenderUTF8_Blended(f, text, white);
  if (!s) return 0;
  // RGBA32 has its bytes in R, G, B, A order on either endianness, so the coverage is the fourth
  // byte of each pixel.
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return 0;
  const size_t n = static_cast<size_t>(conv->w) * static_cast<size_t>(conv->h);
  // An empty image still asks for one byte, because malloc(0) may return null and would then look
  // like a failure.
  auto* out = static_cast<uint8_t*>(std::malloc(n ? n : 1));
  if (!out) {
    SDL_FreeSurface(conv);
    return 0;
  }
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    // Source rows are stepped by pitch, which may exceed w * 4, while the output is packed: a 10
    // by 4 image fills exactly 40 bytes.
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
    for (int x = 0; x < conv->w; ++x) out[static_cast<size_t>(y) * conv->w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(conv);
  *w = conv->w;
  *h = conv->h;
  *alpha = out;
  SDL_FreeSurface(conv);
  return 1;
}

void FreeImage(uint8_t* p) { std::free(p); }

// Each failure undoes the steps before it. On success the video subsystem stays up until
// WindowClose, whose SDL_QuitSubSystem balances the init here.
void* WindowOpen(int w, int h, const char* title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  auto* win = new Window;
  win->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!win->window) {
    delete win;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  win->renderer = SDL_CreateRenderer(win->window, -1, 0);
  if (!win->renderer) win->renderer = SDL_CreateRenderer(win->window, -1, SDL_RENDERER_SOFTWARE);
  if (!win->renderer) {
    SDL_DestroyWindow(win->window);
    delete win;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_StartTextInput();
  return win;
}

// Teardown runs in reverse order of creation, as the texture belongs to the renderer and the
// renderer to the window.
void WindowClose(void* p) {
  auto* win = static_cast<Window*>(p);
  if (!win) return;
  if (win->texture) SDL_DestroyTexture(win->texture);
  if (win->renderer) SDL_DestroyRenderer(win->renderer);
  if (win->window) SDL_DestroyWindow(win->window);
  delete win;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowPresent(void* p, const uint8_t* rgba, int w, int h) {
  auto* win = static_cast<Window*>(p);
  // The texture is kept between frames and remade when the frame size changes, or when the last
  // attempt to create it failed.
  if (!win->texture || win->tw != w || win->th != h) {
    if (win->texture) SDL_DestroyTexture(win->texture);
    win->texture = SDL_CreateTexture(win->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    win->tw = w;
    win->th = h;
  }
  if (!win->texture) return;
  SDL_UpdateTexture(win->texture, nullptr, rgba, w * 4);
  SDL_RenderClear(win->renderer);
  SDL_RenderCopy(win->renderer, win->texture, nullptr, nullptr);
  SDL_RenderPresent(win->renderer);
}

int WindowPoll(void* p, SdlEvent* out, int max) {
  auto* win = static_cast<Window*>(p);
  // A 1280 by 720 frame in a 640 by 360 window gives scales of 2, so pixel (100, 60) becomes (200,
  // (360 - 60) * 2) = (200, 600). Before the first frame the scale is 1.
  auto point = [&](SdlEvent& ev, int x, int y) {
    // Window pixels (y down) to screen points (y up), scaled if the window was resized.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win->window, &ww, &wh);
    float sx = win->tw > 0 && ww > 0 ? static_cast<float>(win->tw) / ww : 1;
    float sy = win->th > 0 && wh > 0 ? static_cast<float>(win->th) / wh : 1;
    ev.x = x * sx;
    ev.y = (wh - y) * sy;
  };
  int n = 0;
  SDL_Event e;
  // The room check comes first, so a full batch leaves the next event in SDL's queue. A continue
  // in the switch moves on to the next event without using up a slot.
  while (n < max && SDL_PollEvent(&e)) {
    SdlEvent ev{};
    switch (e.type) {
      case SDL_QUIT: ev.type = kSdlQuit; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) continue;
        win->mouse_down = true;
        ev.type = kSdlTouchDown;
        point(ev, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (!win->mouse_down) continue;
        ev.type = kSdlTouchMove;
        point(ev, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !win->mouse_down) continue;
        win->mouse_down = false;
        ev.type = kSdlTouchUp;
        point(ev, e.button.x, e.button.y);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) continue;
        // Losing focus ends the press, so later motion and the release are dropped until the
        // button goes down again.
        win->mouse_down = false;
        ev.type = kSdlFocusLost;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) continue;
        ev.type = e.type == SDL_KEYDOWN ? kSdlKeyDown : kSdlKeyUp;
        ev.key = e.key.keysym.sym;
        break;
      case SDL_TEXTINPUT:
        ev.type = kSdlText;
        {
          const size_t len = strnlen(e.text.text, sizeof ev.text - 1);
          std::memcpy(ev.text, e.text.text, len);  // ev is zeroed: the text stays terminated
        }
        break;
      default: continue;
    }
    out[n++] = ev;
  }
  return n;
}

// Filled by position, so the order must follow the fields of SdlBackendApi. FontClose and
// WindowClose share a signature: swapping them would still compile.
const SdlBackendApi kApi = {Error,     TtfInit,    FontOpen,    FontClose,      TextRender,
                            FreeImage, WindowOpen, WindowClose, WindowPresent, WindowPoll};

}  // namespace

// C linkage keeps the name unmangled, so it can be looked up as the plain string the loader
// passes.
extern "C" __attribute__((visibility("default"))) const SdlBackendApi* client_sdl_backend() { return &kApi; }
