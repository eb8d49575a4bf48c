#include "game/role/role_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "protocol/bag_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"

namespace {
// The last value of each key the list names, in the order of those last values: a key listed
// twice changes (and notifies) once.
std::vector<RoleAttrValue> LastPerKey(const std::vector<RoleAttrValue>& list) {
  std::vector<RoleAttrValue> out;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (std::none_of(out.begin(), out.end(), [&](const RoleAttrValue& v) { return v.key == it->key; })) out.push_back(*it);
  std::reverse(out.begin(), out.end());
  return out;
}

template <class Key, class SetFn>
void Apply(const std::vector<RoleAttrValue>& list, int count, const char* what, SetFn set) {
  for (const RoleAttrValue& v : LastPerKey(list)) {
    if (v.key < 0 || v.key >= count) {
      ErrorLog("[RoleCtrl] ", what, ": unknown key ", v.key, " skipped");
      continue;
    }
    set(static_cast<Key>(v.key), v.value);
  }
}
}  // namespace

RoleCtrl::RoleCtrl() : Singleton(this, "[RoleCtrl] Attemp to create a singleton twice !"), role_data_(std::make_unique<RoleData>()) {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&RoleCtrl::OnMainRoleInfo);
    RegisterProtocol(&RoleCtrl::OnMainRoleAttr);
  }
}

RoleCtrl::~RoleCtrl() = default;

void RoleCtrl::OnMainRoleInfo(const SCMainRoleInfo& msg) {
  if (!GameVoManager::Instance) return;
  MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  if (vo.role_id != msg.role_id) GameVoManager::Instance->ResetMainRoleVo();
  vo.role_id = msg.role_id;
  vo.obj_id = msg.obj_id;
  vo.name = msg.name;
  vo.scene_id = msg.scene_id;
  vo.pos_x = msg.pos_x;
  vo.pos_y = msg.pos_y;
  GameVoManager::Instance->GetUserVo().scene_id = msg.scene_id;
  role_data_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, msg.level);
  role_data_->SetAttr(OBJ_ATTR::ACTOR_PROF, msg.prof);
  role_data_->SetAttr(OBJ_ATTR::ACTOR_SEX, msg.sex);
  Log("[RoleCtrl] main role ", msg.role_id, " in scene ", msg.scene_id);
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
}

void RoleCtrl::OnMainRoleAttr(const SCMainRoleAttr& msg) {
  RoleData& data = *role_data_;
  Apply<OBJ_ATTR>(msg.attrs, static_cast<int>(OBJ_ATTR::OBJ_ATTR_COUNT), "attribute",
                  [&](OBJ_ATTR k, int64_t v) { data.SetAttr(k, v); });
  Apply<OTHER_OBJ_ATTR>(msg.other_attrs, static_cast<int>(OTHER_OBJ_ATTR::OTHER_OBJ_ATTR_COUNT), "other attribute",
                        [&](OTHER_OBJ_ATTR k, int64_t v) { data.SetOtherAttr(k, v); });
}

void RoleCtrl::SendFitOutEquip(int64_t series, int hand_pos) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFitOutEquip>();
  req.series = series;
  req.hand_pos = hand_pos;
  req.EncodeAndSend();
}

void RoleCtrl::WearOneCommonEquip(const ItemRecord& record) {
  const ItemConfigRecord* cfg = ItemData::Config(record.item_id);
  int hand = 0;
  if (cfg && EquipData::Instance) hand = EquipData::Instance->GetEquipHandPos(cfg->type, cfg->useType, cfg->nGodDemonType);
  SendFitOutEquip(record.series, hand);
}
