/*
 * Builds the world the expedition tests run in and takes it down again. The constructor puts a
 * main stage, small config tables, missing singletons and the server clock in place first, then
 * makes the controllers, the hub last. The tables and the render handle are globals, so the
 * destructor clears them after the controllers are gone. Between the two, tests move the clock,
 * change scenes or rebuild the hub.
 */
#include "expedition_host.h"

#include "config/server/cross_totem_table.h"
#include "config/server/fuben_activity_tables.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"
#include "runtime/ui/system_hint.h"

namespace {
AwardList HubAward(int id, int count) {
  AwardEntry e;
  e.id = id;
  e.count = count;
  return {e};
}
}  // namespace

ExpeditionHost::ExpeditionHost() {
  stage_ = std::make_unique<RenderUnit>();
  stage_->InitAsMainStage();
  HandleRenderUnit = stage_.get();
  CrossTotemTable totem{kNormalTotem, kSpecialTotem, kTotem};
  totem.totemRadius = {3, 5};
  totem.ZLTotemTime = 31;
  totem.actLastTime = 30;
  totem.readyTime = 60;
  totem.bossRefreshTime = {600, 1200};
  CrossTotemConfig = std::make_shared<const CrossTotemTable>(totem);
  CrossGuildHcWarTable war{kPalace, kCastle};
  war.openLevel = 70;
  war.pointAwards = {{100, HubAward(46001, 1)}, {300, HubAward(46001, 2)}, {600, HubAward(46001, 3)}};
  CrossGuildHcWarConfig = std::make_shared<const CrossGuildHcWarTable>(war);
  DemonBossTable demon{{{kKillBoss}}};
  demon.activeAwards = {HubAward(46001, 2), HubAward(46002, 1), HubAward(46003, 1)};
  demon.opentime = {"每日 12:00", "周二 20:00", "周六 21:00"};
  DemonBossConfig = std::make_shared<const DemonBossTable>(demon);
  if (!OtherData::Instance) other_ = std::make_unique<OtherData>();
  if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
  // Must come before SetDay, which turns a wall-clock time into a Unix time through this offset.
  TimeService::Instance->SetServerZoneOffset(kZone);
  SetAttr(OBJ_ATTR::ACTOR_SHOW_SERVER_ID, kOwnServer);
  tips_ = std::make_unique<TipsCtrl>();
  kill_boss_ = std::make_unique<CrossKillBossCtrl>();
  fuben_ = std::make_unique<FubenCtrl>();
  hub_ = std::make_unique<CrossExpeditionCtrl>();
  SetDay(3, 2);
}

ExpeditionHost::~ExpeditionHost() {
  hub_.reset();
  fuben_.reset();
  kill_boss_.reset();
  tips_.reset();
  hint_.reset();
  other_.reset();
  // Cleared before the stage is destroyed, so the global never points at a dead unit.
  HandleRenderUnit = nullptr;
  stage_.reset();
  CrossTotemConfig.reset();
  CrossGuildHcWarConfig.reset();
  DemonBossConfig.reset();
  TimeService::Instance->SetServerZoneOffset(8 * 3600);
}

void ExpeditionHost::SetDay(int weekday, int open_day) {
  // Monday to Saturday map to the 5th to the 10th and Sunday to the 11th, the end of the same
  // week. SetDay(3, 2) gives noon on the 7th, with the server opened as the 6th began.
  const int day = weekday == 0 ? 11 : 4 + weekday;
  const auto t = TimeService::Instance->ServerUnixTime({2026, 1, day, 12, 0, 0});
  TimeService::Instance->SyncServerTime(*t);
  // Opened at the start of the server's day open_day - 1 days before.
  OtherData::Instance->SetOpenServerTime(TimeService::Instance->ServerDayStart(*t) - (open_day - 1) * 86400.0);
}

void ExpeditionHost::EnterScene(int scene_id) {
  // Read before the change, because the completed event carries the scene that was left.
  const int old_id = Scene::Instance->GetSceneId();
  Scene::Instance->ChangeScene(scene_id, 0, "");
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, old_id);
  RunFrames(2);
}

void ExpeditionHost::RebuildHub() {
  // The old controller is destroyed first; assigning alone would construct the new one while the
  // old still lived.
  hub_.reset();
  hub_ = std::make_unique<CrossExpeditionCtrl>();
}
