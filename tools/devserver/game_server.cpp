#include "game_server.h"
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

struct GameServer::Session : std::enable_shared_from_this<GameServer::Session> {
  explicit Session(asio::ip::tcp::socket s) : socket(std::move(s)) {}
  asio::ip::tcp::socket socket;
  netframe::FrameDecoder decoder;
  std::array<char, 16384> buf{};
  std::deque<std::string> out;
  bool closing = false;
  bool in_world = false;
  std::string account;
  int64_t role_id = 0;  // the role logged in on this connection
  std::unique_ptr<DevClock::Timer> clock_timer;
  std::unique_ptr<DevClock::Timer> scene_timer;
  std::unique_ptr<DevClock::Timer> piece_timer;
  std::unique_ptr<DevClock::Timer> kill_timer;  // the scripted kills of the dungeon the role is in
  // What chat tells others of that role.
  std::string role_name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int vip_grade = 0;
  DevPlace place;  // where the role stands
  double world_boss_rank_at = -1e9;  // when the world boss ranking went last
  DevPlace came_from;  // where the role stood before it went into the boss scenes

  void Send(std::string frame) {
    out.push_back(std::move(frame));
    if (out.size() == 1) Write();
  }
  void Write() {
    auto self = shared_from_this();
    asio::async_write(socket, asio::buffer(out.front()), [self](const asio::error_code& ec, size_t) {
      if (ec) return;
      self->out.pop_front();
      if (!self->out.empty()) self->Write();
      else if (self->closing) self->Shut();
    });
  }
  void CloseAfterSends() {
    closing = true;
    if (out.empty()) Shut();
  }
  void Shut() {
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }
};

GameServer::GameServer(asio::io_context& io, int port, int server_id, GameWorld& world, const Scenario& scenario,
                       const MsgTable& table, const Credentials& credentials)
    : io_(io),
      acceptor_(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port))),
      scenario_(scenario),
      table_(table),
      credentials_(credentials),
      server_id_(server_id),
      world_(world) {
  port_ = acceptor_.local_endpoint().port();
  Accept();
}

void GameServer::Accept() {
  acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket sock) {
    if (ec) return;
    auto s = std::make_shared<Session>(std::move(sock));
    std::erase_if(sessions_, [](const std::weak_ptr<Session>& w) { return w.expired(); });
    sessions_.push_back(s);
    for (const auto& send : scenario_.on_connect) s->Send(send.frame);
    Read(s);
    Accept();
  });
}

// Reads go on until the peer closes; each complete frame is answered in order.
void GameServer::Read(const std::shared_ptr<Session>& s) {
  s->socket.async_read_some(asio::buffer(s->buf), [this, s](const asio::error_code& ec, size_t n) {
    if (ec) return;
    s->decoder.Append(s->buf.data(), n);
    uint16_t type;
    std::string_view body;
    for (;;) {
      auto r = s->decoder.Next(type, body);
      if (r == netframe::FrameDecoder::Result::kNeedMore) break;
      if (r == netframe::FrameDecoder::Result::kError) {
        std::fprintf(stderr, "devserver: closing a client: %s\n", s->decoder.error().c_str());
        s->Shut();
        return;
      }
      OnFrame(s, type, body);
    }
    if (!s->closing) Read(s);
  });
}

void GameServer::OnFrame(const std::shared_ptr<Session>& s, uint16_t type, std::string_view body) {
  if (s->closing) return;
  const MsgCodecEntry* e = table_.ByType(type);
  if (!e) {
    std::fprintf(stderr, "devserver: unknown message type %u skipped\n", type);
    return;
  }
  std::string reason;
  auto fields = e->from_body(body, reason);
  if (!fields) {
    std::fprintf(stderr, "devserver: %.*s dropped: %s\n", int(e->name.size()), e->name.data(), reason.c_str());
    return;
  }
  const std::string name(e->name);
  Record(s, name, *fields);
  for (const auto& rep : scenario_.replies) {
    if (rep.when != name) continue;
    bool match = true;
    for (auto it = rep.match.begin(); it != rep.match.end() && match; ++it)
      match = fields->contains(it.key()) && (*fields)[it.key()] == it.value();
    if (!match) continue;
    if (rep.after) BuiltIn(s, name, *fields, body);
    for (const auto& send : rep.send) {
      s->Send(send.frame);
      KeepSentState(s, send.frame);
    }
    if (rep.close) s->CloseAfterSends();
    return;
  }
  BuiltIn(s, name, *fields, body);
}

// Credentials stay out of the record: whoever reads it sees that one was sent, not which.
void GameServer::Record(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& fields) {
  nlohmann::json f = fields;
  if (f.is_object() && f.contains("session_key")) f["session_key"] = f["session_key"].get<std::string>().empty() ? "" : "***";
  // The login names its account before the connection is known to belong to it.
  std::string account = s->account;
  if (account.empty() && f.is_object() && f.contains("account") && f["account"].is_string()) account = f["account"].get<std::string>();
  auto& log = world_.received;
  if (log.size() >= GameWorld::kMaxReceived) log.erase(log.begin());
  log.push_back({{"server", server_id_}, {"account", account}, {"msg", name}, {"fields", std::move(f)}});
}

GameWorld::RoleAttrs& GameServer::AttrsOf(const RoleListRecord& role) {
  auto [it, fresh] = world_.role_attrs.try_emplace(role.role_id);
  if (fresh) {
    auto& a = it->second.attrs;
    // The role's own id, as members, team leaders and chat senders name it.
    a[static_cast<int>(OBJ_ATTR::ENTITY_ID)] = role.role_id;
    a[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = role.level;
    a[static_cast<int>(OBJ_ATTR::ACTOR_PROF)] = role.prof;
    a[static_cast<int>(OBJ_ATTR::ACTOR_SEX)] = role.sex;
    a[static_cast<int>(OBJ_ATTR::CREATURE_HP)] = 100;
    a[static_cast<int>(OBJ_ATTR::CREATURE_MAX_HP)] = 100;
    a[static_cast<int>(OBJ_ATTR::CREATURE_MP)] = 50;
    a[static_cast<int>(OBJ_ATTR::CREATURE_MAX_MP)] = 50;
    a[static_cast<int>(OBJ_ATTR::ACTOR_COIN)] = 10000;
    a[static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN)] = 5000;
    a[static_cast<int>(OBJ_ATTR::ACTOR_GOLD)] = 100;
    a[static_cast<int>(OBJ_ATTR::ACTOR_BIND_GOLD)] = 50;
    a[static_cast<int>(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)] = 60;
    // The day's liveness between the second and third tiers (40, 60), and the total liveness.
    a[static_cast<int>(OBJ_ATTR::ACTOR_ACTIVITY_EXP)] = 50;
    a[static_cast<int>(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY)] = 320;
    // Experience as the server splits it: low and high 32-bit halves.
    a[static_cast<int>(OBJ_ATTR::ACTOR_EXP_L)] = 1250;
    a[static_cast<int>(OBJ_ATTR::ACTOR_EXP_H)] = 0;
    a[static_cast<int>(OBJ_ATTR::ACTOR_MAX_EXP_L)] = 3000;
    a[static_cast<int>(OBJ_ATTR::ACTOR_MAX_EXP_H)] = 0;
    // The high 16 bits count the open storage cells: the first page.
    a[static_cast<int>(OBJ_ATTR::ACTOR_STALL_GRID_COUNT)] = (int64_t{RoleItems::kStorageCells} << 16) | 48;
    it->second.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG)] = 0;
    // The legend road's icon is open for every role.
    it->second.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)] |= int64_t{1} << RoleLegendRoad::kIconOpenBit;
    RoleEquipSys::StartingLevel(a, scenario_.equip_sys);
    MarsOf(role.role_id).ApplyAttrs(a, it->second.other_attrs);
    MountsOf(role.role_id).ApplyAttrs(a);
  }
  return it->second;
}

RoleItems::Wallet GameServer::WalletOf(int64_t role_id) {
  const auto& attrs = world_.role_attrs[role_id].attrs;
  auto get = [&](OBJ_ATTR k) {
    auto it = attrs.find(static_cast<int>(k));
    return it == attrs.end() ? int64_t{0} : it->second;
  };
  return {get(OBJ_ATTR::ACTOR_COIN), get(OBJ_ATTR::ACTOR_GOLD),
          static_cast<int>((get(OBJ_ATTR::ACTOR_STALL_GRID_COUNT) >> 16) & 0xffff)};
}

RoleMail& GameServer::MailsOf(int64_t role_id) {
  auto it = world_.role_mails.find(role_id);
  if (it == world_.role_mails.end()) it = world_.role_mails.emplace(role_id, RoleMail::Starting()).first;
  return it->second;
}

RoleItems& GameServer::ItemsOf(int64_t role_id) {
  auto it = world_.role_items.find(role_id);
  if (it == world_.role_items.end()) {
    it = world_.role_items.emplace(role_id, RoleItems::Starting(role_id)).first;
    RoleEquipSys::StockItems(it->second, scenario_.equip_sys);
    RoleMars::StockLifeStones(it->second, scenario_.mars);
  }
  return it->second;
}

RoleScene& GameServer::SceneOf(int64_t role_id, int prof) {
  auto [it, fresh] = world_.role_scenes.try_emplace(role_id);
  if (fresh) {
    it->second.role_obj_id = role_id;
    it->second.prof = prof > 0 ? prof : 1;
    it->second.Enter(world_.assets_dir, RoleScene::kStartScene);
  }
  return it->second;
}

void GameServer::StartSceneTick(const std::shared_ptr<Session>& s) {
  if (!s->scene_timer) s->scene_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->scene_timer->Start(kSceneTick, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || live->role_id == 0) return;
    for (auto& out : SceneOf(live->role_id, live->prof).Tick(world_.clock->Now())) live->Send(std::move(out));
    // The world boss fight's ranking, every few seconds while the role is in its scene.
    if (world_.clock->Now() - live->world_boss_rank_at >= kWorldBossRankEvery) {
      if (auto rank = RoleBoss::WorldBossRanking(live->place.scene_id, live->role_name)) {
        live->world_boss_rank_at = world_.clock->Now();
        live->Send(std::move(*rank));
      }
    }
    // A ShanHai area's scripted fight.
    if (auto fight = RoleBoss::ShanHaiFight(world_.role_boss[live->role_id], live->place.scene_id, world_.clock->Now()))
      live->Send(std::move(*fight));
    for (auto& out : world_.role_scene_activity[live->role_id].Tick(live->place.scene_id, live->role_name, world_.clock->Now()))
      live->Send(std::move(out));
    StartSceneTick(live);
  });
}

int GameServer::ChangeItems(const std::string& account, const std::function<std::vector<std::string>(RoleItems&)>& change) {
  int sent = 0;
  std::vector<std::string> frames;
  int64_t role_id = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    // The role's items change once, whichever of its connections hears it.
    if (role_id != s->role_id) {
      role_id = s->role_id;
      frames = change(ItemsOf(role_id));
    }
    for (const auto& f : frames) s->Send(f);
    ++sent;
  }
  return sent;
}

int GameServer::Wear(const std::string& account, int slot, std::optional<int64_t> series) {
  return ChangeItems(account, [&](RoleItems& items) { return items.Wear(slot, series); });
}

int GameServer::Give(const std::string& account, int item_id, int64_t num) {
  return ChangeItems(account, [&](RoleItems& items) { return items.AddItem(item_id, num); });
}

int GameServer::Take(const std::string& account, int item_id, int64_t num) {
  return ChangeItems(account, [&](RoleItems& items) {
    std::vector<std::string> frames;
    for (int64_t k = 0; k < num; ++k) {
      std::vector<std::string> one = items.TakeOne(item_id);
      if (one.empty()) break;
      for (auto& f : one) frames.push_back(std::move(f));
    }
    return frames;
  });
}

const RoleCoolChat::Limits& GameServer::CoolChatLimits() {
  if (!world_.cool_chat_limits) world_.cool_chat_limits = RoleCoolChat::ReadLimits(world_.assets_dir);
  return *world_.cool_chat_limits;
}

const RoleLegendRoad::Targets& GameServer::LegendRoadTargets() {
  if (!world_.legend_road_targets) world_.legend_road_targets = RoleLegendRoad::ReadTargets(world_.assets_dir);
  return *world_.legend_road_targets;
}

const RoleEquipSys::Shape& GameServer::EquipSysShape() {
  if (!world_.equip_sys_shape) world_.equip_sys_shape = RoleEquipSys::ReadShape(world_.assets_dir);
  return *world_.equip_sys_shape;
}

RoleEquipSys& GameServer::EquipSysOf(int64_t role_id) {
  auto it = world_.role_equip_sys.find(role_id);
  if (it == world_.role_equip_sys.end())
    it = world_.role_equip_sys.emplace(role_id, RoleEquipSys::Starting(EquipSysShape(), scenario_.equip_sys)).first;
  return it->second;
}

RoleEquipment& GameServer::EquipmentOf(int64_t role_id) {
  auto it = world_.role_equipment.find(role_id);
  if (it == world_.role_equipment.end())
    it = world_.role_equipment.emplace(role_id, RoleEquipment::Starting(scenario_.equipment)).first;
  return it->second;
}

RoleHuaShen& GameServer::HuaShenOf(int64_t role_id) {
  auto it = world_.role_huashen.find(role_id);
  if (it == world_.role_huashen.end())
    it = world_.role_huashen.emplace(role_id, RoleHuaShen::Starting(scenario_.equipment)).first;
  return it->second;
}

RoleJingLian& GameServer::JingLianOf(int64_t role_id) {
  auto it = world_.role_jinglian.find(role_id);
  if (it == world_.role_jinglian.end())
    it = world_.role_jinglian.emplace(role_id, RoleJingLian::Starting(scenario_.equipment)).first;
  return it->second;
}

RoleWraithstone& GameServer::WraithstoneOf(int64_t role_id) {
  auto it = world_.role_wraithstone.find(role_id);
  if (it == world_.role_wraithstone.end())
    it = world_.role_wraithstone.emplace(role_id, RoleWraithstone::Starting(scenario_.wraithstone, scenario_.set_stone)).first;
  return it->second;
}

RoleSoulRebuild& GameServer::SoulRebuildOf(int64_t role_id) {
  auto it = world_.role_soul_rebuild.find(role_id);
  if (it == world_.role_soul_rebuild.end())
    it = world_.role_soul_rebuild.emplace(role_id, RoleSoulRebuild::Starting(scenario_.soul_rebuild)).first;
  return it->second;
}

RoleAchieve& GameServer::AchieveOf(int64_t role_id) {
  auto it = world_.role_achieve.find(role_id);
  if (it == world_.role_achieve.end()) it = world_.role_achieve.emplace(role_id, RoleAchieve::Starting(scenario_.achieve)).first;
  return it->second;
}

int64_t GameServer::NowMiniTime() const {
  using namespace std::chrono;
  const double now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0 + world_.clock_offset;
  return static_cast<int64_t>((now - static_cast<double>(scenario_.clock.mini_time_epoch)) * scenario_.clock.mini_time_scale);
}

RoleLegendRoad& GameServer::LegendRoadOf(int64_t role_id) {
  auto it = world_.role_legend_road.find(role_id);
  if (it == world_.role_legend_road.end())
    it = world_.role_legend_road.emplace(role_id, RoleLegendRoad::Starting(LegendRoadTargets(), scenario_.legend_road)).first;
  return it->second;
}

RoleMars& GameServer::MarsOf(int64_t role_id) {
  auto it = world_.role_mars.find(role_id);
  if (it == world_.role_mars.end()) it = world_.role_mars.emplace(role_id, RoleMars::Starting(scenario_.mars, NowMiniTime())).first;
  return it->second;
}

int GameServer::MarsControl(const std::string& account, const nlohmann::json& fields) {
  int sent = 0;
  int64_t role_id = 0;
  RoleMars::Merged merged;
  std::vector<std::string> worn_frames;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      RoleMars& mars = MarsOf(role_id);
      merged = mars.Merge(fields, NowMiniTime());
      if (fields.contains("life_stones_worn")) worn_frames = WearLifeStones(role_id, fields["life_stones_worn"]);
      if (!merged.attrs.empty() || !merged.other_attrs.empty()) {
        GameWorld::RoleAttrs& kept = world_.role_attrs[role_id];
        mars.ApplyAttrs(kept.attrs, kept.other_attrs);
        for (auto& [k, v] : merged.attrs) v = kept.attrs[k];
        for (auto& [k, v] : merged.other_attrs) v = kept.other_attrs[k];
      }
    }
    for (const auto& f : merged.frames) s->Send(f);
    if (!merged.attrs.empty() || !merged.other_attrs.empty()) s->Send(AttrFrame(merged.attrs, merged.other_attrs));
    for (const auto& f : worn_frames) s->Send(f);
    ++sent;
  }
  return sent;
}

std::vector<std::string> GameServer::WearLifeStones(int64_t role_id, const nlohmann::json& ids) {
  // The six war-spirit slots (the client's itWarriorSpiritPosOne and the five after it): each
  // id is given and put on; 0 takes the slot off.
  const std::vector<int> list = RoleMars::LifeStonesWorn(ids);
  std::vector<std::string> frames;
  RoleItems& items = ItemsOf(role_id);
  for (size_t i = 0; i < list.size(); ++i) {
    const int id = list[i];
    const int slot = RoleMars::kFirstLifeStoneSlot + static_cast<int>(i);
    std::vector<std::string> step;
    if (id > 0) {
      step = items.AddItem(id, 1);
      const std::vector<std::string> on = items.Wear(slot, items.next_series - 1);
      step.insert(step.end(), on.begin(), on.end());
    } else if (items.worn.count(slot)) {
      step = items.Wear(slot, std::nullopt);
    }
    frames.insert(frames.end(), step.begin(), step.end());
  }
  return frames;
}

RoleMounts& GameServer::MountsOf(int64_t role_id) {
  auto it = world_.role_mounts.find(role_id);
  if (it == world_.role_mounts.end()) {
    it = world_.role_mounts.emplace(role_id, RoleMounts::Starting(scenario_.mounts)).first;
    if (scenario_.mounts) it->second.MergeSkins(*scenario_.mounts, NowMiniTime(), scenario_.clock.mini_time_scale);
  }
  return it->second;
}

int GameServer::MountsControl(const std::string& account, const nlohmann::json& fields) {
  int sent = 0;
  int64_t role_id = 0;
  RoleMounts::Merged merged;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      merged = MountsOf(role_id).Merge(fields);
      RoleMounts::Merged skins = MountsOf(role_id).MergeSkins(fields, NowMiniTime(), scenario_.clock.mini_time_scale);
      for (auto& f : skins.frames) merged.frames.push_back(std::move(f));
      merged.attrs.merge(skins.attrs);
      for (const auto& [k, v] : merged.attrs) world_.role_attrs[role_id].attrs[k] = v;
    }
    for (const auto& f : merged.frames) s->Send(f);
    if (!merged.attrs.empty()) s->Send(AttrFrame(merged.attrs, {}));
    ++sent;
  }
  return sent;
}

bool GameServer::MountsRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name == "CSDoubleRideReq") {
    // To every connection of the invited role; nothing when it is not online.
    SCDoubleRideInvate invite;
    invite.name = s->role_name;
    invite.role_id = s->role_id;
    std::string frame;
    ProtocolPool::EncodeFrame(invite, frame);
    const int64_t invited = f.value("role_id", int64_t{0});
    for (const auto& w : sessions_)
      if (auto other = w.lock(); other && !other->closing && other->role_id != 0 && other->role_id == invited)
        other->Send(frame);
    return true;
  }
  auto answer = MountsOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), world_.assets_dir);
  if (!answer) return false;
  for (auto& out : answer->frames) s->Send(std::move(out));
  if (!answer->attrs.empty() || !answer->other_attrs.empty())
    ChangeRoleAttrs(s->role_id, answer->attrs, answer->other_attrs);
  return true;
}

RoleCoolChat& GameServer::CoolChatOf(int64_t role_id) {
  auto it = world_.role_cool_chat.find(role_id);
  if (it == world_.role_cool_chat.end())
    it = world_.role_cool_chat.emplace(role_id, RoleCoolChat::Starting(CoolChatLimits())).first;
  return it->second;
}

RoleTasks& GameServer::TasksOf(int64_t role_id) {
  auto it = world_.role_tasks.find(role_id);
  if (it == world_.role_tasks.end()) it = world_.role_tasks.emplace(role_id, RoleTasks::Starting()).first;
  return it->second;
}

void GameServer::KeepSentState(const std::shared_ptr<Session>& s, const std::string& frame) {
  if (s->role_id == 0) return;
  netframe::FrameDecoder decoder;
  decoder.Append(frame);
  uint16_t type = 0;
  std::string_view body;
  if (decoder.Next(type, body) != netframe::FrameDecoder::Result::kFrame) return;
  if (type != msg_type::SCTaskChange && type != msg_type::SCGodFieldActInfo && type != msg_type::SCGodEraInfo) return;
  const MsgCodecEntry* e = table_.ByType(type);
  std::string reason;
  auto fields = e ? e->from_body(body, reason) : std::nullopt;
  if (!fields) return;
  if (type != msg_type::SCTaskChange) {
    world_.role_god_domain[s->role_id].Keep(std::string(e->name), *fields);
    return;
  }
  SCTaskChange change;
  refl::FromJson(*fields, change);
  TasksOf(s->role_id).Apply(change);
}

std::string GameServer::AttrFrame(const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs) {
  SCMainRoleAttr msg;
  for (const auto& [k, v] : attrs) msg.attrs.push_back({k, v});
  for (const auto& [k, v] : other_attrs) msg.other_attrs.push_back({k, v});
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

void GameServer::ChangeRoleAttrs(int64_t role_id, const std::map<int, int64_t>& attrs, const std::map<int, int64_t>& other_attrs) {
  auto& state = world_.role_attrs[role_id];
  const int hp_key = static_cast<int>(OBJ_ATTR::CREATURE_HP);
  if (auto hp = attrs.find(hp_key); hp != attrs.end() && hp->second <= 0 && state.attrs[hp_key] > 0) {
    SCFuhuoAck ack;
    ack.killer_name = world_.killer_name;
    ack.auto_fuhuo_time = world_.auto_fuhuo_time;
    std::string dead;
    ProtocolPool::EncodeFrame(ack, dead);
    for (const auto& w : sessions_)
      if (auto s = w.lock(); s && !s->closing && s->role_id == role_id) s->Send(dead);
  }
  for (const auto& [k, v] : attrs) state.attrs[k] = v;
  for (const auto& [k, v] : other_attrs) state.other_attrs[k] = v;
  const std::string frame = AttrFrame(attrs, other_attrs);
  // A new level may reach features of the preview: their flags follow the attributes.
  const bool level = attrs.count(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) > 0;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->role_id == role_id) {
      s->Send(frame);
      if (level) s->Send(PreviewFrame(role_id));
    }
}

std::string GameServer::PreviewFrame(int64_t role_id) {
  const int64_t level = world_.role_attrs[role_id].attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
  return world_.role_previews[role_id].StateFrame(PreviewFeatures(world_.assets_dir), level);
}

std::string GameServer::RoleListFrame(const std::string& account) {
  auto& acc = world_.accounts[account];
  if (acc.id == 0) acc.id = world_.next_account_id++;
  SCRoleListAck ack;
  ack.role_count = static_cast<int32_t>(acc.roles.size());
  ack.account_id = acc.id;
  ack.role_list = acc.roles;
  std::string frame;
  ProtocolPool::EncodeFrame(ack, frame);
  return frame;
}

std::string GameServer::ServerTimeFrame() const {
  using namespace std::chrono;
  const auto& c = scenario_.clock;
  SCServerTime t;
  t.server_time_ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + world_.clock_offset * 1000;
  t.server_time = t.server_time_ms / 1000;
  t.open_server_time = c.open_server_time.value_or(world_.started_at - 3 * 86400);
  t.combind_server_time = c.combind_server_time;
  t.zone_offset = c.zone_offset;
  t.mini_time_epoch = c.mini_time_epoch;
  t.mini_time_scale = c.mini_time_scale;
  std::string frame;
  ProtocolPool::EncodeFrame(t, frame);
  return frame;
}

void GameServer::StartClock(const std::shared_ptr<Session>& s) {
  s->in_world = true;
  s->Send(ServerTimeFrame());
  if (!s->clock_timer) s->clock_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  // The timer belongs to the session: a weak handle, so a closed connection is not kept alive.
  std::weak_ptr<Session> weak = s;
  s->clock_timer->Start(scenario_.clock.every_s, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing) return;
    StartClock(live);
  });
}

void GameServer::GiveBetterPiece(const std::shared_ptr<Session>& s) {
  if (!ItemsOf(s->role_id).better_piece_due) return;
  if (!s->piece_timer) s->piece_timer = std::make_unique<DevClock::Timer>(*world_.clock, io_);
  std::weak_ptr<Session> weak = s;
  s->piece_timer->Start(RoleItems::kBetterPieceDelay, [this, weak] {
    auto live = weak.lock();
    if (!live || live->closing || !live->in_world) return;
    RoleItems& items = ItemsOf(live->role_id);
    if (!items.better_piece_due) return;
    items.better_piece_due = false;
    for (auto& out : items.AddItem(RoleItems::kBetterPieceId, 1)) live->Send(std::move(out));
  });
}

int GameServer::SendServerTime() {
  int sent = 0;
  for (const auto& w : sessions_)
    if (auto s = w.lock(); s && !s->closing && s->in_world) {
      s->Send(ServerTimeFrame());
      ++sent;
    }
  return sent;
}

void GameServer::BuiltIn(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f,
                         std::string_view body) {
  std::string frame;
  if (name == "CSHeartBeat") {
    s->Send(ServerTimeFrame());
  } else if (name == "CSLoginReq") {
    // Only a credential the login service issued for this account lets it in (or, in
    // development mode, none at all).
    const std::string account = f.value("account", "");
    if (account.empty() || !credentials_.Check(account, f.value("session_key", ""))) {
      SCLoginFailAck fail;
      fail.error_code = 1;
      ProtocolPool::EncodeFrame(fail, frame);
      s->Send(frame);
      return;
    }
    s->account = account;
    s->Send(RoleListFrame(s->account));
  } else if (s->account.empty()) {
    // Nothing but the login before the login.
    return;
  } else if (name == "CSRoleListReq") {
    s->Send(RoleListFrame(s->account));
  } else if (name == "CSCreateRoleReq") {
    // The client asks for the new role list itself once the creation is confirmed.
    auto& acc = world_.accounts[s->account];
    const std::string role_name = f.value("name", "");
    SCCreateRoleAck ack;
    const bool taken = std::any_of(world_.accounts.begin(), world_.accounts.end(), [&](const auto& a) {
      return std::any_of(a.second.roles.begin(), a.second.roles.end(), [&](const RoleListRecord& r) { return r.role_name == role_name; });
    });
    if (role_name.empty()) {
      ack.result = 1;  // INVALID_NAME
    } else if (taken) {
      ack.result = 4;  // NAMEINUSE
    } else {
      RoleListRecord r;
      r.role_id = world_.next_role_id++;
      r.role_name = role_name;
      r.prof = f.value("prof", 0);
      r.sex = f.value("sex", 0);
      r.level = 1;
      acc.roles.push_back(r);
      ack.role_id = r.role_id;
    }
    ProtocolPool::EncodeFrame(ack, frame);
    s->Send(frame);
  } else if (name == "CSDelRoleReq") {
    auto& acc = world_.accounts[s->account];
    const int64_t id = f.value("role_id", int64_t{0});
    std::erase_if(acc.roles, [id](const RoleListRecord& r) { return r.role_id == id; });
    SCDelRoleAck ack;
    ack.role_id = id;
    ProtocolPool::EncodeFrame(ack, frame);
    s->Send(frame);
  } else if (name == "CSLoginRoleReq") {
    // The role enters the world: its information, standing where it stood (first: scene 1).
    const int64_t id = f.value("role_id", int64_t{0});
    const auto& roles = world_.accounts[s->account].roles;
    auto it = std::find_if(roles.begin(), roles.end(), [id](const RoleListRecord& r) { return r.role_id == id; });
    if (it == roles.end()) {
      std::fprintf(stderr, "devserver: role login for an unknown role %lld refused\n", static_cast<long long>(id));
      return;
    }
    s->role_id = it->role_id;
    s->role_name = it->role_name;
    s->sex = it->sex;
    s->prof = it->prof;
    s->level = it->level;
    {
      const RoleScene& place = SceneOf(it->role_id, it->prof);
      PlaceRole(s, {place.scene_id, place.x, place.y});
    }
    // The mailbox follows the main role's information.
    s->Send(MailsOf(it->role_id).ListFrame());
    // Then every attribute of the role; later changes follow one by one.
    const GameWorld::RoleAttrs& attrs = AttrsOf(*it);
    s->Send(AttrFrame(attrs.attrs, attrs.other_attrs));
    s->Send(world_.guilds.DonateFrame(it->role_id));
    s->Send(LegendRoadOf(it->role_id).InfoFrame());
    s->Send(world_.role_escort[it->role_id].CountFrame());
    if (auto three = RoleThreeCountries::LoginFrame(scenario_.three_countries)) s->Send(std::move(*three));
    for (auto& out : EquipSysOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    s->Send(SoulRebuildOf(it->role_id).SoulFrame());
    s->Send(SoulRebuildOf(it->role_id).RebuildFrame());
    s->Send(JingLianOf(it->role_id).DataFrame());
    s->Send(PreviewFrame(it->role_id));
    // What it wears and its recycle settings; the bag and storage come when the client asks.
    const RoleItems& items = ItemsOf(it->role_id);
    s->Send(items.WornListFrame());
    s->Send(items.SealListFrame());
    s->Send(items.RecycleSettingFrame());
    s->Send(items.RecycleTaskFrame());
    s->Send(items.StorageLockFrame());
    s->Send(items.StorageMoneyFrame());
    s->Send(TasksOf(it->role_id).TaskListFrame());
    s->Send(BossOfferOf(it->role_id).Frame());
    s->Send(RoleBoss::ZhuanShengCounts(world_.role_boss[it->role_id]));
    // The chat cosmetics: pushed, never asked for.
    s->Send(CoolChatOf(it->role_id).CoolChatFrame());
    s->Send(CoolChatOf(it->role_id).LoginEffectFrame());
    // The companion's list and refining.
    for (auto& out : MarsOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    // The general mount's free upgrades and the worn ride equipment.
    for (auto& out : MountsOf(it->role_id).LoginFrames()) s->Send(std::move(out));
    StartClock(s);
    SendWorldEntry(s);
    SendGuideEntry(s);
    // What the role sees, then its skills; respawns follow on the scene's own tick.
    for (auto& out : SceneOf(it->role_id, it->prof).EnterFrames()) s->Send(std::move(out));
    StartSceneTick(s);
    GiveBetterPiece(s);
  } else if (name == "CSDailyRecordReq") {
    // The mask is the server's: only the clicked bit is set, whatever else the client sent.
    auto& acc = world_.accounts[s->account];
    const int index = f.value("index", -1);
    if (index >= 0 && index <= 62) {
      acc.daily_mask |= int64_t{1} << index;
    } else {
      std::fprintf(stderr, "devserver: daily record bit %d out of 0..62 ignored\n", index);
    }
    SCDailyRecord rec;
    rec.data = acc.daily_mask;
    ProtocolPool::EncodeFrame(rec, frame);
    s->Send(frame);
  } else if (name == "CSSetPKMode") {
    SCPKModeChange mode;
    mode.mode = f.value("mode", 0);
    ProtocolPool::EncodeFrame(mode, frame);
    s->Send(frame);
  } else if (s->role_id == 0) {
    // Chat and lookups need a role in the world.
    return;
  } else if (MapRequest(s, name, f) || GuideRequest(s, name, f)) {
    return;
  } else if (name == "CSChatReq" && f.value("content", "").rfind("@", 0) == 0 &&
             world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GM_LEVEL)] < 4) {
    // GM command lines are the server's to check: below GM level 4 they are refused and go
    // nowhere, whatever the client showed.
    std::fprintf(stderr, "devserver: GM command of role %lld refused (GM level below 4)\n", static_cast<long long>(s->role_id));
  } else if (name == "CSGmCommandReq") {
    // The same check for the chat input's GM commands; one taken is answered with a chat-window
    // line naming it (what a command does is no business of this server).
    if (world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GM_LEVEL)] < 4) {
      std::fprintf(stderr, "devserver: GM command of role %lld refused (GM level below 4)\n", static_cast<long long>(s->role_id));
      return;
    }
    SCSystemTipsMsg tip;
    tip.tips_type = 128;  // the chat window
    tip.content = "GM " + f.value("cmd_type", "") + ":" + f.value("cmd", "");
    ProtocolPool::EncodeFrame(tip, frame);
    s->Send(frame);
  } else if (name == "CSCoolChatReq") {
    s->Send(CoolChatOf(s->role_id).ApplyCoolChat(f, CoolChatLimits()));
  } else if (name == "CSLoginEffectReq") {
    s->Send(CoolChatOf(s->role_id).ApplyLoginEffect(f, CoolChatLimits()));
  } else if (name == "CSSetWraithstonListReq") {
    s->Send(WraithstoneOf(s->role_id).ListFrame());
    s->Send(WraithstoneOf(s->role_id).SetStoneFrame());
  } else if (name == "CSSetWraithstonPickReq") {
    for (auto& out : WraithstoneOf(s->role_id).Pick(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetWraithstonTakeReq") {
    for (auto& out : WraithstoneOf(s->role_id).Take(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetSoulInfoReq") {
    s->Send(SoulRebuildOf(s->role_id).SoulFrame());
  } else if (name == "CSSetSoulPickReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Pick(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSSetSoulTakeReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Take(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSEquipRebuildReq") {
    for (auto& out : SoulRebuildOf(s->role_id).Rebuild(f, ItemsOf(s->role_id))) s->Send(std::move(out));
  } else if (name == "CSAchieveInfoReq") {
    s->Send(AchieveOf(s->role_id).InfoFrame());
  } else if (name == "CSAchieveRewardReq") {
    s->Send(AchieveOf(s->role_id).Claim(f));
  } else if (name == "CSAchieveUpgradeMedal") {
    const int medal_key = static_cast<int>(OBJ_ATTR::ACTOR_MEDAL_LEVEL);
    if (!world_.medal_shape) world_.medal_shape = RoleAchieve::ReadMedalShape(world_.assets_dir);
    if (auto next = RoleAchieve::NextMedal(world_.role_attrs[s->role_id].attrs[medal_key], *world_.medal_shape))
      ChangeRoleAttrs(s->role_id, {{medal_key, *next}}, {});
  } else if (name == "CSExperimentReq") {
    for (auto& out : AchieveOf(s->role_id).Experiment(f, NowMiniTime())) s->Send(std::move(out));
  } else if (name == "CSReqLegendRoad") {
    for (auto& out : LegendRoadOf(s->role_id).Apply(f, LegendRoadTargets())) s->Send(std::move(out));
  } else if (name == "CSChangeProfessionReq") {
    const int job_key = static_cast<int>(OBJ_ATTR::ACTOR_TRANFER_JOB);
    if (auto job = RoleChangeProf::Apply(s->role_id, world_.role_attrs[s->role_id].attrs[job_key], f))
      ChangeRoleAttrs(s->role_id, {{job_key, *job}}, {});
  } else if (name == "CSRideMountChangeAppear") {
    // The ride appearance shown: any id, known or not, is set as asked.
    const int64_t id = f.value("nRideAppearId", 0);
    ChangeRoleAttrs(s->role_id,
                    {{static_cast<int>(OBJ_ATTR::ACTOR_DEFAULT_RIDE), id}, {static_cast<int>(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE), id}}, {});
  } else if (name == "CSGodFieldActReq") {
    for (auto& out : world_.role_god_domain[s->role_id].FieldActReq(f)) s->Send(std::move(out));
  } else if (name == "CSMythEraReq") {
    for (auto& out : world_.role_god_domain[s->role_id].MythEraReq(f)) s->Send(std::move(out));
  } else if (name == "CSEscortReq") {
    for (auto& out : world_.role_escort[s->role_id].Request(f)) s->Send(std::move(out));
  } else if (name == "CSStartEscort") {
    for (auto& out : world_.role_escort[s->role_id].Start(f)) s->Send(std::move(out));
  } else if (name == "CSFuhuoReq") {
    Revive(s, f.value("fuhuo_type", 0));
  } else if (name == "CSSelectObjReq") {
    // The server keeps the selection; nothing is answered.
  } else if (name == "CSEquipStrengthenInfoReq") {
    // The workshop's growth lines as kept.
    const RoleEquipment& e = EquipmentOf(s->role_id);
    s->Send(e.StrengthenInfoFrame());
    s->Send(e.CuiLianInfoFrame());
    s->Send(e.YuLingInfoFrame());
    s->Send(HuaShenOf(s->role_id).InfoFrame());
  } else if (name == "CSEquipStrengthen" && f.value("type", 0) == 0) {
    s->Send(EquipmentOf(s->role_id).StrengthenInfoFrame());
  } else if (name == "CSEquipStrengthen") {
    s->Send(EquipmentOf(s->role_id).Strengthen(f.value("slot", -1)));
  } else if (name == "CSEquipCuiLian" && f.value("type", 0) == 0) {
    s->Send(EquipmentOf(s->role_id).CuiLianInfoFrame());
  } else if (name == "CSEquipCuiLian") {
    s->Send(EquipmentOf(s->role_id).CuiLian(f.value("slot", -1)));
  } else if (name == "CSEquipYuLing") {
    s->Send(EquipmentOf(s->role_id).YuLing(f.value("slot", -1)));
  } else if (name == "CSLunhuiJingLingReq") {
    for (auto& out : JingLianOf(s->role_id).Refine(f.value("index", 0))) s->Send(std::move(out));
  } else if (name == "CSEquipHuaShen") {
    // The state as kept: a raise or a display change is scripted by the scenario's replies.
    s->Send(HuaShenOf(s->role_id).InfoFrame());
  } else if (name == "CSEquipDecompose") {
    // The sent pieces leave the bag and the decomposition succeeds; what it yields is not given
    // here (a scenario reply may answer a failure instead).
    std::vector<int64_t> series;
    if (f.contains("tDecomposeList") && f["tDecomposeList"].is_array())
      for (const auto& r : f["tDecomposeList"])
        if (r.is_object()) series.push_back(r.value("series", int64_t{0}));
    for (auto& out : ItemsOf(s->role_id).Destroy(series)) s->Send(std::move(out));
    SCEquipDecompose reply;
    reply.m_nResult = 1;
    ProtocolPool::EncodeFrame(reply, frame);
    s->Send(frame);
  } else if (name == "CSChatReq") {
    // Every role in the world on this server hears it, the sender too, with the content as sent.
    SCChannelChatAck ack;
    ack.channel_type = f.value("channel_type", 0);
    ack.name = s->role_name;
    ack.content = f.value("content", "");
    ack.sex = s->sex;
    ack.job = s->prof;
    ack.vip_grade = s->vip_grade;
    ack.content_type = f.value("content_type", 0);
    ack.audio_name = f.value("audio_name", "");
    ProtocolPool::EncodeFrame(ack, frame);
    for (const auto& other : InWorld()) other->Send(frame);
  } else if (name == "CSSpeakerChatReq") {
    // A horn paid with an item takes one horn of its kind from the bag; paid with gold it is
    // charged nothing here. Either way every role in the world hears it on SPEAKER.
    const int kind = f.value("speaker_type", 0);
    if (f.value("use_gold", 0) == 0) {
      const int horn = kind == SPEAKER_TYPE::SPEAKER_TYPE_CROSS ? kBigHornItem : kSmallHornItem;
      std::vector<std::string> taken = ItemsOf(s->role_id).TakeOne(horn);
      if (taken.empty()) {
        std::fprintf(stderr, "devserver: horn of role %lld refused: no item %d in the bag\n",
                     static_cast<long long>(s->role_id), horn);
        SCSystemTipsMsg tip;
        tip.tips_type = 256;  // a floating notice
        tip.content = kNoHornTip;
        ProtocolPool::EncodeFrame(tip, frame);
        s->Send(frame);
        return;
      }
      for (auto& out : taken) s->Send(std::move(out));
    }
    SCChannelChatAck ack;
    ack.channel_type = CHANNEL_TYPE::SPEAKER;
    ack.name = s->role_name;
    ack.content = f.value("content", "");
    ack.sex = s->sex;
    ack.job = s->prof;
    ack.vip_grade = s->vip_grade;
    ack.content_type = f.value("content_type", 0);
    ProtocolPool::EncodeFrame(ack, frame);
    for (const auto& other : InWorld()) other->Send(frame);
  } else if (name == "CSPrivateChatReq") {
    const std::string target = f.value("target_name", "");
    SCPrivateChat line;
    line.name = s->role_name;
    line.content = f.value("content", "");
    line.sex = s->sex;
    line.content_type = f.value("content_type", 0);
    ProtocolPool::EncodeFrame(line, frame);
    for (const auto& other : InWorld())
      if (other->role_name == target) other->Send(frame);
  } else if (name == "CSGetOtherOneEquipInfo") {
    const std::string wanted = f.value("role_name", "");
    const int64_t wanted_id = f.value("role_id", int64_t{0});
    auto is_wanted = [&](const std::string& n, int64_t id) { return wanted.empty() ? id == wanted_id : n == wanted; };
    for (const auto& other : InWorld()) {
      if (!is_wanted(other->role_name, other->role_id)) continue;
      SCOtherRoleEquipList online;
      online.vo = {other->role_name, other->role_id, other->sex, other->prof, other->level, "", false};
      ProtocolPool::EncodeFrame(online, frame);
      s->Send(frame);
      return;
    }
    for (const auto& [account, acc] : world_.accounts) {
      for (const RoleListRecord& r : acc.roles) {
        if (!is_wanted(r.role_name, r.role_id)) continue;
        SCOutlineRoleEquipList offline;
        offline.vo = {r.role_name, r.role_id, r.sex, r.prof, r.level, "", false};
        ProtocolPool::EncodeFrame(offline, frame);
        s->Send(frame);
        return;
      }
    }
    // A name nobody has: no answer.
  } else if (auto moved = SceneOf(s->role_id, s->prof).Handle(name, f, world_.clock->Now())) {
    for (auto& out : moved->frames) s->Send(std::move(out));
    if (moved->picked_item) {
      for (auto& out : ItemsOf(s->role_id).AddItem(*moved->picked_item, 1)) s->Send(std::move(out));
    }
    if (moved->moved) {
      const RoleScene& place = SceneOf(s->role_id, s->prof);
      s->place = {place.scene_id, place.x, place.y};
    }
  } else if (name == "CSStorageLockReq") {
    // The passwords are read from the message itself: the decoded fields show them masked.
    CSStorageLockReq req;
    std::string reason;
    if (!netcodec::DecodeBody(body, req, reason)) return;
    for (auto& out : ItemsOf(s->role_id).Lock(req).frames) s->Send(std::move(out));
  } else if (auto mail_frames = MailsOf(s->role_id).Handle(name, f, ItemsOf(s->role_id), scenario_.mail_hold_back)) {
    for (auto& out : *mail_frames) s->Send(std::move(out));
  } else if (auto task_frames = TasksOf(s->role_id).Handle(name, f)) {
    for (auto& out : *task_frames) s->Send(std::move(out));
  } else if (name == "CSChangeHotkeyReq") {
    // Kept as sent; the answer is the slot as kept.
    CSChangeHotkeyReq req;
    refl::FromJson(f, req);
    if (req.slot.key.empty()) return;
    world_.hot_keys[s->role_id][req.slot.key] = req.slot;
    SCHotKeyChange answer;
    answer.slot = req.slot;
    ProtocolPool::EncodeFrame(answer, frame);
    s->Send(frame);
  } else if (name == "CSWarriorSpiritOperate") {
    RoleMars::SpiritAnswer a = MarsOf(s->role_id).WarriorSpirit(f, ItemsOf(s->role_id));
    for (auto& out : a.frames) s->Send(std::move(out));
    if (!a.other_attrs.empty()) {
      for (const auto& [k, v] : a.other_attrs) world_.role_attrs[s->role_id].other_attrs[k] = v;
      s->Send(AttrFrame({}, a.other_attrs));
    }
  } else if (name == "CSHolyBeastSysReq") {
    const RoleMars::HolyAnswer a = MarsOf(s->role_id).HolyBeastReq(f);
    if (a.exp_reset) {
      const int key = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP);
      world_.role_attrs[s->role_id].other_attrs[key] = 0;
      s->Send(AttrFrame({}, {{key, 0}}));
    }
    if (a.reward)
      for (auto& out : ItemsOf(s->role_id).AddItem(a.reward->first, a.reward->second)) s->Send(std::move(out));
    s->Send(a.frame);
  } else if (auto mars = MarsOf(s->role_id).Handle(name, f)) {
    for (auto& out : *mars) s->Send(std::move(out));
  } else if (MountsRequest(s, name, f)) {
  } else if (name == "CSFuncOpenAwardReq") {
    // A reached feature's reward goes into the bag once; the new state follows either way.
    const int64_t level = world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
    const auto award = world_.role_previews[s->role_id].Claim(PreviewFeatures(world_.assets_dir), f.value("nIndex", 0), level);
    if (award && award->first > 0)
      for (auto& out : ItemsOf(s->role_id).AddItem(award->first, std::max(1, award->second))) s->Send(std::move(out));
    s->Send(PreviewFrame(s->role_id));
  } else if (name == "CSBuyItemFromStore") {
    BuyFromStore(s, f.value("buy_id", 0));
  } else if (name == "CSFubenStoryOperReq") {
    // Story notices are recorded; nothing answers them.
  } else if (auto help = RoleGuildHelp::Handle(name, f, world_.guilds.GuildOf(s->role_id),
                                               world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON)])) {
    for (auto& out : *help) s->Send(std::move(out));
  } else if (name == "CSFitOutEquip") {
    for (auto& out : ItemsOf(s->role_id).FitOut(world_.assets_dir, f.value("series", int64_t{0}), f.value("hand_pos", 0)))
      s->Send(std::move(out));
  } else if (auto first = RoleBossFirstKill::Handle(name, f, scenario_.boss_first_kill)) {
    for (auto& out : *first) s->Send(std::move(out));
  } else if (auto boss = RoleBoss::Handle(name, f, world_.assets_dir, BossContext(s->role_id))) {
    for (auto& out : boss->frames) s->Send(std::move(out));
    if (boss->enter_scene) {
      const DevScene* scene = SceneTable(*boss->enter_scene);
      PlaceRole(s, {*boss->enter_scene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0});
    }
    for (auto& out : boss->after_entry) s->Send(std::move(out));
  } else if (FubenRequest(s, name, f)) {
  } else if (GuildRequest(s, name, f)) {
  } else if (auto answer = RoleActivity::Handle(name, f)) {
    for (auto& out : *answer) s->Send(std::move(out));
  } else if (auto synthesis = RoleEqCompose::Handle(name, f)) {
    for (auto& out : *synthesis) s->Send(std::move(out));
  } else if (name == "CSMaterialyCompose") {
    for (auto& out : ItemsOf(s->role_id).Compose(world_.assets_dir, f.value("composeType", 0), f.value("composeSuit", 0),
                                                 f.value("composePosIndex", 0), f.value("composeCount", 0)))
      s->Send(std::move(out));
    ProtocolPool::EncodeFrame(SCComposeResult{}, frame);
    s->Send(frame);
  } else if (auto refine = EquipSysOf(s->role_id).Apply(
                 name, f, EquipSysShape(),
                 world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL)])) {
    for (auto& out : refine->frames) s->Send(std::move(out));
    if (refine->appearance)
      ChangeRoleAttrs(s->role_id, {{static_cast<int>(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL), *refine->appearance}}, {});
  } else if (auto answer = ItemsOf(s->role_id).Handle(name, f, WalletOf(s->role_id))) {
    for (auto& out : answer->frames) s->Send(std::move(out));
    const int coin = static_cast<int>(OBJ_ATTR::ACTOR_COIN), gold = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    const int stall = static_cast<int>(OBJ_ATTR::ACTOR_STALL_GRID_COUNT);
    std::map<int, int64_t> changed;
    auto& attrs = world_.role_attrs[s->role_id].attrs;
    if (answer->coin_gain != 0) changed[coin] = attrs[coin] + answer->coin_gain;
    if (answer->gold_gain != 0) changed[gold] = attrs[gold] + answer->gold_gain;
    // The high 16 bits count the open storage cells; the low ones are kept.
    if (answer->open_cells) changed[stall] = (int64_t{*answer->open_cells} << 16) | (attrs[stall] & 0xffff);
    if (!changed.empty()) ChangeRoleAttrs(s->role_id, changed, {});
    if (answer->auto_recycle)
      ChangeRoleAttrs(s->role_id, {}, {{static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG), *answer->auto_recycle}});
  }
  // Everything else has no built-in answer.
}

namespace {
// The server's time in the unit of the client's mini time, as SCServerTime tells it.
double MiniNow(const Scenario& scenario, int64_t clock_offset) {
  using namespace std::chrono;
  const double unix_now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000.0 + clock_offset;
  return (unix_now - scenario.clock.mini_time_epoch) * scenario.clock.mini_time_scale;
}
}  // namespace

void GameServer::PlaceRole(const std::shared_ptr<Session>& s, DevPlace place) {
  RoleScene& scene = SceneOf(s->role_id, s->prof);
  const bool other_scene = scene.scene_id != place.scene_id;
  // Into a boss scene from elsewhere: the way back from the boss scenes leads there.
  if (other_scene && scene.scene_id != 0 && !RoleBoss::IsBossScene(scene.scene_id) && RoleBoss::IsBossScene(place.scene_id))
    s->came_from = {scene.scene_id, scene.x, scene.y, s->place.fb_id};
  s->place = place;
  if (other_scene) {
    // Another scene: what the role saw leaves; the new scene's objects follow its information.
    for (auto& out : scene.LeaveFrames()) s->Send(std::move(out));
    scene.Enter(world_.assets_dir, place.scene_id);
  }
  scene.x = place.x;
  scene.y = place.y;
  SCMainRoleInfo info;
  info.role_id = s->role_id;
  info.obj_id = s->role_id;
  info.name = s->role_name;
  info.scene_id = place.scene_id;
  info.pos_x = place.x;
  info.pos_y = place.y;
  info.level = s->level;
  info.prof = s->prof;
  info.sex = s->sex;
  info.fb_id = place.fb_id;
  std::string frame;
  ProtocolPool::EncodeFrame(info, frame);
  s->Send(frame);
  // The player's hot-key slots follow the main role's information.
  auto [keys, fresh] = world_.hot_keys.try_emplace(s->role_id);
  if (fresh)
    for (int i = 1; i <= 3; ++i) {
      const std::string key = "SKILL_BAR_" + std::to_string(i);
      keys->second[key] = HotKeyVo{key, 0, s->prof * 100 + i};
    }
  SCHotKeyInfo hot;
  for (const auto& [k, v] : keys->second) hot.slots.push_back(v);
  ProtocolPool::EncodeFrame(hot, frame);
  s->Send(frame);
  if (other_scene)
    for (auto& out : scene.EnterFrames()) s->Send(std::move(out));
  // The camp war's side panel plays in its scene.
  if (other_scene && place.scene_id == RoleFuben::kCampWarScene) s->Send(RoleFuben::CampWarFrame(true));
  if (other_scene)
    for (auto& out : world_.role_scene_activity[s->role_id].EnterFrames(place.scene_id, s->role_name, world_.clock->Now(),
                                                                        MiniNow(scenario_, world_.clock_offset)))
      s->Send(std::move(out));
}

namespace {
// Where the way back from a boss scene leads: the main city, on the tile the door from the first
// scene arrives at.
constexpr DevPlace kMainCity{2, 96, 158};
// The activity world boss's scene and the side-panel view type of its leave button.
constexpr int kActWorldBossScene = 35, kShenWeiHuanJingViewType = 43;
}  // namespace

RoleFuben& GameServer::FubenOf(int64_t role_id) { return world_.role_fubens[role_id]; }

// The bosses of a scene: the bounty table's and the boss list's, two tiles apart to the right of
// the entry.
std::vector<MapBossEntry> GameServer::ScenePositions(int scene_id, int entry_x, int entry_y) const {
  std::vector<MapBossEntry> out = RoleBossOffer::Positions(world_.assets_dir, scene_id, entry_x, entry_y);
  for (int monster : RoleBoss::MonstersOfScene(scene_id)) {
    if (std::any_of(out.begin(), out.end(), [&](const MapBossEntry& e) { return e.bossId == monster; })) continue;
    MapBossEntry e;
    e.bossId = monster;
    e.x = entry_x + 4 + 2 * static_cast<int>(out.size());
    e.y = entry_y;
    out.push_back(e);
  }
  return out;
}

RoleBoss::Context GameServer::BossContext(int64_t role_id) {
  if (scenario_.boss_kill_records && !boss_kill_records_) boss_kill_records_ = RoleBoss::KillRecords(*scenario_.boss_kill_records);
  RoleBoss::Context ctx{world_.role_boss[role_id]};
  ctx.now_mini = NowMiniTime();
  ctx.now = world_.clock->Now();
  ctx.kill_records = boss_kill_records_ ? &*boss_kill_records_ : nullptr;
  ctx.shanhai_fight_messages = scenario_.shanhai_fight_messages;
  ctx.cross_boss_refresh = &scenario_.cross_boss_refresh;
  return ctx;
}

RoleBossOffer& GameServer::BossOfferOf(int64_t role_id) {
  auto [it, fresh] = world_.role_boss_offer.try_emplace(role_id);
  if (fresh) it->second = RoleBossOffer::Starting(world_.assets_dir);
  return it->second;
}

// One purchase of a store row, paid in guild contribution at the row's first price (read from
// the shipped store table): the count of the role's purchases rises, then the contribution falls.
// A row the table lacks, or a price above the contribution, is refused with a log line.
void GameServer::BuyFromStore(const std::shared_ptr<Session>& s, int32_t row_id) {
  static const nlohmann::json table = [this] {
    std::ifstream in(world_.assets_dir + "/scripts/config/server/config/item/StoreConfig.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
  }();
  int64_t price = -1;
  if (table.contains("StoreConfig") && table["StoreConfig"].is_object())
    for (const auto& [shop, rows] : table["StoreConfig"].items())
      for (const auto& row : rows)
        if (row.value("id", 0) == row_id && row.contains("price") && !row["price"].empty())
          price = row["price"][0].value("price", int64_t{0});
  const int con_key = static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON);
  const int64_t con = world_.role_attrs[s->role_id].attrs[con_key];
  if (price < 0 || price > con) {
    std::fprintf(stderr, "devserver: store purchase of row %d refused\n", row_id);
    return;
  }
  const int32_t bought = ++world_.store_bought[s->role_id][row_id];
  std::string frame;
  ProtocolPool::EncodeFrame(SCStoreBuyCount{row_id, bought}, frame);
  s->Send(frame);
  ChangeRoleAttrs(s->role_id, {{con_key, con - price}}, {});
}

void GameServer::SendMembership(int64_t role_id, const RoleGuilds::Membership& m) {
  std::map<int, int64_t> attrs{{static_cast<int>(OBJ_ATTR::ACTOR_GUILD_ID), m.guild_id}};
  if (m.guild_id > 0) attrs[static_cast<int>(OBJ_ATTR::ACTOR_SOCIAL_MASK)] = m.post;
  ChangeRoleAttrs(role_id, attrs, {});
}

bool GameServer::GuildRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  const int64_t con = world_.role_attrs[s->role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_GUILD_CON)];
  // The depot moves and recycling reach the bag: a bag item leaves it into the depot, a depot
  // item comes back as a new bag item, recycled pieces leave the bag.
  if (name == "CSMoveToGuildStorageFromBag") {
    const int64_t series = f.value("item_guid", int64_t{0});
    RoleItems& items = ItemsOf(s->role_id);
    auto it = std::find_if(items.bag.begin(), items.bag.end(), [series](const MsgItemRecord& r) { return r.series == series; });
    if (it == items.bag.end() || !world_.guilds.PutInDepot(s->role_id, *it)) {
      std::fprintf(stderr, "devserver: depot put-in of %lld refused\n", static_cast<long long>(series));
      return true;
    }
    for (auto& out : items.Destroy({series})) s->Send(std::move(out));
    std::string frame;
    ProtocolPool::EncodeFrame(SCMoveToGuildStorageFromBag{}, frame);
    s->Send(frame);
    return true;
  }
  if (name == "CSMoveToBagFromGuildStorage") {
    const auto taken = world_.guilds.TakeFromDepot(s->role_id, f.value("item_guid", int64_t{0}));
    if (!taken) return true;
    for (auto& out : ItemsOf(s->role_id).AddItem(taken->item_id, std::max<int64_t>(1, taken->num))) s->Send(std::move(out));
    s->Send(world_.guilds.DepotFrame(s->role_id));
    return true;
  }
  if (name == "CSGuildStorageEquipRecycle") {
    for (auto& out : ItemsOf(s->role_id).Destroy(f.value("equip_t", std::vector<int64_t>{}))) s->Send(std::move(out));
    return true;
  }
  auto answer = world_.guilds.Handle(GuildRole{s->role_id, s->role_name, s->level, s->prof}, name, f, con, NowMiniTime());
  if (!answer) return false;
  for (auto& out : answer->frames) s->Send(std::move(out));
  if (answer->membership) SendMembership(s->role_id, *answer->membership);
  // The guild boss fight: the entry, the move into the guild boss scene and the boss's state.
  if (name == "CSGuildBossReq" && f.value("opType", 0) == RoleGuilds::kGotoFightOp) {
    std::string frame;
    ProtocolPool::EncodeFrame(SCGEnterFubenReq{}, frame);
    s->Send(frame);
    const DevScene* scene = world_.scenes ? world_.scenes->Get(RoleGuilds::kGuildBossScene) : nullptr;
    PlaceRole(s, {RoleGuilds::kGuildBossScene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0});
    ProtocolPool::EncodeFrame(SCGuildBossActState{1800}, frame);
    s->Send(frame);
  }
  return true;
}

int GameServer::GuildControl(const std::string& account, std::optional<int64_t> join_id, int64_t post) {
  int changed = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    const GuildRole role{s->role_id, s->role_name, s->level, s->prof};
    std::optional<RoleGuilds::Membership> m = join_id ? world_.guilds.Join(role, *join_id, post)
                                                      : std::optional(world_.guilds.Leave(s->role_id));
    if (!m) return -1;
    SendMembership(s->role_id, *m);
    ++changed;
  }
  return changed;
}

int GameServer::EquipmentControl(const std::string& account, const nlohmann::json& lines) {
  int sent = 0;
  int64_t role_id = 0;
  std::vector<std::string> frames;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      frames = EquipmentOf(role_id).Replace(lines);
      for (auto& f : HuaShenOf(role_id).Replace(lines)) frames.push_back(std::move(f));
      for (auto& f : JingLianOf(role_id).Replace(lines)) frames.push_back(std::move(f));
      // The gem inlay list too: {"wraithstone": [{location, smith, total_level}, ...]}.
      if (lines.contains("wraithstone")) {
        RoleWraithstone& gems = WraithstoneOf(role_id);
        std::vector<MsgSetStoneSlot> set_stones = std::move(gems.set_stones);
        gems = RoleWraithstone::Starting(lines["wraithstone"]);
        gems.set_stones = std::move(set_stones);
        frames.push_back(gems.ListFrame());
      }
      for (auto& f : SoulRebuildOf(role_id).Replace(lines)) frames.push_back(std::move(f));
    }
    for (const auto& f : frames) s->Send(f);
    ++sent;
  }
  return sent;
}

bool GameServer::FubenRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  // The dice board, the Yuanshu battle, the baby-home field and the camp flag battle; leaving
  // the Yuanshu or camp flag scene takes the role back to the first scene.
  bool leave = false;
  if (auto answer = world_.role_scene_activity[s->role_id].Handle(name, f, MiniNow(scenario_, world_.clock_offset), &leave)) {
    for (auto& out : *answer) s->Send(std::move(out));
    if (leave) {
      const DevScene* first = SceneTable(RoleScene::kStartScene);
      PlaceRole(s, {RoleScene::kStartScene, first ? first->entry_x : 0, first ? first->entry_y : 0});
    }
    return true;
  }
  RoleFubenActivity& activity = world_.role_fuben_activities[s->role_id];
  if (auto answer = activity.Handle(name, f, s->role_name)) {
    for (auto& out : *answer) s->Send(std::move(out));
    return true;
  }
  RoleFuben& fuben = FubenOf(s->role_id);
  if (name == "CSMyTeamFubenInfoAsk" || name == "CSTeamFubenKickOutAsk") {
    if (name == "CSTeamFubenKickOutAsk") activity.KickOut(f.value("actorId", int64_t{0}));
    s->Send(activity.TeamFrame(s->role_id, s->role_name));
    return true;
  }
  if (name == "CSExitTeamFubenAsk") {
    activity.LeaveTeam();
    s->Send(activity.TeamFrame(s->role_id, s->role_name));
    LeaveFuben(s, fuben);
    return true;
  }
  if (name == "CSGetFubenEnterInfo") {
    s->Send(fuben.EnterInfoFrame());
    return true;
  }
  if (name == "CSGEnterFubenReq") {
    const DevDungeon* d = fuben.Enter(f.value("fuben_id", 0), s->place);
    if (!d) return true;
    for (auto& out : fuben.EntryFrames(*d)) s->Send(std::move(out));
    const DevScene* scene = world_.scenes ? world_.scenes->Get(d->scene) : nullptr;
    PlaceRole(s, {d->scene, scene ? scene->entry_x : 0, scene ? scene->entry_y : 0, d->id});
    for (auto& out : fuben.StartFrames(*d)) s->Send(std::move(out));
    if (d->id == RoleFengMoTa::Fuben()) s->Send(world_.role_feng_mo_ta[s->role_id].Enter(d->seconds));
    if (d->id == RoleFuben::kTreasureFuben) s->Send(RoleFuben::TreasureFrame(true));
    if (scenario_.scripted_kills && fuben.HasScriptedKills()) StartKillTick(s);
    return true;
  }
  if (name == "CSReqFengmoTaOp") {
    if (fuben.fb_id() != RoleFengMoTa::Fuben()) {
      std::fprintf(stderr, "devserver: CSReqFengmoTaOp outside the tower; accepted\n");
      return true;
    }
    for (auto& out : world_.role_feng_mo_ta[s->role_id].Op(f)) s->Send(std::move(out));
    return true;
  }
  // The tower's exit button: the panel closes and the role goes back where it came from.
  if (name == "CSComLeftViewOnClkBtn" && f.value("viewType", 0) == RoleFengMoTa::ViewType() &&
      f.value("btnIndex", 0) == 1 && fuben.fb_id() == RoleFengMoTa::Fuben()) {
    s->Send(world_.role_feng_mo_ta[s->role_id].CloseFrame());
    LeaveFuben(s, fuben);
    return true;
  }
  if (name == "CSFastCompleteFuBenReq") {
    if (auto frame = fuben.FastComplete(f.value("fuben_id", 0), f.value("operatorType", 0))) s->Send(std::move(*frame));
    return true;
  }
  if (name == "CSDrawFubenAwardAsk") {
    LeaveFuben(s, fuben);
    return true;
  }
  if (name == "CSComLeftViewOnClkBtn" && f.value("viewType", 0) == RoleFuben::kVipBossViewType &&
      fuben.fb_id() == RoleFuben::kVipBossFuben) {
    s->Send(fuben.VipPanelFrame(false, 0));
    LeaveFuben(s, fuben);
    return true;
  }
  // The activity world boss's leave button in its scene: back where the role came from.
  if (name == "CSComLeftViewOnClkBtn" && f.value("viewType", 0) == kShenWeiHuanJingViewType && f.value("btnIndex", 0) == 1 &&
      s->place.scene_id == kActWorldBossScene) {
    PlaceRole(s, s->came_from.scene_id != 0 ? s->came_from : kMainCity);
    return true;
  }
  // The camp war's buttons: the panel closes and the role goes back to the first scene.
  if (name == "CSComLeftViewOnClkBtn" && f.value("viewType", 0) == RoleFuben::kCampWarViewType &&
      s->place.scene_id == RoleFuben::kCampWarScene) {
    s->Send(RoleFuben::CampWarFrame(false));
    const DevScene* first = SceneTable(RoleScene::kStartScene);
    PlaceRole(s, {RoleScene::kStartScene, first ? first->entry_x : 0, first ? first->entry_y : 0});
    return true;
  }
  if (name == "CSTafangStartReq") {
    if (auto frame = fuben.TafangStartFrame()) s->Send(std::move(*frame));
    if (fuben.InTafang()) StartTafangTick(s);
    return true;
  }
  if (name == "CSExitFubenAsk") {
    if (fuben.fb_id() == RoleFuben::kTreasureFuben) s->Send(RoleFuben::TreasureFrame(false));
    LeaveFuben(s, fuben);
    return true;
  }
  // The reward choice at a dungeon's end: the role leaves.
  if (name == "CSFubenResultReq") {
    std::fprintf(stderr, "devserver: CSFubenResultReq choice %d accepted\n", f.value("nIndex", 0));
    LeaveFuben(s, fuben);
    return true;
  }
  if (name == "CSBraveMakingBreakthroughReq") {
    if (f.value("op", 0) == RoleFuben::kBraveLeaveOp) LeaveFuben(s, fuben);
    else std::fprintf(stderr, "devserver: CSBraveMakingBreakthroughReq op %d accepted\n", f.value("op", 0));
    return true;
  }
  if (name == "CSBuyExepFuBenReq") {
    if (auto frame = fuben.PracticeBuy(f.value("type", 0), f.value("index", 0))) s->Send(std::move(*frame));
    return true;
  }
  return false;
}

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
    // Only the teleport to an NPC is built in: next to it, in its scene. A scenario answers the
    // other transmit types.
    if (f.value("transmit_type", 0) != TelePort::enTpToNpcAtSameScene) return true;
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
  SCSystemTipsMsg greeting;
  greeting.tips_type = 128;  // a chat line
  greeting.content = "欢迎来到本服，祝你游戏愉快！";
  ProtocolPool::EncodeFrame(greeting, frame);
  s->Send(frame);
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
