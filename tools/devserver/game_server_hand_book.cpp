// The game server's side of the card book (role_hand_book.h): each role's card levels, their
// frame after the main role's information, the answer of the upgrade request and the
// development control that sets the levels.
#include "game_server.h"
#include "game_server_session.h"

RoleHandBook& GameServer::HandBookOf(int64_t role_id) {
  auto it = world_.role_hand_book.find(role_id);
  if (it == world_.role_hand_book.end())
    it = world_.role_hand_book.emplace(role_id, RoleHandBook::Starting(scenario_.hand_book)).first;
  return it->second;
}

bool GameServer::HandBookRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto answer = HandBookOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), world_.role_attrs[s->role_id].attrs,
                                              world_.assets_dir);
  if (!answer) return false;
  for (auto& out : answer->frames) s->Send(std::move(out));
  if (!answer->attrs.empty()) ChangeRoleAttrs(s->role_id, answer->attrs, {});
  return true;
}

int GameServer::HandBookControl(const std::string& account, const nlohmann::json& fields) {
  // Checked whole before anything changes: a member that does not fit throws.
  const RoleHandBook state = RoleHandBook::Starting(fields);
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    world_.role_hand_book[s->role_id] = state;
    s->Send(state.InfoFrame());
    ++sent;
  }
  return sent;
}
