#include "app/client_app.h"

#include "base/log.h"
#include "base/settings.h"
#include "runtime/main_loop.h"
#include "runtime/status.h"

ClientApp::ClientApp(const ClientOptions& options) : options_(options) {
  core_ = std::make_unique<RuntimeCore>();
  Settings::Load(Settings::AssetsDir() + "/settings.json");
  Log("[ClientApp] booted (", options_.headless ? "headless" : options_.window ? "window" : "snapshot", ")");
}

ClientApp::~ClientApp() {
  core_.reset();
  Log("[ClientApp] shut down");
}

int ClientApp::Run() {
  core_->loop().Run(options_.frames);
  Log("[ClientApp] ran ", Status::FrameCount, " frames");
  return 0;
}
