/*
 * Connects the avatar's server messages, its model and its two windows. Each incoming message is
 * written to the model first and then flushes the tab that shows it; a piece worn while the main
 * window is closed opens the pop-up instead. Outgoing requests are static and need only the
 * protocol pool, so the item tip buttons registered here can send them without a controller
 * pointer. The windows and the model are owned by the controller and end with it.
 */
#include "game/hua_shen/hua_shen_ctrl.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/equip_tip.h"
#include "game/common/view_def.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/hua_shen/hua_shen_wear_tips_view.h"
#include "protocol/hua_shen_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/ui/ui_services.h"

namespace {

std::string TipText(const char* key) { return Language::Instance ? Language::Instance->Text("HuaShen", key) : ""; }

}  // namespace

HuaShenCtrl::HuaShenCtrl() : Singleton(this, "[HuaShenCtrl] Attemp to create a singleton twice !") {
  view_ = std::make_unique<HuaShenView>();
  data_ = std::make_unique<HuaShenData>();
  wear_tips_ = std::make_unique<HuaShenWearTipsView>();
  // Without a protocol pool and a network object no handler is registered, yet the windows, the
  // model and the tip buttons are still set up.
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&HuaShenCtrl::OnHuaShenBaseInfo);
    RegisterProtocol(&HuaShenCtrl::OnHuaShenWearOneEquip);
    RegisterProtocol(&HuaShenCtrl::OnHuaShenOffOneEquip);
    RegisterProtocol(&HuaShenCtrl::OnHuaShenEquipList);
    RegisterProtocol(&HuaShenCtrl::OnHuaShenShowPro);
    RegisterProtocol(&HuaShenCtrl::OnHuaShenMagicId);
  }
  RegisterTipButtons();
}

HuaShenCtrl::~HuaShenCtrl() {
  // Cleared first, so that code running during the teardown no longer finds this controller. The
  // empty lists then withdraw the tip buttons set by RegisterTipButtons. The model goes before the
  // windows, so their DeleteMe runs without it.
  Instance = nullptr;
  if (ItemTipService* tips = ItemTipService::Instance) {
    tips->SetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN, {});
    tips->SetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN_XX, {});
  }
  data_.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  if (wear_tips_) wear_tips_->DeleteMe();
  wear_tips_.reset();
}

// The equipment tab's tips: a bag piece is worn in the slot its kind gives, a worn piece taken
// off, both by the record's series (never a typed number).
void HuaShenCtrl::RegisterTipButtons() {
  ItemTipService* tips = ItemTipService::Instance;
  if (!tips) return;
  tips->SetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN,
                       {{ItemTipService::TipLabel([] { return TipText("TipWear"); }),
                         [](const ViewValue& item, const ViewValue&) {
                           const auto* record = item.AsObject<ItemRecord>();
                           // A series of 0 names no particular piece, so no request is sent; a
                           // negative slot below likewise ends the click without one.
                           if (!record || record->series == 0) return;
                           ItemRecord bag_piece = *record;
                           bag_piece.hand_pos = 0;  // a bag piece goes where its kind goes
                           const int slot = HuaShenData::SlotOf(bag_piece);
                           if (slot < 0) return;
                           SendHuaShenEquipWearReq(record->series, slot);
                         }}});
  tips->SetFromButtons(EquipTip::FROM_EQUIP_HUA_SHEN_XX,
                       {{ItemTipService::TipLabel([] { return TipText("TipTakeOff"); }),
                         [](const ViewValue& item, const ViewValue&) {
                           const auto* record = item.AsObject<ItemRecord>();
                           if (!record || record->series == 0) return;
                           SendHuaShenEquipOffReq(record->series);
                         }}});
}

// The request object is borrowed from the pool by reference, so its fields are filled in at each
// call before it is encoded. Without a pool the call does nothing. The other requests follow the
// same pattern.
void HuaShenCtrl::SendHuaShenUpgrade(int act_type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSHuaShenUpgrade>();
  req.act_type = act_type;
  req.EncodeAndSend();
}

void HuaShenCtrl::SendHuaShenEquipWearReq(int64_t series, int pos) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSHuaShenWearEquip>();
  req.series = series;
  req.pos = pos;
  req.EncodeAndSend();
}

void HuaShenCtrl::SendHuaShenEquipOffReq(int64_t series) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSHuaShenOffEquip>();
  req.series = series;
  req.EncodeAndSend();
}

void HuaShenCtrl::SendHuaShenShowProReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSHuaShenShowPro>().EncodeAndSend();
}

void HuaShenCtrl::SendHuaShenWearReq(int nType, int nIndex) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSHuaShenWearMagic>();
  req.nType = nType;
  req.nIndex = nIndex;
  req.EncodeAndSend();
}

void HuaShenCtrl::SendHuaShenShowId() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSHuaShenWearMagicShowId>().EncodeAndSend();
}

int HuaShenCtrl::GetRemindNum(const std::string&) { return 0; }

// ---- server messages: the model first, then the window (a flush of a tab not shown waits, and
// flushes coalesce into one redraw per frame).

void HuaShenCtrl::OnHuaShenBaseInfo(const SCHuaShenBaseInfo& msg) {
  data_->SetHuaShenLv(msg.hua_shen_level);
  data_->SetHuaShenState(msg.hua_shen_state);
  if (view_) view_->Flush(TabIndex::hua_shen_com);
}

// ChangeDataInGrid both stores the piece and reports its slot. A negative slot ends the handling
// before either window is touched.
void HuaShenCtrl::OnHuaShenWearOneEquip(const SCHuaShenWearOneEquip& msg) {
  const ItemRecord record = ItemRecordFromMsg(msg.equip);
  const int slot = data_->ChangeDataInGrid(record);
  if (slot < 0) {
    DebugLog("[HuaShenCtrl] SCHuaShenWearOneEquip: equip (item ", record.item_id, ", series ", record.series,
             ") has no slot: ignored");
    return;
  }
  if (view_ && view_->IsOpen()) {
    view_->Flush(TabIndex::hua_shen_equip);
    return;
  }
  // The piece is looked up again because the pop-up needs the index held by the model's record.
  // The pop-up is opened before the flush that hands it this index.
  const HuaShenGridRecord* worn = data_->GetEquipBySeries(record.series);
  if (!worn || !wear_tips_) return;
  wear_tips_->Open();
  wear_tips_->Flush(0, "EquipDataChange", ViewValue::Map({{"index", ViewValue(static_cast<int64_t>(*worn->item.index))}}));
}

void HuaShenCtrl::OnHuaShenOffOneEquip(const SCHuaShenOffOneEquip& msg) {
  if (const HuaShenGridRecord* worn = data_->GetEquipBySeries(msg.series)) {
    // Taking off goes through the same model call as wearing, with the count set to 0. It works on
    // a copy, since worn points at the model's own record, which the call is about to change. A
    // series that is not worn leaves the model as it is, and the tab is flushed all the same.
    ItemRecord off = worn->item;
    off.num = 0;
    data_->ChangeDataInGrid(off);
  }
  if (view_) view_->Flush(TabIndex::hua_shen_equip);
}

void HuaShenCtrl::OnHuaShenEquipList(const SCHuaShenEquipList& msg) {
  data_->SetDataList(msg);
  if (view_) view_->Flush(TabIndex::hua_shen_equip);
}

void HuaShenCtrl::OnHuaShenShowPro(const SCHuaShenShowPro& msg) {
  data_->SetHuaShenShowPro(msg.pro_list);
  if (view_) view_->Flush(TabIndex::hua_shen_info);
}

void HuaShenCtrl::OnHuaShenMagicId(const SCHuaShenMagicId& msg) {
  data_->SetMagicId(msg);
  if (view_) view_->Flush(TabIndex::hua_shen_magic);
}
