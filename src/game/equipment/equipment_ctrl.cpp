#include "game/equipment/equipment_ctrl.h"

#include "game/equipment/equipment_data.h"
#include "protocol/bag_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"

EquipmentCtrl::EquipmentCtrl()
    : Singleton(this, "[EquipmentCtrl]:Attempt to create singleton twice!"), data_(std::make_unique<EquipmentData>()) {
  level_change_ = std::make_shared<RoleData::AttrChangeFn>([](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) Fire(OtherEventType::EQUIP_COMPOSE);
  });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(level_change_);
}

EquipmentCtrl::~EquipmentCtrl() = default;

void EquipmentCtrl::SendCommonCompose(int type, int suit, int pos, int count) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSMaterialyCompose>();
  req.composeType = type;
  req.composeSuit = suit;
  req.composePosIndex = pos;
  req.composeCount = count;
  req.EncodeAndSend();
}
