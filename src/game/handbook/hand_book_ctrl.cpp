/*
 * Joins card messages, bag changes and the reminder system to the card book's model and its two
 * windows. Incoming levels go into the model first, then the windows are flushed and the reminder
 * is recounted, so both work from the new state. Requests leave through a pooled message, and
 * sending one changes no level here. The destructor cuts the outside callbacks before it tears
 * down the windows and the model.
 */
#include "game/handbook/hand_book_ctrl.h"

#include "game/common/view_def.h"
#include "game/handbook/hand_book_card_up_view.h"
#include "game/handbook/hand_book_view.h"
#include "protocol/hand_book_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

HandBookCtrl::HandBookCtrl() : Singleton(this, "[HandBookCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<HandBookData>();
  view = std::make_unique<HandBookView>();
  card_up_view = std::make_unique<HandBookCardUpView>();
  if (RemindManager* rm = RemindManager::Instance) {
    // The callback looks Instance up at each call instead of capturing this, so it answers 0 while
    // no controller exists.
    rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemindNum(n) : 0; },
                            RemindName::HandBook);
    rm->SetRemindGroup(RemindGroupName::HandBookGroup, {RemindName::HandBook});
  }
  RegisterAllProtocols();
}

HandBookCtrl::~HandBookCtrl() {
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::HandBook);
  // The windows, then the model they read.
  if (card_up_view) card_up_view->DeleteMe();
  if (view) view->DeleteMe();
  card_up_view.reset();
  view.reset();
  data.reset();
}

void HandBookCtrl::RegisterAllProtocols() {
  RegisterProtocol(&HandBookCtrl::OnSCHandBookInfo);
  // The lambda captures this, so the listener must not outlive the controller; the shared pointer
  // is kept as a member because unregistering needs the same one.
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnItemChange(type); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
}

void HandBookCtrl::OpenCard(const HandBookCardInfo& card) {
  // Stored before the window opens, because the window draws the model's selected card.
  data->setCardData(card);
  if (!card_up_view) return;
  card_up_view->Open();
  card_up_view->Flush();
}

void HandBookCtrl::CSHandBookUpgradeReq(int type, int card_index) {
  if (!ProtocolPool::Instance) return;
  // The leading :: picks the global message type, which this method's own name would otherwise
  // hide.
  auto& req = ProtocolPool::Instance->GetProtocol<::CSHandBookUpgradeReq>();
  req.nType = type;
  req.nIndex = card_index;
  req.EncodeAndSend();
}

void HandBookCtrl::OnSCHandBookInfo(const SCHandBookInfo& protocol) {
  data->setCardLevelList(protocol.cardList);
  // Must follow the level update: it rebuilds the selected card's record from the levels just
  // stored.
  data->refreshCardData();
  Redraw();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HandBook);
}

void HandBookCtrl::OnItemChange(int change_type) {
  (void)change_type;  // every kind of change: a removal can put a dot out as an addition lights one
  Redraw();
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HandBook);
}

void HandBookCtrl::Redraw() const {
  // Both flushes wait for the next frame and merge, so a burst of messages redraws once.
  if (view) view->Flush(TabIndex::hand_book, HandBookView::kFlushHandInfo);
  if (card_up_view && card_up_view->IsOpen()) card_up_view->Flush();
}

int HandBookCtrl::GetRemindNum(const std::string& remind_name) const {
  if (remind_name != RemindName::HandBook || !data) return 0;
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::HandBookView).allowed) return 0;
  return data->GetRemindNum();
}
