/*
 * Takes the server's god-equipment messages, stores their content and then notifies whatever shows
 * or counts it. The static request methods work the other way: they fill a message and send it,
 * without touching the model. A level therefore changes locally when a push arrives, not when a
 * request leaves.
 */
#include "game/god_equip/god_equip_ctrl.h"

#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/god_equip/god_equip_view.h"
#include "protocol/equipment_msg.h"
#include "protocol/god_equip_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

GodEquipCtrl::GodEquipCtrl() : Singleton(this, "[GodEquipCtrl]:Attempt to create singleton twice!") {
  // The model is created before the window and, in the destructor, outlives it.
  data_ = std::make_unique<GodEquipData>();
  view_ = std::make_unique<GodEquipView>();
  RegisterProtocol(&GodEquipCtrl::OnGodEquipstrengthenInfo);
  RegisterProtocol(&GodEquipCtrl::OnGodEquipsAdvancedInfo);
  RegisterProtocol(&GodEquipCtrl::OnGodEquipAppeaShowData);
  RegisterProtocol(&GodEquipCtrl::OnGodEquipPosGodCast);
  // The check looks the model up when it runs instead of capturing this, and reports 0 if there is
  // none.
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](const std::string&) { return GodEquipData::Instance ? GodEquipData::Instance->GetShenZhuRemindNum() : 0; },
        RemindName::GodEquipShenZhu);
}

GodEquipCtrl::~GodEquipCtrl() {
  // The check is withdrawn first, before the model it reads is destroyed.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::GodEquipShenZhu);
  // The window, then the model.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

void GodEquipCtrl::OnGodEquipstrengthenInfo(const SCGodEquipstrengthenInfo& msg) {
  std::vector<GodCastStrengthRecord> list;
  list.reserve(msg.strengthen_list.size());
  for (const MsgGodEquipStrengthen& r : msg.strengthen_list) list.push_back({r.pos, r.strengthen_level});
  data_->SetStrengthList(list);
  // The levels are already stored at this point, so the redraw reads the new ones. A closed window
  // is not flushed.
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::GodEquip))
    ViewManager::Instance->FlushView(ViewName::GodEquip, TabIndex::godequip_shenzhu);
}

void GodEquipCtrl::OnGodEquipsAdvancedInfo(const SCGodEquipsAdvancedInfo& msg) {
  // The order of the elements matters: the first belongs to slot 1.
  data_->SetAdvancedList(std::vector<int>(msg.advanced_list.begin(), msg.advanced_list.end()));
}

// modelIndex only names the model that changed; the whole list is the player's appearance.
void GodEquipCtrl::OnGodEquipAppeaShowData(const SCGodEquipAppeaShowData& msg) {
  if (EquipData::Instance) EquipData::Instance->SetCurUserMondelType(msg.tMondelType);
}

void GodEquipCtrl::OnGodEquipPosGodCast(const SCGodEquipPosGodCast& msg) {
  data_->SetShenZhuList(std::vector<int>(msg.tLevel.begin(), msg.tLevel.end()));
  // Must follow the store, since the reminder's check reads the god-cast levels from the model.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GodEquipShenZhu);
}

// Without a protocol pool the request is dropped silently. Both fields are written on each call,
// so nothing depends on what the pooled message held before.
void GodEquipCtrl::CSGodEquipStrengthenReq(int type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGodEquipStrengthen>();
  req.type = type;
  req.index = index;
  req.EncodeAndSend();
}

void GodEquipCtrl::CSGodEquipAdvancedReq(int type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGodEquipAdvanced>();
  req.type = type;
  req.index = index;
  req.EncodeAndSend();
}

void GodEquipCtrl::CSGodEquipAppeaOperReq(int show_flag, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGodEquipAppeaOper>();
  req.ShowFlag = show_flag;
  req.index = index;
  req.EncodeAndSend();
}

// The message names its fields differently here: type travels as nOpenId and the slot as nPos.
void GodEquipCtrl::CSGodEquipShenZhuUpGradeReq(int type, int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipPosGodCast>();
  req.nOpenId = type;
  req.nPos = index;
  req.EncodeAndSend();
}

int GodEquipCtrl::GetShowIndex() const { return view_ ? view_->GetShowIndex() : -1; }
