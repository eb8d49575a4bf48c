#include "game/guan_wei/guan_wei_ctrl.h"

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/wear/wear_data.h"
#include "protocol/equip_set_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"

GuanWeiCtrl::GuanWeiCtrl() : Singleton(this, "[GuanWeiCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&GuanWeiCtrl::OnAllItemEquipList);
  RegisterProtocol(&GuanWeiCtrl::OnItemEquipList);
}

void GuanWeiCtrl::OnAllItemEquipList(const SCAllItemEquipList& msg) {
  data->SetAllItemEquipList(msg.equip_list);
  if (EquipData::Instance) EquipData::Instance->UpdateItemEquipSuitLevel();
  // The star total is recorded again with every whole list, once the list is stored.
  EquipStarCtrl::UpdateEquipStar();
}

void GuanWeiCtrl::OnItemEquipList(const SCItemEquipList& msg) {
  if (!data->SetItemEquip(msg.slot, msg.itemid)) {
    DebugLog("[GuanWeiCtrl] SCItemEquipList slot ", msg.slot, " is below 0; dropped");
    return;
  }
  if (EquipData::Instance) EquipData::Instance->UpdateItemEquipSuitLevel();
  GlobalEventSystem::Fire(OtherEventType::ITEM_EQUIP_CHANGE);
}

void GuanWeiCtrl::SendGuanYinEquipPutOnReq(const ItemRecord& record) {
  if (!WearData::CheckWear(record, WearKind::GuanYin) || !ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSPutOnItemEquip>();
  req.series = record.series;
  req.EncodeAndSend();
}
