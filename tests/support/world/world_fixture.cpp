#include "support/world/world_fixture.h"

#include <chrono>
#include <memory>
#include <filesystem>
#include <cmath>
#include <cstdlib>

#include "app/client_app.h"
#include "app/dev_auto_login.h"
#include "app/dev_gallery.h"
#include "app/dev_waits.h"
#include "base/log.h"
#include "core/render_unit.h"
#include "core/gamemap_helper.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/func_open_preview/func_open_preview_data.h"
#include "game/func_open_preview/func_open_preview_view_tip.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/welcome_view.h"
#include "game/login/global_config.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/director.h"
#include "platform/sdk/channel_kit.h"
#include "protocol/net_msg.h"
#include "runtime/main_loop.h"
#include "runtime/net/game_net.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_tap.h"

WorldFixture::WorldFixture() {
  logging::StartCapture();
  logging::SetConsoleLevel(LogLevel::Php);
}

WorldFixture::~WorldFixture() {
  app_.reset();
  server_.reset();
  for (const std::string& name : env_set_) unsetenv(name.c_str());
  ChannelKit::Reset();
  GLOBAL_CONFIG = GlobalConfigData();
  logging::StopCapture();
}

void WorldFixture::SetEnv(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
  env_set_.push_back(name);
}

bool WorldFixture::Boot(const WorldOptions& options) {
  account_ = options.account;
  nlohmann::json scenario = nlohmann::json::parse(options.scenario, nullptr, false);
  if (!scenario.is_object()) {
    failure_ = "the scenario is not a JSON object: " + options.scenario;
    return false;
  }
  if (!scenario.contains("clock")) scenario["clock"] = nlohmann::json::object();
  if (scenario["clock"].is_object() && !scenario["clock"].contains("time_of_day"))
    scenario["clock"]["time_of_day"] = kQuietTimeOfDay;
  server_ = std::make_unique<DevServerProcess>(test_paths::DevserverPath(), scenario.dump());
  if (!server_->ok()) {
    failure_ = "devserver did not start: " + server_->startup_output();
    return false;
  }
  // The development configuration against this devserver, as scripts/run.sh sets it up.
  SetEnv("CLIENT_ASSETS_DIR", test_paths::AssetsDir());
  SetEnv("CLIENT_DEVELOPMENT", "true");
  SetEnv("CLIENT_DATA_DIR", data_.path());
  SetEnv("CLIENT_GAME_SERVER_PORT", std::to_string(server_->game_port()));
  const std::pair<const char*, const char*> endpoints[] = {
      {"CLIENT_VERIFY_URL", "/verify"},          {"CLIENT_ACT_URL", "/lock"},
      {"CLIENT_NOTICE_URL", "/notice"},          {"CLIENT_LOGINSTATUS_URL", "/loginstatus"},
      {"CLIENT_EVENT_URL", "/event"},            {"CLIENT_GM_REPORT_URL", "/gm_report"},
      {"CLIENT_CLIENT_LOG_URL", "/loginstatus.php"}, {"CLIENT_VOICE_URL", "/voice/"},
      {"CLIENT_DEV_CONTROL_URL", "/dev/"},       {"CLIENT_CHANNEL_KIT_STORE", "/store/pay"}};
  for (const auto& [name, path] : endpoints) SetEnv(name, server_->http_url(path));
  // What an earlier boot in this process left in the process-wide state: the caches of the
  // walk, the attack and the automatic battle and the last attack's time are read against the
  // client's clock, which starts again at 0 with each boot.
  GLOBAL_CONFIG = GlobalConfigData();
  ChannelKit::Reset();
  MoveCache::Reset();
  AtkCache::Reset();
  GuajiCache::Reset();
  GlobalData::last_atk_time = 0;

  ClientOptions o;
  o.headless = true;
  o.auto_login = account_;
  o.gallery = options.gallery;
  app_ = std::make_unique<ClientApp>(o);
  // The development configuration sends developer detail to the console; a test's console
  // keeps to failures (the captured log has everything).
  logging::SetConsoleLevel(LogLevel::Php);
  app_->core().time().UseManualClock(0);
  // The first frame sets the clock's origin.
  app_->core().loop().RunFrame();
  return true;
}

bool WorldFixture::InWorld() const {
  if (!app_ || !app_->auto_login() || !app_->auto_login()->done()) return false;
  if (!Scene::Instance || !Scene::Instance->GetMainRole()) return false;
  return HandleGameMapHandler && HandleGameMapHandler->GetGameMap() && !HandleGameMapHandler->IsMapLoading();
}

bool WorldFixture::PassWelcome() {
  if (!RunUntil([] {
        GuideCtrl* guide = GuideCtrl::Instance;
        const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
        if (!guide || level <= 0 || !guide->is_auto_task) return false;
        // Level 1 is welcomed, and the automatic task is armed again when the window closes.
        return level != 1 || (guide->is_welcome_guided && !guide->GetWelcomeView()->IsOpen());
      }))
    return false;
  GuideCtrl::Instance->is_auto_task = false;
  // A role of the experience trial's level finds the trial window opened over its first scene
  // (the open-server day's opening): the player puts it away.
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::LiLianView)) ViewManager::Instance->Close(ViewName::LiLianView);
  return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 1 || PassFuncOpenTips();
}

void WorldFixture::PictureOneFrame(const std::string& name) {
  auto file = std::filesystem::path(::testing::TempDir()) / name;
  const char* dir = std::getenv("UI_SNAPSHOT_DIR");
  if (dir) file = std::filesystem::path(dir) / name;
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  Director::Instance->SetRenderer(std::move(owned));
  Step();
  ASSERT_TRUE(soft->SavePng(file.string()));
  Director::Instance->SetRenderer(CreateRenderer(RenderKind::Headless));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!dir) std::filesystem::remove(file);
}

bool WorldFixture::PassBetterHelmet() {
  constexpr int kBetterHelmet = 11023;
  return RunUntil([] {
    if (!EquipData::Instance) return false;
    for (const auto& [slot, rec] : EquipData::Instance->GetDataList())
      if (rec.item_id == kBetterHelmet) return true;
    return false;
  }) && RunUntil([] { return ViewManager::Instance && !ViewManager::Instance->IsOpen(ViewName::KeyEquip); });
}

bool WorldFixture::PassFuncOpenTips() {
  FuncOpenPreviewCtrl* ctrl = FuncOpenPreviewCtrl::Instance;
  if (!ctrl || !ctrl->GetTipView() || !RoleData::Instance) return false;
  FuncOpenPreviewViewTip* tip = ctrl->GetTipView();
  int tapped = 0;  // one tap for each tip: a tap that another window took is not repeated
  return RunUntil([&] {
    if (tip->IsOpen()) {
      Node* panel = tip->GetWidget("layout_func_open");
      if (panel && tip->GetFuncId() != tapped) {
        tapped = tip->GetFuncId();
        Tap(panel);
      }
      return false;
    }
    const FuncOpenAwardEntry* next = ctrl->GetData()->GetNextGuideCfg().first;
    return !next || next->needLevel > RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL);
  });
}

bool WorldFixture::EnterWorld(const WorldOptions& options, double wall_seconds) {
  if (!Boot(options)) return false;
  if (!RunUntil([this] { return InWorld(); }, wall_seconds)) {
    failure_ = "the road did not reach the world in time";
    return false;
  }
  // The server's time comes with the arrival but may be read a frame later; a test that reads
  // the server's clock at once would otherwise read 0.
  if (!RunUntil([] { return TimeCtrl::GetServerTime() > 0; }, wall_seconds)) {
    failure_ = "the server's time did not come with the arrival in the world";
    return false;
  }
  return true;
}

void WorldFixture::Step(double seconds) {
  app_->core().time().AdvanceManual(seconds);
  // The devserver's pacing clock goes first and in step, so the frame sees what its timers sent
  // by the same time of the client's clock. A devserver that no longer answers fails the test
  // once; the frames go on, so the test's own check says what was left undone.
  if (server_ && !server_->Step(seconds) && !step_failed_) {
    step_failed_ = true;
    ADD_FAILURE() << "the devserver did not answer a clock step";
  }
  app_->core().loop().RunFrame();
}

void WorldFixture::Advance(double seconds) {
  const double end = app_->core().time().ReadClock() + seconds;
  while (app_->core().time().ReadClock() + kFrameSeconds < end - 1e-9) Step(kFrameSeconds);
  Step(end - app_->core().time().ReadClock());
}

bool WorldFixture::RunUntil(const std::function<bool()>& done, double wall_seconds) {
  const WallClockLimit limit(wall_seconds);
  while (!done()) {
    if (limit.Passed()) return false;
    Step(kFrameSeconds);
  }
  return true;
}

bool WorldFixture::Await(const std::function<bool()>& done, double wall_seconds) {
  const WallClockLimit limit(wall_seconds);
  while (!done()) {
    if (limit.Passed()) return false;
    Step(0);
  }
  return true;
}

bool WorldFixture::SetServerClock(int64_t seconds_of_day) {
  const int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const int64_t target =
      static_cast<int64_t>(TimeService::Instance->ServerDayStart(static_cast<double>(now))) + seconds_of_day;
  if (Control("/dev/time?offset=" + std::to_string(target - now)).rfind("ok", 0) != 0) return false;
  return Await([&] {
    return std::abs(TimeService::Instance->ServerSecondsOfDay(TimeCtrl::GetServerTime()) - seconds_of_day) <= 2;
  });
}

bool WorldFixture::Sync(double wall_seconds) {
  ServerEcho echo;
  return echo.Send() && Await([&] { return echo.Answered(); }, wall_seconds);
}

bool WorldFixture::RunInStep(const std::function<bool()>& done, double wall_seconds) {
  const WallClockLimit limit(wall_seconds);
  while (!done()) {
    if (limit.Passed()) return false;
    Step(kFrameSeconds);
    if (!Sync(limit.SecondsLeft())) return false;
  }
  return true;
}

bool WorldFixture::RunGallery(double wall_seconds) {
  const DevGallery* gallery = app_ ? app_->gallery() : nullptr;
  if (!gallery) return false;
  const WallClockLimit limit(wall_seconds);
  while (!gallery->done()) {
    if (limit.Passed()) return false;
    Step(gallery->WaitingForServer() ? 0 : kFrameSeconds);
  }
  return true;
}

std::string WorldFixture::Control(const std::string& path_and_query) { return server_->Control(path_and_query); }

nlohmann::json WorldFixture::Received(std::string_view msg) {
  nlohmann::json all = nlohmann::json::parse(Control("/dev/received?account=" + HttpClient::UrlEncode(account_)), nullptr, false);
  nlohmann::json out = nlohmann::json::array();
  if (!all.is_array()) return out;
  for (const auto& r : all)
    if (msg.empty() || r.value("msg", "") == msg) out.push_back(r);
  return out;
}

bool WorldFixture::SendMsg(const std::string& msg, const nlohmann::json& fields) {
  const std::string reply = Control("/dev/send?account=" + HttpClient::UrlEncode(account_) + "&msg=" + HttpClient::UrlEncode(msg) +
                                    "&fields=" + HttpClient::UrlEncode(fields.dump()));
  return reply.rfind("ok ", 0) == 0 && reply != "ok 0";
}

bool WorldFixture::LogHas(std::string_view part) const { return logging::CapturedContains(part); }
size_t WorldFixture::LogCount(std::string_view part) const { return logging::CapturedCount(part); }
