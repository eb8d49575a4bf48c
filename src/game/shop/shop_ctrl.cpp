/*
 * Sends purchases of shop rows and passes the purchase counts the server reports to the shop
 * model. A purchase doesn't touch the counts itself; they change when the server's message
 * arrives. The model exists before the handler is registered.
 */
#include "game/shop/shop_ctrl.h"

#include "protocol/shop_msg.h"
#include "runtime/net/protocol_pool.h"

ShopCtrl::ShopCtrl()
    : Singleton(this, "[ShopCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<ShopData>()) {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ShopCtrl::OnStoreBuyCount);
    RegisterProtocol<CSBuyItemFromStore>();
  }
}

ShopCtrl::~ShopCtrl() = default;

void ShopCtrl::BuyItemFromStore(int buy_id, int count, int item_id, int auto_use) {
  if (!ProtocolPool::Instance) return;
  auto& r = ProtocolPool::Instance->GetProtocol<CSBuyItemFromStore>();
  r.buy_id = buy_id;
  r.buy_count = count;
  r.item_id = item_id;
  r.auto_use = auto_use;
  r.EncodeAndSend();
}

// The reported count replaces the stored one and is not added to it.
void ShopCtrl::OnStoreBuyCount(const SCStoreBuyCount& msg) { data_->SetBuyCount(msg.id, msg.buyCount); }
