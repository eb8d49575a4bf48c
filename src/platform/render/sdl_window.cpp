#include "platform/render/sdl_window.h"

#include <SDL.h>

#include "base/log.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"

struct SdlWindowRenderer::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int tw = 0, th = 0;
  int w = 0, h = 0;
  bool mouse_down = false;
};

SdlWindowRenderer::SdlWindowRenderer() : impl_(std::make_unique<Impl>()) {}

SdlWindowRenderer::~SdlWindowRenderer() {
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) {
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool SdlWindowRenderer::Open(int w, int h, const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ErrorLog("[SdlWindowRenderer] cannot start video: ", SDL_GetError());
    return false;
  }
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!impl_->window) {
    ErrorLog("[SdlWindowRenderer] cannot open a window: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  impl_->w = w;
  impl_->h = h;
  SDL_StartTextInput();
  return impl_->renderer != nullptr;
}

bool SdlWindowRenderer::IsOpen() const { return impl_->window != nullptr; }

void SdlWindowRenderer::Render(const DrawList& list, int sw, int sh) {
  soft_.Render(list, sw, sh);
  if (!impl_->renderer) return;
  if (!impl_->texture || impl_->tw != sw || impl_->th != sh) {
    if (impl_->texture) SDL_DestroyTexture(impl_->texture);
    impl_->texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, sw, sh);
    impl_->tw = sw;
    impl_->th = sh;
  }
  if (!impl_->texture) return;
  SDL_UpdateTexture(impl_->texture, nullptr, soft_.pixels().data(), sw * 4);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
}

int MapSdlKey(int k) {
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::KEY_BACK;
  if (k == SDLK_BACKSPACE) return KeyCode::KEY_BACKSPACE;
  if (k == SDLK_TAB) return KeyCode::KEY_TAB;
  if (k == SDLK_RETURN) return KeyCode::KEY_ENTER;
  if (k == SDLK_SPACE) return KeyCode::KEY_SPACE;
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::KEY_F1 + (k - SDLK_F1);
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode::KEY_0 + (k - SDLK_0);
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode::KEY_A + (k - SDLK_a);
  return KeyCode::KEY_NONE;
}

bool SdlWindowRenderer::PollEvents(EventDispatcher& d) {
  if (!impl_->window) return false;
  SDL_Event e;
  bool open = true;
  auto point = [&](int x, int y) {
    // Window pixels (y down) to screen points (y up), scaled if the window was resized.
    int ww = impl_->w, wh = impl_->h;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    float sx = impl_->tw > 0 && ww > 0 ? static_cast<float>(impl_->tw) / ww : 1;
    float sy = impl_->th > 0 && wh > 0 ? static_cast<float>(impl_->th) / wh : 1;
    return Vec2(x * sx, (wh - y) * sy);
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          impl_->mouse_down = true;
          d.DispatchTouch(TouchPhase::Began, 0, point(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (impl_->mouse_down) d.DispatchTouch(TouchPhase::Moved, 0, point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && impl_->mouse_down) {
          impl_->mouse_down = false;
          d.DispatchTouch(TouchPhase::Ended, 0, point(e.button.x, e.button.y));
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          impl_->mouse_down = false;
          d.CancelAllTouches();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE)
          if (EditBox* box = EditBox::GetFocused()) box->deleteBackward();
        int code = MapSdlKey(e.key.keysym.sym);
        if (code != KeyCode::KEY_NONE) d.DispatchKey(code, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        if (EditBox* box = EditBox::GetFocused()) box->insertText(e.text.text);
        break;
      default: break;
    }
  }
  return open;
}
