/*
 * Replaces the global config tables with small ones built here, sets the server's clock and then
 * creates the controllers that read both. The tables are process-wide, so the destructor clears
 * them by hand once the controllers are gone. The remaining methods steer a host that is already
 * built: they swap the command-token table, remake the arena controller, run frames, or give the
 * model a rival whose end is worked out from the server's clock.
 */
#include "king_battle_host.h"

#include <cmath>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/martial_convention_tables.h"
#include "config/tables/client_tables.h"
#include "game/common/ui_layout_modules.h"
#include "support/test_paths.h"
#include "config/server/relive_tables.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "config/server/military_tables.h"
#include "game/military/military_ctrl.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "runtime/time_service.h"

namespace {
AwardList Award(int id, int count) {
  AwardEntry e;
  e.id = id;
  e.count = count;
  return {e};
}
}  // namespace

Cross1v1CfgTable SmallArenaCfg() {
  Cross1v1CfgTable t;
  t.SceneId = KingBattleHost::kArena;
  t.battleList = {{1000, 100}, {5000, 0}, {9000, 0}};
  t.openMatchTime = {10, 30, 99, 22, 0};
  // Each row is first rank, last rank, award. The award ids differ from row to row, so an id in a
  // result names the row it came from.
  t.rankPostReward = {{{1, 1, Award(901, 1)}, {2, 3, Award(902, 1)}, {4, 10, Award(903, 1)}, {11, 50, Award(904, 1)}},
                      {{0, 3, Award(905, 1)}, {1, 2, Award(906, 1)}},
                      {}};
  t.CountDownTime = 10;
  t.MaxFreeRewardTimes = 5;
  t.maxMatchTime = 300;
  return t;
}

KingBattleHost::KingBattleHost() : registry_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))) {
  RegisterClientTables(*registry_);
  RegisterUiLayoutModules(*registry_);
  config_ = std::make_unique<ConfigManager>();
  ConnectSink();
  TimeService::Instance->SetMiniTimeUnit(0, 1);
  TimeService::Instance->SyncServerTime(kServerNow);
  Cross1v1Cfg = std::make_shared<const Cross1v1CfgTable>(SmallArenaCfg());
  auto global = std::make_shared<GlobalConfigTable>();
  global->Cross1v1ContiueTime = kFightLength;
  global->Cross3v3ContiueTime = 300;
  GlobalConfig = global;
  auto expedition = std::make_shared<CrossExpeditionTable>();
  expedition->CommonExitScene.sceneId = kBattlefield;
  expedition->GenesisCfg.winAwards = Award(907, 2);
  expedition->GenesisCfg.loseAwards = Award(908, 1);
  CrossExpeditionConfig = expedition;
  Cross1V1EliminateTable elim;
  elim.openTime = {20, 0};
  elim.closeTime = {20, 30};
  Cross1V1EliminateConfig = std::make_shared<const Cross1V1EliminateTable>(elim);
  tournament_ = std::make_unique<MartialConventionCtrl>();
  military_ = std::make_unique<MilitaryCtrl>();
  wheel_ = std::make_unique<MilitaryTurntableCtrl>();
  king_ = std::make_unique<CrossKingBattleCtrl>();
}

KingBattleHost::~KingBattleHost() {
  // The controllers go first, in the reverse order of their making, while the tables and the HUD
  // of the base class still stand.
  king_.reset();
  wheel_.reset();
  military_.reset();
  tournament_.reset();
  config_.reset();
  registry_.reset();
  Cross1v1Cfg.reset();
  GlobalConfig.reset();
  CrossExpeditionConfig.reset();
  Cross1V1EliminateConfig.reset();
  JungLingEquipCfg.reset();
}

void KingBattleHost::SetJunLingUpgradable(bool upgradable) {
  constexpr int kToken = 7535;
  JungLingEquipTable tokens;
  tokens.ItemIDList = {kToken};
  tokens.Consume = {{JunLingConsumeRow{}}};
  JungLingEquipCfg = std::make_shared<const JungLingEquipTable>(tokens);
  // Emptied first, so that repeated calls do not pile up tokens and false leaves none.
  MilitaryData::Instance->jun_ling_data.clear();
  if (upgradable) MilitaryData::Instance->jun_ling_data.push_back({0, kToken, "虎符"});
}

void KingBattleHost::RebuildKing() {
  // Assigning alone would construct the new controller while the old one still lives.
  king_.reset();
  king_ = std::make_unique<CrossKingBattleCtrl>();
}

void KingBattleHost::Pass(double seconds) { Advance(seconds); }

void KingBattleHost::SetRivalEnd(double seconds) {
  // Rounded up to a whole second: at 10.25 with 5 seconds asked, the end is 16, not 15.
  data().SetCurRivalInfo(MsgKingBattleRival{static_cast<int64_t>(std::ceil(ServerMini() + seconds))});
}

double KingBattleHost::ServerMini() const { return TimeService::Instance->GetServerMiniTime(); }
