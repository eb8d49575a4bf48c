// The game server's side of the chop-kill tracks (role_chop_kill.h): each role's state and the
// answers of its requests.
#include <fstream>

#include "game_server.h"
#include "game_server_session.h"

namespace {

// The eliminate table's row count (its top level), read once from the shipped table.
int EliminateTop(const std::string& assets_dir) {
  static const int top = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/Equip/EliminateConfig.json");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("EliminateConfig") || !j["EliminateConfig"].contains("LevelAttr") ||
        !j["EliminateConfig"]["LevelAttr"].is_array())
      return 0;
    return static_cast<int>(j["EliminateConfig"]["LevelAttr"].size());
  }();
  return top;
}

}  // namespace

RoleChopKill& GameServer::ChopKillOf(int64_t role_id) {
  auto it = world_.role_chop_kill.find(role_id);
  if (it == world_.role_chop_kill.end())
    it = world_.role_chop_kill.emplace(role_id, RoleChopKill::Starting(scenario_.chop_kill)).first;
  return it->second;
}

bool GameServer::ChopKillRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto answer = ChopKillOf(s->role_id).Handle(name, f, EliminateTop(world_.assets_dir));
  if (!answer) return false;
  for (auto& out : *answer) s->Send(std::move(out));
  return true;
}
