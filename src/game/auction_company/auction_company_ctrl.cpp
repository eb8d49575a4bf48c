/*
 * Sends the auction house's requests and routes the server's answers. A list or update message
 * first releases the gate that waits on it, then changes the model, and the tabs the model reports
 * back are flushed to the main window; the bid and buy dialog is brought into line last, against
 * the new state. Each of the two gates has one remembered series beside it, which ties an answer
 * to its request. The constructor hands callbacks that capture this to shared services, and the
 * destructor takes them back before the windows and the model go.
 */
#include "game/auction_company/auction_company_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/auction_company/auction_company_view.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "runtime/ui/ui_services.h"
#include "protocol/auction_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// A caller with nothing to tell sends the default list; a list answer sends a map with is_add
// instead.
void FlushMain(int tab, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::AuctionCompanyView, tab, "all", value);
}

// Opens a small window by its name and flushes it at index 0 with `value` under "all".
template <class W>
W* OpenAndFlush(const std::unique_ptr<W>& window, const char* name, const ViewValue& value) {
  // Null tells the caller that nothing was opened.
  if (!window || !ViewManager::Instance) return nullptr;
  // The flush brings the window its content, so it follows the opening; the buy dialog, for one,
  // copies the record out of it and draws from that copy.
  ViewManager::Instance->Open(name);
  ViewManager::Instance->FlushView(name, 0, "all", value);
  return window.get();
}

}  // namespace

// The model is built before the windows, and all members are set before the body hands out
// callbacks that use them. The services are tested one by one, so a missing one costs only its own
// hook.
AuctionCompanyCtrl::AuctionCompanyCtrl()
    : Singleton(this, "[AuctionCompanyCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<AuctionCompanyData>()),
      view(std::make_unique<AuctionCompanyView>()),
      tipsView(std::make_unique<FocusTipsView>()),
      putawayView(std::make_unique<PutawayView>()),
      buyView(std::make_unique<AuctionCompanyBuyView>()) {
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return GetRemindNum(); },
                                                 RemindName::AuctionCompany);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::AuctionCompany, {RemindName::AuctionCompany});
  }
  if (ProtocolPool::Instance && GameNet::Instance) RegisterAllProtocols();
  RegisterTipButtons();
  // A listing or withdrawal is answered when the bag changes by the item it names.
  if (ItemData::Instance) {
    // The callback object is kept in bag_change_ because the destructor needs this same pointer to
    // take it out of ItemData.
    bag_change_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t> series, std::optional<int>) {
          // A change without a series cannot be matched to a pending listing and is passed over.
          if (series) ListingAnswerFor(*series);
        });
    ItemData::Instance->NotifyDataChangeCallBack(bag_change_);
  }
}

AuctionCompanyCtrl::~AuctionCompanyCtrl() {
  // The callbacks reach back into this object, so they are taken out first, while everything they
  // use still exists.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::AuctionCompany);
  if (ItemData::Instance && bag_change_) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (ItemTipService::Instance) {
    // Empty values take the place of the buttons and the close action that RegisterTipButtons set.
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_AUCTION_COMPANY, {});
    ItemTipService::Instance->SetFromCloseAction(EquipTip::FROM_AUCTION_COMPANY, {});
  }
  // The windows go before the model they read.
  buyView.reset();
  putawayView.reset();
  tipsView.reset();
  view.reset();
  data.reset();
}

void AuctionCompanyCtrl::RegisterAllProtocols() {
  RegisterProtocol(&AuctionCompanyCtrl::OnSCConsignItemList);
  RegisterProtocol(&AuctionCompanyCtrl::OnSCConsignUpdateItem);
  RegisterProtocol(&AuctionCompanyCtrl::OnSCConsignRecordList);
  RegisterProtocol(&AuctionCompanyCtrl::OnSCConsignGuanZhuItem);
  RegisterProtocol(&AuctionCompanyCtrl::OnSCConsignRedNotice);
}

int AuctionCompanyCtrl::GetRemindNum() const { return data && data->GetConsignRedNotice() ? 1 : 0; }

// UpdateAuctionCompanyData reads 0 as the world tab's list, so a missing window behaves like one
// with no tab selected.
int AuctionCompanyCtrl::GetSelectIndex() const { return view ? view->GetSelectIndex() : 0; }

ViewValue AuctionCompanyCtrl::RecordValue(const ConsignItem& record) {
  // The buy dialog reads only the entry "record", so a new field of ConsignItem reaches it without
  // a change here; a reader of single names needs its own entry.
  return ViewValue::Map({{"item_id", record.item.item_id},
                         {"num", record.item.num},
                         {"is_bind", record.item.is_bind},
                         {"series", record.item.series},
                         {"price", record.price},
                         {"sell_time", record.sell_time},
                         {"role_id", record.role_id},
                         {"bid_role_id", record.bid_role_id},
                         {"buyType", record.buyType},
                         {"record", ViewValue::Object(record)}});
}

// ---------------------------------------------------------------------------------- requests

void AuctionCompanyCtrl::CSConsignInfoReq(const ConsignInfoReq& req_info) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignInfoReq>();
  // The message is filled in place through a reference, and each field of the query is written,
  // zeros included.
  req.op_type = req_info.op_type;
  req.consign_type = req_info.consign_type;
  req.sort_type = req_info.sort_type;
  req.is_asc = req_info.is_asc;
  req.grade = req_info.grade;
  req.equip_type = req_info.equip_type;
  req.last_item_guid = req_info.last_item_guid;
  req.EncodeAndSend();
}

bool AuctionCompanyCtrl::SendPaid(int64_t item_guid, int64_t expect_price, bool is_buy) {
  const bool sent = paid_gate_.TrySend([&] {
    // Noted inside the gated call: a request that is held back must not replace the series still
    // awaited, or the answer would no longer match in AnswerFor.
    pending_series_ = item_guid;
    if (!ProtocolPool::Instance) return;
    if (is_buy) {
      auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignBuyReq>();
      req.item_guid = item_guid;
      req.expect_price = expect_price;
      req.EncodeAndSend();
    } else {
      auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignAuctionReq>();
      req.item_guid = item_guid;
      req.expect_price = expect_price;
      req.EncodeAndSend();
    }
  });
  // True means that the gate let the call run, not that the server accepted it. The buy dialog
  // closes without looking at the result.
  return sent;
}

bool AuctionCompanyCtrl::CSConsignAuctionReq(int64_t item_guid, int64_t expect_price) {
  return SendPaid(item_guid, expect_price, false);
}

bool AuctionCompanyCtrl::CSConsignBuyReq(int64_t item_guid, int64_t expect_price) {
  return SendPaid(item_guid, expect_price, true);
}

void AuctionCompanyCtrl::CSConsignCancelReq(int64_t item_guid) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignCancelReq>();
  req.item_guid = item_guid;
  req.EncodeAndSend();
}

void AuctionCompanyCtrl::CSConsignSellItemReq(const SellItemReq& req_info) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignSellItemReq>();
  req.item_guid = req_info.series;
  req.count = req_info.count;
  req.is_guild = req_info.is_guild;
  req.EncodeAndSend();
}

bool AuctionCompanyCtrl::PutawayReq(const SellItemReq& req_info) {
  // Works like SendPaid but with its own gate and its own pending series, so a bid under way does
  // not hold back a listing.
  return listing_gate_.TrySend([&] {
    pending_listing_ = req_info.series;
    CSConsignSellItemReq(req_info);
  });
}

bool AuctionCompanyCtrl::SoldOutReq(int64_t item_guid) {
  return listing_gate_.TrySend([&] {
    // Shared with PutawayReq: a listing and a withdrawal wait on the same note, so only one series
    // is remembered for both.
    pending_listing_ = item_guid;
    CSConsignCancelReq(item_guid);
  });
}

void AuctionCompanyCtrl::CSConsignRecord(int record_page, int record_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignRecord>();
  req.record_page = record_page;
  req.record_type = record_type;
  req.EncodeAndSend();
}

void AuctionCompanyCtrl::CSConsignSetGuanZhu(int64_t value) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSConsignSetGuanZhu>();
  req.value = value;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------------- openers

void AuctionCompanyCtrl::OpenView() {
  if (!view || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::AuctionCompanyView, TabIndex::auction_company_world);
  FlushMain(TabIndex::auction_company_world);
}

void AuctionCompanyCtrl::OpenFocusTipsView(const ConsignItem& record) {
  OpenAndFlush(tipsView, ViewName::FocusTipsView, RecordValue(record));
}

PutawayView* AuctionCompanyCtrl::OpenPutawayView(const PutawayParam& param) {
  return OpenAndFlush(putawayView, ViewName::PutawayView,
                      ViewValue::Map({{"item_id", param.item_id},
                                      {"num", param.num},
                                      {"operType", param.operType},
                                      {"series", param.series},
                                      {"record", ViewValue::Object(param)}}));
}

void AuctionCompanyCtrl::OpenBuyView(const ConsignItem& record) {
  OpenAndFlush(buyView, ViewName::AuctionCompanyBuyView, RecordValue(record));
}

// ---------------------------------------------------------------------------------- handlers

void AuctionCompanyCtrl::AnswerFor(int64_t series) {
  // With 70 pending, an answer for 71 returns here and leaves the gate as it is; one for 70 clears
  // the note and opens the gate.
  if (!pending_series_ || *pending_series_ != series) return;
  pending_series_.reset();
  paid_gate_.Answered();
}

void AuctionCompanyCtrl::ListingAnswerFor(int64_t series) {
  // Reached from bag changes, update messages and the own-listings list. Whichever comes first
  // clears the note; the later ones find nothing pending and return.
  if (!pending_listing_ || *pending_listing_ != series) return;
  pending_listing_.reset();
  listing_gate_.Answered();
}

// The item tip of the own-listings tab offers one button, listing or withdrawal by the tip's
// parameter, which opens the listing dialog with that parameter; the dialog closes with the tip.
void AuctionCompanyCtrl::RegisterTipButtons() {
  if (!ItemTipService::Instance) return;
  // One function serves both buttons, since the mode comes from the tip's parameter and not from
  // the button pressed.
  auto open = [this](const ViewValue&, const ViewValue& param) {
    PutawayParam p;
    p.item_id = static_cast<int>(param["item_id"].AsInt());
    p.num = param["num"].AsInt();
    p.operType = static_cast<int>(param["operType"].AsInt());
    p.series = param["series"].AsInt();
    // Series 0 counts as no listing. Both values are checked before a window is touched.
    if (p.series == 0 || (p.operType != AuctionCompanyData::PUTAWAY && p.operType != AuctionCompanyData::SOLDOUT)) {
      DebugLog("[AuctionCompanyCtrl] item tip: a listing parameter without series or operType; no dialog");
      return;
    }
    OpenPutawayView(p);
  };
  auto offered_for = [](int oper) {
    // oper is captured by value because the returned predicate outlives this call. A tip whose
    // operType is PUTAWAY passes the first button's predicate and fails the second's.
    return [oper](const ViewValue& param) { return param["operType"].AsInt() == oper; };
  };
  // The labels are functions, so a text is looked up when the label is asked for and not at
  // registration.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_AUCTION_COMPANY,
      {{ItemTipService::TipLabel([] { return AuctionCompanyText("TipPutaway"); }), open, offered_for(AuctionCompanyData::PUTAWAY)},
       {ItemTipService::TipLabel([] { return AuctionCompanyText("TipSoldOut"); }), open, offered_for(AuctionCompanyData::SOLDOUT)}});
  ItemTipService::Instance->SetFromCloseAction(EquipTip::FROM_AUCTION_COMPANY, [this] {
    if (putawayView && putawayView->IsOpen()) putawayView->Close();
  });
}

void AuctionCompanyCtrl::FollowBuyView(const SCConsignUpdateItem& msg) {
  // An open dialog may hold no record, and then there is no series to compare.
  if (!buyView || !buyView->IsOpen() || !buyView->record()) return;
  const int64_t shown = buyView->record()->item.series;
  // A change carries its series in the item, a deletion in item_guid, so each type is compared
  // through its own field. An addition matches neither test and leaves the dialog alone.
  if (msg.update_type == AuctionCompanyData::enCosignUpdateItemChange && msg.item.item.series == shown) {
    buyView->FollowUpdate(msg.item);
    return;
  }
  if (msg.update_type == AuctionCompanyData::enCosignUpdateItemDel && msg.item_guid == shown) buyView->ListingGone();
}

void AuctionCompanyCtrl::OnSCConsignItemList(const SCConsignItemList& msg) {
  // A fresh own list answers whatever is pending, even if no row has that series: after a
  // withdrawal the row is expected to be missing.
  if (msg.op_type == AuctionCompanyData::enGetConsignSelfItem && pending_listing_) ListingAnswerFor(*pending_listing_);
  if (pending_series_)
    for (const ConsignItem& r : msg.list)
      if (r.item.series == *pending_series_) {
        AnswerFor(r.item.series);
        // AnswerFor has just cleared pending_series_, so another turn of the loop would read an
        // empty optional.
        break;
      }
  // The model takes the page in before the dialog is checked below, since that check has to see
  // the new rows. An empty result means that no tab shows this type, and nothing is flushed.
  if (std::optional<int> tab = data->SetAuctionCompanyData(msg))
    FlushMain(*tab, ViewValue::Map({{"is_add", static_cast<int64_t>(msg.is_add)}}));
  // A dialog whose listing left every list never confirms it.
  if (buyView && buyView->IsOpen() && buyView->record() && !data->HoldsListing(buyView->record()->item.series))
    buyView->ListingGone();
}

void AuctionCompanyCtrl::OnSCConsignUpdateItem(const SCConsignUpdateItem& msg) {
  // An addition is not taken as the answer to a bid or purchase; only a deletion or a change of
  // the pending listing is.
  if (msg.update_type == AuctionCompanyData::enCosignUpdateItemDel) AnswerFor(msg.item_guid);
  else if (msg.update_type == AuctionCompanyData::enCosignUpdateItemChange) AnswerFor(msg.item.item.series);
  // Types other than a deletion are matched by the item's series, so here an addition can open the
  // gate too.
  ListingAnswerFor(msg.update_type == AuctionCompanyData::enCosignUpdateItemDel ? msg.item_guid : msg.item.item.series);
  // The selected tab decides which list an addition enters, so it is read as the message arrives.
  // Each tab returned gets one flush.
  for (int tab : data->UpdateAuctionCompanyData(msg, GetSelectIndex())) FlushMain(tab);
  FollowBuyView(msg);
}

void AuctionCompanyCtrl::OnSCConsignRecordList(const SCConsignRecordList& msg) {
  // The flush does not say which page came; the model files it under the message's page and type.
  data->SetTraceRecordData(msg);
  FlushMain(TabIndex::auction_company_record);
}

void AuctionCompanyCtrl::OnSCConsignGuanZhuItem(const SCConsignGuanZhuItem& msg) {
  // With the main window open the message is dropped whole, and focus_item keeps its earlier
  // value.
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::AuctionCompanyView)) return;
  // The same test that the lists apply to their rows, made before the record is stored or shown.
  if (!AuctionCompanyData::IsSoundRecord(msg.item, "SCConsignGuanZhuItem")) return;
  data->focus_item = msg.item;
  OpenFocusTipsView(msg.item);
}

void AuctionCompanyCtrl::OnSCConsignRedNotice(const SCConsignRedNotice& msg) {
  // The setter also triggers the reminder, so no further call is needed here.
  data->SetConsignRedNotice(msg.is_guid_red);
}
