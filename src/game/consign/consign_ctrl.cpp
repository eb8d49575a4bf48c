/*
 * Connects the consignment model and window: result handlers store the records or clear the sell
 * cell, and then redraw or call a list request. The item tips lead in through buttons registered
 * at construction, which put a bag item into the sell panel or call the purchase. A delayed timer
 * redraws the window after a split. The requests have empty bodies, so a handler that ends in one
 * changes nothing further.
 */
#include "game/consign/consign_ctrl.h"

#include <utility>

#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/consign/consign_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/ui_services.h"

ConsignCtrl::ConsignCtrl() : Singleton(this, "[ConsignCtrl]:Attempt to create singleton twice!") {
  data_ = std::make_unique<ConsignData>();
  view_ = std::make_unique<ConsignView>();
  RegisterTipButtons();
}

ConsignCtrl::~ConsignCtrl() {
  // The timer's callback captures this, so it must not outlive the controller.
  GlobalTimerQuest::CancelQuest(std::exchange(split_flush_, 0));
  if (ItemTipService* tips = ItemTipService::Instance) {
    // Empty lists replace the buttons that RegisterTipButtons installed.
    tips->SetFromButtons(EquipTip::FROM_CONSIGN_ON_SELL, {});
    tips->SetFromButtons(EquipTip::FROM_CONSIGN_ON_BUY, {});
  }
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
  Instance = nullptr;
}

// The sell tip puts the bag record into the sell panel; the market tip's purchase asks nothing.
void ConsignCtrl::RegisterTipButtons() {
  ItemTipService* tips = ItemTipService::Instance;
  if (!tips) return;
  // Gives an empty label while there is no Language.
  auto text = [](const char* key) { return Language::Instance ? Language::Instance->Text("Consign", key) : std::string(); };
  tips->SetFromButtons(EquipTip::FROM_CONSIGN_ON_SELL,
                       {{ItemTipService::TipLabel([text] { return text("TipPutOn"); }), [](const ViewValue& item, const ViewValue&) {
                           const auto* record = item.AsObject<ItemRecord>();
                           // The controller is looked up at the click instead of being captured,
                           // so a click without one does nothing.
                           if (record && ConsignCtrl::Instance) ConsignCtrl::Instance->InputSellItem(*record);
                         }}});
  tips->SetFromButtons(EquipTip::FROM_CONSIGN_ON_BUY,
                       {{ItemTipService::TipLabel([text] { return text("TipBuy"); }), [](const ViewValue& item, const ViewValue&) {
                           if (const auto* record = item.AsObject<ItemRecord>()) SendBuyConsignItem(*record);
                         }}});
}

void ConsignCtrl::SendSearchConsignItemsReq() {}

void ConsignCtrl::SendGetMyConsignItemsReq() {}

void ConsignCtrl::SendConsignItemReq(int64_t, int64_t) {}

void ConsignCtrl::SendCancelConsignItemReq(int64_t, int64_t, int) {}

void ConsignCtrl::SendBuyConsignItem(const ItemRecord&) {}

void ConsignCtrl::FlushView() {
  if (view_) view_->Flush(0);
}

void ConsignCtrl::OnSearchConsignItems(const ConsignItemList& msg) {
  data_->SetSearchConsignItemsData(msg);
  FlushView();
}

void ConsignCtrl::OnGetMyConsignItems(const ConsignItemList& msg) {
  data_->SetMyConsignItemsData(msg);
  FlushView();
}

void ConsignCtrl::OnConsignItem(const ConsignResult& msg) {
  // Only result 1 empties the sell cell; after another result the item stays in the panel.
  if (msg.result == 1 && view_) view_->EmptyMyCell();
  SendGetMyConsignItemsReq();
}

void ConsignCtrl::OnCancelConsignItem(const ConsignResult&) { SendGetMyConsignItemsReq(); }

void ConsignCtrl::OnBuyConsignItem(const ConsignResult&) { SendSearchConsignItemsReq(); }

void ConsignCtrl::InputSellItem(const ItemRecord& item) {
  if (view_) view_->SetMyItemCellData(item);
}

void ConsignCtrl::SplitItemCallBack() {
  // A new split restarts the wait: splits at 0 and 0.4 give a single redraw at 1.0, none at 0.6.
  GlobalTimerQuest::CancelQuest(std::exchange(split_flush_, 0));
  split_flush_ = GlobalTimerQuest::AddDelayTimer([this] {
    // The quest has fired, so its handle is forgotten before a later cancel could use it.
    split_flush_ = 0;
    FlushView();
  }, kSplitFlushDelay);
}
