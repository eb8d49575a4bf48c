#pragma once
// A desktop window that shows the software-rendered frame and turns window input into the
// scene graph's touches (the left mouse button is touch 0), keys and typed text.
#include <memory>
#include <string>

#include "platform/render/software_renderer.h"

class EventDispatcher;

class SdlWindowRenderer : public Renderer {
 public:
  SdlWindowRenderer();
  ~SdlWindowRenderer() override;
  const char* Name() const override { return "window"; }
  // False with a log line when no window can be opened (no display).
  bool Open(int w, int h, const std::string& title);
  bool IsOpen() const;
  void Render(const DrawList& list, int screen_w, int screen_h) override;
  // Feeds pending window events to the dispatcher; false once the window was closed.
  bool PollEvents(EventDispatcher& dispatcher);
  SoftwareRenderer& frame() { return soft_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  SoftwareRenderer soft_;
};

// The engine's key code of an SDL key code (KeyCode::KEY_NONE when it has none).
int MapSdlKey(int sdl_keycode);
