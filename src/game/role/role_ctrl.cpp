#include "game/role/role_ctrl.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/strings.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/role/role_pro_tips_view.h"
#include "platform/host/game_map.h"
#include "protocol/bag_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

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

// Amounts above this are refused: up to here a double (which bars, percentages and number
// texts compute in) holds them exactly, and no sum of a few of them overflows.
constexpr int64_t kMaxAmount = int64_t{1} << 53;
// Levels run from 1 (0: not known yet); no table of the game goes near the ceiling.
constexpr int64_t kMaxRoleLevel = 9999;
constexpr int64_t kMaxHalf = 0xFFFFFFFF;  // a 64-bit value sent as two 32-bit halves

struct AttrRange {
  int64_t lo, hi;
};
// The range of the keys whose values are counts, amounts or levels; other keys (ids, flags,
// states, times) take any value.
std::optional<AttrRange> RangeOf(OBJ_ATTR k) {
  switch (k) {
    case OBJ_ATTR::CREATURE_LEVEL: return AttrRange{0, kMaxRoleLevel};
    case OBJ_ATTR::CREATURE_HP: case OBJ_ATTR::CREATURE_MAX_HP: case OBJ_ATTR::CREATURE_MP:
    case OBJ_ATTR::CREATURE_MAX_MP: case OBJ_ATTR::ACTOR_INNER_VALUE: case OBJ_ATTR::ACTOR_MAX_INNER:
    case OBJ_ATTR::ACTOR_GOLD: case OBJ_ATTR::ACTOR_BIND_GOLD: case OBJ_ATTR::ACTOR_COIN: case OBJ_ATTR::ACTOR_BIND_COIN:
    case OBJ_ATTR::ACTOR_BATTLE_POWER: case OBJ_ATTR::ACTOR_GUILD_CON:
      return AttrRange{0, kMaxAmount};
    case OBJ_ATTR::ACTOR_EXP_L: case OBJ_ATTR::ACTOR_EXP_H: case OBJ_ATTR::ACTOR_MAX_EXP_L: case OBJ_ATTR::ACTOR_MAX_EXP_H:
    case OBJ_ATTR::ACTOR_BATTLE_POWER_L: case OBJ_ATTR::ACTOR_BATTLE_POWER_H:
      return AttrRange{0, kMaxHalf};
    case OBJ_ATTR::ACTOR_BAG_GRID_COUNT: return AttrRange{0, COMMON_CONSTS::MAX_BAG_COUNT - 1};
    default: return std::nullopt;
  }
}

bool InRange(OBJ_ATTR k, int64_t v, const char* msg, int64_t kept) {
  const std::optional<AttrRange> r = RangeOf(k);
  if (!r || (v >= r->lo && v <= r->hi)) return true;
  ErrorLog("[RoleCtrl] ", msg, ": attribute ", static_cast<int>(k), " value ", v, " outside [", r->lo, ", ", r->hi,
           "], kept at ", kept);
  return false;
}

// A current value over its maximum is brought down to it (a maximum of 0 is not known yet).
void KeepUnder(RoleData& data, OBJ_ATTR cur, OBJ_ATTR max) {
  const int64_t c = data.GetAttr(cur), m = data.GetAttr(max);
  if (m <= 0 || c <= m) return;
  ErrorLog("[RoleCtrl] SCMainRoleAttr: attribute ", static_cast<int>(cur), " value ", c, " over its maximum ", m,
           ", cut to it");
  data.SetAttr(cur, m);
}
}  // namespace

RoleCtrl::RoleCtrl()
    : Singleton(this, "[RoleCtrl] Attemp to create a singleton twice !"),
      role_data_(std::make_unique<RoleData>()),
      pro_tips_view_(std::make_unique<RoleProTipsView>()) {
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
  if (const size_t bad = Utf8Sanitize(vo.name))
    ErrorLog("[RoleCtrl] SCMainRoleInfo.name holds ", bad, " invalid UTF-8 sequence(s), replaced");
  vo.scene_id = msg.scene_id;
  vo.fb_id = msg.fb_id;
  // The scene checks the tile against its map once that is loaded; a tile past any map's size is
  // brought inside it here, so that no listener turns it into pixels that overflow.
  vo.pos_x = std::clamp<int32_t>(msg.pos_x, 0, static_cast<int32_t>(GameMap::kMaxTiles - 1));
  vo.pos_y = std::clamp<int32_t>(msg.pos_y, 0, static_cast<int32_t>(GameMap::kMaxTiles - 1));
  if (vo.pos_x != msg.pos_x || vo.pos_y != msg.pos_y)
    ErrorLog("[RoleCtrl] SCMainRoleInfo pos_x, pos_y: tile (", msg.pos_x, ",", msg.pos_y, ") outside any map; taken as (",
             vo.pos_x, ",", vo.pos_y, ")");
  GameVoManager::Instance->GetUserVo().scene_id = msg.scene_id;
  if (InRange(OBJ_ATTR::CREATURE_LEVEL, msg.level, "SCMainRoleInfo.level", role_data_->GetAttr(OBJ_ATTR::CREATURE_LEVEL)))
    role_data_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, msg.level);
  role_data_->SetAttr(OBJ_ATTR::ACTOR_PROF, msg.prof);
  role_data_->SetAttr(OBJ_ATTR::ACTOR_SEX, msg.sex);
  Log("[RoleCtrl] main role ", msg.role_id, " in scene ", msg.scene_id);
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
}

void RoleCtrl::OnMainRoleAttr(const SCMainRoleAttr& msg) {
  RoleData& data = *role_data_;
  Apply<OBJ_ATTR>(msg.attrs, static_cast<int>(OBJ_ATTR::OBJ_ATTR_COUNT), "attribute", [&](OBJ_ATTR k, int64_t v) {
    if (InRange(k, v, "SCMainRoleAttr.attrs", data.GetAttr(k))) data.SetAttr(k, v);
  });
  KeepUnder(data, OBJ_ATTR::CREATURE_HP, OBJ_ATTR::CREATURE_MAX_HP);
  KeepUnder(data, OBJ_ATTR::CREATURE_MP, OBJ_ATTR::CREATURE_MAX_MP);
  KeepUnder(data, OBJ_ATTR::ACTOR_INNER_VALUE, OBJ_ATTR::ACTOR_MAX_INNER);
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

void RoleCtrl::Open(int tab) {
  if (!ViewManager::Instance || !ViewManager::Instance->GetView(ViewName::Role)) {
    DebugLog("[RoleCtrl] no role window to open at tab ", tab);
    return;
  }
  ViewManager::Instance->Open(ViewName::Role, tab);
}
