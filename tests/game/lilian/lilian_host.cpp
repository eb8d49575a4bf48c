/*
 * Builds and tears down the world the trial's tests run in, and plays the server for them. The
 * constructor loads the tables, fixes the clock, sets up the stage and makes the controllers
 * before the HUD; the destructor undoes this in reverse and empties the global tables. Info and
 * Rewards fill a message and inject it, so the controller takes it as it would from the net. What
 * the client sends back is read from the sink.
 */
#include "lilian_host.h"

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "config/tables/item_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/other/other_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"
#include "support/test_paths.h"

std::string RichOf(const Node* node) {
  std::string out;
  // The cast gives null for a null node as well as for another kind, so one check covers both.
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

LilianHost::LilianHost() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
  RegisterClientTables(*registry_);
  RegisterUiLayoutModules(*registry_);
  RegisterServerTables(*registry_);
  for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3, table_path::kAwardItemIdDef})
    EXPECT_TRUE(registry_->Require(std::string(m))) << m;
  for (std::string_view m : {server_path::kExperienceConfig, server_path::kWounts, server_path::kMembershipConfig})
    EXPECT_TRUE(registry_->Require(ServerModule(m))) << m;
  config_ = std::make_unique<ConfigManager>();
  ConnectSink();
  // Base 0 and one unit per second: message times equal server seconds, so a test can subtract
  // ages directly.
  TimeService::Instance->SetMiniTimeUnit(0, 1);
  TimeService::Instance->SyncServerTime(kServerNow);
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  // Made only where no instance exists yet; otherwise the pointer stays empty and the reset in the
  // destructor does nothing.
  if (!OtherData::Instance) other_ = std::make_unique<OtherData>();
  if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
  items_ = std::make_unique<ItemData>();
  tips_ = std::make_unique<TipsCtrl>();
  vip_ = std::make_unique<VipCtrl>();
  yue_ling_ = std::make_unique<YueLingCtrl>();
  time_ = std::make_unique<TimeCtrl>();
  lilian_ = std::make_unique<LilianCtrl>();
  BuildHud();
}

LilianHost::~LilianHost() {
  lilian_.reset();
  time_.reset();
  yue_ling_.reset();
  vip_.reset();
  tips_.reset();
  items_.reset();
  hint_.reset();
  other_ctrl_.reset();
  other_.reset();
  // The global is a bare pointer to the stage, so it is cleared before the stage is destroyed.
  HandleRenderUnit = nullptr;
  stage_.reset();
  ExperienceConfig.reset();
  Wounts.reset();
  MembershipConfig.reset();
  StdItems.reset();
  StdItems2.reset();
  StdItems3.reset();
  tagAwardItemIdDef.reset();
}

double LilianHost::ServerMini() const { return TimeService::Instance->GetServerMiniTime(); }

void LilianHost::Info(int check_level, int64_t start) {
  SCLilianInfo msg;
  msg.checkLevel = check_level;
  msg.starTime = start;
  Inject(msg);
}

void LilianHost::Rewards(std::vector<MsgLilianAward> list, int boost) {
  SCLilianRewardsInfo msg;
  msg.hangUpTriTime = boost;
  msg.data = std::move(list);
  Inject(msg);
}

void LilianHost::OpenWindow() {
  ViewManager::Instance->Open(ViewName::LiLianView, TabIndex::lilian);
  // A failed ASSERT leaves this helper only; the calling test runs on.
  ASSERT_TRUE(RunUntil([&] { return window().IsOpen() && window().GetCheckList() != nullptr; }, 5));
  RunFrames(2);
}

int LilianHost::RefreshesSent() {
  int n = 0;
  // Counts since the sink was last cleared; the comparison adds 1 or 0.
  for (const auto& r : sink().Sent<CSReqLilian>()) n += r.type == LilianCtrl::kRefresh;
  return n;
}

OtherCtrl& LilianHost::UseOtherCtrl() {
  if (!other_ctrl_) {
    // The bare model must be gone before the controller brings its own. Later calls return the
    // same controller.
    other_.reset();
    other_ctrl_ = std::make_unique<OtherCtrl>();
  }
  return *other_ctrl_;
}
