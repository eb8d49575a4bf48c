#pragma once
// Boot and teardown of the client around the main loop. Boot order: the runtime core, the
// settings, the platform (stage host and renderer), the device store, HTTP and the message
// layer; the module registry with the start-up module, the text tables and the configuration
// list; the configuration loader; the stage (set up at once), the map owner and the particle
// system; the sound manager, the voice kits' callback table and the real-time voice manager;
// then the module controller, which creates every manager and controller and starts the login.
// Teardown runs the same steps backwards.
//
// A restart of the client (LoginController::ReStart: a deleted role, a login elsewhere, the
// load-failure dialog) happens in the process at the frame's safe point: the module controller
// tears every controller down in reverse, the world's map is released, and the module
// controller is built again, which starts the login road at the account screen. Everything below
// it stays, the device store's data cache with it, so the cache's values survive the restart.
//
// The exit status says whether the run ended by an error: 1 when --auto-login did not bring the
// role into the world, a requested snapshot was not written or a --gallery did not write its
// index, else 0.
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
class DevGallery;
class HelpWindow;
class CompPackWindow;
class RenderUnit;
class GameMapHelper;
class ParticleEffectSys;
class AudioManager;
class NetTransport;
class GVoiceManager;

class ClientApp {
 public:
  explicit ClientApp(const ClientOptions& options);
  // The game connection goes through `transport` instead of a TCP socket of its own (benchmarks
  // wrap the socket to add server messages at frame boundaries).
  ClientApp(const ClientOptions& options, std::unique_ptr<NetTransport> transport);
  ~ClientApp();
  // Runs the loop until quit or the frame limit; returns the process exit code.
  int Run();
  // What the run says as its exit status now.
  int ExitStatus() const;

  // For the program's own tests, which drive the frames themselves.
  RuntimeCore& core() { return *core_; }
  DevAutoLogin* auto_login() const { return auto_login_.get(); }
  DevGallery* gallery() const { return gallery_.get(); }
  int restart_count() const { return restart_count_; }

 private:
  void SetUpPlatform();
  void LoadModules();
  void StartModules();
  void StopModules();
  void Restart();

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
  std::unique_ptr<AudioManager> audio_;
  std::unique_ptr<GVoiceManager> gvoice_;
  std::unique_ptr<ModulesController> modules_;
  std::unique_ptr<HelpWindow> help_window_;
  std::unique_ptr<CompPackWindow> comp_pack_window_;
  std::unique_ptr<DevAutoLogin> auto_login_;
  bool auto_login_refused_ = false;
  std::unique_ptr<DevGallery> gallery_;
  bool gallery_refused_ = false;
  enum class Snapshot { None, Pending, Written, Failed } snapshot_ = Snapshot::None;
  bool restart_pending_ = false;
  int restart_count_ = 0;
};
