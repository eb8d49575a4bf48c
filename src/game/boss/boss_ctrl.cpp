/*
 * Builds the boss model and windows, ties them to the reminder, role, equipment, login and scene
 * events, and runs the work that spans several events. The timer compares each reminded
 * cross-server boss with its stored alive flag and opens a popup when it comes back. A
 * history-boss walk waits in findBossInfo_ until the map reports positions, and a personal boss
 * result waits as its window's parameter until OpenPersonalBossResultView is called. Message
 * handlers fill the model and both of these waiting places.
 */
#include "game/boss/boss_ctrl.h"

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/boss_bounty/boss_bounty_data.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/scene/main_role.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<BossData>();
  view = std::make_unique<BossView>();
  worldBossResultView = std::make_unique<WorldBossResultView>();
  shenShouBossTipsView = std::make_unique<ShenShouBossTipsView>();
  shenShouBossResultView = std::make_unique<ShenShouBossResultView>();
  bossKillRecordView = std::make_unique<BossKillRecordView>();
  bossCountdownView = std::make_unique<BossCountdownView>();
  personalBossResultView = std::make_unique<PersonalBossResultView>();
  bossCrossRefreshTipsView = std::make_unique<BossCrossRefreshTipsView>();
  // The quest calls into this object, so the destructor has to cancel it before anything is
  // released.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateCrossBoss(); }, kCrossCheckInterval);
  // The view ids that item and card rows name for the boss window's tabs.
  if (ViewManager::Instance) {
    ViewManager::Instance->RegisterViewId(kWorldBossViewId, ViewName::Boss, TabIndex::boss_world);
    ViewManager::Instance->RegisterViewId(kWildBossViewId, ViewName::Boss, TabIndex::boss_wild);
    ViewManager::Instance->RegisterViewId(kPersonalBossViewId, ViewName::Boss, TabIndex::boss_personal);
  }
  // The reminder expects a plain number, so the empty answer for a foreign name becomes 0.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name).value_or(0); },
                                                 RemindName::Boss);
  // Both the pool and the network must exist by now: Subscribe is tried again when the role
  // arrives, but message registration is not.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  // The callbacks are kept as members because the destructor must hand the same objects back to
  // unsubscribe.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { RoleDataChangeCallback(key); });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t, int64_t) { OtherRoleDataChangeCallback(key); });
  Subscribe();
  if (GlobalEventSystem::Instance) {
    Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
    // The map reports a scene's positions once per frame clock value at most.
    RegisterGlobalEvent(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE, [this] { OnMapBossInfoChange(); });
    // A finished scene change drops the stored personal result, so one dungeon's rewards are not
    // offered in the next scene.
    Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) {
      if (personalBossResultView) personalBossResultView->SetViewParam(ViewValue());
    });
  }
}

BossCtrl::~BossCtrl() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::Boss);
  // Unsubscribe only if the model joined earlier is still the live instance; after it was
  // destroyed or replaced, the stored pointer must not be followed.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) {
    attr_owner_->UnNotifyAttrChange(attr_fn_);
    attr_owner_->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  // The same check protects the equipment model's handle.
  if (worn_owner_ && worn_owner_ == EquipData::Instance) worn_owner_->UnNotifyDataChangeCallBack(worn_handle_);
  // Windows first (they read the model while they release), last made first gone.
  bossCrossRefreshTipsView.reset();
  personalBossResultView.reset();
  bossCountdownView.reset();
  bossKillRecordView.reset();
  shenShouBossResultView.reset();
  shenShouBossTipsView.reset();
  worldBossResultView.reset();
  view.reset();
  data.reset();
}

// The role and worn-equipment models may come after this controller: each is joined once it
// exists (at construction or at the role's arrival).
void BossCtrl::Subscribe() {
  // The owner pointer doubles as a "joined" mark, so the second call at the role's arrival does
  // not subscribe twice.
  if (!attr_owner_ && RoleData::Instance) {
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
    attr_owner_->NotifyOtherAttrChange(other_attr_fn_);
  }
  if (!worn_owner_ && EquipData::Instance) {
    worn_owner_ = EquipData::Instance;
    // Captures nothing, as Recount is static; a change of worn equipment can alter the reminder
    // count.
    worn_handle_ = worn_owner_->NotifyDataChangeCallBack([](int, int64_t) { Recount(); });
  }
}

std::optional<int> BossCtrl::GetRemindNum(const std::string& remind_name) {
  if (remind_name != RemindName::Boss) return std::nullopt;
  const int n = data ? data->GetRemindNum() : 0;
  // Each count also refreshes the window's dots, so a recount is enough to update both.
  if (view) view->Flush(0, "remind");
  return n;
}

void BossCtrl::Recount() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Boss);
}

void BossCtrl::FlushTab(int tab) {
  if (view) view->Flush(tab);
}

// ---------------------------------------------------------------------------------- events

void BossCtrl::RoleDataChangeCallback(OBJ_ATTR key) {
  // Other attributes are ignored, as passing this point sends five requests.
  if (key != OBJ_ATTR::CREATURE_LEVEL) return;
  ReqTreasureBossInfo(BossData::TreasureBossOp::ReqInfo);
  ReqPersonalBossInfo(BossData::PersonalBossOp::ReqBossTime);
  ReqWorldBossInfo(BossData::WorldBossOp::ReqBossTime);
  ReqShanHaiBossInfo(BossData::ShanHaiBossOp::ReqBossCount);
  ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqBossInfo);
}

// A changed lottery count affects the treasure tab and the reminder, while a changed icon flag
// only moves the HUD's icons.
void BossCtrl::OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key) {
  if (key == OTHER_OBJ_ATTR::ACTOR_LOTTERY_TIMES) {
    FlushTab(TabIndex::boss_treasure);
    Recount();
  } else if (key == OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG) {
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  }
}

void BossCtrl::OnRecvMainRoleInfo() {
  // Joins the models that did not exist at construction before asking for data.
  Subscribe();
  for (int kind : {BossData::CrossBossType::DaQian, BossData::CrossBossType::MoHua, BossData::CrossBossType::YueLingBoss,
                   BossData::CrossBossType::MythBoss})
    ReqCrossBossInfo(BossData::CrossBossOpType::GetCrossBossData, kind);
  ReqTreasureBossInfo(BossData::TreasureBossOp::ReqInfo);
}

// ---------------------------------------------------------------------------------- watches

void BossCtrl::UpdateCrossBoss() {
  if (!data) return;
  const double now = TimeCtrl::GetServerMiniTime();
  for (const CrossBossRow& row : data->GetCrossBossCfg()) {
    // Bosses not in remind state 1 are skipped, and their alive flags stay as they were.
    if (data->GetCrossBossRemindState(row.bossId) != 1) continue;
    auto flag = data->crossBossAliveStateMap.find(row.bossId);
    // A boss without a stored flag has nothing to compare with; this loop does not add one.
    if (flag == data->crossBossAliveStateMap.end()) continue;
    // Alive means the refresh time has passed. With refresh time 1000 and a stored false, a check
    // at 998 stays quiet, one at 1003 opens the popup, and one at 1008 stays quiet because the
    // flag is now true.
    const bool now_alive = data->GetCrossBossRefreshTime(row.bossId) < now;
    if (now_alive && !flag->second)
      OpenCrossRefreshTips(ViewValue::Map({{"bossId", row.bossId},
                                           {"crossBossType", row.crossBossType},
                                           {"sceneId", row.sceneId},
                                           {"page", row.page},
                                           {"countryType", row.countryType}}));
    // Stored on every pass, also when the boss is dead, so that its next return is seen as a
    // change from false to true.
    flag->second = now_alive;
  }
}

void BossCtrl::OnMapBossInfoChange() {
  // The map reports positions for other reasons too; without a pending walk there is nothing to
  // do.
  if (!findBossInfo_) return;
  const FindBossInfo info = *findBossInfo_;
  // Cleared before the checks, so a target is tried once: if the boss has no position or the
  // player is in another scene, the walk is dropped and not repeated at a later report.
  findBossInfo_.reset();
  const std::optional<MapBossEntry> pos =
      BossBountyData::Instance ? BossBountyData::Instance->GetBossPosition(info.bossId) : std::nullopt;
  if (!pos || !Scene::Instance || Scene::Instance->GetSceneId() != info.sceneId) return;
  MoveToFightBoss(info.sceneId, info.bossId, pos->x, pos->y);
}

void BossCtrl::MoveToFightBoss(int scene_id, int boss_id, int x, int y) {
  if (!GuajiCtrl::Instance) return;
  MoveCache::task_id = 0;
  // The old orders are cleared first, then the new target is set, and the move starts last, when
  // the monster and the action at its end are already in place.
  GuajiCtrl::Instance->ClearAllOperate();
  GuajiCtrl::Instance->SetGuajiType(GuajiType::Monster);
  GuajiCache::monster_id = boss_id;
  MoveCache::end_type = MoveEndType::FightByMonsterId;
  MoveCache::param1 = boss_id;
  GuajiCtrl::Instance->MoveToPos(scene_id, x, y, 1);
}

void BossCtrl::OpenPersonalBossResultView() {
  const PersonalBossResult* result = personalBossResultView ? personalBossResultView->GetResult() : nullptr;
  // A dungeon id of 0 means the result was stored without a known dungeon. Otherwise it must equal
  // the current one: a result from dungeon 12 does not open in dungeon 13.
  if (!result || result->fubenId == 0 || personalBossResultView->CountsAsOpen() || !Scene::Instance ||
      result->fubenId != Scene::Instance->GetCurFbId())
    return;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
  personalBossResultView->Open();
}
