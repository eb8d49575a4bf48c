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

// The decompose screens, in the order a refresh walks them: window, its decompose page, and the
// strengthen page a decompose reply also redraws (0: none).
struct DecomposeScreen {
  const char* view;
  int decompose_tab;
  int strengthen_tab;
};
constexpr DecomposeScreen kDecomposeScreens[] = {
    {ViewName::LunHui, TabIndex::equipment_lunhui_ronglian, 0},
    {ViewName::GodEquip, TabIndex::godequip_decompose, 0},
    {ViewName::Mounts, TabIndex::mounts_decompose_view, TabIndex::mounts_qianghua_view},
    {ViewName::WingNew, TabIndex::wing_decompose_view, TabIndex::wing_qianghua_view},
    {ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view, 0},
    {ViewName::Military, TabIndex::military_decompose, 0},
    {ViewName::RuneDecomposeView, TabIndex::rune_decompose_view, 0},
    {ViewName::PetsView, TabIndex::pets_fenjie_view, 0},
};

void Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

// The pool's request object of the class, or null without a message layer.
template <class CS>
ProtocolRequest<CS>* Request() {
  return ProtocolPool::Instance ? &ProtocolPool::Instance->GetProtocol<CS>() : nullptr;
}

bool ViewOpen(const char* name) { return ViewManager::Instance && ViewManager::Instance->IsOpen(name); }

// The records of a strengthen feed whose slot the line has; the others are dropped with a log line.
std::vector<MsgEquipSlotLevel> StrengthenRecords(const std::vector<MsgEquipSlotLevel>& list, const char* what) {
  std::vector<MsgEquipSlotLevel> out;
  for (const MsgEquipSlotLevel& r : list) {
    if (EquipSlot::IsStrengthSlot(r.slot)) {
      out.push_back(r);
    } else {
      DebugLog("[EquipmentCtrl] ", what, ": record of slot ", r.slot, " outside 0..10 dropped");
    }
  }
  return out;
}

// The records of a temper or imbue feed: a slot outside 0..10 or the decoration, which neither
// line has, is dropped with a log line.
std::vector<MsgEquipSlotLevel> GrowthRecords(const std::vector<MsgEquipSlotLevel>& list, const char* what) {
  std::vector<MsgEquipSlotLevel> out;
  for (const MsgEquipSlotLevel& r : StrengthenRecords(list, what)) {
    if (IsCancelEquipIndex(r.slot)) {
      DebugLog("[EquipmentCtrl] ", what, ": record of the decoration dropped");
      continue;
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

EquipmentCtrl::EquipmentCtrl() : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!") {
  view = std::make_unique<EquipmentView>();
  lunhui_view = std::make_unique<EquipLunHuiView>();
  reincarnation_select = std::make_unique<ReincarnationSelectEquip>();
  appraisal_affirm_alert = std::make_unique<Alert>();

  equip_change_ = std::make_shared<EquipData::ChangeFn>([this](int, int64_t, int) { OnStoneEquipChange(); });
  if (EquipData::Instance) EquipData::Instance->NotifyDataChangeCallBack(equip_change_);
  bag_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> index, std::optional<int64_t> series,
             std::optional<int> reason) { OnBagChange(type, id, index, series, reason); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_change_);

  role_data_event = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { RoleDataChangeCallback(key, value); });
  other_role_data_event = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t) { OtherRoleDataChangeCallback(key, value); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(role_data_event);
    RoleData::Instance->NotifyOtherAttrChange(other_role_data_event);
  }

  RegisterAllProtocols();
  RegisterDecomposeTipButtons();
  RegisterSoulTipButtons();
  RegisterWashChangeTipButtons();
  RegisterSoulRebuildReminds();
}

EquipmentCtrl::~EquipmentCtrl() {
  if (EquipData::Instance) EquipData::Instance->UnNotifyDataChangeCallBack(equip_change_);
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_change_);
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(role_data_event);
    RoleData::Instance->UnNotifyOtherAttrChange(other_role_data_event);
  }
  if (ItemTipService::Instance) {
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_DECOMPOSE_PUTIN, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_DECOMPOSE_PUSH, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_BAG_SOUL, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROME_EQUIP_SOUL, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_WASH_CHANGE_PUTIN, {});
    ItemTipService::Instance->SetFromButtons(EquipTip::FROM_WASH_CHANGE_WEAR_OFF, {});
  }
  if (RemindManager::Instance) {
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::EquipmentSoul);
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::EquipmentRebuild);
    RemindManager::Instance->UnRegisterCheckRemind(RemindName::Spiritual);
  }
  if (appraisal_affirm_alert) appraisal_affirm_alert->DeleteMe();
  if (reincarnation_select) reincarnation_select->DeleteMe();
  if (lunhui_view) lunhui_view->DeleteMe();
  if (view) view->DeleteMe();
}

void EquipmentCtrl::RegisterDecomposeTipButtons() {
  // The tip draws the decompose records it is handed, whether or not a decompose grid has drawn
  // one yet.
  BaseCell::RegisterItemType<DecomposeRecord>();
  if (!ItemTipService::Instance) return;
  auto text = [](const char* key) {
    return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
  };
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_DECOMPOSE_PUTIN,
      {{text("TipPutIn"), [this](const ViewValue& item, const ViewValue&) {
          const auto* record = item.AsObject<DecomposeRecord>();
          if (!record || !HasModel("decompose put-in")) return;
          // A record that has left the bag since the tip opened is not put in.
          if (!ItemData::Instance || !ItemData::Instance->GetItemInBagBySeries(record->series)) {
            DebugLog("[EquipmentCtrl] decompose put-in of series ", record->series, " that is not in the bag: refused");
            return;
          }
          EquipmentData::Instance->SetComposeEquipemnt(*record);
          OnInputEquipmentCtrl(*record);
        }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_DECOMPOSE_PUSH,
      {{text("TipTakeOut"), [this](const ViewValue& item, const ViewValue&) {
          const auto* record = item.AsObject<DecomposeRecord>();
          if (!record || !HasModel("decompose take-out")) return;
          EquipmentData::Instance->ClearOneComposeEquipemnt(record->series);
          OnOutputEquipmentCtrl(*record);
        }}});
}

void EquipmentCtrl::RegisterSoulTipButtons() {
  if (!ItemTipService::Instance) return;
  auto text = [](const char* key) { return Language::Instance ? Language::Instance->Text("Soul", key) : std::string(); };
  // The bag soul's tip carries {location, llid}; the worn soul's {location}.
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_BAG_SOUL, {{text("TipPutOn"), [](const ViewValue&, const ViewValue& param) {
                                   const int location = static_cast<int>(param["location"].AsInt(-1));
                                   const int64_t llid = param["llid"].AsInt(0);
                                   if (location < 0 || llid == 0) return;
                                   SendSoulPick(location, llid);
                                 }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROME_EQUIP_SOUL, {{text("TipTakeOff"), [](const ViewValue&, const ViewValue& param) {
                                    const int location = static_cast<int>(param["location"].AsInt(-1));
                                    if (location < 0) return;
                                    SCGetSoulTake(location);
                                  }}});
}

void EquipmentCtrl::RegisterWashChangeTipButtons() {
  BaseCell::RegisterItemType<ItemRecord>();
  if (!ItemTipService::Instance) return;
  auto text = [](const char* key) {
    return Language::Instance ? Language::Instance->Text("Equipment", key) : std::string();
  };
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_WASH_CHANGE_PUTIN, {{text("TipPutIn"), [this](const ViewValue& item, const ViewValue&) {
                                           const auto* record = item.AsObject<ItemRecord>();
                                           if (!record || !HasModel("wash change put-in")) return;
                                           EquipmentData::Instance->SetWashChangeEquip(*record);
                                           SetWashChangeEquip(*record);
                                         }}});
  ItemTipService::Instance->SetFromButtons(
      EquipTip::FROM_WASH_CHANGE_WEAR_OFF,
      {{text("TipTakeOut"), [this](const ViewValue& item, const ViewValue& param) {
          const auto* record = item.AsObject<ItemRecord>();
          if (!record || !HasModel("wash change take-off")) return;
          const int64_t op_type = param["opType"].AsInt(0);
          if (op_type == 1) EquipmentData::Instance->InitWashChangeEquip();
          else if (op_type == 2) EquipmentData::Instance->ClearNeedWashChangeEquip();
          SetWashChangeEquipWearOff(*record, param);
        }}});
}

void EquipmentCtrl::RegisterSoulRebuildReminds() {
  if (!RemindManager::Instance) return;
  auto count = [](const std::string& name) {
    return EquipmentData::Instance ? EquipmentData::Instance->HandleGetRemindNum(name) : 0;
  };
  RemindManager::Instance->RegisterCheckRemind(count, RemindName::EquipmentSoul);
  RemindManager::Instance->RegisterCheckRemind(count, RemindName::EquipmentRebuild);
  // The spiritual reminder counts the bag as it is now: 1 when a bag spirit item composes into a
  // worn or bag fly-heaven piece. No screen shows it yet; the spirit-level feed recounts it.
  RemindManager::Instance->RegisterCheckRemind(
      [](const std::string&) {
        if (!EquipmentData::Instance) return 0;
        EquipmentData::Instance->UpdateSpiritualBagList();
        return EquipmentData::Instance->GetSpiritualRemindNum();
      },
      RemindName::Spiritual);
}

void EquipmentCtrl::RegisterAllProtocols() {
  // Every state line answers the one request the main role's information sends; a second firing
  // at the same clock value (a reconnection's burst) sends nothing more.
  if (GlobalEventSystem::Instance)
    RegisterGlobalEvent(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendEquipStrengthenInfoReq(); }, 0);
  // A lost connection answers no sent decompose list any more.
  if (GlobalEventSystem::Instance)
    RegisterGlobalEvent(LoginEventType::GAME_SERVER_DISCONNECTED, [this](int) { pending_decompose_.clear(); }, 0);
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&EquipmentCtrl::OnInlayResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipAppraisalInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipAppraisalShiftInfo);
  RegisterProtocol(&EquipmentCtrl::OnReincarnationEquipComposeInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipDecomposeInfo);
  RegisterProtocol(&EquipmentCtrl::OnLunHuiJingLianData);
  RegisterProtocol(&EquipmentCtrl::OnLunHuiJingLianResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipSoulItemData);
  RegisterProtocol(&EquipmentCtrl::OnEquipCuiLianResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipYuLingResult);
  // The growth lines' state.
  RegisterProtocol(&EquipmentCtrl::OnEquipstrengthenInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipstrengthenResult);
  RegisterProtocol(&EquipmentCtrl::OnEquipCuiLiangthenInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipYuLingInfo);
  RegisterProtocol(&EquipmentCtrl::OnSCHuaShenLevelInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipRebuildInfo);
  RegisterProtocol(&EquipmentCtrl::OnEquipDurabilityChange);
}

// ---------------------------------------------------------------------------------- requests

void EquipmentCtrl::SendEquipStrengthenInfoReq() {
  if (auto* req = Request<CSEquipStrengthenInfoReq>()) req->EncodeAndSend();
}

void EquipmentCtrl::SendEquipStrengthen(int type, int slot, int is_use_gold) {
  auto* req = Request<CSEquipStrengthen>();
  if (!req) return;
  req->type = type;
  req->slot = slot;
  req->is_use_gold = is_use_gold;
  req->EncodeAndSend();
}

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
  req->nParam = n_index.value_or(0);
  req->nData = n_data ? std::move(*n_data) : std::vector<int64_t>{};
  req->EncodeAndSend();
}

void EquipmentCtrl::SendDecompose(const std::vector<MsgDecomposeRecord>& tDecomposeList) {
  auto* req = Request<CSEquipDecompose>();
  if (!req) return;
  req->tDecomposeList = tDecomposeList;
  req->EncodeAndSend();
  // Only the series that are in the selection now: another feature's list (the ghost-equipment
  // recovery's) takes nothing out of it.
  if (!Instance) return;
  std::vector<int64_t> selected;
  if (EquipmentData::Instance) {
    const auto& slots = EquipmentData::Instance->GetComposeEquipemnt();
    for (const MsgDecomposeRecord& r : tDecomposeList)
      for (const auto& [slot, rec] : slots)
        if (rec.series == r.series) {
          selected.push_back(r.series);
          break;
        }
  }
  Instance->pending_decompose_.push_back(std::move(selected));
}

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
    m.index = r.index.value_or(-1);
    m.dec_type = r.dec_type;
    out.push_back(m);
  }
  return out;
}

void EquipmentCtrl::CSLunhuiJingLingReq(int nindex) {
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

void EquipmentCtrl::SCGetSoulTake(int location) {
  auto* req = Request<CSSetSoulTakeReq>();
  if (!req) return;
  req->location = location;
  req->EncodeAndSend();
}

void EquipmentCtrl::SendGodEquipCastReq(int index) {
  auto* req = Request<CSGodEquipStrengthen>();
  if (!req) return;
  req->type = 1;
  req->index = index;
  req->EncodeAndSend();
}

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
  req->count = count.value_or(1);
  req->EncodeAndSend();
}

void EquipmentCtrl::sendEquipAppraisal(int item_index, std::optional<int> appr_index, std::optional<int> is_use_gold,
                                       int64_t equip_series) {
  auto* req = Request<CSEquipAppraisal>();
  if (!req) return;
  req->item_index = item_index;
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

// ---------------------------------------------------------------------------------- server messages

void EquipmentCtrl::OnInlayResult(const SCInlayResult&) {}

// A wash and an appraisal redraw the same index; neither has a tab of the window. The result
// waits in the model for the player's decision: the equipment, the kind and the new words by
// line (a message without words leaves the words stored before).
void EquipmentCtrl::OnEquipAppraisalInfo(const SCEquipAppraisalInfo& msg) {
  if (HasModel("appraisal result")) {
    EquipmentData& m = *EquipmentData::Instance;
    m.SetTempAppraisalEquipSeries(msg.equip_series);
    m.SetTempAppraisalOperatorType(msg.operatorType);
    if (!msg.attr_list.empty()) {
      constexpr size_t kLines = 4;
      if (msg.attr_list.size() > kLines)
        DebugLog("[EquipmentCtrl] appraisal result of ", msg.attr_list.size(), " lines: the first ", kLines, " kept");
      std::map<int, int64_t> words;
      for (size_t i = 0; i < msg.attr_list.size() && i < kLines; ++i) words[static_cast<int>(i) + 1] = msg.attr_list[i];
      m.SetTempAppraisalAttrVal(std::move(words));
    }
  }
  FlushEquipView(TabIndex::equipment_washstone, "all");
  // An appraisal (operator type 1) asks the appraisal panel to confirm the new first line.
  if (msg.operatorType == 1) FlushEquipView(TabIndex::equipment_appraisal, "TwoAppraisalSuccess");
}

// The lines have moved: the chosen pieces' records are old, so the choice starts again.
void EquipmentCtrl::OnEquipAppraisalShiftInfo(const SCEquipAppraisalShiftInfo&) {
  if (HasModel("wash change result")) EquipmentData::Instance->InitWashChangeEquip();
  FlushEquipView(TabIndex::equipment_wash_change, "all");
}

void EquipmentCtrl::OnReincarnationEquipComposeInfo(const SCReincarnationEquipComposeInfo&) {
  FlushEquipView(TabIndex::equipment_compose, "all");
}

void EquipmentCtrl::OnEquipDecomposeInfo(const SCEquipDecompose& msg) { OnDecomposeReply(msg.m_nResult); }

// Positions past the tenth have no refine position: they are dropped with a log line.
void EquipmentCtrl::OnLunHuiJingLianData(const SCLunHuiJingLianData& msg) {
  if (HasModel("refine state")) {
    if (msg.jinglian_list.size() > static_cast<size_t>(MAX_JINGLIAN_SLOT))
      DebugLog("[EquipmentCtrl] refine state of ", msg.jinglian_list.size(), " positions: the first ", MAX_JINGLIAN_SLOT,
               " kept");
    std::map<int, int> list;
    for (size_t i = 0; i < msg.jinglian_list.size() && i < static_cast<size_t>(MAX_JINGLIAN_SLOT); ++i)
      list[static_cast<int>(i) + 1] = msg.jinglian_list[i];
    EquipmentData::Instance->SetJinhLianList(std::move(list));
  }
  if (ViewOpen(ViewName::LunHui)) ViewManager::Instance->FlushView(ViewName::LunHui, TabIndex::equipment_lunhui_jinglian);
}

// The event goes first and also while the rebirth window is closed.
void EquipmentCtrl::OnLunHuiJingLianResult(const SCLunHuiJingLianResult& msg) {
  if (msg.result == 1) Fire(OtherEventType::JINLIAN_CHANGE);
  if (ViewOpen(ViewName::LunHui)) ViewManager::Instance->FlushView(ViewName::LunHui, TabIndex::equipment_lunhui_jinglian);
}

void EquipmentCtrl::OnEquipSoulItemData(const SCEquipSoulItemData& msg) {
  if (!HasModel("soul state")) return;
  EquipmentData::Instance->SetSoulList(std::vector<int>(msg.soul_list.begin(), msg.soul_list.end()));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_soul, "all");
}

void EquipmentCtrl::OnEquipDurabilityChange(const SCEquipDurabilityChange& msg) {
  EquipmentData::UpdateSpiritualDurability(msg.series, msg.durability_max);
  Recount(RemindName::Spiritual);
}

void EquipmentCtrl::OnEquipRebuildInfo(const SCEquipRebuildInfo& msg) {
  if (!HasModel("rebuild state")) return;
  EquipmentData::Instance->SetRebuildStatusList(std::vector<int>(msg.status_list.begin(), msg.status_list.end()));
  FlushEquipView(TabIndex::equipment_rebuild, "all");
  Recount(RemindName::EquipmentRebuild);
}

// Both flushes of a failure merge into the tab's one pending table, so the window floats the
// failure text and redraws the tab in one delivery; a closed window gets them when shown.
namespace {
EQUIP_STRENGTHEN_INFO StrengthRecord(const MsgEquipSlotLevel& r) {
  EQUIP_STRENGTHEN_INFO out;
  out.slot = r.slot;
  out.strengthen_level = r.strengthen_level;
  out.strengthen_exp = r.strengthen_exp;
  return out;
}
}  // namespace

// A success applies its records (those it carries, when `count` names more) before the flushes.
void EquipmentCtrl::OnEquipCuiLianResult(const SCEquipCuiLianResult& msg) {
  if (msg.result == 1 && msg.count > 0 && HasModel("temper result"))
    for (const MsgEquipSlotLevel& r : GrowthRecords(msg.data_list, "temper result"))
      EquipmentData::Instance->CuiLianChange(StrengthRecord(r));
  if (msg.result != 1) FlushEquipView(TabIndex::equipment_cuilian, "cuilian_fail");
  FlushEquipView(TabIndex::equipment_cuilian, "all");
}

void EquipmentCtrl::OnEquipYuLingResult(const SCEquipYuLingResult& msg) {
  if (msg.result == 1 && msg.count > 0 && HasModel("imbue result"))
    for (const MsgEquipSlotLevel& r : GrowthRecords(msg.data_list, "imbue result"))
      EquipmentData::Instance->YuLingChange(StrengthRecord(r));
  FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnEquipCuiLiangthenInfo(const SCEquipCuiLianInfo& msg) {
  if (!HasModel("temper state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : GrowthRecords(msg.cuilian_list, "temper state")) list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetCuiLianList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_cuilian, "all");
}

void EquipmentCtrl::OnEquipYuLingInfo(const SCEquipYuLingInfo& msg) {
  if (!HasModel("imbue state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : GrowthRecords(msg.yuling_list, "imbue state")) list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetYuLingList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnSCHuaShenLevelInfo(const SCEquipHuaShenInfo& msg) {
  if (!HasModel("transformation state")) return;
  EquipmentData::HuaShenInfo info;
  info.level = msg.level;
  info.flag = msg.flag;
  for (const MsgEquipSlotLevel& r : msg.tLevelList) {
    if (r.slot < 1 || r.slot > EquipmentData::kHuaShenPositions) {
      DebugLog("[EquipmentCtrl] transformation state: record of position ", r.slot, " outside 1..6 dropped");
      continue;
    }
    if (static_cast<int>(info.tLevelList.size()) >= EquipmentData::kHuaShenPositions) {
      DebugLog("[EquipmentCtrl] transformation state: records past the sixth dropped");
      break;
    }
    info.tLevelList[r.slot] = StrengthRecord(r);
  }
  EquipmentData::Instance->SetHuaShenLv(info);
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_yuling, "all");
}

void EquipmentCtrl::OnEquipstrengthenInfo(const SCEquipSlotStrengthenInfo& msg) {
  if (!HasModel("strengthen state")) return;
  std::map<int, EQUIP_STRENGTHEN_INFO> list;
  for (const MsgEquipSlotLevel& r : StrengthenRecords(msg.strengthen_list, "strengthen state"))
    list[r.slot] = StrengthRecord(r);
  EquipmentData::Instance->SetStrengthList(std::move(list));
  if (ViewOpen(ViewName::Equipment)) FlushEquipView(TabIndex::equipment_qianghua, "all");
}

void EquipmentCtrl::OnEquipstrengthenResult(const SCEquipSlotStrengthenResult& msg) {
  if (!HasModel("strengthen result")) return;
  if (msg.result == 1 && msg.count > 0) {
    // A count above the records carried applies the records there are.
    const std::vector<MsgEquipSlotLevel> records = StrengthenRecords(msg.data_list, "strengthen result");
    for (const MsgEquipSlotLevel& r : records) EquipmentData::Instance->StrengthenChange(StrengthRecord(r));
    FlushEquipView(TabIndex::equipment_qianghua, "strengthen_change");
  } else if (msg.result != 1) {
    FlushEquipView(TabIndex::equipment_qianghua, "strengthen_fail");
  }
  FlushEquipView(TabIndex::equipment_qianghua, "all");
}

void EquipmentCtrl::FlushEquipView(int tab, const std::string& key) {
  // The value every flush carries, built once: a bag change flushes three times.
  static const ViewValue kAll = ViewValue::List({"all"});
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Equipment, tab, key, kAll);
}

bool EquipmentCtrl::HasModel(const char* reaction) {
  if (EquipmentData::Instance) return true;
  if (!absent_logged_) {
    absent_logged_ = true;
    ErrorLog("[EquipmentCtrl] ", reaction, " before the workshop model exists: ignored");
  }
  return false;
}

// ---------------------------------------------------------------------------------- reactions

void EquipmentCtrl::OnStoneEquipChange() {
  if (!HasModel("worn equipment change")) return;
  FlushEquipView(TabIndex::equipment_compose, "all");
  FlushEquipView(TabIndex::equipment_appraisal, "equipment_change");
  FlushEquipView(TabIndex::equipment_washstone, "all");
}

void EquipmentCtrl::OnBagChange(int, std::optional<int> change_item_id, std::optional<int> change_item_index,
                                std::optional<int64_t> series, std::optional<int>) {
  if (!HasModel("bag change")) return;
  // The washed equipment's record follows its bag changes.
  EquipmentData::Instance->SetWashItemSeries(change_item_index, series);
  FlushEquipView(TabIndex::equipment_compose, "all");
  OnFlushStone();
  FlushEquipView(TabIndex::equipment_washstone, "wash_bag_change");
  // Only the changed item decides: a whole-list change names none and touches no soul key.
  if (change_item_id && ItemData::GetIsSpiritHorvruxes(*change_item_id)) {
    FlushEquipView(TabIndex::equipment_soul, "soul_bag_change");
    Recount(RemindName::EquipmentSoul);
  }
  // The decompose screens follow the bag: a piece given or gone while one is shown appears or
  // leaves among its candidates, and a selected piece that left the bag leaves the selection.
  EquipmentData::Instance->ClearComposeEquipNotInBag();
  WalkDecomposeViews(false);
}

void EquipmentCtrl::RoleDataChangeCallback(OBJ_ATTR key, int64_t) {
  switch (key) {
    case OBJ_ATTR::ACTOR_COIN:
    case OBJ_ATTR::ACTOR_BIND_COIN:
      if (!HasModel("coin change")) return;
      FlushEquipView(TabIndex::equipment_qianghua, "all");
      return;
    case OBJ_ATTR::CREATURE_LEVEL:
      if (!HasModel("level change")) return;
      Fire(OtherEventType::EQUIP_COMPOSE);
      return;
    case OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL:
      if (!HasModel("appearance change")) return;
      FlushEquipView(TabIndex::equipment_yuling, "all");
      return;
    default:
      return;
  }
}

void EquipmentCtrl::OtherRoleDataChangeCallback(OTHER_OBJ_ATTR key, int64_t) {
  const bool level = key == OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_LEVEL;
  if (!level && key != OTHER_OBJ_ATTR::ACTOR_EQUIP_FOUNDRY_CHIP) return;
  if (!HasModel("rebuild change")) return;
  EquipmentData::Instance->SortRebuildCmdList();
  FlushEquipView(TabIndex::equipment_rebuild, "all");
  Recount(RemindName::EquipmentRebuild);
  // Only a window that has been built plays it; before that nothing plays.
  if (level && view) view->SetShowPlayEff(kRebuildLevelEffect, kRebuildLevelEffectX, kRebuildLevelEffectY);
}

// ---------------------------------------------------------------------------------- window flushes

void EquipmentCtrl::OnFlushStone() { FlushEquipView(TabIndex::equipment_wraithstone, "all"); }

void EquipmentCtrl::FluseEquipView() { FlushEquipView(TabIndex::equipment_wraithstone, "UpdateEquipView"); }

void EquipmentCtrl::OpenWraithstoneUpgrade(int type, int location, int trench, const std::vector<int64_t>& costs) {
  if (view) view->OpenUpgradeAlert(type, location, trench, costs);
}

void EquipmentCtrl::FluseFeiShengUpgradeFaild() { FlushEquipView(TabIndex::equipment_qianghua, "feisheng_fail"); }

void EquipmentCtrl::SetWashChangeEquip(const ItemRecord&) { FlushEquipView(TabIndex::equipment_wash_change, "all"); }

void EquipmentCtrl::SetWashChangeEquipWearOff(const ItemRecord&, const ViewValue&) {
  FlushEquipView(TabIndex::equipment_wash_change, "all");
}

// ---------------------------------------------------------------------------------- decompose screens

void EquipmentCtrl::WalkDecomposeViews(bool after_reply) {
  if (!ViewManager::Instance) return;
  ViewManager& views = *ViewManager::Instance;
  for (const DecomposeScreen& s : kDecomposeScreens) {
    if (!views.IsOpen(s.view)) continue;
    views.FlushView(s.view, s.decompose_tab, "all");
    if (after_reply && s.strengthen_tab) views.FlushView(s.view, s.strengthen_tab, "flsuh_qianghua");
  }
}

void EquipmentCtrl::FlushDecomposeViews() {
  if (!HasModel("decompose refresh")) return;
  WalkDecomposeViews(false);
}

void EquipmentCtrl::OnInputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

void EquipmentCtrl::OnOutputEquipmentCtrl(const ItemRecord&) { FlushDecomposeViews(); }

void EquipmentCtrl::OnOnKeyInputEquipmentCtrl() {
  if (!HasModel("one-key fill")) return;
  EquipmentData::Instance->SetCanComposeEquip();
  WalkDecomposeViews(false);
}

// Each reply answers the oldest list still waiting. A success takes that list's series out of
// the selection before the redraw, so the destroyed pieces are not shown nor sent again.
void EquipmentCtrl::OnDecomposeReply(int m_nResult) {
  std::vector<int64_t> sent;
  if (!pending_decompose_.empty()) {
    sent = std::move(pending_decompose_.front());
    pending_decompose_.erase(pending_decompose_.begin());
  }
  if (m_nResult <= 0 || !HasModel("decompose reply")) return;
  for (int64_t series : sent) EquipmentData::Instance->ClearOneComposeEquipemnt(series);
  WalkDecomposeViews(true);
}
