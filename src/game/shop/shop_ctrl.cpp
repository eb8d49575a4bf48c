#include "game/shop/shop_ctrl.h"

#include "protocol/shop_msg.h"

ShopCtrl::ShopCtrl()
    : Singleton(this, "[ShopCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<ShopData>()) {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ShopCtrl::OnStoreBuyCount);
}

ShopCtrl::~ShopCtrl() = default;

void ShopCtrl::BuyItemFromStore(int32_t id, int32_t count, int32_t item) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBuyItemFromStore>();
  req.id = id;
  req.count = count;
  req.item = item;
  req.EncodeAndSend();
}

void ShopCtrl::OnStoreBuyCount(const SCStoreBuyCount& msg) { data_->SetBuyCount(msg.id, msg.buyCount); }
