#pragma once
// Boot and teardown of the client around the main loop. Boot order: the runtime core, the
// settings, the platform (stage host and renderer), the device store, HTTP and the message
// layer; the module registry with the start-up module, the text tables and the configuration
// list; the configuration loader; the stage (set up at once), the map owner and the particle
// system; then the module controller, which creates every manager and
// controller and starts the login. Teardown runs the same steps backwards.
#include <memory>

#include "app/options.h"

class RuntimeCore;
class PlatformHost;
class DeviceStore;
class HttpClient;
class ProtocolPool;
class GameNet;
class ModuleRegistry;
class TextTables;
class ConfigManager;
class ModulesController;
class NodeCleaner;
class SystemHint;
class DevAutoLogin;
class HelpWindow;
class CompPackWindow;
class RenderUnit;
class GameMapHelper;
class ParticleEffectSys;

class ClientApp {
 public:
  explicit ClientApp(const ClientOptions& options);
  ~ClientApp();
  // Runs the loop until quit or the frame limit; returns the process exit code.
  int Run();

 private:
  void SetUpPlatform();
  void LoadModules();

  ClientOptions options_;
  std::unique_ptr<RuntimeCore> core_;
  std::unique_ptr<PlatformHost> platform_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<SystemHint> hint_;
  std::unique_ptr<DeviceStore> store_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<ProtocolPool> pool_;
  std::unique_ptr<GameNet> net_;
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<TextTables> texts_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<RenderUnit> render_unit_;
  std::unique_ptr<GameMapHelper> map_handler_;
  std::unique_ptr<ParticleEffectSys> particles_;
  std::unique_ptr<ModulesController> modules_;
  std::unique_ptr<HelpWindow> help_window_;
  std::unique_ptr<CompPackWindow> comp_pack_window_;
  std::unique_ptr<DevAutoLogin> auto_login_;
};
