// The game server's lucky turntable: a role's state from the scenario's "turntable" (or the
// development defaults), its state after the main role's information when the scenario has the
// section, and CSLuckyTurntableReq (role_lucky_turntable.h).
#include "game_server.h"
#include "game_server_session.h"
#include "server_table.h"

namespace {

struct LuckyTurntablePriceTable {
  std::vector<int32_t> consumeScore;
  FIELDS(consumeScore)
};

}  // namespace

RoleLuckyTurntable& GameServer::LuckyTurntableOf(int64_t role_id) {
  auto it = world_.role_lucky_turntable.find(role_id);
  if (it == world_.role_lucky_turntable.end()) {
    const RoleLuckyTurntable::Section section =
        scenario_.turntable ? RoleLuckyTurntable::Read(*scenario_.turntable) : RoleLuckyTurntable::Section{};
    it = world_.role_lucky_turntable.emplace(role_id, RoleLuckyTurntable::Starting(section)).first;
  }
  return it->second;
}

const std::vector<int32_t>& GameServer::LuckyTurntablePrices() {
  if (!world_.lucky_turntable_prices) {
    LuckyTurntablePriceTable t;
    devserver::ReadServerTable(world_.assets_dir, "activity/LuckyTurntableActConfig", "LuckyTurntableActConfig", t);
    world_.lucky_turntable_prices = t.consumeScore;
  }
  return *world_.lucky_turntable_prices;
}

bool GameServer::LuckyRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields) {
  if (name != "CSLuckyTurntableReq") return false;
  for (auto& out : LuckyTurntableOf(s->role_id).Handle(fields.value("reqType", 0), LuckyTurntablePrices())) s->Send(std::move(out));
  return true;
}

void GameServer::SendLuckyLoginFrames(const std::shared_ptr<Session>& s) {
  if (scenario_.turntable) s->Send(LuckyTurntableOf(s->role_id).StateFrame());
}
