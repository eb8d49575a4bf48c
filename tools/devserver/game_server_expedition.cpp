// The game server's expedition hub: the match list, the transmit into the continent's main city,
// the hops to the cross server into the totem fight, the village and the weekend boss, the
// storm-city siege's view record and point awards. No game rules: every entry is granted at once.
#include <cstdio>

#include "game_server.h"
#include "frame.h"
#include "game_server_session.h"
#include "protocol/cross_boss_msg.h"
#include "server_table.h"

namespace {

constexpr int kCrossServerId = 10000, kHomeServerId = 1;
// The hub's own cross-server scenes of the village and the weekend boss.
constexpr int kVillageScene = 440, kWeekendBossScene = 109;

// The totem fight's scene and length in minutes from the shipped table; 175 and 30 without it.
struct TotemTable {
  int32_t sceneId = 175;
  int32_t actLastTime = 30;
  FIELDS(sceneId, actLastTime)
};
const TotemTable& Totem(const std::string& assets_dir) {
  static const TotemTable t = [&] {
    TotemTable read;
    devserver::ReadServerTable(assets_dir, "CrossExpedition/CrossTotemConfig", "CrossTotemConfig", read);
    return read;
  }();
  return t;
}

// The demon-boss layers' scenes from the shipped table (the four layer scenes without it).
struct DemonBossLayers {
  struct Row {
    int32_t sceneId = 0;
    FIELDS(sceneId)
  };
  std::vector<Row> bossList{{410}, {411}, {412}, {413}};
  FIELDS(bossList)
};
const DemonBossLayers& Layers(const std::string& assets_dir) {
  static const DemonBossLayers t = [&] {
    DemonBossLayers read;
    devserver::ReadServerTable(assets_dir, "CrossExpedition/DemonBossConfig", "DemonBossConfig", read);
    return read;
  }();
  return t;
}

}  // namespace

RoleCrossExpedition& GameServer::CrossExpeditionOf(int64_t role_id) {
  auto it = world_.role_cross_expedition.find(role_id);
  if (it == world_.role_cross_expedition.end())
    it = world_.role_cross_expedition.emplace(role_id, RoleCrossExpedition::Starting(scenario_.expedition)).first;
  return it->second;
}

bool GameServer::ExpeditionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  auto hop = [&](CrossDestination::Kind kind, int scene_id) {
    if (IsCrossServer()) {
      std::fprintf(stderr, "devserver: expedition entry of role %lld already on the cross server ignored\n",
                   static_cast<long long>(s->role_id));
      return;
    }
    CrossDestination d;
    d.kind = kind;
    d.scene_id = scene_id;
    d.home_scene_id = s->place.scene_id;
    d.home_x = s->place.x;
    d.home_y = s->place.y;
    d.home_fb_id = s->place.fb_id;
    world_.cross_destinations[s->account] = d;
    Transmit(s->account, kCrossServerId, world_.cross_port);
  };
  if (name == "CSDemonBossMatchInfoReq") {
    s->Send(CrossExpeditionOf(s->role_id).MatchFrame());
    return true;
  }
  if (name == "CSTransmitSceneReq") {
    const int scene_id = f.value("sceneId", 0);
    if (const DevScene* scene = SceneTable(scene_id)) PlaceRole(s, {scene_id, scene->entry_x, scene->entry_y});
    else std::fprintf(stderr, "devserver: transmit to scene %d without a table\n", scene_id);
    return true;
  }
  if (name == "CSCrossTotemReq") {
    if (f.value("nType", 0) == 1) hop(CrossDestination::Kind::Totem, Totem(world_.assets_dir).sceneId);
    return true;
  }
  if (name == "CSEnterCrossVillageReq") {
    const int op = f.value("opType", 0);
    if (op == 0) hop(CrossDestination::Kind::Village, kVillageScene);
    else if (op == 1) hop(CrossDestination::Kind::WeekendBoss, kWeekendBossScene);
    else std::fprintf(stderr, "devserver: village request %d logged\n", op);
    return true;
  }
  if (name == "CSCrossGuildHcWarReq") {
    RoleCrossExpedition& hub = CrossExpeditionOf(s->role_id);
    const int type = f.value("nType", 0);
    if (type == 1) {
      s->Send(hub.ViewFrame());
      s->Send(hub.InfoFrame());
    }
    else if (type == 2) s->Send(hub.ClaimFrame(f.value("nParam1", 0)));
    return true;
  }
  if (name == "CSDemonBossHandleReq") {
    RoleCrossExpedition& hub = CrossExpeditionOf(s->role_id);
    const int op = f.value("opType", 0), param = f.value("param1", 0);
    const auto& layers = Layers(world_.assets_dir).bossList;
    if (op == 1) {
      if (param >= 1 && static_cast<size_t>(param) <= layers.size()) hop(CrossDestination::Kind::DemonBoss, layers[static_cast<size_t>(param - 1)].sceneId);
      else std::fprintf(stderr, "devserver: demon-boss layer %d has no scene\n", param);
    } else if (op == 2 && IsCrossServer()) {
      // 1 a gold inspire, 2 a coin inspire: granted at once.
      if (param == 1) ++hub.inspire_gold;
      else if (param == 2) ++hub.inspire_coin;
      s->Send(hub.DemonBossFrame(2));
    } else if (op == 3 || op == 4) {
      s->Send(hub.DemonBossFrame(op));
      s->Send(hub.TotemRankFrame());
    } else {
      std::fprintf(stderr, "devserver: demon-boss request %d (%d) of role %lld logged\n", op, param, static_cast<long long>(s->role_id));
    }
    return true;
  }
  if (name == "CSWorldBossBackReq" && IsCrossServer()) {
    // Out of a demon-boss layer: home. Elsewhere the boss scenes' own way back answers.
    auto it = world_.cross_destinations.find(s->account);
    if (it == world_.cross_destinations.end() || it->second.kind != CrossDestination::Kind::DemonBoss) return false;
    it->second.returning = true;
    Transmit(s->account, kHomeServerId, world_.home_port);
    return true;
  }
  return false;
}

void GameServer::SendExpeditionCrossFrames(const std::shared_ptr<Session>& s, const CrossDestination& d) {
  if (d.kind == CrossDestination::Kind::DemonBoss) {
    const RoleCrossExpedition& hub = CrossExpeditionOf(s->role_id);
    s->Send(hub.DemonBossFrame(5));
    s->Send(hub.DemonBossFrame(2));
    return;
  }
  if (d.kind != CrossDestination::Kind::Totem) return;
  SCCrossTotemInfo end;
  end.msgType = 1;
  end.actEndStamp = NowMiniTime() + static_cast<int64_t>(Totem(world_.assets_dir).actLastTime * 60 * scenario_.clock.mini_time_scale);
  s->Send(Frame(end));
}
