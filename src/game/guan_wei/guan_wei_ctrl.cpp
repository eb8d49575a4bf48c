#include "game/guan_wei/guan_wei_ctrl.h"

#include "game/wear/wear_data.h"
#include "protocol/equip_set_msg.h"
#include "runtime/net/protocol_pool.h"

GuanWeiCtrl::GuanWeiCtrl() : Singleton(this, "[GuanWeiCtrl]:Attempt to create singleton twice!") {}

void GuanWeiCtrl::SendGuanYinEquipPutOnReq(const ItemRecord& record) {
  if (!WearData::CheckWear(record, WearKind::GuanYin) || !ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSPutOnItemEquip>();
  req.series = record.series;
  req.EncodeAndSend();
}
