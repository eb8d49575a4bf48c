// The game server's side of the merged-server celebration (role_merge_server.h): the merge time
// and each role's state and requests.
#include "game_server.h"
#include "game_server_session.h"

int64_t GameServer::CombindServerTime() const {
  if (world_.combind_sent) return *world_.combind_sent;
  const auto& c = scenario_.clock;
  if (c.combind_server_time != 0 || !scenario_.merge) return c.combind_server_time;
  // Merged so that the devserver's first day is the section's merged day (day 1: the merge day).
  const int32_t day = RoleMergeServer::DayOf(*scenario_.merge);
  return world_.started_at - static_cast<int64_t>(day - 1) * 86400;
}

bool GameServer::MergeServerRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name != "CSCombineActInfo" && name != "CSReqCombineAct") return false;
  if (!s->role_id) return true;
  // Without the section the celebration's state is the default one (the server is then never
  // merged, so the client shows no celebration unless a test moves the merge time).
  auto it = world_.role_merge_server.find(s->role_id);
  if (it == world_.role_merge_server.end())
    it = world_.role_merge_server
             .emplace(s->role_id, RoleMergeServer::Starting(scenario_.merge.value_or(nlohmann::json::object()), NowMiniTime()))
             .first;
  if (auto answer = it->second.Handle(name, f))
    for (auto& out : *answer) s->Send(std::move(out));
  return true;
}
