// The game server's side of the official post, the item-equipment list and the four symbols
// (role_guan_wei.h): each role's state and the answers of its requests. The put-on and take-off
// requests move pieces between the bag and the item-equipment list RoleItems keeps.
#include "game_server.h"
#include "game_server_session.h"

RoleGuanWei& GameServer::GuanWeiOf(int64_t role_id) {
  auto it = world_.role_guan_wei.find(role_id);
  if (it == world_.role_guan_wei.end())
    it = world_.role_guan_wei.emplace(role_id, RoleGuanWei::Starting(scenario_.guan_wei)).first;
  return it->second;
}

bool GameServer::GuanWeiRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  std::vector<std::string> frames;
  if (name == "CSPutOnItemEquip") {
    frames = ItemsOf(s->role_id).PutOnItemEquip(world_.assets_dir, f.value("series", int64_t{0}));
  } else if (name == "CSTookOffItemEquip") {
    frames = ItemsOf(s->role_id).TookOffItemEquip(f.value("itemid", 0));
  } else if (name == "CSTakeOffAllEquip") {
    frames = ItemsOf(s->role_id).TakeOffSealGroup(f.value("index", 0));
  } else if (auto answer = GuanWeiOf(s->role_id).Handle(name, f)) {
    frames = std::move(*answer);
  } else {
    return false;
  }
  for (auto& out : frames) s->Send(std::move(out));
  return true;
}
