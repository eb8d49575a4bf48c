#include "app/client_app.h"

#include "app/dev_auto_login.h"
#include "app/dev_gallery.h"
#include "app/modules_controller.h"
#include "base/log.h"
#include "base/settings.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/dev_access.h"
#include "game/common/ui_layout_modules.h"
#include "game/common/xui_base_view.h"
#include "game/audio/audio_manager.h"
#include "game/audio/gvoice_manager.h"
#include "game/cloud_voice/real_time_voice_bridge.h"
#include "platform/audio/audio_adapter.h"
#include "game/comp_pack/comp_pack_ctrl.h"
#include "game/comp_pack/comp_pack_window.h"
#include "game/help/help_ctrl.h"
#include "game/help/help_window.h"
#include "game/login/login_controller.h"
#include "core/effect/particle_effect_sys.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "platform/host/platform_host.h"
#include "platform/net/http_client.h"
#include "platform/render/sdl_window.h"
#include "platform/render/software_renderer.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/main_loop.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

ClientApp::ClientApp(const ClientOptions& options) : ClientApp(options, nullptr) {}

ClientApp::ClientApp(const ClientOptions& options, std::unique_ptr<NetTransport> transport) : options_(options) {
  core_ = std::make_unique<RuntimeCore>();
  Settings::Load(Settings::AssetsDir() + "/settings.json");
  // Developer detail goes to the console only in the development configuration.
  logging::SetConsoleLevel(Settings::GetBool("development") ? LogLevel::Debug : LogLevel::Info);
  SetUpPlatform();
  cleaner_ = std::make_unique<NodeCleaner>();
  // Released window roots are destroyed at the frame's safe point, after every callback ran.
  core_->loop().AddStageHook(FrameStage::Cleanup, "node cleaner", [](double) {
    if (NodeCleaner::Instance && NodeCleaner::Instance->GetPendingCount() > 0) NodeCleaner::Instance->Clean();
  });
  hint_ = std::make_unique<SystemHint>();
  // Rich text names colours by palette key; the palettes live in the framework above the kit.
  RichTextUtil::SetPaletteLookup([](std::string_view key) -> std::optional<Color3B> {
    auto c = FindPaletteColor(key);
    if (!c) return std::nullopt;
    return Color3B{c->r, c->g, c->b};
  });
  store_ = std::make_unique<DeviceStore>();
  NativeAdapter::getInstance()->SetEndGameFunc([] { MainLoop::Instance->RequestQuit(); });
  http_ = std::make_unique<HttpClient>();
  core_->loop().AddStageHook(FrameStage::HttpPoll, "http", [](double) { HttpClient::Instance->Poll(); });
  pool_ = std::make_unique<ProtocolPool>();
  net_ = std::make_unique<GameNet>(std::move(transport));
  LoadModules();
  config_ = std::make_unique<ConfigManager>();
  render_unit_ = std::make_unique<RenderUnit>();
  render_unit_->InitAsMainStage();
  // Windows go onto the stage's UI root (under the input layer's rules) from now on.
  XuiBaseView::SetAddUiHook([](std::unique_ptr<Node> node, int zorder) {
    return HandleRenderUnit ? HandleRenderUnit->AddUi(std::move(node), zorder, zorder) : nullptr;
  });
  map_handler_ = std::make_unique<GameMapHelper>(render_unit_.get());
  core_->loop().AddStageHook(FrameStage::Runner, "map", [](double dt) {
    if (HandleGameMapHandler) HandleGameMapHandler->Update(Status::NowTime, dt);
  });
  particles_ = std::make_unique<ParticleEffectSys>();
  // The sound manager lives for the whole run, across restarts of the modules. A window run
  // plays through SDL2_mixer when an audio device opens; every other run is silent.
  if (options_.window)
    if (auto mixer = CreateSdlMixerAudioAdapter(Settings::AssetsDir())) AudioAdapter::Install(std::move(mixer));
  audio_ = std::make_unique<AudioManager>();
  // The voice kits' answer callbacks are in the table before any kit could answer; the voice
  // manager outlives restarts of the modules like the sound manager.
  RegisterRealTimeVoiceCallbacks();
  gvoice_ = std::make_unique<GVoiceManager>();
  StartModules();
  // A restart asked for in a handler happens at the frame's safe point, after every callback.
  core_->loop().AddStageHook(FrameStage::Cleanup, "restart", [this](double) {
    if (restart_pending_) Restart();
  });
  LoginController::ReStart = [this] { restart_pending_ = true; };
  // The gallery walks the same road first, as its own account unless one is named.
  std::string account = options_.auto_login;
  if (account.empty() && !options_.gallery.empty()) account = "gallery";
  if (!account.empty()) {
    if (DevToolsEnabled()) {
      // The stand-in kit holds this account as signed in: a configuration that signs in through
      // the kit gets the name from it, and the kit's payments name it to the store either way.
      ChannelKit::Get().SetSignIn(account, Settings::GetString("channel_kit_arg"));
      auto_login_ = std::make_unique<DevAutoLogin>(account);
      if (!options_.gallery.empty()) {
        gallery_ = std::make_unique<DevGallery>(options_.gallery, account);
        // The gallery's waits for the devserver end at the frame its answer comes in.
        core_->loop().SetUnpacedWhile([this] { return gallery_ && gallery_->WaitingForServer(); });
      }
    } else if (!options_.gallery.empty()) {
      ErrorLog("[ClientApp] --gallery needs the development setting");
      gallery_refused_ = true;
    } else {
      ErrorLog("[ClientApp] --auto-login needs the development setting");
      auto_login_refused_ = true;
    }
  }
  Log("[ClientApp] booted (", options_.headless ? "headless" : options_.window ? "window" : "snapshot", ")");
}

void ClientApp::StartModules() {
  modules_ = std::make_unique<ModulesController>();
  // Windows drawn over controllers' state; their controllers' tests run without windows, so the
  // program makes them here, after the module controller.
  if (HelpCtrl::Instance) help_window_ = std::make_unique<HelpWindow>(*HelpCtrl::Instance);
  if (CompPackCtrl::Instance) comp_pack_window_ = std::make_unique<CompPackWindow>(*CompPackCtrl::Instance);
}

void ClientApp::StopModules() {
  if (comp_pack_window_) comp_pack_window_->DeleteMe();
  comp_pack_window_.reset();
  if (help_window_) help_window_->DeleteMe();
  help_window_.reset();
  modules_.reset();
}

void ClientApp::Restart() {
  restart_pending_ = false;
  ++restart_count_;
  Log("[ClientApp] restart");
  // The game server is left quietly: nothing is to answer for this connection any more.
  if (GameNet::Instance && GameNet::Instance->IsGameServerConnected())
    GameNet::Instance->DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  StopModules();
  if (map_handler_) map_handler_->ReleaseAllMap();
  if (NodeCleaner::Instance) NodeCleaner::Instance->Clean();
  StartModules();
}

void ClientApp::LoadModules() {
  registry_ = std::make_unique<ModuleRegistry>(Settings::AssetsDir());
  RegisterConfigCoreModules(*registry_);
  RegisterClientTables(*registry_);
  RegisterTextModules(*registry_);
  RegisterServerTables(*registry_);
  RegisterSceneModules(*registry_);
  RegisterUiLayoutModules(*registry_);
  LoadStartupConfig(*registry_);
  // The text tables exist before the configuration list runs: the list's filter word lists and
  // server text sections fill them. Every table a feature reads as a global exists before any
  // controller is made, but what loads itself at its first read is held back: a table global
  // (TableGlobal), the text tables and word lists, the scene list. The login road reads only
  // the few it needs; the others are read when a feature first asks.
  texts_ = std::make_unique<TextTables>();
  for (const auto& path : ConfigListPaths(*registry_)) registry_->RequireOrDefer(path);
  HoldBackTextModules(*registry_);
  // Some server tables take their texts while they load: a held-back section loads then.
  for (const std::string& path : ServerGlobalModules()) registry_->RequireOrDefer(path);
}

ClientApp::~ClientApp() {
  LoginController::ReStart = nullptr;
  gallery_.reset();
  auto_login_.reset();
  StopModules();
  gvoice_.reset();
  UnRegisterRealTimeVoiceCallbacks();
  audio_.reset();
  AudioAdapter::Install(nullptr);
  particles_.reset();
  map_handler_.reset();
  XuiBaseView::SetAddUiHook(nullptr);
  render_unit_.reset();
  config_.reset();
  texts_.reset();
  registry_.reset();
  net_.reset();
  pool_.reset();
  http_.reset();
  store_.reset();
  RichTextUtil::SetPaletteLookup(nullptr);
  XUI::CancelAllAsync();
  hint_.reset();
  cleaner_.reset();
  platform_.reset();
  core_.reset();
  Log("[ClientApp] shut down");
}

int ClientApp::Run() {
  core_->loop().Run(options_.frames);
  Log("[ClientApp] ran ", Status::FrameCount, " frames");
  const int status = ExitStatus();
  if (auto_login_refused_ || (auto_login_ && !auto_login_->done()))
    ErrorLog("[ClientApp] the --auto-login road did not reach the world");
  if (snapshot_ == Snapshot::Pending || snapshot_ == Snapshot::Failed)
    ErrorLog("[ClientApp] no snapshot written to ", options_.snapshot);
  if (gallery_ && !gallery_->ok()) ErrorLog("[ClientApp] the gallery did not write its index into ", options_.gallery);
  return status;
}

int ClientApp::ExitStatus() const {
  const bool road_failed = auto_login_refused_ || (auto_login_ && !auto_login_->done());
  const bool snapshot_failed = snapshot_ == Snapshot::Pending || snapshot_ == Snapshot::Failed;
  const bool gallery_failed = gallery_refused_ || (gallery_ && !gallery_->ok());
  return road_failed || snapshot_failed || gallery_failed ? 1 : 0;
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
    // The snapshot is the last frame of the run (--frames N, the first frame without it).
    long long last = options_.frames > 0 ? options_.frames : 1;
    std::string file = options_.snapshot;
    snapshot_ = Snapshot::Pending;
    loop.AddStageHook(FrameStage::Draw, "snapshot", [this, r, file, last, &loop](double) {
      if (Status::FrameCount < last) return;
      if (r->SavePng(file)) {
        snapshot_ = Snapshot::Written;
        Log("[ClientApp] snapshot written: ", file);
      } else {
        snapshot_ = Snapshot::Failed;
      }
      loop.RequestQuit();
    });
  } else {
    host->director().SetRenderer(CreateRenderer(RenderKind::Headless));
  }
}
