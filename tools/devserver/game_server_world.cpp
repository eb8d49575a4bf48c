// The game server's kill and tower-defence ticks, map requests, the world entry, the controls
// over sessions (drop, send, transmit), revival and the guide side of a role.
#include "game_server.h"

#include "frame.h"
#include "game_server_session.h"
#include "role_boss.h"
#include "role_boss_first_kill.h"
#include "role_change_prof.h"
#include "role_activity.h"
#include "role_guild_help.h"
#include "role_eq_compose.h"

#include "dungeon_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>

#include "base/fields_json.h"
#include "protocol/browse_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/equipment_msg.h"
#include "protocol/fuhuo_msg.h"
#include "config/tables/map_config_table.h"
#include "protocol/guide_msg.h"
#include "protocol/guild_msg.h"
#include "protocol/shop_msg.h"
#include "protocol/setting_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/map_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"
#include "protocol/setting_msg.h"
#include "protocol/storage_msg.h"
#include "protocol/task_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

using game_server_places::kMainCity;

int GameServer::Kill(const std::string& account, int count) {
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    for (int i = 0; i < count; ++i)
      for (auto& out : FubenOf(s->role_id).NextKillFrames()) s->Send(std::move(out));
    ++sent;
  }
  return sent;
}

void GameServer::LeaveFuben(const std::shared_ptr<Session>& s, RoleFuben& fuben) {
  if (s->kill_timer) s->kill_timer->Cancel();
  std::optional<DevPlace> back = fuben.Leave();
  s->Send(fuben.ExitFrame());
  if (back) PlaceRole(s, *back);
}

void GameServer::StartKillTick(const std::shared_ptr<Session>& s) {
  if (!s->kill_timer) s->kill_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->kill_timer->Start(RoleFuben::kKillSeconds, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || live->role_id == 0) return;
    RoleFuben& fuben = FubenOf(live->role_id);
    std::vector<std::string> frames = fuben.NextKillFrames();
    if (frames.empty()) return;
    for (auto& out : frames) live->Send(std::move(out));
    if (const int cleared = fuben.PersonalBossCleared()) live->Send(RoleBoss::PersonalBossReward(world_.assets_dir, cleared));
    StartKillTick(live);
  });
}

void GameServer::StartTafangTick(const std::shared_ptr<Session>& s) {
  if (!s->kill_timer) s->kill_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->kill_timer->Start(RoleFuben::kTafangTickSeconds, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || live->role_id == 0) return;
    RoleFuben& fuben = FubenOf(live->role_id);
    if (auto frame = fuben.TafangTick()) {
      live->Send(std::move(*frame));
      StartTafangTick(live);
      return;
    }
    if (!fuben.InTafang()) return;
    // The run is over: the role leaves a few seconds after its finish time.
    live->kill_timer->Start(RoleFuben::kTafangEndDelay, [this, weak] {
      auto again = weak.lock();
      if (!again || again->closing || again->role_id == 0) return;
      RoleFuben& f = FubenOf(again->role_id);
      if (f.InTafang()) LeaveFuben(again, f);
    });
  });
}

int GameServer::MoveTo(const std::string& account, const DevPlace& place) {
  int moved = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    PlaceRole(s, place);
    ++moved;
  }
  return moved;
}

const DevScene* GameServer::SceneTable(int scene_id) { return world_.scenes ? world_.scenes->Get(scene_id) : nullptr; }

bool GameServer::MapRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSCommonTelePort") {
    // The teleport to an NPC is built in (next to it, in its scene), and the activity teleport
    // into the storm-city siege (29, scene): at the scene's entry. A scenario answers the other
    // transmit types.
    if (f.value("transmit_type", 0) == TelePort::enActivityTransmit && f.value("param_value_1", 0) == 29) {
      const int siege_scene = f.value("param_value_2", 0);
      if (const DevScene* scene = world_.scenes ? world_.scenes->Get(siege_scene) : nullptr)
        PlaceRole(s, {siege_scene, scene->entry_x, scene->entry_y});
      else std::fprintf(stderr, "devserver: activity teleport to scene %d without a table\n", siege_scene);
      return true;
    }
    // The soul gear's way to its task NPC goes as the teleport to an NPC.
    const int transmit = f.value("transmit_type", 0);
    if (transmit != TelePort::enTpToNpcAtSameScene && transmit != MapTransmiType::offer_task) return true;
    const int npc_id = f.value("param_value_1", 0), scene_id = f.value("param_value_2", 0);
    const DevScene* scene = world_.scenes ? world_.scenes->Get(scene_id) : nullptr;
    if (scene)
      for (const DevSceneNpc& n : scene->npcs)
        if (n.npc_id == npc_id) {
          PlaceRole(s, {scene_id, n.x + 1, n.y});
          return true;
        }
    std::fprintf(stderr, "devserver: teleport to npc %d of scene %d: no such npc\n", npc_id, scene_id);
    return true;
  }
  if (name == "CSObjMove") {
    // A step onto a door tile of the role's scene takes the role through to the door's arrival
    // tile; any other step is the scene's to keep.
    const int scene_id = SceneOf(s->role_id, s->prof).scene_id;
    const DevScene* scene = world_.scenes ? world_.scenes->Get(scene_id) : nullptr;
    if (!scene) return false;
    const int x = f.value("pos_x", -1), y = f.value("pos_y", -1);
    for (const DevSceneDoor& d : scene->doors) {
      if (d.x != x || d.y != y) continue;
      if (!world_.scenes->Get(d.to_scene_id)) {
        std::fprintf(stderr, "devserver: door %d,%d of scene %d leads to scene %d without a table\n", x, y, scene_id,
                     d.to_scene_id);
        return false;
      }
      PlaceRole(s, {d.to_scene_id, d.to_x, d.to_y});
      return true;
    }
    return false;
  }
  if (name == "CSMapBossInfoReq") {
    SCMapBossInfo info;
    info.sceneId = s->place.scene_id;
    if (const DevScene* scene = world_.scenes ? world_.scenes->Get(s->place.scene_id) : nullptr)
      info.bossList = ScenePositions(s->place.scene_id, scene->entry_x, scene->entry_y);
    std::string frame;
    ProtocolPool::EncodeFrame(info, frame);
    s->Send(frame);
    return true;
  }
  if (name == "CSGetBossRewardAwardReq") {
    for (auto& out : BossOfferOf(s->role_id).Claim(f)) s->Send(std::move(out));
    return true;
  }
  if (name == "CSWorldBossBackReq") {
    PlaceRole(s, s->came_from.scene_id != 0 ? s->came_from : kMainCity);
    return true;
  }
  return false;
}

// What a role hears on entering the world: the channels' lowest levels, a greeting tip and a
// line of the world channel from the server's own speaker.
void GameServer::SendWorldEntry(const std::shared_ptr<Session>& s) {
  std::string frame;
  SCChatLevelLmt levels;
  levels.chatLevelLmt = {{1, 1}, {2, 30}, {3, 1}, {10, 1}};
  ProtocolPool::EncodeFrame(levels, frame);
  s->Send(frame);
  s->Send(TipFrame("欢迎来到本服，祝你游戏愉快！", 128));  // a chat line
  SCChannelChatAck line;
  line.channel_type = 10;  // the world channel
  line.name = kWorldSpeaker;
  line.content = "新来的朋友，有不懂的可以在世界频道提问。";
  line.job = 1;
  ProtocolPool::EncodeFrame(line, frame);
  s->Send(frame);
}

std::vector<std::shared_ptr<GameServer::Session>> GameServer::InWorld() {
  std::vector<std::shared_ptr<Session>> out;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->role_id != 0) out.push_back(s);
  return out;
}

std::vector<std::shared_ptr<GameServer::Session>> GameServer::SessionsOf(const std::string& account) {
  std::vector<std::shared_ptr<Session>> out;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && !account.empty() && s->account == account) out.push_back(s);
  return out;
}

int GameServer::Drop(const std::string& account, int reason) {
  auto sessions = SessionsOf(account);
  for (const auto& s : sessions) {
    if (reason >= 0) {
      SCDisconnectServerNotice notice;
      notice.reason = reason;
      std::string frame;
      ProtocolPool::EncodeFrame(notice, frame);
      s->Send(frame);
    }
    s->CloseAfterSends();
  }
  return static_cast<int>(sessions.size());
}

int GameServer::SendMsg(const std::string& account, const std::string& msg, const nlohmann::json& fields) {
  const MsgCodecEntry* e = table_.ByName(msg);
  if (!e) throw std::runtime_error("unknown message \"" + msg + "\"");
  const std::string frame = e->to_frame(fields);
  auto sessions = SessionsOf(account);
  if (msg == "SCServerTime" && fields.is_object() && fields.contains("combind_server_time") &&
      fields["combind_server_time"].is_number_integer())
    world_.combind_sent = fields["combind_server_time"].get<int64_t>();
  for (const auto& s : sessions) s->Send(frame);
  // A mail sent to a role stays in the role's mailbox.
  if (msg == "SCAddOneMail") {
    SCAddOneMail added;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, added);
    for (const auto& s : sessions)
      if (s->role_id != 0) MailsOf(s->role_id).Add(added.mail_item);
  }
  // A bounty sent to a role becomes its bounty.
  if (msg == "SCGetBossRewardResponse") {
    SCGetBossRewardResponse bounty;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, bounty);
    for (const auto& s : sessions)
      if (s->role_id != 0) BossOfferOf(s->role_id).Adopt(bounty);
  }
  // The appearance event's state sent to a role is the one its claims answer with.
  if (msg == "SCFengShenFashionInfo")
    for (const auto& s : sessions)
      if (s->role_id != 0) BeGodClothOf(s->role_id).Keep(fields.is_null() ? nlohmann::json::object() : fields, NowUnix());
  // A holy awakening state sent to a role is the one its claims change.
  if (msg == "SCHolyAwakenInfo")
    for (const auto& s : sessions)
      if (s->role_id != 0) HolyAwakenOf(s->role_id).Keep(fields);
  // A lucky turntable state sent to a role is the one its draws go on from.
  if (msg == "SCLuckyTurntableInfo")
    for (const auto& s : sessions)
      if (s->role_id != 0) LuckyTurntableOf(s->role_id).Keep(fields);
  // A contribution event's state sent to a role is the one its claims change.
  if (msg == "SCGodFieldActInfo" || msg == "SCGodEraInfo")
    for (const auto& s : sessions)
      if (s->role_id != 0) world_.role_god_domain[s->role_id].Keep(msg, fields);
  // A seal list or slot sent to a role stays in its worn seal list.
  if (msg == "SCAllItemEquipList") {
    SCAllItemEquipList seals;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, seals);
    for (const auto& s : sessions)
      if (s->role_id != 0) ItemsOf(s->role_id).seal_list = seals.equip_list;
  }
  if (msg == "SCItemEquipList") {
    SCItemEquipList seal;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, seal);
    for (const auto& s : sessions)
      if (s->role_id != 0) ItemsOf(s->role_id).SetSeal(seal.slot, seal.itemid);
  }
  // A task change sent to a role stays with the role's tasks.
  if (msg == "SCTaskChange") {
    SCTaskChange change;
    refl::FromJson(fields.is_null() ? nlohmann::json::object() : fields, change);
    for (const auto& s : sessions)
      if (s->role_id != 0) TasksOf(s->role_id).Apply(change);
  }
  return static_cast<int>(sessions.size());
}

int GameServer::Transmit(const std::string& account, int target_server_id, int port) {
  auto sessions = SessionsOf(account);
  for (const auto& s : sessions) {
    SCTransmitBegin order;
    order.target_server_id = target_server_id;
    order.ip_str = "127.0.0.1";
    order.port = port;
    std::string frame;
    ProtocolPool::EncodeFrame(order, frame);
    s->Send(frame);
  }
  return static_cast<int>(sessions.size());
}

namespace {
// The in-place prices by paid count, from the shipped revive table; the last one for every count
// beyond. Read once.
const std::vector<int64_t>& RevivePrices(const std::string& assets_dir) {
  static const std::vector<int64_t> prices = [&] {
    std::vector<int64_t> out;
    std::ifstream in(assets_dir + "/scripts/config/server/config/misc/ReliveConfig.json");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object() && j.contains("ReliveConfig") && j["ReliveConfig"].contains("placeReliveConsumeZs"))
      for (const auto& v : j["ReliveConfig"]["placeReliveConsumeZs"])
        if (v.is_number_integer()) out.push_back(v.get<int64_t>());
    if (out.empty()) out.push_back(10);
    return out;
  }();
  return prices;
}
}  // namespace

void GameServer::Revive(const std::shared_ptr<Session>& s, int fuhuo_type) {
  auto& attrs = world_.role_attrs[s->role_id].attrs;
  const int hp = static_cast<int>(OBJ_ATTR::CREATURE_HP), max_hp = static_cast<int>(OBJ_ATTR::CREATURE_MAX_HP);
  const int gold = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
  if (attrs[hp] > 0) return;  // alive: nothing to revive
  std::map<int, int64_t> changed{{hp, std::max<int64_t>(attrs[max_hp], 1)}};
  if (fuhuo_type == REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD) {
    const auto& prices = RevivePrices(world_.assets_dir);
    int& paid = world_.paid_revives[s->role_id];
    const int64_t price = prices[std::min<size_t>(static_cast<size_t>(paid), prices.size() - 1)];
    if (attrs[gold] < price) {
      std::fprintf(stderr, "devserver: in-place revive of role %lld refused: gold short\n", static_cast<long long>(s->role_id));
      return;
    }
    changed[gold] = attrs[gold] - price;
    ++paid;
    SCPlaceReliveConsumeDouble count;
    count.place_relive_consume_double = paid;
    std::string frame;
    ProtocolPool::EncodeFrame(count, frame);
    s->Send(frame);
  } else if (fuhuo_type != REALIVE_TYPE::REALIVE_TYPE_BACK_HOME) {
    std::fprintf(stderr, "devserver: revive kind %d unknown; ignored\n", fuhuo_type);
    return;
  }
  ChangeRoleAttrs(s->role_id, changed, {});
  // Back home the role stands again where the scene places it.
  if (fuhuo_type == REALIVE_TYPE::REALIVE_TYPE_BACK_HOME) PlaceRole(s, s->place);
}

// ---- the guide side of a role: the guide its server keeps across logins and the shipped asset
// version ----

namespace {

// The asset version the shipped client starts with (assets/settings.json, "assets_version").
int ShippedAssetVersion(const std::string& assets_dir) {
  std::ifstream in(assets_dir + "/settings.json");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return 0;
  auto it = j.find("assets_version");
  if (it == j.end()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    try {
      return std::stoi(it->get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

}  // namespace

void GameServer::SendGuideEntry(const std::shared_ptr<Session>& s) {
  // The hot-key slots (the once-only guide bits among them) went out with the role's place.
  std::string frame;
  if (const int version = ShippedAssetVersion(world_.assets_dir); version > 0) {
    SCCheckAssetInfo check;
    check.nAssetVersion = version;
    ProtocolPool::EncodeFrame(check, frame);
    s->Send(frame);
  }
}

bool GameServer::GuideRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  std::string frame;
  if (name == "CSGetGuideInfo") {
    int64_t& kept = world_.guide_info[s->role_id];
    const int op = f.value("op_type", 0);
    if (op == 0) {
      SCGuideInfoMsg msg;
      msg.guideInfo = kept;
      ProtocolPool::EncodeFrame(msg, frame);
      s->Send(frame);
    } else if (op == 1) {
      const int64_t value = f.value("value", int64_t{0});
      if (f.value("flag", 0) == 0) {
        kept = (kept & ~int64_t{0xFFFF}) | (value & 0xFFFF);
      } else {
        kept = (kept & 0xFFFF) | (value << 16);
      }
    } else {
      std::fprintf(stderr, "devserver: CSGetGuideInfo op_type %d ignored\n", op);
    }
    return true;
  }
  return false;
}
