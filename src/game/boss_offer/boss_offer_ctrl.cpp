/*
 * Takes the server's bounty message into the offer model and sends claims back. The handler stores
 * the list, redraws the window and fires the event in that order, and a claim's outcome comes in
 * through this same handler.
 */
#include "game/boss_offer/boss_offer_ctrl.h"

#include "runtime/event_system.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/event_types.h"
#include "runtime/view/view_manager.h"

BossOfferCtrl::BossOfferCtrl() : Singleton(this, "[BossOfferCtrl] Attemp to create a singleton twice !") {
  RegisterProtocol(&BossOfferCtrl::OnSCGetBossRewardResponse);
  RegisterProtocol<CSGetBossRewardAwardReq>();
}

// The store first, then the window's redraw, then the event: its listeners read the new state.
void BossOfferCtrl::OnSCGetBossRewardResponse(const SCGetBossRewardResponse& msg) {
  data->SetBossRewardList(msg.boss_reward_list, msg.finish_count);
  // The "all" key matters: BossOfferView::OnFlush draws only when it is present.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossOffer, 0, "all", ViewValue::List({"all"}));
  if (GlobalEventSystem::Instance) GlobalEventSystem::Fire(OtherEventType::BOUNTY_BOSS_INFO_CHANGE);
}

void BossOfferCtrl::SendGetBossRewardReq(int boss_type) {
  // Without the pool the claim is dropped, and the caller gets no sign of it.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetBossRewardAwardReq>();
  req.boss_type = boss_type;
  req.EncodeAndSend();
}
