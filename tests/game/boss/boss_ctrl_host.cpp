// The boss controller host's set-up (see boss_ctrl_host.h).
#include "boss_ctrl_host.h"

#include <utility>

#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "config/server/boss_tables.h"
#include "game/myth/myth_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"

// The companion controllers are built before BossCtrl, which calls them, and server time is synced
// first so that the controller starts on a fixed clock.
BossCtrlTest::BossCtrlTest() {
  // BossCtrl throws if built while another instance lives, so the one already held has to go
  // before the new one is made.
  boss.reset();
  RegisterUiLayoutModules(registry);
  reminds = std::make_unique<RemindManager>();
  bounty = std::make_unique<BossBountyCtrl>();
  myth = std::make_unique<MythCtrl>();
  rebirth = std::make_unique<ReincarnationCtrl>();
  TimeService::Instance->SyncServerTime(1'700'000'000);
  boss = std::make_unique<BossCtrl>();
  Step(0);
  // Requests sent during set-up are dropped, so a test's Sent<T>().at(0) is its own first request.
  sink().ClearSent();
}

// Teardown runs in reverse of construction, the boss controller first because it uses the others.
// The config tables are globals that outlive the fixture, so rows left in them would leak into the
// next test.
BossCtrlTest::~BossCtrlTest() {
  boss.reset();
  rebirth.reset();
  myth.reset();
  bounty.reset();
  reminds.reset();
  CrossBossConfig.reset();
  HistoryBossConfig.reset();
  PersonBossConfig.reset();
}

// Replaces the whole table: rows from an earlier call are not kept.
void BossCtrlTest::Cross(std::vector<CrossBossRow> rows) {
  CrossBossConfig = std::make_shared<const CrossBossTable>(CrossBossTable{std::move(rows)});
}

CrossBossRow BossCtrlTest::CrossRow(int boss_id, int kind) {
  CrossBossRow r;
  r.bossId = boss_id;
  r.crossBossType = kind;
  r.sceneId = 378;
  return r;
}

// refresh is an absolute server time, not a delay: t0 + 100 means still dead at t0, t0 - 10
// already back.
MsgCrossBossState BossCtrlTest::State(int boss_id, double refresh, int remind) {
  MsgCrossBossState s;
  s.bossId = boss_id;
  s.refreshTime = refresh;
  s.fightNum = 1;
  s.isRemind = remind;
  return s;
}

// Requests outside these seven types, such as CSHistoryBossReq, are left out without notice.
std::vector<std::string> BossCtrlTest::SentNames() const {
  std::vector<std::string> out;
  for (const auto& f : sink_->sent()) {
    for (auto [type, name] : {std::pair{CSWildBossReq::kMsgType, CSWildBossReq::kMsgName},
                              {CSPersonalBossReq::kMsgType, CSPersonalBossReq::kMsgName},
                              {CSShanHaiBossReq::kMsgType, CSShanHaiBossReq::kMsgName},
                              {CSWorldBossReq::kMsgType, CSWorldBossReq::kMsgName},
                              {CSShenShouBossReq::kMsgType, CSShenShouBossReq::kMsgName},
                              {CSTreasureBossReq::kMsgType, CSTreasureBossReq::kMsgName},
                              {CSCrossBossReq::kMsgType, CSCrossBossReq::kMsgName}})
      if (f.type == type) out.emplace_back(name);
  }
  return out;
}
