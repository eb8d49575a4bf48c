// The game server's side of the soul gear (role_holy_clothes.h): each role's task state, its
// frame after the main role's information and the answers of the soul gear's requests.
#include "game_server.h"
#include "game_server_session.h"

RoleHolyClothes& GameServer::HolyClothesOf(int64_t role_id) {
  auto it = world_.role_holy_clothes.find(role_id);
  if (it == world_.role_holy_clothes.end())
    it = world_.role_holy_clothes.emplace(role_id, RoleHolyClothes::Starting(scenario_.holy_clothes)).first;
  return it->second;
}

bool GameServer::HolyClothesRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto answer = HolyClothesOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), world_.role_attrs[s->role_id].attrs,
                                                 world_.assets_dir);
  if (!answer) return false;
  for (auto& out : answer->frames) s->Send(std::move(out));
  if (!answer->attrs.empty()) ChangeRoleAttrs(s->role_id, answer->attrs, {});
  return true;
}
