// The game server's placing of roles, bosses, the shop, guilds, the equipment control and the
// dungeon requests.
#include "game_server.h"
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

using game_server_places::kActWorldBossScene;
using game_server_places::kMainCity;
using game_server_places::kShenWeiHuanJingViewType;

namespace {
// The server's time in the unit of the client's mini time, as SCServerTime tells it.
double MiniNow(const Scenario& scenario, double unix_now) {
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
  // The level the role's attributes hold now (a scenario's role starts above level 1, a control
  // may have raised it), so the main role's information and the attributes that follow agree.
  info.level = s->level;
  if (auto attrs = world_.role_attrs.find(s->role_id); attrs != world_.role_attrs.end()) {
    const auto level = attrs->second.attrs.find(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL));
    if (level != attrs->second.attrs.end() && level->second > 0) info.level = static_cast<int>(level->second);
  }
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
                                                                        MiniNow(scenario_, NowUnixExact())))
      s->Send(std::move(out));
}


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
void GameServer::BuyFromStore(const std::shared_ptr<Session>& s, int32_t row_id, int32_t buy_count) {
  // The tower's quick shop: the row's count of its item for its price in gold.
  if (const auto tower = RoleFengMoTa::StoreRow(world_.assets_dir, row_id)) {
    const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
    const int64_t gold = world_.role_attrs[s->role_id].attrs[gold_key];
    if (tower->price < 0 || tower->price > gold || tower->num <= 0) {
      std::fprintf(stderr, "devserver: tower quick-shop row %d refused (price %d, %lld gold)\n", row_id, tower->price,
                   static_cast<long long>(gold));
      return;
    }
    for (auto& out : ItemsOf(s->role_id).AddItem(tower->item_id, tower->num)) s->Send(std::move(out));
    ChangeRoleAttrs(s->role_id, {{gold_key, gold - tower->price}}, {});
    return;
  }
  static const nlohmann::json table = [this] {
    std::ifstream in(world_.assets_dir + "/scripts/config/server/config/item/StoreConfig.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
  }();
  int64_t price = -1;
  int kind = 0;
  int item_id = 0;
  if (table.contains("StoreConfig") && table["StoreConfig"].is_object())
    for (const auto& [shop, rows] : table["StoreConfig"].items())
      for (const auto& row : rows)
        if (row.value("id", 0) == row_id && row.contains("price") && !row["price"].empty()) {
          price = row["price"][0].value("price", int64_t{0});
          kind = row["price"][0].value("type", 0);
          item_id = row.value("item", 0);
        }
  // A row paid in a currency other than the guild contribution (202): price x count from the
  // attribute that holds that currency, and the items into the bag. The money bar's kinds go by
  // their own numbers (1 bound coin, 2 coin, 3 bound yuanbao, 4 yuanbao), the rest by award kind.
  struct Holder {
    bool other;
    int key;
  };
  const std::map<int, Holder> holders = {
      {1, {false, static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN)}},
      {2, {false, static_cast<int>(OBJ_ATTR::ACTOR_COIN)}},
      {3, {false, static_cast<int>(OBJ_ATTR::ACTOR_BIND_GOLD)}},
      {4, {false, static_cast<int>(OBJ_ATTR::ACTOR_GOLD)}},
      {74, {true, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE)}},
      {205, {true, static_cast<int>(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE)}},
      {207, {false, static_cast<int>(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE)}}};
  if (auto h = holders.find(kind); price >= 0 && h != holders.end()) {
    const int32_t count = std::max(1, buy_count);
    const Holder holder = h->second;
    auto& attrs = world_.role_attrs[s->role_id];
    const int64_t held = holder.other ? attrs.other_attrs[holder.key] : attrs.attrs[holder.key];
    const int64_t total = price * count;
    if (total > held || item_id <= 0) {
      std::fprintf(stderr, "devserver: store purchase of row %d refused (%lld of kind %d held, %lld asked)\n", row_id,
                   static_cast<long long>(held), kind, static_cast<long long>(total));
      return;
    }
    for (auto& out : ItemsOf(s->role_id).AddItem(item_id, count)) s->Send(std::move(out));
    const int32_t bought = ++world_.store_bought[s->role_id][row_id];
    std::string bought_frame;
    ProtocolPool::EncodeFrame(SCStoreBuyCount{row_id, bought}, bought_frame);
    s->Send(bought_frame);
    if (holder.other) ChangeRoleAttrs(s->role_id, {}, {{holder.key, held - total}});
    else ChangeRoleAttrs(s->role_id, {{holder.key, held - total}}, {});
    return;
  }
  // The rest is the guild shop's: its contribution pays.
  const OBJ_ATTR pays = OBJ_ATTR::ACTOR_GUILD_CON;
  const int pay_key = static_cast<int>(pays);
  const int64_t held = world_.role_attrs[s->role_id].attrs[pay_key];
  if (price < 0 || price > held) {
    std::fprintf(stderr, "devserver: store purchase of row %d refused\n", row_id);
    return;
  }
  const int32_t bought = ++world_.store_bought[s->role_id][row_id];
  std::string frame;
  ProtocolPool::EncodeFrame(SCStoreBuyCount{row_id, bought}, frame);
  s->Send(frame);
  ChangeRoleAttrs(s->role_id, {{pay_key, held - price}}, {});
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
      for (auto& f : GodEquipOf(role_id).Replace(lines)) frames.push_back(std::move(f));
      for (auto& f : ChopKillOf(role_id).Replace(lines)) frames.push_back(std::move(f));
      for (auto& f : GuanWeiOf(role_id).Replace(lines)) frames.push_back(std::move(f));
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
  if (auto answer = world_.role_scene_activity[s->role_id].Handle(name, f, MiniNow(scenario_, NowUnixExact()), &leave)) {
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
