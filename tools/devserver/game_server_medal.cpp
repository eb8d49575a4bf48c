// The game server's side of the medal book (role_medal.h): each role's medal levels, their frame
// after the main role's information, the answer of the upgrade request and the development
// control that sets the levels.
#include "game_server.h"
#include "game_server_session.h"

RoleMedal& GameServer::MedalOf(int64_t role_id) {
  auto it = world_.role_medal.find(role_id);
  if (it == world_.role_medal.end())
    it = world_.role_medal.emplace(role_id, RoleMedal::Starting(scenario_.medal, world_.assets_dir)).first;
  return it->second;
}

bool GameServer::MedalRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto answer = MedalOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), world_.role_attrs[s->role_id].attrs, world_.assets_dir);
  if (!answer) return false;
  for (auto& out : answer->frames) s->Send(std::move(out));
  if (!answer->attrs.empty()) ChangeRoleAttrs(s->role_id, answer->attrs, {});
  return true;
}

int GameServer::MedalControl(const std::string& account, const nlohmann::json& fields) {
  // Checked whole before anything changes: a member that does not fit throws.
  const RoleMedal state = RoleMedal::Starting(fields, world_.assets_dir);
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    world_.role_medal[s->role_id] = state;
    s->Send(state.InfoFrame());
    ++sent;
  }
  return sent;
}
