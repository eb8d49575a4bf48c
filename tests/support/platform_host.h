#pragma once
// A headless stage for tests of the platform layer and of everything built on it: the test
// host's manual clock drives the Director (actions, updates, scheduler, accelerometer) from the
// main loop's Actions stage, drawing goes to the headless renderer in the Draw stage, and input
// is injected with the helpers below. The host pieces (core scene, texture cache, resource
// loader) use an in-memory image source, so no art files are needed.
//
//   class MyTest : public PlatformTestHost {};
//   TEST_F(MyTest, Tap) { auto* b = ui().addChild(Button::create("btn")); ... Tap(100, 100); }
#include <memory>
#include <string>

#include "platform/host/platform_host.h"
#include "platform/scene/director.h"
#include "support/test_host.h"

class MemoryImageSource;

class PlatformTestHost : public TestHost {
 public:
  PlatformTestHost();
  ~PlatformTestHost() override;

  PlatformHost& host() { return *host_; }
  Director& director() { return host_->director(); }
  GameScene& scene() { return host_->scene(); }
  // A plain node in GRQ_UI filling the screen (screen points = its node space).
  Node& ui() { return *ui_; }
  TextureCache& textures() { return host_->textures(); }
  HostResourceLoader& loader() { return host_->loader(); }
  // The in-memory images: declare sizes, mark paths unreadable.
  MemoryImageSource& images() { return *images_; }
  // Also resizes the Director's screen.
  void SetStageSize(int w, int h);

  void TouchDown(float x, float y, int id = 0);
  void TouchMove(float x, float y, int id = 0);
  void TouchUp(float x, float y, int id = 0);
  void TouchCancel(float x, float y, int id = 0);
  void Tap(float x, float y, int id = 0);
  // The node's centre in world space, and a tap there.
  Vec2 CentreOf(const Node* node) const;
  void TapNode(const Node* node);
  void KeyPress(int code);
  void KeyRelease(int code);
  void Accelerate(double x, double y, double z);

 private:
  MemoryImageSource* images_ = nullptr;
  std::unique_ptr<PlatformHost> host_;
  Node* ui_ = nullptr;
  int hook_actions_ = 0, hook_draw_ = 0;
};
