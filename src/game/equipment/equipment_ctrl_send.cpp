// EquipmentCtrl's requests to the server.
#include "game/equipment/equipment_ctrl.h"

#include "base/log.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "config/text/text_tables.h"
#include "game/common/equip_tip.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/reincarnation_select_equip.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_slots.h"
#include "game/equipment/equipment_view.h"
#include "protocol/bag_msg.h"
#include "protocol/equipment_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// The pool's request object of the class, or null without a message layer.
template <class CS>
ProtocolRequest<CS>* Request() {
  // GetProtocol gives a reference and its address is passed on: the request object stays the
  // pool's, so a sender fills it, sends it and frees nothing. Null means there is no pool, and the
  // callers below then leave without sending or logging.
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------- requests

void EquipmentCtrl::SendEquipStrengthenInfoReq() {
  // RegisterAllProtocols calls this from a lambda that captures nothing, so it has to remain
  // callable without a controller object.
  if (auto* req = Request<CSEquipStrengthenInfoReq>()) req->EncodeAndSend();
}

// Nothing changes locally on sending. The levels move when the server's messages arrive:
// OnEquipstrengthenResult applies the records of a result 1, OnEquipstrengthenInfo replaces the
// whole list.
void EquipmentCtrl::SendEquipStrengthen(int type, int slot, int is_use_gold) {
  auto* req = Request<CSEquipStrengthen>();
  if (!req) return;
  req->type = type;
  req->slot = slot;
  req->is_use_gold = is_use_gold;
  req->EncodeAndSend();
}

// The model is left alone here too; OnEquipCuiLianResult applies its records when a result of 1
// arrives.
void EquipmentCtrl::SendEquipCuiLian(int type, int slot) {
  auto* req = Request<CSEquipCuiLian>();
  if (!req) return;
  req->type = type;
  req->slot = slot;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipYuLing(int slot) {
  auto* req = Request<CSEquipYuLing>();
  if (!req) return;
  req->slot = slot;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipHuaShen(int type, int param) {
  auto* req = Request<CSEquipHuaShen>();
  if (!req) return;
  req->type = type;
  req->param = param;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipZhuLingInfoReq(int, int, int) {}

void EquipmentCtrl::SendEquipRebuild(int n_type, std::optional<int> n_index, std::optional<std::vector<int64_t>> n_data) {
  auto* req = Request<CSEquipRebuildReq>();
  if (!req) return;
  req->nType = n_type;
  // A missing index goes out as 0, so the message does not tell it from an explicit 0.
  req->nParam = n_index.value_or(0);
  // The list is assigned even when none is given, so whatever the pool's object held before is
  // replaced by an empty one. The move takes from the by-value parameter, which is not read again.
  req->nData = n_data ? std::move(*n_data) : std::vector<int64_t>{};
  req->EncodeAndSend();
}

// Sends the list, then queues in pending_decompose_ which of its series are in the compose
// selection at this moment. The send does not depend on the controller: without an Instance the
// request still goes out, but no entry is queued. A lost connection empties the queue.
void EquipmentCtrl::SendDecompose(const std::vector<MsgDecomposeRecord>& tDecomposeList) {
  auto* req = Request<CSEquipDecompose>();
  if (!req) return;
  req->tDecomposeList = tDecomposeList;
  req->EncodeAndSend();
  // Only the series that are in the selection now: another feature's list (the ghost-equipment
  // recovery's) takes nothing out of it.
  if (!Instance) return;
  // With series 11 and 12 selected and a list of 12 and 90, this ends as {12}. Without the model
  // it stays empty.
  std::vector<int64_t> selected;
  if (EquipmentData::Instance) {
    const auto& slots = EquipmentData::Instance->GetComposeEquipemnt();
    for (const MsgDecomposeRecord& r : tDecomposeList)
      for (const auto& [slot, rec] : slots)
        if (rec.series == r.series) {
          selected.push_back(r.series);
          // One hit is enough: a series found in two slots is still noted once per record.
          break;
        }
  }
  // An entry is queued even when it is empty, so the queue gains one for each request sent here
  // while the controller exists.
  Instance->pending_decompose_.push_back(std::move(selected));
}

// Copies the records one to one and in order into the message's own type. A field added to both
// types has to be copied here too, or its value does not reach the server.
std::vector<MsgDecomposeRecord> EquipmentCtrl::ToDecomposeList(const std::vector<DecomposeRecord>& records) {
  std::vector<MsgDecomposeRecord> out;
  out.reserve(records.size());
  for (const DecomposeRecord& r : records) {
    MsgDecomposeRecord m;
    m.item_id = r.item_id;
    m.num = r.num;
    m.is_bind = r.is_bind;
    m.series = r.series;
    m.quality = r.quality;
    m.strengthen_level = r.strengthen_level;
    m.star = r.star;
    m.durability = r.durability;
    m.durability_max = r.durability_max.value_or(0);
    m.hand_pos = r.hand_pos;
    m.smith_1 = r.smith_1;
    m.smith_2 = r.smith_2;
    m.smith_3 = r.smith_3;
    m.smith_4 = r.smith_4;
    m.smith_5 = r.smith_5;
    m.smith_count = r.smith_count;
    m.lucky_value = r.lucky_value;
    m.use_time = r.use_time;
    m.expJadeValue = r.expJadeValue;
    m.btStoreClass = r.btStoreClass;
    m.deport_id = r.deport_id;
    m.neicun_param = r.neicun_param;
    m.sharp = r.sharp;
    // An unset index becomes -1 and not 0, so it stays distinct from a record whose index is 0.
    m.index = r.index.value_or(-1);
    m.dec_type = r.dec_type;
    out.push_back(m);
  }
  return out;
}

void EquipmentCtrl::CSLunhuiJingLingReq(int nindex) {
  // The leading :: is needed: inside this method the bare name finds the method itself, not the
  // message type.
  auto* req = Request<::CSLunhuiJingLingReq>();
  if (!req) return;
  req->index = nindex;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendSoulInfo() {
  if (auto* req = Request<CSSetSoulInfoReq>()) req->EncodeAndSend();
}

void EquipmentCtrl::SendSoulPick(int location, int64_t llid) {
  auto* req = Request<CSSetSoulPickReq>();
  if (!req) return;
  req->location = location;
  req->llid = llid;
  req->EncodeAndSend();
}

// Despite the SC in its name, this sends a request and handles no server message.
void EquipmentCtrl::SCGetSoulTake(int location) {
  auto* req = Request<CSSetSoulTakeReq>();
  if (!req) return;
  req->location = location;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendGodEquipCastReq(int index) {
  auto* req = Request<CSGodEquipStrengthen>();
  if (!req) return;
  // The type is fixed at 1; callers choose only the index.
  req->type = 1;
  req->index = index;
  req->EncodeAndSend();
}

// The equipment's series comes before the gem's. Both are int64_t, so swapped arguments would
// compile and go out in the wrong fields.
void EquipmentCtrl::SendEquipInlayGemReq(int inlay_hole_index, int equip_pos, int64_t equip_series, int64_t gem_series) {
  auto* req = Request<CSEquipInlayGemReq>();
  if (!req) return;
  req->inlay_hole_index = inlay_hole_index;
  req->equip_pos = equip_pos;
  req->equip_series = equip_series;
  req->gem_series = gem_series;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipUnloadGemReq(int inlay_hole_index, int equip_pos, int64_t equip_series) {
  auto* req = Request<CSEquipUnloadGemReq>();
  if (!req) return;
  req->inlay_hole_index = inlay_hole_index;
  req->equip_pos = equip_pos;
  req->equip_series = equip_series;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendCompose(int type, int suit, int pos) {
  auto* req = Request<CSEQCompose>();
  if (!req) return;
  req->composeType = type;
  req->composeSuit = suit;
  req->composeIndex = pos;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendCommonCompose(int type, int suit, int pos, int count) {
  auto* req = Request<CSMaterialyCompose>();
  if (!req) return;
  req->composeType = type;
  req->composeSuit = suit;
  req->composePosIndex = pos;
  req->composeCount = count;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendHorcruxesCount(int suit, int pos, int count) {
  auto* req = Request<CSEquipHorcruxesCompose>();
  if (!req) return;
  req->suitIndex = suit;
  req->index = pos;
  req->count = count;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendWraithstoneCompose(int type, int suit, int pos, std::optional<int> count) {
  auto* req = Request<CSSetWraithstonCompound>();
  if (!req) return;
  req->type = type;
  req->suit = suit;
  req->index = pos;
  // No count means 1; an explicit 0 is passed on as 0.
  req->count = count.value_or(1);
  req->EncodeAndSend();
}

void EquipmentCtrl::sendEquipAppraisal(int item_index, std::optional<int> appr_index, std::optional<int> is_use_gold,
                                       int64_t equip_series) {
  auto* req = Request<CSEquipAppraisal>();
  if (!req) return;
  req->item_index = item_index;
  // An omitted appr_index or is_use_gold is sent as 0.
  req->appr_index = appr_index.value_or(0);
  req->is_use_gold = is_use_gold.value_or(0);
  req->equip_series = equip_series;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendEquipAppraisalAttrReplace(int64_t equip_series, int opType) {
  auto* req = Request<CSEquipAppraisalAttrReplace>();
  if (!req) return;
  req->equip_series = equip_series;
  req->opType = opType;
  req->EncodeAndSend();
}

// The target comes first, then the original; the two share a type, so the compiler does not notice
// a swap.
void EquipmentCtrl::sendEquipAppraisalAttrShift(int64_t target_series, int64_t original_series, int is_use_gold) {
  auto* req = Request<CSEquipAppraisalAttrShift>();
  if (!req) return;
  req->target_series = target_series;
  req->original_series = original_series;
  req->is_use_gold = is_use_gold;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendReincarnEquipCompose(int64_t equip_series, int suit_index, int pos_index) {
  auto* req = Request<CSReincarnEquipCompose>();
  if (!req) return;
  req->equip_series = equip_series;
  req->suit_index = suit_index;
  req->pos_index = pos_index;
  req->EncodeAndSend();
}

void EquipmentCtrl::sendReincarnEquipAdvanced(int suit_index, int pos_index) {
  auto* req = Request<CSReincarnEquipAdvanced>();
  if (!req) return;
  req->suit_index = suit_index;
  req->pos_index = pos_index;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipSpiritualCompose(int64_t oneSeries, int64_t twoSeries) {
  auto* req = Request<CSEquipSpiritualCompose>();
  if (!req) return;
  req->oneSeries = oneSeries;
  req->twoSeries = twoSeries;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipSpiritualSplit(int64_t series) {
  auto* req = Request<CSEquipSpiritualSplit>();
  if (!req) return;
  req->series = series;
  req->EncodeAndSend();
}
