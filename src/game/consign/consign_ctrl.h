#pragma once
// ConsignCtrl: the older consignment form, which the client carries without a server side. It
// owns the model (ConsignData) and the window (ConsignView, view name Consign). Its five
// requests send nothing and its five result handlers are bound to no message: they are the
// operations a server side would call, taking the records the form expects (a list {item_num,
// item_list}, a listing result {result}).
#include <cstdint>
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/consign/consign_data.h"

class ConsignView;

class ConsignCtrl : public BaseController, public Singleton<ConsignCtrl> {
 public:
  // How long after a split the window redraws.
  static constexpr double kSplitFlushDelay = 0.6;

  ConsignCtrl();
  ~ConsignCtrl() override;
  ConsignCtrl(const ConsignCtrl&) = delete;
  ConsignCtrl& operator=(const ConsignCtrl&) = delete;

  // The requests: the market list, the own listings, a listing of a bag item (its series) at a
  // price, a withdrawal (operation 0 for a running listing, 1 for an expired one) and a purchase.
  // None sends anything: the form has no server side.
  static void SendSearchConsignItemsReq();
  static void SendGetMyConsignItemsReq();
  static void SendConsignItemReq(int64_t item_guid, int64_t item_price);
  static void SendCancelConsignItemReq(int64_t item_guid, int64_t item_handle, int operation);
  static void SendBuyConsignItem(const ItemRecord& data);

  // The results a server side would deliver.
  void OnSearchConsignItems(const ConsignItemList& msg);
  void OnGetMyConsignItems(const ConsignItemList& msg);
  void OnConsignItem(const ConsignResult& msg);
  void OnCancelConsignItem(const ConsignResult& msg);
  void OnBuyConsignItem(const ConsignResult& msg);

  // A bag item into the sell panel (the sell tip's action).
  void InputSellItem(const ItemRecord& item);
  // The window redraws kSplitFlushDelay later.
  void SplitItemCallBack();

  // Registers nothing: the list, record and watch messages (SCConsignItemList,
  // SCConsignRecordList, SCConsignGuanZhuItem) are the auction house's, handled by
  // AuctionCompanyCtrl alone.
  void RegisterAllProtocols() {}

  ConsignData& data() { return *data_; }
  ConsignView* view() const { return view_.get(); }

 private:
  void RegisterTipButtons();
  void FlushView();

  std::unique_ptr<ConsignData> data_;
  std::unique_ptr<ConsignView> view_;
  QuestHandle split_flush_ = 0;
};
