#include "app/client_app.h"

#include "app/modules_controller.h"
#include "base/log.h"
#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/tables/client_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "runtime/main_loop.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"

ClientApp::ClientApp(const ClientOptions& options) : options_(options) {
  core_ = std::make_unique<RuntimeCore>();
  Settings::Load(Settings::AssetsDir() + "/settings.json");
  // Developer detail goes to the console only in the development configuration.
  logging::SetConsoleLevel(Settings::GetBool("development") ? LogLevel::Debug : LogLevel::Info);
  store_ = std::make_unique<DeviceStore>();
  NativeAdapter::getInstance()->SetEndGameFunc([] { MainLoop::Instance->RequestQuit(); });
  http_ = std::make_unique<HttpClient>();
  core_->loop().AddStageHook(FrameStage::HttpPoll, "http", [](double) { HttpClient::Instance->Poll(); });
  pool_ = std::make_unique<ProtocolPool>();
  net_ = std::make_unique<GameNet>();
  LoadModules();
  config_ = std::make_unique<ConfigManager>();
  modules_ = std::make_unique<ModulesController>();
  Log("[ClientApp] booted (", options_.headless ? "headless" : options_.window ? "window" : "snapshot", ")");
}

void ClientApp::LoadModules() {
  registry_ = std::make_unique<ModuleRegistry>(Settings::AssetsDir());
  RegisterConfigCoreModules(*registry_);
  RegisterClientTables(*registry_);
  RegisterTextModules(*registry_);
  LoadStartupConfig(*registry_);
  // The configuration list first, then the text tables, so every table a feature reads as a
  // global exists before any controller is made.
  for (const auto& path : ConfigListPaths(*registry_)) registry_->Require(path);
  texts_ = std::make_unique<TextTables>();
  LoadAllTextModules();
}

ClientApp::~ClientApp() {
  modules_.reset();
  config_.reset();
  texts_.reset();
  registry_.reset();
  net_.reset();
  pool_.reset();
  http_.reset();
  store_.reset();
  core_.reset();
  Log("[ClientApp] shut down");
}

int ClientApp::Run() {
  core_->loop().Run(options_.frames);
  Log("[ClientApp] ran ", Status::FrameCount, " frames");
  return 0;
}
