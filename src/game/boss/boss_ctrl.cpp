#include "game/boss/boss_ctrl.h"

#include "game/fuben/fuben_ctrl.h"
#include "protocol/boss_msg.h"
#include "protocol/map_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kPersonalBossResult = "PersonalBossResult";
}

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol<CSShenShouBossReq>();
  RegisterProtocol<CSZhuanShengBossReq>();
  RegisterProtocol(&BossCtrl::OnSCWorldBossInfo);
  RegisterProtocol(&BossCtrl::OnSCShenShouBossInfo);
  RegisterProtocol(&BossCtrl::OnSCCrossBossInfo);
  RegisterProtocol(&BossCtrl::OnSCZhuanShengBossInfo);
}

void BossCtrl::ReqShenShouBossInfo(int op_type, int param1, int param2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSShenShouBossReq>();
  req.opType = op_type;
  req.param1 = param1;
  req.param2 = param2;
  req.EncodeAndSend();
}

void BossCtrl::ReqZhuanShengBossEnter(int op_type, int param1) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSZhuanShengBossReq>();
  req.opType = op_type;
  req.param1 = param1;
  req.EncodeAndSend();
}

// Each boss state refreshes the dungeon layer's panel of its scenes.
void BossCtrl::OnSCWorldBossInfo(const SCWorldBossInfo& msg) {
  data->SetWorldBossInfo(msg);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushWorldBossLeftView();
}
void BossCtrl::OnSCShenShouBossInfo(const SCShenShouBossInfo& msg) {
  data->SetShenShouBossInfo(msg);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushShenShouBossLeftView();
}
// The cross boss panel has no refresh of its own: the scene hook refreshes it.
void BossCtrl::OnSCCrossBossInfo(const SCCrossBossInfo& msg) { data->SetCrossBossInfo(msg); }
void BossCtrl::OnSCZhuanShengBossInfo(const SCZhuanShengBossInfo& msg) {
  data->SetZhuanShengBossInfo(msg);
  if (FubenCtrl::Instance) FubenCtrl::Instance->FlushZhuanShengBossLeftView();
}

void BossCtrl::ReqWorldBossBack() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSWorldBossBackReq>().EncodeAndSend();
}

void BossCtrl::OpenPersonalBossResultView() {
  if (!Scene::Instance || personal_result_fuben_id == 0 || personal_result_fuben_id != Scene::Instance->GetCurFbId()) return;
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(kPersonalBossResult)) return;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
  if (ViewManager::Instance) ViewManager::Instance->Open(kPersonalBossResult);
}
