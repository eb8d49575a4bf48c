// The game server's military rank track: the shop's purchase counts, the amplify levels and the
// command tokens' levels as the role's state holds them. Buying, advancing, amplifying and
// raising tokens are logged; the track's later screens answer them.
#include <cstdio>

#include "game_server.h"
#include "game_server_session.h"

RoleMilitary& GameServer::MilitaryOf(int64_t role_id) {
  auto it = world_.role_military.find(role_id);
  if (it == world_.role_military.end()) it = world_.role_military.emplace(role_id, RoleMilitary::Starting(scenario_.military)).first;
  return it->second;
}

void GameServer::StockMilitaryWorn(int64_t role_id, RoleItems& items) {
  for (const auto& [slot, item_id] : MilitaryOf(role_id).worn) {
    if (slot < 1 || slot > 10 || item_id <= 0) continue;
    MsgItemRecord piece;
    piece.item_id = item_id;
    piece.num = 1;
    piece.is_bind = 1;
    piece.series = items.next_series++;
    items.worn[RoleMilitary::kFirstPos + slot - 1] = piece;
  }
}

bool GameServer::MilitaryRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSMilitaryAllReq") {
    const int type = f.value("nType", 0);
    if (type == 1) s->Send(MilitaryOf(s->role_id).ShopFrame());
    else if (type == 2) s->Send(MilitaryOf(s->role_id).LevelFrame());
    else std::fprintf(stderr, "devserver: military request %d (%d) of role %lld logged\n", type, f.value("nIndex", 0),
                      static_cast<long long>(s->role_id));
    return true;
  }
  if (name == "CSJunLingEqReq") {
    const int type = f.value("nType", 0);
    if (type == 2) s->Send(MilitaryOf(s->role_id).TokenFrame());
    else std::fprintf(stderr, "devserver: command-token request %d (%d) of role %lld logged\n", type, f.value("nIndex", 0),
                      static_cast<long long>(s->role_id));
    return true;
  }
  return false;
}
