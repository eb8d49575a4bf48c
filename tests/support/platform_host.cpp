/*
 * Hangs a PlatformHost on the test host's main loop through two stage hooks, so each frame a test
 * steps first advances the platform and then draws it. Touches, keys and acceleration go straight
 * to the Director's event dispatcher, without waiting for a frame. A full-screen node added to the
 * scene serves as the parent for test widgets.
 */
#include "support/platform_host.h"

#include "platform/host/image_source.h"
#include "runtime/main_loop.h"

PlatformTestHost::PlatformTestHost() {
  auto images = std::make_unique<MemoryImageSource>();
  // The raw pointer is taken before the move; host_ owns the images from then on, so images_ is
  // valid only as long as host_.
  images_ = images.get();
  host_ = std::make_unique<PlatformHost>(screen_w(), screen_h(), std::move(images));
  auto ui = Node::create();
  ui->setContentSize(Size(static_cast<float>(screen_w()), static_cast<float>(screen_h())));
  ui_ = host_->scene().AddToRenderGroup(std::move(ui), GRQ_UI);
  hook_actions_ = core().loop().AddStageHook(FrameStage::Actions, "platform", [this](double dt) { host_->Step(dt); });
  hook_draw_ = core().loop().AddStageHook(FrameStage::Draw, "platform", [this](double) { host_->Draw(); });
}

// The hooks call through host_, so they leave the loop before it is destroyed.
PlatformTestHost::~PlatformTestHost() {
  core().loop().RemoveStageHook(hook_actions_);
  core().loop().RemoveStageHook(hook_draw_);
  host_.reset();
}

void PlatformTestHost::SetStageSize(int w, int h) {
  SetScreenSize(w, h);
  host_->SetScreenSize(w, h);
  ui_->setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
}

void PlatformTestHost::TouchDown(float x, float y, int id) {
  director().GetEventDispatcher().DispatchTouch(TouchPhase::Began, id, {x, y});
}
void PlatformTestHost::TouchMove(float x, float y, int id) {
  director().GetEventDispatcher().DispatchTouch(TouchPhase::Moved, id, {x, y});
}
void PlatformTestHost::TouchUp(float x, float y, int id) {
  director().GetEventDispatcher().DispatchTouch(TouchPhase::Ended, id, {x, y});
}
void PlatformTestHost::TouchCancel(float x, float y, int id) {
  director().GetEventDispatcher().DispatchTouch(TouchPhase::Cancelled, id, {x, y});
}
void PlatformTestHost::Tap(float x, float y, int id) {
  TouchDown(x, y, id);
  TouchUp(x, y, id);
}
// Works from the content size in the node's own space: a 100 by 40 node gives the local point (50,
// 20), which is then converted to world space.
Vec2 PlatformTestHost::CentreOf(const Node* node) const {
  const Size s = node->getContentSize();
  return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}
void PlatformTestHost::TapNode(const Node* node) {
  ASSERT_NE(node, nullptr);
  const Vec2 p = CentreOf(node);
  Tap(p.x, p.y);
}
void PlatformTestHost::KeyPress(int code) { director().GetEventDispatcher().DispatchKey(code, true); }
void PlatformTestHost::KeyRelease(int code) { director().GetEventDispatcher().DispatchKey(code, false); }
void PlatformTestHost::Accelerate(double x, double y, double z) {
  director().GetEventDispatcher().SetAccelerationSample(x, y, z);
}
