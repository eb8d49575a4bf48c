/*
 * Carries boss first-kill and first-drop news from the server to the growth gift window. Each
 * handler replaces the stored takers and then flushes the one page that shows them; requests go
 * the other way through a static sender.
 */
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"

#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

BossKillActivityCtrl::BossKillActivityCtrl()
    : Singleton(this, "[BossKillActivityCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&BossKillActivityCtrl::OnSCBossFirstKillInfo);
  RegisterProtocol(&BossKillActivityCtrl::OnSCBossFirstBurstInfo);
}

BossKillActivityCtrl::~BossKillActivityCtrl() = default;

void BossKillActivityCtrl::OnSCBossFirstKillInfo(const SCBossFirstKillInfo& msg) {
  // The takers are stored before the flush, since the flushed page reads them back from the data
  // object.
  data->SetFirstKillData(msg.player_data);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::OpenserviceGrowUpGift, TabIndex::boss_first_kill);
}

void BossKillActivityCtrl::OnSCBossFirstBurstInfo(const SCBossFirstBurstInfo& msg) {
  data->SetFirstDropData(msg.player_data);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::OpenserviceGrowUpGift, TabIndex::boss_first_burst);
}

// Does nothing without a protocol pool. The request is taken by reference from the pool, so set
// its type before each send.
void BossKillActivityCtrl::SendKillBossActivityInfo(int type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSKillBossActivityReq>();
  req.bType = type;
  req.EncodeAndSend();
}
