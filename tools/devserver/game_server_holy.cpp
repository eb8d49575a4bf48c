// The game server's holy awakening (role_holy_awaken.h): a role's state from the scenario's
// "holy", sent after the main role's information when the scenario has the section, and the
// step claims.
#include "game_server.h"
#include "game_server_session.h"

RoleHolyAwaken& GameServer::HolyAwakenOf(int64_t role_id) {
  auto it = world_.role_holy_awaken.find(role_id);
  if (it == world_.role_holy_awaken.end()) {
    RoleHolyAwaken holy;
    if (scenario_.holy) holy.state = RoleHolyAwaken::Read(*scenario_.holy);
    it = world_.role_holy_awaken.emplace(role_id, std::move(holy)).first;
  }
  return it->second;
}

bool GameServer::HolyRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields) {
  if (name != "CSAwakenTaskReq") return false;
  for (auto& out : HolyAwakenOf(s->role_id).TaskReq(fields)) s->Send(std::move(out));
  return true;
}

void GameServer::SendHolyLoginFrames(const std::shared_ptr<Session>& s) {
  if (scenario_.holy) s->Send(HolyAwakenOf(s->role_id).StateFrame());
}
