// The game server's side of the ghost equipment (role_ghost_equipment.h): each role's state, the
// answers of its requests and the one-key wear, which moves bag records onto worn positions.
#include "game_server.h"
#include "game_server_session.h"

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
