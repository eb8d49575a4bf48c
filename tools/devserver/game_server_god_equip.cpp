// The game server's side of the god equipment (role_god_equip.h): each role's state and the
// answers of its requests.
#include "game_server.h"
#include "game_server_session.h"

namespace {
template <class States, class Make>
typename States::mapped_type& StateOf(States& states, int64_t role_id, Make make) {
  auto it = states.find(role_id);
  if (it == states.end()) it = states.emplace(role_id, make()).first;
  return it->second;
}
}  // namespace

RoleGodEquip& GameServer::GodEquipOf(int64_t role_id) {
  return StateOf(world_.role_god_equip, role_id, [&] { return RoleGodEquip::Starting(scenario_.god_equip); });
}

bool GameServer::GodEquipRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto answer = GodEquipOf(s->role_id).Handle(name, f);
  if (!answer) return false;
  for (auto& out : *answer) s->Send(std::move(out));
  return true;
}
