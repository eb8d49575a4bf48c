#include "game/boss/boss_ctrl.h"

#include "protocol/map_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kPersonalBossResult = "PersonalBossResult";
}

BossCtrl::BossCtrl() : Singleton(this, "[BossCtrl]:Attempt to create singleton twice!") {}

void BossCtrl::ReqWorldBossBack() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSWorldBossBackReq>().EncodeAndSend();
}

void BossCtrl::OpenPersonalBossResultView() {
  if (!Scene::Instance || personal_result_fuben_id == 0 || personal_result_fuben_id != Scene::Instance->GetCurFbId()) return;
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(kPersonalBossResult)) return;
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::None);
  if (ViewManager::Instance) ViewManager::Instance->Open(kPersonalBossResult);
}
