/*
 * Drives a trade by message. The static request functions leave ExchangeData untouched; offers,
 * amounts and lock state change when the server's answer reaches a handler, which writes the model
 * first and then flushes the window with a key naming what changed. Incoming trade requests take a
 * second path from queue to HUD icon to dialog to answer, and a request's seq ties the dialog to
 * its queue entry. The callbacks handed to the icon, the dialog and the item tip capture nothing
 * and go through Instance or a static function, so they never hold a pointer to a destroyed
 * controller.
 */
#include "game/exchange/exchange_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/exchange/exchange_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "protocol/exchange_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Without a language table the text is empty, so callers need no check of their own.
std::string ExchangeText(const char* key) { return Language::Instance ? Language::Instance->Text("Exchange", key) : ""; }

void FloatingTopRight(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

}  // namespace

ExchangeCtrl::ExchangeCtrl() : Singleton(this, "[ExchangeCtrl] Attemp to create a singleton twice !") {
  view_ = std::make_unique<ExchangeView>();
  data_ = std::make_unique<ExchangeData>();
  // Comes after data_ is created because the handlers use data_ without a null check.
  RegisterAllProtocols();
  RegisterTipButtons();
}

ExchangeCtrl::~ExchangeCtrl() {
  // Cleared first, so a dialog or icon callback that fires during the teardown finds no Instance
  // and does nothing.
  Instance = nullptr;
  // Replaces the buttons RegisterTipButtons set with an empty list, so the trade bag's tips stop
  // offering an item to a trade that has no controller.
  if (ItemTipService::Instance) ItemTipService::Instance->SetFromButtons(EquipTip::FROM_EXCHANGE_BAG, {});
  if (tip_alert_) tip_alert_->DeleteMe();
  tip_alert_.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  // The model goes after the view, which reads it while flushing.
  data_.reset();
}

void ExchangeCtrl::RegisterAllProtocols() {
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&ExchangeCtrl::OnExchangereq);
  RegisterProtocol(&ExchangeCtrl::OnExchangeRefuse);
  RegisterProtocol(&ExchangeCtrl::OnBeginExchange);
  RegisterProtocol(&ExchangeCtrl::OnSelfInputItemResult);
  RegisterProtocol(&ExchangeCtrl::OnOppositeInputItem);
  RegisterProtocol(&ExchangeCtrl::OnMyChangeExchangeMoneyResult);
  RegisterProtocol(&ExchangeCtrl::OnOppositeChangeExchangeMoneyResult);
  RegisterProtocol(&ExchangeCtrl::OnExchanLockStateChangeResult);
  RegisterProtocol(&ExchangeCtrl::OnCancleExchange);
  RegisterProtocol(&ExchangeCtrl::OnExchangeNotLock);
  RegisterProtocol(&ExchangeCtrl::OnExchangeComplete);
  RegisterProtocol(&ExchangeCtrl::OnSCTestAccountsFlag);
  // The client's own requests are registered without a handler; the request functions below fetch
  // them from the pool by type, fill them and send them.
  RegisterProtocol<CSExchangeReq>();
  RegisterProtocol<CSRespondExchangeReq>();
  RegisterProtocol<CSAddExchangeItemReq>();
  RegisterProtocol<CSChangeExchangeMoneyNumberReq>();
  RegisterProtocol<CSLockingExchangeReq>();
  RegisterProtocol<CSCancleExchangeReq>();
  RegisterProtocol<CSSureExchangeReq>();
}

// The item tip of a trade bag cell offers putting the item into the trade, by its series: the
// offered item is always a record of the trade's bag grid, never a typed number.
void ExchangeCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_EXCHANGE_BAG,
      {{ItemTipService::TipLabel([] { return ExchangeText("TipPutIn"); }), [](const ViewValue& item, const ViewValue&) {
          const auto* record = item.AsObject<ItemRecord>();
          // A series of 0 counts as no real item, so neither a foreign value nor an empty record
          // leads to a request.
          if (!record || record->series == 0) return;
          InputItemReq(record->series);
        }}});
}

void ExchangeCtrl::FlushView(const std::string& key) {
  if (view_) view_->Flush(0, key);
}

// ---- server messages ----

void ExchangeCtrl::OnExchangereq(const SCSendExchangereq& msg) {
  if (!msg.role_entity_id) DebugLog("[ExchangeCtrl] SCSendExchangereq without role_entity_id: queued, its answers send nothing");
  // A request without an id is queued too, so it still counts on the icon and the player can clear
  // it through the dialog's Cancel.
  data_->AddExchangeReq(msg.role_entity_id, msg.my_name);
  FlushView("all");
  CheckExchangeInfo();
}

void ExchangeCtrl::OnExchangeRefuse(const SCExchangeRefuse&) {
  DebugLog("[ExchangeCtrl] SCExchangeRefuse: the own trade request was refused");
  data_->SetRefuseExchange();
}

void ExchangeCtrl::OnBeginExchange(const SCBeginExchange& msg) {
  // The flag and the lock report belong to the previous trade, so both are reset before the flush
  // below draws the new partner's title.
  cancel_exchange_ = false;
  data_->ClearLockFlags();
  data_->SetTrader(msg.opposite_role_id, msg.opposite_name.value_or(""), msg.opposite_lev);
  FlushView("all");
  if (msg.opposite_name) {
    auto& list = data_->GetExchangeApplyList();
    // Requests are matched by name here, and only the first match is removed. If the same player
    // queued two requests, the later one stays and the icon keeps counting it.
    auto it = std::find_if(list.begin(), list.end(), [&](const ExchangeReqRecord& r) { return r.my_name == *msg.opposite_name; });
    if (it != list.end()) list.erase(it);
  } else {
    DebugLog("[ExchangeCtrl] SCBeginExchange without opposite_name: no request removed");
  }
  CheckExchangeInfo();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Exchange);
}

void ExchangeCtrl::OnSelfInputItemResult(const SCSelfInputItemResult& msg) {
  if (msg.is_add_succe != 1) {
    DebugLog("[ExchangeCtrl] SCSelfInputItemResult is_add_succe ", msg.is_add_succe, ": series ", msg.serial, " not added");
    return;
  }
  // The message carries only the series, so the full record comes from the bag. The item must
  // still be there when the answer arrives, or nothing is added.
  const ItemRecord* record = ItemData::Instance ? ItemData::Instance->GetItemInBagBySeries(msg.serial) : nullptr;
  if (!record) {
    DebugLog("[ExchangeCtrl] SCSelfInputItemResult serial ", msg.serial, " is not in the bag: not added");
    return;
  }
  auto& mine = data_->GetMyInputItemsList();
  // One series may stand in the own offer only once. If series 77 is confirmed twice, the second
  // message finds it here and returns before the push and the flush.
  if (std::any_of(mine.begin(), mine.end(), [&](const ItemRecord& r) { return r.series == msg.serial; })) {
    DebugLog("[ExchangeCtrl] SCSelfInputItemResult serial ", msg.serial, " is in the offer already: not added again");
    return;
  }
  mine.push_back(*record);
  FlushView("my_info");
}

void ExchangeCtrl::OnOppositeInputItem(const SCOppositeInputItem& msg) {
  // Unlike the own offer, the partner's items cannot be looked up in the local bag, so the message
  // has to bring the whole item.
  if (msg.item) data_->GetOppoItemsList().push_back(ItemRecordFromMsg(*msg.item));
  else DebugLog("[ExchangeCtrl] SCOppositeInputItem without item: nothing added");
  FlushView("opposite_info");
}

namespace {
// Keeps stored amounts at 0 or above whatever the message holds: 250 stays 250, while -5 is logged
// and becomes 0, which the title treats as no offer.
int64_t NonNegativeAmount(const char* msg_name, int64_t amount) {
  if (amount >= 0) return amount;
  DebugLog("[ExchangeCtrl] ", msg_name, " money_number ", amount, " below 0: stored as 0");
  return 0;
}
}  // namespace

void ExchangeCtrl::OnMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& msg) {
  // On a failed change the model keeps the earlier amount, and the titles go on showing it.
  if (msg.bool_success != 1) {
    DebugLog("[ExchangeCtrl] SCMyChangeExchangeMoneyResult bool_success ", msg.bool_success, ": amount not changed");
    return;
  }
  data_->SetMyExchangeMoney(NonNegativeAmount("SCMyChangeExchangeMoneyResult", msg.money_number), msg.money_type);
  FlushView(ExchangeView::kTitleKey);
}

void ExchangeCtrl::OnOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& msg) {
  data_->SetOppositeExchangeMoney(NonNegativeAmount("SCOppositeChangeExchangeMoneyResult", msg.money_number), msg.money_type);
  FlushView(ExchangeView::kTitleKey);
}

void ExchangeCtrl::OnExchanLockStateChangeResult(const SCExchanLockStateChangeResult& msg) {
  // The old state has to be read before it is overwritten, as it tells a released lock from one
  // that was never set. With was 1 and myself_locking 0 the window is unlocked; with was 0 and
  // myself_locking 0 only the titles are redrawn.
  const int was = data_->GetLockState();
  data_->SetLockFlags(msg.myself_locking, msg.opposite_locking);
  if (msg.myself_locking == 1) {
    data_->SetLockState(1);
    FlushView("locked");
  } else if (was == 1) {
    // The server released the own lock (the partner changed the offer): the window goes back to
    // the unlocked state, so the trade can be locked again instead of only cancelled.
    data_->SetLockState(0);
    FlushView(ExchangeView::kUnlockedKey);
  }
  // Runs in every case because the partner's title carries the locked mark, which can change while
  // the own lock does not.
  FlushView(ExchangeView::kTitleKey);
}

void ExchangeCtrl::OnCancleExchange(const SCCancleExchange&) {
  data_->EmptyExchangeInfo();
  // The notice shows only when the cancel was not asked for by this client. The flag is read
  // before the next line resets it, so one own cancel silences one message.
  if (!cancel_exchange_) FloatingTopRight(ExchangeText("ExchangeCanceled"));
  cancel_exchange_ = false;
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Exchange);
}

void ExchangeCtrl::OnExchangeNotLock(const SCExchangeNotLock& msg) {
  // Any state is stored, but only 0 makes the window redraw its buttons.
  data_->SetLockState(msg.locking_state);
  if (msg.locking_state == 0) FlushView(ExchangeView::kUnlockedKey);
}

void ExchangeCtrl::OnExchangeComplete(const SCExchangeComplete&) {
  FloatingTopRight(ExchangeText("ExchangCompleted"));
  // Sets cancel_exchange_ on the way, so when the server answers with a cancel message,
  // OnCancleExchange empties the model and closes the window without showing a cancel notice after
  // the completion notice.
  CancelExchangReq(0);
}

void ExchangeCtrl::OnSCTestAccountsFlag(const SCTestAccountsFlag& msg) {
  if (RoleData::Instance) RoleData::Instance->SetTestAccountsFlag(msg.isTestAccount);
}

// ---- requests ----

void ExchangeCtrl::ApplyExchange(const std::string& role_name) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSExchangeReq>();
  req.role_name = role_name;
  req.EncodeAndSend();
}

// The dialog's handlers pass 1 to accept and 0 to refuse.
void ExchangeCtrl::ReplyExchangeReq(int64_t role_id, int bool_accept) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSRespondExchangeReq>();
  req.role_id = role_id;
  req.bool_accept = bool_accept;
  req.EncodeAndSend();
}

// Only asks. The item joins the offer once OnSelfInputItemResult reports success, so a refused
// item never shows up in the own grid.
void ExchangeCtrl::InputItemReq(int64_t serial) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSAddExchangeItemReq>();
  req.serial = serial;
  req.EncodeAndSend();
}

void ExchangeCtrl::ChangeExchangeMoneyReq(int64_t money_number, int money_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSChangeExchangeMoneyNumberReq>();
  req.money_number = money_number;
  req.money_type = money_type;
  req.EncodeAndSend();
}

// The own lock state stays as it is until the server reports it, so the window does not show a
// lock the server has not granted.
void ExchangeCtrl::ExchangeLockReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSLockingExchangeReq>().EncodeAndSend();
}

void ExchangeCtrl::CancelExchangReq(int bool_exchange) {
  // Set before the pool check and before sending, so the flag is in place by the time the server's
  // cancel message can arrive.
  if (bool_exchange == 0 && Instance) Instance->cancel_exchange_ = true;
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCancleExchangeReq>();
  req.bool_exchange = bool_exchange;
  req.EncodeAndSend();
}

void ExchangeCtrl::ConfirmExchangeReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSSureExchangeReq>().EncodeAndSend();
}

// ---- the HUD icon and the request dialog ----

void ExchangeCtrl::CheckExchangeInfo() {
  if (!MainuiCtrl::Instance) return;
  // Takes the count from the live queue, so it has to be called again after each change to the
  // queue; nothing refreshes the icon by itself.
  const int count = static_cast<int>(data_->GetExchangeApplyList().size());
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::EXCHANGE, count, [](MainUiIcon*) {
    if (Instance) Instance->CreateTip();
  });
}

void ExchangeCtrl::CreateTip() {
  // The dialog is built once and reused. Its callbacks name no request themselves; they act on
  // tip_request_, which is set anew on every call below.
  if (!tip_alert_) {
    tip_alert_ = std::make_unique<Alert>();
    tip_alert_->SetOkFunc([] {
      if (Instance) Instance->SendAgreeHandler();
    });
    tip_alert_->SetCancelFunc([] {
      if (Instance) Instance->SendUnAgreeHander();
    });
  }
  const auto& list = data_->GetExchangeApplyList();
  // Kept as a copy, because a reference into the vector would dangle once a request is added or
  // removed while the dialog is open. With an empty queue it is nullopt, and both answers then
  // find nothing to act on.
  tip_request_ = list.empty() ? std::nullopt : std::optional<ExchangeReqRecord>(list.front());
  // The requester's name is player text: escaped, it shows as written and makes no link.
  const std::string name = tip_request_ ? RichTextUtil::EscapeRichText(tip_request_->my_name) : std::string();
  tip_alert_->SetLableString(Language::Instance ? Language::Instance->Format("Exchange", "Desc", name) : name);
  // An open dialog is only redrawn, so a second tap on the icon swaps the name in place.
  if (!tip_alert_->IsOpen()) tip_alert_->Open();
  else tip_alert_->Flush();
}

std::vector<ExchangeReqRecord>::iterator ExchangeCtrl::TipRequestInQueue() {
  auto& list = data_->GetExchangeApplyList();
  if (!tip_request_) return list.end();
  const uint64_t seq = tip_request_->seq;
  // Compares seq rather than the name, since one player can be queued twice. If the dialog named
  // seq 4 and only seq 5 of the same name is left, the result is the end of the list.
  return std::find_if(list.begin(), list.end(), [seq](const ExchangeReqRecord& r) { return r.seq == seq; });
}

void ExchangeCtrl::SendAgreeHandler() {
  auto it = TipRequestInQueue();
  if (it == data_->GetExchangeApplyList().end()) {
    DebugLog("[ExchangeCtrl] the request the dialog named has left the queue: nothing accepted");
    // The icon is brought in line with the queue, as the player has just acted on an entry that is
    // gone.
    CheckExchangeInfo();
    return;
  }
  if (!it->role_entity_id) {
    DebugLog("[ExchangeCtrl] accept of a request without role_entity_id: nothing sent");
    return;
  }
  // The entry is left in the queue here; OnBeginExchange removes it when the trade starts.
  ReplyExchangeReq(*it->role_entity_id, 1);
}

void ExchangeCtrl::SendUnAgreeHander() {
  auto& list = data_->GetExchangeApplyList();
  auto it = TipRequestInQueue();
  if (it == list.end()) {
    CheckExchangeInfo();
    return;
  }
  if (it->role_entity_id) ReplyExchangeReq(*it->role_entity_id, 0);
  else DebugLog("[ExchangeCtrl] refusal of a request without role_entity_id: nothing sent, the request dropped");
  // Removed even when no refusal could be sent, otherwise a request without an id would stay at
  // the front and the dialog would name it again on every tap.
  list.erase(it);
  CheckExchangeInfo();
}
