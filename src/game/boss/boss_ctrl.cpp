#include "game/boss/boss_ctrl.h"

#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kPersonalBossResult = "PersonalBossResult";

// Takes the reusable request of its class, lets `fill` set it and sends it.
template <class Req, class Fill>
void Send(Fill fill) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  fill(req);
  req.EncodeAndSend();
}
}  // namespace

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name).value_or(0); },
                                                 RemindName::Boss);
  RegisterProtocol<CSWildBossReq>();
  RegisterProtocol<CSPersonalBossReq>();
  RegisterProtocol<CSShanHaiBossReq>();
  RegisterProtocol<CSWorldBossReq>();
  RegisterProtocol<CSShenShouBossReq>();
  RegisterProtocol<CSTreasureBossReq>();
  RegisterProtocol<CSCrossBossReq>();
  RegisterProtocol<CSHistoryBossReq>();
  RegisterProtocol<CSZhuanShengBossReq>();
  RegisterProtocol(&BossCtrl::OnSCPersonalBossInfo);
  RegisterProtocol(&BossCtrl::OnSCWildBossBossCountInfo);
  RegisterProtocol(&BossCtrl::OnSCPersonalBossRefreshInfo);
  RegisterProtocol(&BossCtrl::OnSCShanHaiBossCountInfo);
  RegisterProtocol(&BossCtrl::OnSCShanHaiBossInfo);
  RegisterProtocol(&BossCtrl::OnSCWorldBossInfo);
  RegisterProtocol(&BossCtrl::OnSCPersonalBossFirstEnterInfo);
  RegisterProtocol(&BossCtrl::OnSCShenShouBossInfo);
  RegisterProtocol(&BossCtrl::OnSCTreasureBossInfo);
  RegisterProtocol(&BossCtrl::OnSCQunXiongBossInfo);
  RegisterProtocol(&BossCtrl::OnSCCrossBossInfo);
  RegisterProtocol(&BossCtrl::OnSCHistoryBossInfo);
  RegisterProtocol(&BossCtrl::OnSCZhuanShengBossInfo);
}

BossCtrl::~BossCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::Boss);
}

std::optional<int> BossCtrl::GetRemindNum(const std::string& remind_name) {
  if (remind_name != RemindName::Boss) return std::nullopt;
  const int n = data->GetRemindNum();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, 0, "remind");
  return n;
}

void BossCtrl::Recount() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Boss);
}

void BossCtrl::ReqWildBossInfo(int op_type, int param1, int param2) {
  Send<CSWildBossReq>([&](CSWildBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqPersonalBossInfo(int op_type, int param1) {
  Send<CSPersonalBossReq>([&](CSPersonalBossReq& r) { r.opType = op_type, r.param1 = param1; });
}
void BossCtrl::ReqShanHaiBossInfo(int op_type, int param1, int param2) {
  Send<CSShanHaiBossReq>([&](CSShanHaiBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqWorldBossInfo(int op_type, int param1, int param2) {
  Send<CSWorldBossReq>([&](CSWorldBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqShenShouBossInfo(int op_type, int param1, int param2) {
  Send<CSShenShouBossReq>([&](CSShenShouBossReq& r) { r.opType = op_type, r.param1 = param1, r.param2 = param2; });
}
void BossCtrl::ReqWorldBossBack() { Send<CSWorldBossBackReq>([](CSWorldBossBackReq&) {}); }
void BossCtrl::ReqTreasureBossInfo(int op_type, int param) {
  Send<CSTreasureBossReq>([&](CSTreasureBossReq& r) { r.opType = op_type, r.param = param; });
}
void BossCtrl::ReqCrossBossInfo(int op_type, int param, int param2) {
  Send<CSCrossBossReq>([&](CSCrossBossReq& r) { r.opType = op_type, r.param = param, r.param2 = param2; });
}
void BossCtrl::ReqHistoryBossInfo(int op_type, int param, int param2) {
  Send<CSHistoryBossReq>([&](CSHistoryBossReq& r) { r.opType = op_type, r.param1 = param, r.param2 = param2; });
}
void BossCtrl::ReqZhuanShengBossEnter(int op_type, int param1) {
  Send<CSZhuanShengBossReq>([&](CSZhuanShengBossReq& r) { r.opType = op_type, r.param1 = param1; });
}

void BossCtrl::OnSCPersonalBossInfo(const SCPersonalBossInfo& msg) {
  data->personalBossEnterCount = msg.enterCount;
  data->personalBossBuyCount = msg.buyCount;
  data->todayKillWingBoss = msg.todayKillWingBoss;
  data->todayKillYueLingBoss = msg.todayKillYueLingBoss;
  Recount();
}
void BossCtrl::OnSCWildBossBossCountInfo(const SCWildBossBossCountInfo& msg) { data->wildBossCountList = msg.bossCountList; }
void BossCtrl::OnSCPersonalBossRefreshInfo(const SCPersonalBossRefreshInfo& msg) {
  data->personalBossRefreshTimeList = msg.refreshTimestamp;
}
void BossCtrl::OnSCShanHaiBossCountInfo(const SCShanHaiBossCountInfo& msg) { data->shanHaiBossCountList = msg.bossCountList; }
void BossCtrl::OnSCShanHaiBossInfo(const SCShanHaiBossInfo& msg) {
  if (msg.msgType != 1) return;
  data->shanHaiBossInfo = ShanHaiBossInfo{msg.killCount, msg.recoverTime, msg.recoverCount};
  Recount();
}
void BossCtrl::OnSCPersonalBossFirstEnterInfo(const SCPersonalBossFirstEnterInfo& msg) {
  data->personalFirstEnterInfo = msg.flagList;
}
void BossCtrl::OnSCTreasureBossInfo(const SCTreasureBossInfo& msg) {
  data->treasureBossInfo = msg.bossList;
  Recount();
}
void BossCtrl::OnSCQunXiongBossInfo(const SCQunXiongBossInfo& msg) {
  data->qunXiongBossInfo = msg.bossInfo;
  Recount();
}
void BossCtrl::OnSCHistoryBossInfo(const SCHistoryBossInfo& msg) {
  if (msg.msgType == 1) data->historyBossRefreshTimeList = msg.bossRefreshTimeList;
  if (msg.msgType == 2) data->historyBossRemindList = msg.remindList;
}

// Each boss state refreshes the dungeon layer's panel of its scenes.
void BossCtrl::OnSCWorldBossInfo(const SCWorldBossInfo& msg) {
  data->SetWorldBossInfo(msg);
  if (msg.msgType == 2) Recount();
  if (msg.msgType == 4 && FubenCtrl::Instance) FubenCtrl::Instance->FlushWorldBossLeftView();
}
void BossCtrl::OnSCShenShouBossInfo(const SCShenShouBossInfo& msg) {
  data->SetShenShouBossInfo(msg);
  if (msg.msgType == 6 && FubenCtrl::Instance) FubenCtrl::Instance->FlushShenShouBossLeftView();
  Recount();
}
void BossCtrl::OnSCCrossBossInfo(const SCCrossBossInfo& msg) {
  data->SetCrossBossInfo(msg.bossList);
  if (msg.crossBossType == BossData::CrossBossType::MythBoss && MythCtrl::Instance)
    MythCtrl::Instance->view->Flush(TabIndex::Of("myth_boss"));
  Recount();
}
void BossCtrl::OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg) {
  data->kind = msg.kind;
  if (msg.kind == 1) {
    data->SetZhuanShengKillCount(msg.killCount);
    data->SetZhuanShengBuyCount(msg.buyCount);
  } else if (msg.kind == 2) {
    data->StoreFuBenBossList(msg.boss_info);
  }
  if (msg.kind != 0 && FubenCtrl::Instance) FubenCtrl::Instance->FlushZhuanShengBossLeftView();
}

void BossCtrl::OpenPersonalBossResultView() {
  if (!Scene::Instance || personal_result_fuben_id == 0 || personal_result_fuben_id != Scene::Instance->GetCurFbId()) return;
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(kPersonalBossResult)) return;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
  if (ViewManager::Instance) ViewManager::Instance->Open(kPersonalBossResult);
}
