#include "game/myth/myth_ctrl.h"

#include "protocol/myth_msg.h"
#include "runtime/net/protocol_pool.h"

MythCtrl::MythCtrl() : Singleton(this, "[MythCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&MythCtrl::OnSCMythBattleCallBack);
  RegisterProtocol<CSBuyItemMythShop>();
}

void MythCtrl::BuyItemFromStore(int buy_type, int buy_id, int buy_count) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBuyItemMythShop>();
  req.buy_type = buy_type;
  req.buy_id = buy_id;
  req.buy_count = buy_count;
  req.EncodeAndSend();
}

void MythCtrl::OnSCMythBattleCallBack(const SCMythBattleCallBack& msg) { data->curr_floor = msg.curr_floor; }
