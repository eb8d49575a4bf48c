#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"

#include "game/common/view_def.h"
#include "protocol/charge_msg.h"
#include "runtime/view/view_manager.h"

HeavenGoodGiftCtrl::HeavenGoodGiftCtrl() : Singleton(this, "[HeavenGoodGiftCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&HeavenGoodGiftCtrl::OnHeavenGoodGiftInfo);
  RegisterProtocol<CSRefreshHeavenGoodGift>();
}

void HeavenGoodGiftCtrl::OnHeavenGoodGiftInfo(const SCHeavenGoodGiftInfo& msg) {
  data->flag = msg.flag;
  data->expireTime = msg.expireTime;
  data->giftSub = msg.giftSub;
  data->giftGear = msg.giftGear;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_heaven_good_gift");
}

void HeavenGoodGiftCtrl::ReqFresh(int giftSub, int giftGear) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRefreshHeavenGoodGift>();
  req.giftSub = giftSub;
  req.giftGear = giftGear;
  req.EncodeAndSend();
}
