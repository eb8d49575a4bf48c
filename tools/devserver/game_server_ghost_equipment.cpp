// The game server's side of the ghost equipment (role_ghost_equipment.h): each role's state, the
// answers of its requests and the one-key wear, which moves bag records onto worn positions.
#include <utility>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/bag_msg.h"

namespace {

// A wash word of ours: prefix 1's life attribute, which the shipped prefix library ranges over
// 10 .. 110 at every position (type in bits 0-7, prefix in 8-15, value from 16 on).
constexpr int64_t kWashType = 5, kWashPrefix = 1;
int64_t WashWord(int64_t value) { return kWashType | (kWashPrefix << 8) | (value << 16); }
int64_t WashValue(int64_t word) { return word >> 16; }

}  // namespace

RoleGhostEquipment& GameServer::GhostEquipmentOf(int64_t role_id) {
  auto it = world_.role_ghost_equipment.find(role_id);
  if (it == world_.role_ghost_equipment.end())
    it = world_.role_ghost_equipment.emplace(role_id, RoleGhostEquipment::Starting(scenario_.ghost_equipment)).first;
  return it->second;
}

bool GameServer::GhostEquipmentRequest(const std::shared_ptr<Session>& s, const std::string& name,
                                       const nlohmann::json& f) {
  if (name == "CSOneKeyWearEquip") {
    // Each entry's bag record goes to its worn position, in list order: the bag's delete and
    // the worn change of each move.
    RoleItems& items = ItemsOf(s->role_id);
    if (f.contains("wear_list") && f["wear_list"].is_array())
      for (const auto& e : f["wear_list"]) {
        if (!e.is_object()) continue;
        const int pos = e.value("pos", -1);
        const int64_t series = e.value("series", int64_t{0});
        if (pos < 0 || series == 0) continue;
        for (auto& out : items.Wear(pos, series)) s->Send(std::move(out));
      }
    return true;
  }
  if (name == "CSGhostEquipWashInfo") {
    // On the worn record of `guid`: XILING (1) infuses a piece never infused (smith_1) or rolls a
    // candidate (smith_2: 90, or 30 when the saved word already holds 90 or more); SAVE (2) keeps
    // the candidate; DISCARD (3) drops it. The record's change answers; no cost is checked.
    RoleItems& items = ItemsOf(s->role_id);
    const int64_t guid = f.value("guid", int64_t{0});
    for (auto& [slot, record] : items.worn) {
      if (record.series != guid || guid == 0) continue;
      const int op = f.value("open_type", 0);
      if (op == 1 && record.smith_1 == 0) record.smith_1 = WashWord(50);
      else if (op == 1) record.smith_2 = WashWord(WashValue(record.smith_1) >= 90 ? 30 : 90);
      else if (op == 2 && record.smith_2 != 0) record.smith_1 = std::exchange(record.smith_2, 0);
      else if (op == 3) record.smith_2 = 0;
      SCOneItemInfoChange change;
      change.equip = record;
      s->Send(Frame(change));
      break;
    }
    return true;
  }
  auto answer = GhostEquipmentOf(s->role_id).Handle(name, f);
  if (!answer) return false;
  for (auto& out : *answer) s->Send(std::move(out));
  return true;
}

int GameServer::GhostEquipmentControl(const std::string& account, const nlohmann::json& fields) {
  const RoleGhostEquipment state = RoleGhostEquipment::Starting(fields);
  int sent = 0;
  int64_t role_id = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      world_.role_ghost_equipment[role_id] = state;
    }
    const RoleGhostEquipment& g = world_.role_ghost_equipment[role_id];
    for (std::string f : {g.BaseInfoFrame(), g.BeastSoulFrame(), g.BloodFrame()}) s->Send(std::move(f));
    ++sent;
  }
  return sent;
}
