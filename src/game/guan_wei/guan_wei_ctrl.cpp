/*
 * Turns server messages about the official post and the item equipment into stored state, window
 * redraws, reminder counts and calls to other features, and sends the player's requests back. Each
 * handler writes to the model before it redraws or recounts, because the window and the reminders
 * read their values from there. The requests change nothing locally; a result shows up only when
 * the server's next message arrives. Role changes come in through two callbacks that live from
 * constructor to destructor.
 */
#include "game/guan_wei/guan_wei_ctrl.h"

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/common/view_def.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/guan_wei/guan_wei_view.h"
#include "game/te_jie_five_tao/te_jie_five_tao_ctrl.h"
#include "game/wear/wear_data.h"
#include "game/xinfa/xinfa_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

void UpdateXFEquip() {
  if (XinfaCtrl::Instance) XinfaCtrl::Instance->UpdateXFEquip();
}
void UpdateSuitLevel() {
  if (EquipData::Instance) EquipData::Instance->UpdateItemEquipSuitLevel();
}
void Recount(const char* name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

}  // namespace

// The model and the window must exist before the registrations below, since the message handlers
// use data without a null check.
GuanWeiCtrl::GuanWeiCtrl() : Singleton(this, "[GuanWeiCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<GuanWeiData>();
  view = std::make_unique<GuanWeiView>();
  RegisterProtocol(&GuanWeiCtrl::OnSCGuanWeiInfo);
  RegisterProtocol(&GuanWeiCtrl::OnAllItemEquipList);
  RegisterProtocol(&GuanWeiCtrl::OnItemEquipList);
  RegisterProtocol(&GuanWeiCtrl::OnSCIsFightAndNum);
  isJihuo = 0;
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { OnAttrChange(key, value, old_value); });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t old_value) { OnOtherAttrChange(key, value, old_value); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(attr_fn_);
    RoleData::Instance->NotifyOtherAttrChange(other_attr_fn_);
  }
  if (RemindManager* rm = RemindManager::Instance) {
    // The check goes through Instance rather than a captured this, so it yields 0 when no
    // controller exists.
    for (const char* name : {RemindName::GuanWei, RemindName::GuanYinSys})
      rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemind(n) : 0; }, name);
    rm->SetRemindGroup(RemindGroupName::OfficialGroup, {RemindName::GuanWei, RemindName::GuanYinSys});
  }
}

// Listeners go first, so no role change can reach a half-destroyed controller. The callback
// pointers are reset only after the UnNotify calls, which need them to name what to remove.
GuanWeiCtrl::~GuanWeiCtrl() {
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(attr_fn_);
    RoleData::Instance->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  attr_fn_.reset();
  other_attr_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::GuanWei, RemindName::GuanYinSys}) rm->UnRegisterCheckRemind(name);
  // The window, then the model it reads.
  if (view) view->DeleteMe();
  view.reset();
  data.reset();
}

// ---------------------------------------------------------------------------- messages

void GuanWeiCtrl::OnSCGuanWeiInfo(const SCGuanWeiInfo& msg) {
  data->setGuanWeiLevel(msg.level);
  FlushOpen(TabIndex::guan_wei_view);
  Recount(RemindName::GuanWei);
}

// The list is stored before the others are told, so whatever they read back from this model is
// already the new list.
void GuanWeiCtrl::OnAllItemEquipList(const SCAllItemEquipList& msg) {
  data->storeGuanYinZb(msg);
  UpdateXFEquip();
  UpdateSuitLevel();
  // The star total is recorded again with every whole list, once the list is stored.
  EquipStarCtrl::UpdateEquipStar();
}

void GuanWeiCtrl::OnItemEquipList(const SCItemEquipList& msg) {
  if (msg.slot < 0) {
    DebugLog("[GuanWeiCtrl] SCItemEquipList slot ", msg.slot, " is below 0; dropped");
    return;
  }
  // At this point the stored list still holds the slot's previous item id; moving the call below
  // the update would hide that id from it.
  if (TeJieFiveTaoCtrl::Instance) TeJieFiveTaoCtrl::Instance->TeJieEquipChange(msg.slot, msg.itemid);
  data->updateGuanYinZbList(msg);
  FlushOpen(TabIndex::guan_yin_view);
  Recount(RemindName::GuanYinSys);
  UpdateXFEquip();
  UpdateSuitLevel();
  GlobalEventSystem::Fire(OtherEventType::ITEM_EQUIP_CHANGE);
}

// A message without flags leaves the stored ones alone, while flags equal to 0 clear them all.
void GuanWeiCtrl::OnSCIsFightAndNum(const SCIsFightAndNum& msg) {
  if (msg.isFightFlag) {
    data->SetGuanWeiFightData(*msg.isFightFlag);
    FlushOpen(TabIndex::guan_yin_view);
  }
  Recount(RemindName::GuanYinSys);
}

// ---------------------------------------------------------------------------- requests

void GuanWeiCtrl::sendLevelUpCmd() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSGuanWeiDataReq>().EncodeAndSend();
}

void GuanWeiCtrl::SendGuanYinEquipPutOnReq(const ItemRecord& record) {
  // The callback captures its own copy of the series, so it does not depend on the record still
  // existing when it runs.
  const int64_t series = record.series;
  WearData::HandleWearEquip(WearType::SiShengEquip, record, [series] {
    if (!ProtocolPool::Instance) return;
    auto& req = ProtocolPool::Instance->GetProtocol<CSPutOnItemEquip>();
    req.series = series;
    req.EncodeAndSend();
  });
}

// Names the piece by item id, whereas putting on names it by series.
void GuanWeiCtrl::SendGuanYinEquipTookOffReq(int item_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTookOffItemEquip>();
  req.itemid = item_id;
  req.EncodeAndSend();
}

void GuanWeiCtrl::SendTakeOffAllEquipReq(int group) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSTakeOffAllEquip>();
  req.index = group;
  req.EncodeAndSend();
}

void GuanWeiCtrl::SendFightReq(int group, bool is_fight) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSEquipFight>();
  req.index = group;
  req.isFight = is_fight ? 1 : 0;
  req.EncodeAndSend();
}

// ---------------------------------------------------------------------------- reminders

int GuanWeiCtrl::GetRemind(const std::string& remind_name) {
  const bool guan_wei = remind_name == RemindName::GuanWei;
  if (!guan_wei && remind_name != RemindName::GuanYinSys) return 0;
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::GuanWeiView).allowed) return 0;
  if (guan_wei) return data->isEnoughGuanWeiEnoughMaterials();
  // The rebuild has to come first: isShowOutSideRed only reads the stored dots and would otherwise
  // report the previous bag. While the window may not be shown, this is not reached and the old
  // dots stay.
  data->isShowRedPoint();
  return data->isShowOutSideRed();
}

// ---------------------------------------------------------------------------- role changes

void GuanWeiCtrl::OnAttrChange(OBJ_ATTR key, int64_t, int64_t) {
  if (key == OBJ_ATTR::ACTOR_GOLD) FlushOpen(TabIndex::guan_wei_view);
}

void GuanWeiCtrl::OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t, int64_t) {
  if (key == OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE) FlushOpen(TabIndex::guan_wei_view);
  Recount(RemindName::GuanWei);
}

// A closed window is skipped; nothing is queued for its next opening.
void GuanWeiCtrl::FlushOpen(int tab_index) const {
  if (view && view->IsOpen()) view->Flush(tab_index, "all");
}
