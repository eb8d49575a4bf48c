// The game server's boss card manual: what a role hears of it after its main role's information
// (its manual, and a few cards into the bag at the first entry) and the info request
// (role_boss_illustrated.h).
#include "game_server.h"
#include "game_server_session.h"

RoleBossIllustrated& GameServer::BossIllustratedOf(int64_t role_id) {
  auto it = world_.role_boss_illustrated.find(role_id);
  if (it == world_.role_boss_illustrated.end())
    it = world_.role_boss_illustrated.emplace(role_id, RoleBossIllustrated::Starting(scenario_.boss_illustrated)).first;
  return it->second;
}

void GameServer::SendBossIllustratedLoginFrames(const std::shared_ptr<Session>& s) {
  RoleBossIllustrated& manual = BossIllustratedOf(s->role_id);
  s->Send(manual.InfoFrame());
  if (manual.given) return;
  manual.given = true;
  RoleItems& items = ItemsOf(s->role_id);
  for (int32_t id : manual.bag)
    for (auto& out : items.AddItem(id, 1)) s->Send(std::move(out));
}

bool GameServer::BossIllustratedRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields) {
  if (name == "CSBossIllustratedReqInfo") {
    s->Send(BossIllustratedOf(s->role_id).InfoFrame());
    return true;
  }
  if (name == "CSBossIllustratedReqPutOn") {
    const int64_t series = fields.value("series", int64_t{0});
    std::vector<std::string> frames = BossIllustratedOf(s->role_id).PutOn(world_.assets_dir, ItemsOf(s->role_id), series);
    // A refused put-on still answers, so the client's one-at-a-time gate opens again.
    if (frames.empty()) frames.push_back(BossIllustratedOf(s->role_id).InfoFrame());
    for (auto& out : frames) s->Send(std::move(out));
    return true;
  }
  if (name == "CSBossIllustratedReqUpgrade") {
    std::vector<int64_t> series;
    if (fields.contains("tBossList") && fields["tBossList"].is_array())
      for (const nlohmann::json& c : fields["tBossList"]) series.push_back(c.value("series", int64_t{0}));
    std::vector<std::string> frames = BossIllustratedOf(s->role_id).Upgrade(world_.assets_dir, ItemsOf(s->role_id), fields.value("nGroup", 0),
                                                                            fields.value("nIndex", 0), series);
    // A refused devour still answers, so the client's one-at-a-time gate opens again.
    if (frames.empty()) frames.push_back(BossIllustratedOf(s->role_id).InfoFrame());
    for (auto& out : frames) s->Send(std::move(out));
    return true;
  }
  return false;
}

// The dev control "boss_illustrated": the role's manual replaced by the fields (as the scenario
// section has it) and their bag cards given, then the manual told.
int GameServer::BossIllustratedControl(const std::string& account, const nlohmann::json& fields) {
  int told = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    RoleBossIllustrated& manual = BossIllustratedOf(s->role_id);
    RoleBossIllustrated next = RoleBossIllustrated::Starting(fields);
    manual.info = next.info;
    manual.given = true;
    RoleItems& items = ItemsOf(s->role_id);
    if (fields.contains("bag"))
      for (int32_t id : next.bag)
        for (auto& out : items.AddItem(id, 1)) s->Send(std::move(out));
    s->Send(manual.InfoFrame());
    ++told;
  }
  return told;
}
