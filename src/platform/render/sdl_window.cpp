/*
 * Draws frames in software, shows them through the SDL module's window and passes that window's
 * events on as touches, keys and text edits. Open has to succeed first: without a window, Render
 * still fills the software frame but shows nothing, and PollEvents returns false.
 */
#include "platform/render/sdl_window.h"

// Only SDL's key code names are used here (no SDL code is linked): the window itself is in the
// run-time module.
#include <SDL_keycode.h>

#include "base/log.h"
#include "platform/render/sdl_backend.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"

// Open fetches api before it sets window, so a non-null window implies a usable api; the other
// methods test window alone.
struct SdlWindowRenderer::Impl {
  const SdlBackendApi* api = nullptr;
  void* window = nullptr;
};

SdlWindowRenderer::SdlWindowRenderer() : impl_(std::make_unique<Impl>()) {}

SdlWindowRenderer::~SdlWindowRenderer() {
  if (impl_->window) impl_->api->window_close(impl_->window);
}

bool SdlWindowRenderer::Open(int w, int h, const std::string& title) {
  impl_->api = sdl_backend::Get();
  if (!impl_->api) return false;
  impl_->window = impl_->api->window_open(w, h, title.c_str());
  if (!impl_->window) {
    ErrorLog("[SdlWindowRenderer] cannot open a window: ", impl_->api->error());
    return false;
  }
  return true;
}

bool SdlWindowRenderer::IsOpen() const { return impl_->window != nullptr; }

void SdlWindowRenderer::Render(const DrawList& list, int sw, int sh) {
  soft_.Render(list, sw, sh);
  if (!impl_->window) return;
  impl_->api->window_present(impl_->window, soft_.pixels().data(), sw, sh);
}

int MapSdlKey(int k) {
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return KeyCode::KEY_BACK;
  if (k == SDLK_BACKSPACE) return KeyCode::KEY_BACKSPACE;
  if (k == SDLK_TAB) return KeyCode::KEY_TAB;
  if (k == SDLK_RETURN) return KeyCode::KEY_ENTER;
  if (k == SDLK_SPACE) return KeyCode::KEY_SPACE;
  // The function key, digit and letter ranges map by offset, which needs consecutive codes on both
  // sides: SDLK_c is SDLK_a + 2 and becomes KEY_A + 2.
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode::KEY_F1 + (k - SDLK_F1);
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode::KEY_0 + (k - SDLK_0);
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode::KEY_A + (k - SDLK_a);
  return KeyCode::KEY_NONE;
}

bool SdlWindowRenderer::PollEvents(EventDispatcher& d) {
  if (!impl_->window) return false;
  bool open = true;
  SdlEvent events[64];
  int n = 0;
  while ((n = impl_->api->window_poll(impl_->window, events, 64)) > 0) {
    for (int i = 0; i < n; ++i) {
      const SdlEvent& e = events[i];
      switch (e.type) {
        // Quit does not end the loop: the events queued with it are still dispatched before false
        // is returned.
        case kSdlQuit: open = false; break;
        case kSdlTouchDown: d.DispatchTouch(TouchPhase::Began, 0, Vec2(e.x, e.y)); break;
        case kSdlTouchMove: d.DispatchTouch(TouchPhase::Moved, 0, Vec2(e.x, e.y)); break;
        case kSdlTouchUp: d.DispatchTouch(TouchPhase::Ended, 0, Vec2(e.x, e.y)); break;
        case kSdlFocusLost: d.CancelAllTouches(); break;
        case kSdlKeyDown:
        case kSdlKeyUp: {
          // Backspace and Return act on the focused edit box on key down, then still go out as
          // ordinary key events below.
          if (e.type == kSdlKeyDown && e.key == SDLK_BACKSPACE)
            if (EditBox* box = EditBox::GetFocused()) box->deleteBackward();
          if (e.type == kSdlKeyDown && e.key == SDLK_RETURN)
            if (EditBox* box = EditBox::GetFocused()) box->finishEditing();
          int code = MapSdlKey(e.key);
          if (code != KeyCode::KEY_NONE) d.DispatchKey(code, e.type == kSdlKeyDown);
          break;
        }
        case kSdlText:
          if (EditBox* box = EditBox::GetFocused()) box->insertText(e.text);
          break;
        default: break;
      }
    }
    // A short batch means the queue ran dry; a full one may have left events behind, so it is
    // polled again.
    if (n < 64) break;
  }
  return open;
}
