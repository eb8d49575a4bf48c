#include "app/client_app.h"

#include "base/log.h"
#include "platform/host/platform_host.h"
#include "platform/render/sdl_window.h"
#include "platform/render/software_renderer.h"
#include "base/settings.h"
#include "runtime/main_loop.h"
#include "runtime/status.h"

ClientApp::ClientApp(const ClientOptions& options) : options_(options) {
  core_ = std::make_unique<RuntimeCore>();
  Settings::Load(Settings::AssetsDir() + "/settings.json");
  SetUpPlatform();
  Log("[ClientApp] booted (", options_.headless ? "headless" : options_.window ? "window" : "snapshot", ")");
}

ClientApp::~ClientApp() {
  platform_.reset();
  core_.reset();
  Log("[ClientApp] shut down");
}

int ClientApp::Run() {
  core_->loop().Run(options_.frames);
  Log("[ClientApp] ran ", Status::FrameCount, " frames");
  return 0;
}

// The platform's frame entry points in the loop's stages; the renderer is the one chosen on the
// command line. A window that cannot open falls back to headless with a log line.
void ClientApp::SetUpPlatform() {
  constexpr int kScreenW = 1136, kScreenH = 640;
  platform_ = std::make_unique<PlatformHost>(kScreenW, kScreenH);
  PlatformHost* host = platform_.get();
  MainLoop& loop = core_->loop();
  loop.AddStageHook(FrameStage::Actions, "platform step", [host](double dt) { host->Step(dt); });
  // Added before the snapshot hook, so the saved frame is the one just drawn.
  loop.AddStageHook(FrameStage::Draw, "platform draw", [host](double) { host->Draw(); });
  if (options_.window) {
    auto window = std::make_unique<SdlWindowRenderer>();
    if (window->Open(kScreenW, kScreenH, "client")) {
      SdlWindowRenderer* w = window.get();
      loop.AddStageHook(FrameStage::Input, "window events", [w, host, &loop](double) {
        if (!w->PollEvents(host->director().GetEventDispatcher())) loop.RequestQuit();
      });
      host->director().SetRenderer(std::move(window));
    } else {
      host->director().SetRenderer(CreateRenderer(RenderKind::Headless));
    }
  } else if (!options_.snapshot.empty()) {
    auto soft = std::make_unique<SoftwareRenderer>();
    SoftwareRenderer* r = soft.get();
    host->director().SetRenderer(std::move(soft));
    std::string file = options_.snapshot;
    loop.AddStageHook(FrameStage::Draw, "snapshot", [r, file, &loop](double) {
      if (r->SavePng(file)) Log("[ClientApp] snapshot written: ", file);
      loop.RequestQuit();
    });
  } else {
    host->director().SetRenderer(CreateRenderer(RenderKind::Headless));
  }
}
