/*
 * Turns the server's remaining seconds into ends on the frame clock, stores them in the model and
 * asks ViewManager to flush one tab. The order matters: the window reads the model while it
 * redraws, so each handler finishes storing first. Requests go the other way through one template
 * that fills in an index and sends.
 */
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"


#include "game/common/view_def.h"
#include "game/kfhd_teshu/kfhd_teshu_view.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/status.h"
#include "runtime/view/view_manager.h"

namespace {

// Seconds left as an end on the frame clock; 0 (and anything below) stays 0: not running.
double FrameEnd(int64_t seconds_left) { return seconds_left > 0 ? Status::NowTime + static_cast<double>(seconds_left) : 0; }

// Req needs an index field; without a protocol pool the request is silently dropped.
template <class Req>
void SendOfferIndex(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  req.index = index;
  req.EncodeAndSend();
}

}  // namespace

KFHDSpecialCtrl::KFHDSpecialCtrl()
    : Singleton(this, "[KFHDSpecialCtrl]:Attempt to create singleton twice!"), view_(std::make_unique<KFHDSpecialView>()) {
  RegisterProtocol(&KFHDSpecialCtrl::OnOpenServerAcitivitData);
  RegisterProtocol(&KFHDSpecialCtrl::OnSCSpecialDiscountMoneyData);
  RegisterProtocol(&KFHDSpecialCtrl::OnLimitBuyShopInfo);
  RegisterProtocol<CSKFHDSpecialReq>();
  RegisterProtocol<CSSpecialDiscountMoneyReq>();
  // The leading :: picks the message type; inside the class the plain name is the static method.
  RegisterProtocol<::CSReqLimitBuyShop>();
}

KFHDSpecialCtrl::~KFHDSpecialCtrl() {
  // The window goes first, while data, a member of this object, still exists.
  if (view_) view_->DeleteMe();
  view_.reset();
}

void KFHDSpecialCtrl::OnOpenServerAcitivitData(const SCKFHDSpecialData& msg) {
  data->setShopItemsType(msg.shopItemsFromDay);
  // With 30 seconds left at frame time 100 the stored end is 130; none left stores 0, which hides
  // this tab when the bar is next built.
  data->SetActivityCloseTimeByType(FrameEnd(msg.activity_remain_time));
  data->SetOpenServerTime(msg.openTime);
  data->SetLimitShopList(msg.limit_shop_list);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::KFHDSpecialView, KFHDSpecialData::kLimitGift, "all");
}

void KFHDSpecialCtrl::OnSCSpecialDiscountMoneyData(const SCSpecialDiscountMoneyData& msg) {
  data->StoreDiscountMoneyTime(FrameEnd(msg.activity_remain_time));
  data->StoreDiscountMoneyList(msg.discount_money_list);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::KFHDSpecialView, KFHDSpecialData::kDiscountMoney, "all");
}

void KFHDSpecialCtrl::OnLimitBuyShopInfo(const SCLimitBuyShopInfo& msg) {
  data->SetLimitBuyShopListInfo(msg);
  if (ViewManager* vm = ViewManager::Instance) vm->FlushView(ViewName::KFHDSpecialView, KFHDSpecialData::kLimitShop, "all");
}

void KFHDSpecialCtrl::CSOpenServerActivityOperator(int index) { SendOfferIndex<CSKFHDSpecialReq>(index); }
void KFHDSpecialCtrl::CSDiscountMoneyOperator(int index) { SendOfferIndex<CSSpecialDiscountMoneyReq>(index); }
void KFHDSpecialCtrl::CSReqLimitBuyShop(int index) { SendOfferIndex<::CSReqLimitBuyShop>(index); }
