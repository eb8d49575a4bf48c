// The game server's cross-server arena and battlefield: the arena's requests (ranking, record,
// match, cancel, leaving), the hop to the cross server that a match leads to and back, where a
// role logging in after a hop stands, and the scripted fight on the cross server; the
// elimination tournament's bracket and match answers, which ride on the arena's request, and the
// tournament score shop's purchase through the myth store request (buy type 2: the row's count
// raised by what was asked and the score lowered by its price; other buy types are logged). No
// game rules: every match is granted at once, the fight ends when the scenario or the test says,
// a purchase checks neither limit nor score.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "config/server/martial_convention_tables.h"
#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/cross_msg.h"
#include "runtime/models/obj_attr.h"
#include "server_table.h"

namespace {
// Where a role put into the arena scene stands.
constexpr int kArenaX = 20, kArenaY = 20;
constexpr int kHomeServerId = 1, kCrossServerId = 10000;
// The myth store's buy type of the tournament score shop, and the score's award type.
constexpr int kBuyTypeWuDao = 2, kWuDaoScoreType = 208;

// The shipped score shop, read once (every server of the process reads the same assets).
const std::vector<WuDaoHuiShopRow>& WuDaoShop(const std::string& assets_dir) {
  static const std::vector<WuDaoHuiShopRow> rows = [&] {
    std::vector<WuDaoHuiShopRow> t;
    devserver::ReadServerTable(assets_dir, server_path::kWuDaoHuiShopConfig, "WuDaoHuiShopConfig", t);
    return t;
  }();
  return rows;
}
}  // namespace

void GameServer::WuDaoShopBuy(const std::shared_ptr<Session>& s, int index, int count) {
  const std::vector<WuDaoHuiShopRow>& rows = WuDaoShop(world_.assets_dir);
  auto row = std::find_if(rows.begin(), rows.end(), [index](const WuDaoHuiShopRow& r) { return r.index == index; });
  if (row == rows.end()) {
    std::fprintf(stderr, "devserver: tournament shop purchase of row %d refused: no such row\n", index);
    return;
  }
  RoleMartialConvention& t = MartialConventionOf(s->role_id);
  t.shop_bought[index] += count;
  if (!row->consume.empty() && row->consume.front().type == kWuDaoScoreType) {
    const int key = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE);
    ChangeRoleAttrs(s->role_id, {}, {{key, std::max<int64_t>(0, OtherAttrOf(s->role_id, key) - int64_t{row->consume.front().count} * count)}});
  }
  SCWudaoHuiShopBuyData answer;
  for (const auto& [k, n] : t.shop_bought) answer.shopBuyData[k] = MsgWudaoHuiShopBuy{n};
  s->Send(Frame(answer));
}

RoleMartialConvention& GameServer::MartialConventionOf(int64_t role_id) {
  auto it = world_.role_martial_convention.find(role_id);
  if (it == world_.role_martial_convention.end())
    it = world_.role_martial_convention.emplace(role_id, RoleMartialConvention::Starting(scenario_.tournament)).first;
  return it->second;
}

RoleCrossKingBattle& GameServer::CrossKingBattleOf(int64_t role_id) {
  auto it = world_.role_cross_king_battle.find(role_id);
  if (it == world_.role_cross_king_battle.end())
    it = world_.role_cross_king_battle.emplace(role_id, RoleCrossKingBattle::Starting(scenario_.arena)).first;
  return it->second;
}

bool GameServer::CrossRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSBattlefieldReq") {
    const int op = f.value("opType", 0);
    if (op == 2 && IsCrossServer()) {
      // Out of the battlefield: home.
      Transmit(s->account, kHomeServerId, world_.home_port);
    } else {
      std::fprintf(stderr, "devserver: battlefield request %d of role %lld logged\n", op, static_cast<long long>(s->role_id));
    }
    return true;
  }
  if (name == "CSBuyItemMythShop") {
    const int type = f.value("buy_type", 0), id = f.value("buy_id", 0), count = f.value("buy_count", 0);
    if (type == kBuyTypeWuDao && count > 0) {
      WuDaoShopBuy(s, id, count);
    } else {
      std::fprintf(stderr, "devserver: myth store purchase (type %d, id %d, count %d) of role %lld logged\n", type, id, count,
                   static_cast<long long>(s->role_id));
    }
    return true;
  }
  if (name != "CSCrossKingBattleReq") return false;
  RoleCrossKingBattle& arena = CrossKingBattleOf(s->role_id);
  const int op = f.value("opType", 0);
  const int index = f.value("index", 0);
  switch (op) {
    case 1:
      s->Send(arena.RankingFrame(index));
      break;
    case 2:
      s->Send(arena.PersonalFrame());
      break;
    case 3:
      if (!IsCrossServer()) {
        std::fprintf(stderr, "devserver: arena exit of role %lld at home ignored\n", static_cast<long long>(s->role_id));
        break;
      }
      if (auto it = world_.cross_destinations.find(s->account); it != world_.cross_destinations.end()) it->second.returning = true;
      if (s->arena_timer) s->arena_timer->Cancel();
      Transmit(s->account, kHomeServerId, world_.home_port);
      break;
    case 4: {
      if (IsCrossServer()) {
        s->Send(RoleCrossKingBattle::MatchFrame(1, 5));  // refused: already on the cross server
        break;
      }
      // Queued, and matched after the scenario's wait: the role goes to the arena on the cross
      // server.
      s->Send(RoleCrossKingBattle::MatchFrame(1, 0));
      CrossDestination d;
      d.scene_id = DevArenaSceneId(world_.assets_dir);
      d.home_scene_id = s->place.scene_id;
      d.home_x = s->place.x;
      d.home_y = s->place.y;
      d.home_fb_id = s->place.fb_id;
      world_.cross_destinations[s->account] = d;
      if (arena.match_seconds <= 0) {
        Transmit(s->account, kCrossServerId, world_.cross_port);
        break;
      }
      if (!s->match_timer) s->match_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
      std::weak_ptr<Session> weak = s;
      s->match_timer->Start(arena.match_seconds, [this, weak] {
        auto live = weak.lock();
        if (!live || live->closing || !world_.cross_destinations.count(live->account)) return;
        Transmit(live->account, kCrossServerId, world_.cross_port);
      });
      break;
    }
    case 6:
      s->Send(MartialConventionOf(s->role_id).BracketFrame(s->role_id, s->role_name));
      break;
    case 7:
      // The tournament's match: granted, the role waits for the opponent where it stands.
      s->Send(RoleCrossKingBattle::MatchFrame(1, 0));
      break;
    case 5:
      s->Send(RoleCrossKingBattle::MatchFrame(2, 0));
      if (!IsCrossServer()) {
        world_.cross_destinations.erase(s->account);
        if (s->match_timer) s->match_timer->Cancel();
      }
      break;
    default:
      std::fprintf(stderr, "devserver: arena request %d of role %lld logged\n", op, static_cast<long long>(s->role_id));
      break;
  }
  return true;
}

std::optional<DevPlace> GameServer::CrossLoginPlace(const std::shared_ptr<Session>& s) {
  auto it = world_.cross_destinations.find(s->account);
  if (it == world_.cross_destinations.end()) return std::nullopt;
  const CrossDestination& d = it->second;
  if (IsCrossServer()) {
    if (d.returning) return std::nullopt;
    // The hub's scenes place the role at their entry.
    if (d.kind != CrossDestination::Kind::Arena)
      if (const DevScene* scene = SceneTable(d.scene_id)) return DevPlace{d.scene_id, scene->entry_x, scene->entry_y, 0};
    return DevPlace{d.scene_id, kArenaX, kArenaY, 0};
  }
  // Back home: where the role left, and the trip is over.
  const DevPlace home{d.home_scene_id, d.home_x, d.home_y, d.home_fb_id};
  world_.cross_destinations.erase(it);
  return home.scene_id != 0 ? std::optional(home) : std::nullopt;
}

void GameServer::SendCrossLoginFrames(const std::shared_ptr<Session>& s) {
  RoleCrossKingBattle& arena = CrossKingBattleOf(s->role_id);
  s->Send(MartialConventionOf(s->role_id).BracketFrame(s->role_id, s->role_name));
  if (!IsCrossServer()) {
    for (auto& out : arena.HomeLoginFrames()) s->Send(std::move(out));
    return;
  }
  auto it = world_.cross_destinations.find(s->account);
  if (it == world_.cross_destinations.end() || it->second.returning) return;
  if (it->second.kind != CrossDestination::Kind::Arena) {
    SendExpeditionCrossFrames(s, it->second);
    return;
  }
  s->Send(RoleCrossKingBattle::RivalFrame(NowMiniTime() + DevArenaFightLength(world_.assets_dir)));
  if (arena.fight_seconds <= 0) return;
  if (!s->arena_timer) s->arena_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->arena_timer->Start(arena.fight_seconds, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || live->role_id == 0) return;
    live->Send(CrossKingBattleOf(live->role_id).FightEndFrame());
  });
}
