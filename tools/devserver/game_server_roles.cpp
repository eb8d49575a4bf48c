// The game server's state of each role: its attributes, wallet, mails, items, scene and the
// feature records it keeps, made on first use, and the controls that change them.
#include "game_server.h"

#include "frame.h"
#include "game_server_session.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/auction_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/protocol_pool.h"

namespace {
// A role's state of one feature, made from the scenario at the first request that reads it.
template <class States, class Make>
typename States::mapped_type& StateOf(States& states, int64_t role_id, Make make) {
  auto it = states.find(role_id);
  if (it == states.end()) it = states.emplace(role_id, make()).first;
  return it->second;
}
}  // namespace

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
    // The legend road's and the first recharge's icons are open for every role.
    it->second.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)] |= int64_t{1} << RoleLegendRoad::kIconOpenBit;
    it->second.other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)] |= int64_t{1} << RoleRecharge::FIFFirstCharge;
    RoleEquipSys::StartingLevel(a, scenario_.equip_sys);
    // The treasure hunt's scenario may raise the new role (the hunt opens at level 70) and give
    // it hunt points.
    if (const RoleExplore::Section& hunt = ExploreSection(); hunt.level && *hunt.level > 0)
      a[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)] = *hunt.level;
    if (const RoleExplore::Section& hunt = ExploreSection(); hunt.points)
      a[static_cast<int>(OBJ_ATTR::ACTOR_AUTH_SCORE)] = *hunt.points;
    MarsOf(role.role_id).ApplyAttrs(a, it->second.other_attrs);
    MountsOf(role.role_id).ApplyAttrs(a);
    CrossKingBattleOf(role.role_id).ApplyAttrs(a);
    MilitaryOf(role.role_id).ApplyAttrs(a, it->second.other_attrs);
    for (const auto& [k, v] : scenario_.role_attrs.attrs) a[k] = v;
    for (const auto& [k, v] : scenario_.role_attrs.other_attrs) it->second.other_attrs[k] = v;
  }
  return it->second;
}

int64_t GameServer::RoleLevel(const RoleListRecord& role) {
  const int64_t level = AttrsOf(role).attrs[static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)];
  return level > 0 ? level : role.level;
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
  return StateOf(world_.role_mails, role_id, [&] { return RoleMail::Starting(); });
}

OtherRoleVo GameServer::BrowseVo(const RoleListRecord& role) {
  OtherRoleVo vo;
  vo.name = role.role_name;
  vo.role_id = role.role_id;
  vo.sex = role.sex;
  vo.prof = role.prof;
  vo.level = static_cast<int32_t>(RoleLevel(role));
  vo.guild_name = world_.guilds.GuildNameOf(role.role_id);
  const GameWorld::RoleAttrs& attrs = AttrsOf(role);
  for (const auto& [key, value] : attrs.attrs) vo.attrs[key] = value;
  // The look the world draws: the body by profession and sex, the weapon and wing appearances.
  vo.model_id = 100 + role.prof * 10 + role.sex;
  auto attr = [&](OBJ_ATTR key) {
    auto it = attrs.attrs.find(static_cast<int>(key));
    return it == attrs.attrs.end() ? 0 : static_cast<int32_t>(it->second);
  };
  vo.weapon_id = attr(OBJ_ATTR::ACTOR_WEAPON_APPEARANCE);
  vo.wing_id = attr(OBJ_ATTR::ACTOR_WING_APPEARANCE);
  const RoleItems& items = ItemsOf(role.role_id);
  for (const auto& [slot, piece] : items.worn) {
    MsgItemRecord r = piece;
    r.index = slot;
    vo.equip_list.push_back(r);
  }
  for (size_t pos = 0; pos < items.seal_list.size(); ++pos)
    if (items.seal_list[pos] > 0) vo.itemEquipList[static_cast<int32_t>(pos)] = items.seal_list[pos];
  return vo;
}

RoleItems& GameServer::ItemsOf(int64_t role_id) {
  auto it = world_.role_items.find(role_id);
  if (it == world_.role_items.end()) {
    it = world_.role_items.emplace(role_id, RoleItems::Starting(role_id)).first;
    RoleEquipSys::StockItems(it->second, scenario_.equip_sys);
    for (const auto& [id, num] : ExploreSection().bag) it->second.AddItem(id, num);
    RoleMars::StockLifeStones(it->second, scenario_.mars);
    StockMilitaryWorn(role_id, it->second);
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

int GameServer::WearItem(const std::string& account, int slot, int item_id) {
  return ChangeItems(account, [&](RoleItems& items) {
    // A fresh piece goes straight onto the slot: the client never sees it in the bag, so no
    // new-item notice follows it (and no deletion from the bag is told).
    MsgItemRecord piece;
    piece.item_id = item_id;
    piece.num = 1;
    piece.is_bind = 1;
    piece.series = items.next_series++;
    items.bag.push_back(piece);
    std::vector<std::string> frames = items.Wear(slot, piece.series);
    if (!frames.empty()) frames.erase(frames.begin());
    return frames;
  });
}

int GameServer::Give(const std::string& account, int item_id, int64_t num, int bind) {
  return ChangeItems(account, [&](RoleItems& items) { return items.AddItem(item_id, num, bind); });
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
  return StateOf(world_.role_equip_sys, role_id, [&] { return RoleEquipSys::Starting(EquipSysShape(), scenario_.equip_sys); });
}

RoleEquipment& GameServer::EquipmentOf(int64_t role_id) {
  return StateOf(world_.role_equipment, role_id, [&] { return RoleEquipment::Starting(scenario_.equipment); });
}

RoleHuaShen& GameServer::HuaShenOf(int64_t role_id) {
  return StateOf(world_.role_huashen, role_id, [&] { return RoleHuaShen::Starting(scenario_.equipment); });
}

RoleJingLian& GameServer::JingLianOf(int64_t role_id) {
  return StateOf(world_.role_jinglian, role_id, [&] { return RoleJingLian::Starting(scenario_.equipment); });
}

RoleHeavenTreasure& GameServer::HeavenOf(int64_t role_id) {
  return StateOf(world_.role_heaven, role_id, [&] {
    const double mini_now = (NowUnixExact() - scenario_.clock.mini_time_epoch) * scenario_.clock.mini_time_scale;
    return RoleHeavenTreasure::Starting(scenario_.heaven ? RoleHeavenTreasure::Read(*scenario_.heaven) : RoleHeavenTreasure::Section{},
                                        mini_now, scenario_.clock.mini_time_scale);
  });
}

RoleLingLongExplore& GameServer::LingLongOf(int64_t role_id) {
  return StateOf(world_.role_ling_long, role_id, [&] {
    const double mini_now = (NowUnixExact() - scenario_.clock.mini_time_epoch) * scenario_.clock.mini_time_scale;
    return RoleLingLongExplore::Starting(
        scenario_.linglong ? RoleLingLongExplore::Read(*scenario_.linglong) : RoleLingLongExplore::Section{}, mini_now,
        scenario_.clock.mini_time_scale);
  });
}

const RoleLingLongExplore::Table& GameServer::LingLongTable(int hunt) {
  std::optional<RoleLingLongExplore::Table>& t = world_.ling_long_tables[hunt == 1 ? 0 : 1];
  if (!t) t = RoleLingLongExplore::ReadTable(world_.assets_dir, hunt != 1);
  return *t;
}

RoleWraithstone& GameServer::WraithstoneOf(int64_t role_id) {
  return StateOf(world_.role_wraithstone, role_id,
                 [&] { return RoleWraithstone::Starting(scenario_.wraithstone, scenario_.set_stone); });
}

RoleSoulRebuild& GameServer::SoulRebuildOf(int64_t role_id) {
  return StateOf(world_.role_soul_rebuild, role_id, [&] { return RoleSoulRebuild::Starting(scenario_.soul_rebuild); });
}

RoleAchieve& GameServer::AchieveOf(int64_t role_id) {
  return StateOf(world_.role_achieve, role_id, [&] { return RoleAchieve::Starting(scenario_.achieve); });
}

int64_t GameServer::NowMiniTime() const {
  return static_cast<int64_t>((NowUnixExact() - static_cast<double>(scenario_.clock.mini_time_epoch)) * scenario_.clock.mini_time_scale);
}

const RoleOtActivity::Section& GameServer::OtSection() {
  if (!world_.ot_section) world_.ot_section = RoleOtActivity::Read(scenario_.operation, table_, world_.assets_dir);
  return *world_.ot_section;
}

const RoleFestival::Section& GameServer::FestivalSection() {
  if (!world_.festival_section) world_.festival_section = RoleFestival::Read(scenario_.festival, table_);
  return *world_.festival_section;
}

RoleFestival& GameServer::FestivalOf(int64_t role_id) {
  return StateOf(world_.role_festival, role_id, [&] {
    RoleFestival f = RoleFestival::Starting(FestivalSection());
    // The development set names the role in its consumption ranking.
    if (!scenario_.festival)
      for (const auto& [account, acc] : world_.accounts)
        for (const RoleListRecord& r : acc.roles)
          if (r.role_id == role_id) f.RankRole(r.role_name, role_id);
    return f;
  });
}

const RoleExplore::Section& GameServer::ExploreSection() {
  if (!world_.explore_section) world_.explore_section = RoleExplore::Read(scenario_.explore);
  return *world_.explore_section;
}

const RoleExplore::Table& GameServer::ExploreTable() {
  if (!world_.explore_table) world_.explore_table = RoleExplore::ReadTable(world_.assets_dir);
  return *world_.explore_table;
}

RoleExploreRune& GameServer::RuneOf(int64_t role_id) {
  if (!world_.rune_section) world_.rune_section = RoleExploreRune::Read(scenario_.rune);
  return StateOf(world_.role_rune, role_id, [&] { return RoleExploreRune::Starting(*world_.rune_section); });
}

const RuneTable& GameServer::RuneTableOf() {
  if (!world_.rune_table) world_.rune_table = RoleExploreRune::ReadTable(world_.assets_dir);
  return *world_.rune_table;
}

int64_t GameServer::ServerDayEnd() const {
  constexpr int64_t kDay = 86400;
  const int64_t zone = scenario_.clock.zone_offset;
  const int64_t local = NowUnix() + zone;
  return (local / kDay + 1) * kDay - zone;
}

RoleExplore& GameServer::ExploreOf(int64_t role_id) {
  return StateOf(world_.role_explore, role_id, [&] { return RoleExplore::Starting(ExploreSection()); });
}

RoleHundRedActivity& GameServer::HundredOf(int64_t role_id) {
  if (!world_.hundred_section) world_.hundred_section = RoleHundRedActivity::Read(scenario_.hundred, world_.assets_dir);
  return StateOf(world_.role_hundred, role_id, [&] { return RoleHundRedActivity::Starting(*world_.hundred_section); });
}

int64_t GameServer::NowUnix() const { return static_cast<int64_t>(std::floor(NowUnixExact())); }

double GameServer::NowUnixExact() const {
  const double machine = world_.clock ? world_.clock->UnixNow() : DevClock::MachineUnixNow();
  return machine + world_.clock_drift + static_cast<double>(world_.clock_offset);
}

int GameServer::ExploreControl(const std::string& account, const nlohmann::json& fields) {
  // The scenario section's reader checks the entries (a bad one throws before anything changes).
  const RoleExplore::Section read = RoleExplore::Read(fields);
  int sent = 0;
  int64_t role_id = 0;
  std::string frame;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      RoleExplore& explore = ExploreOf(role_id);
      explore.warehouse.clear();
      for (const MsgExploreItemRecord& w : read.warehouse) explore.AddEntry(w);
      frame = explore.WarehouseFrame();
    }
    s->Send(frame);
    ++sent;
  }
  return sent;
}

int GameServer::FestivalControl(const std::string& account, const nlohmann::json& fields) {
  int sent = 0;
  int64_t role_id = 0;
  std::vector<std::string> frames;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      frames = FestivalOf(role_id).Merge(fields, NowUnix());
    }
    for (const auto& f : frames) s->Send(f);
    ++sent;
  }
  return sent;
}

RoleOtActivity& GameServer::OtActivityOf(int64_t role_id) {
  return StateOf(world_.role_ot_activity, role_id, [&] { return RoleOtActivity::Starting(OtSection()); });
}

RoleLegendRoad& GameServer::LegendRoadOf(int64_t role_id) {
  return StateOf(world_.role_legend_road, role_id,
                 [&] { return RoleLegendRoad::Starting(LegendRoadTargets(), scenario_.legend_road); });
}

RoleRecharge& GameServer::RechargeOf(int64_t role_id) {
  return StateOf(world_.role_recharge, role_id,
                 [&] {
                   return RoleRecharge::Starting(scenario_.first_charge, scenario_.charge_state, scenario_.director,
                                                 scenario_.daily_charge, scenario_.direct_buy, scenario_.carnival);
                 });
}

RoleInvest& GameServer::InvestOf(int64_t role_id) {
  return StateOf(world_.role_invest, role_id, [&] { return RoleInvest::Starting(scenario_.funds, scenario_.heaven_gift); });
}

RoleGiftPack& GameServer::GiftPackOf(int64_t role_id) {
  return StateOf(world_.role_gift_pack, role_id, [&] { return RoleGiftPack::Starting(scenario_.month_card, scenario_.god_packet, scenario_.kfhd_special); });
}

int64_t GameServer::OpenServerTime() const {
  // Without a scenario's word the server opened three days before the devserver started (its
  // fourth day); "open_server_day" names another day of its life, day 1 being the opening day.
  const auto& c = scenario_.clock;
  return c.open_server_time.value_or(world_.started_at - (c.open_server_day.value_or(4) - 1) * 86400);
}

int GameServer::OpenServerDay() const {
  const auto& c = scenario_.clock;
  const int64_t now = NowUnix();
  const int64_t open = OpenServerTime();
  auto day = [&](int64_t t) { return static_cast<int64_t>(std::floor((static_cast<double>(t) + c.zone_offset) / 86400.0)); };
  if (open <= 0 || now < open) return 0;
  return static_cast<int>(day(now) - day(open)) + 1;
}

int GameServer::Charge(const std::string& account, int64_t yuan) {
  auto acc = world_.accounts.find(account);
  if (acc == world_.accounts.end() || acc->second.roles.empty()) return -1;
  // The role the account plays now, else its first role (whose state changes unseen).
  int64_t role_id = acc->second.roles.front().role_id;
  for (const auto& s : SessionsOf(account))
    if (s->role_id != 0) role_id = s->role_id;
  RoleRecharge& recharge = RechargeOf(role_id);
  const int64_t units = recharge.Charge(yuan, OpenServerDay());
  const int gold_key = static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
  auto& attrs = world_.role_attrs[role_id].attrs;
  ChangeRoleAttrs(role_id, {{gold_key, attrs[gold_key] + units}}, {});
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id != role_id) continue;
    s->Send(recharge.InfoFrame());
    for (const ScenarioSend& e : scenario_.on_charge) {
      s->Send(e.frame);
      KeepSentState(s, e.frame);
    }
    ++sent;
  }
  return sent;
}

DevStore& GameServer::Store() {
  if (!world_.store) {
    // The break-shield stages' prices come from the shipped table, as the real store's list would.
    std::vector<int64_t> stages;
    std::ifstream in(world_.assets_dir + "/scripts/config/server/config/GodRich/BreakShieldGiftCfg.json");
    const nlohmann::json t = nlohmann::json::parse(in, nullptr, false);
    if (t.is_object() && t.contains("BreakShieldGiftCfg") && t["BreakShieldGiftCfg"].is_object() &&
        t["BreakShieldGiftCfg"].contains("gift") && t["BreakShieldGiftCfg"]["gift"].is_array())
      for (const nlohmann::json& row : t["BreakShieldGiftCfg"]["gift"])
        stages.push_back(row.is_object() && row.contains("payRmb") && row["payRmb"].is_number_integer()
                             ? row["payRmb"].get<int64_t>()
                             : 1);
    else
      std::fprintf(stderr, "devserver: store: no break-shield table; its stages are not for sale\n");
    world_.store = DevStore::Read(scenario_.store, RoleOtActivity::InvestActType(world_.assets_dir), stages,
                                  ShippedStoreProducts(world_.assets_dir));
  }
  return *world_.store;
}

int GameServer::Deliver(int64_t role_id, const std::vector<DevStore::Delivery>& deliveries) {
  std::vector<std::string> frames;
  RoleOtActivity& ot = OtActivityOf(role_id);
  for (const DevStore::Delivery& d : deliveries) {
    if (d.director) {
      frames.push_back(RechargeOf(role_id).SetDirectorStage(d.director->first, d.director->second));
    } else if (d.change_name) {
      frames.push_back(RechargeOf(role_id).SetChangeNameBought());
    } else if (d.hand_book) {
      frames.push_back(InvestOf(role_id).SetHandBookBought(d.hand_book->first, d.hand_book->second));
    } else if (d.heaven_next) {
      frames.push_back(InvestOf(role_id).NextHeavenOffer(NowMiniTime(), scenario_.clock.mini_time_scale));
    } else if (d.direct_buy) {
      frames.push_back(RechargeOf(role_id).SetDirectBuy(d.direct_buy->first, d.direct_buy->second));
    } else if (!d.send.empty()) {
      for (const nlohmann::json& m : d.send) {
        const MsgCodecEntry* e = table_.ByName(m["msg"].get<std::string>());
        if (!e) {
          std::fprintf(stderr, "devserver: store: unknown message %s not delivered\n", m["msg"].get<std::string>().c_str());
          continue;
        }
        try {
          frames.push_back(e->to_frame(m.value("fields", nlohmann::json::object())));
        } catch (const std::exception& ex) {
          std::fprintf(stderr, "devserver: store: %s not delivered: %s\n", m["msg"].get<std::string>().c_str(), ex.what());
        }
      }
    } else if (auto frame = ot.MergeEntry(d.view, d.act_type, d.kind, d.set)) {
      frames.push_back(*frame);
    } else {
      std::fprintf(stderr, "devserver: store: no entry of %s act %d to deliver into\n", d.view.c_str(), d.act_type);
    }
  }
  int sent = 0;
  for (const auto& [account, acc] : world_.accounts)
    for (const auto& s : SessionsOf(account)) {
      if (s->role_id != role_id) continue;
      for (const std::string& f : frames) s->Send(f);
      ++sent;
    }
  return sent;
}

std::string GameServer::StorePay(const nlohmann::json& request) {
  bool mine = false;
  if (request.is_object() && request.contains("account") && request["account"].is_string() && request.contains("role_id") &&
      request["role_id"].is_number_integer()) {
    auto acc = world_.accounts.find(request["account"].get<std::string>());
    const int64_t role_id = request["role_id"].get<int64_t>();
    mine = acc != world_.accounts.end() && std::any_of(acc->second.roles.begin(), acc->second.roles.end(),
                                                         [&](const RoleListRecord& r) { return r.role_id == role_id; });
  }
  const DevStore::Verdict v = Store().Pay(request, mine);
  if (!v.deliver.empty()) Deliver(request["role_id"].get<int64_t>(), v.deliver);
  if (!v.code) return "";
  return nlohmann::json{{"code", *v.code}, {"order", v.order}}.dump();
}

std::string GameServer::StoreControl(const std::map<std::string, std::string>& params) {
  std::vector<DevStore::Held> released;
  const std::string reply = Store().Control(params, released);
  for (const DevStore::Held& h : released) Deliver(h.role_id, h.deliver);
  return reply;
}

RoleMars& GameServer::MarsOf(int64_t role_id) {
  return StateOf(world_.role_mars, role_id, [&] { return RoleMars::Starting(scenario_.mars, NowMiniTime()); });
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
  return StateOf(world_.role_cool_chat, role_id, [&] { return RoleCoolChat::Starting(CoolChatLimits()); });
}

nlohmann::json GameServer::NpcTalkFields(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  if (name != "CSNpcTalkReq") return f;
  nlohmann::json out = f;
  const RoleScene& scene = SceneOf(s->role_id, s->prof);
  auto it = scene.objs.find(f.value("obj_id", int64_t{0}));
  if (it != scene.objs.end() && it->second.npc_id > 0) out["npc_id"] = it->second.npc_id;
  return out;
}

RoleTasks& GameServer::TasksOf(int64_t role_id) {
  return StateOf(world_.role_tasks, role_id, [&] { return RoleTasks::Starting(); });
}

AuctionHouse& GameServer::Auction() {
  if (!auction_) auction_ = AuctionHouse::Starting(scenario_.auction, NowMiniTime(), scenario_.clock.mini_time_scale, world_.assets_dir);
  return *auction_;
}

namespace {

constexpr int kScoreKey = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE);
constexpr int kWatchKey = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU);
constexpr int32_t kTopRightTip = 256;

template <class M>
std::string AuctionFrame(const M& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

std::string RemovedFrame(int64_t series) {
  SCConsignUpdateItem gone;
  gone.update_type = 0;
  gone.item_guid = series;
  return AuctionFrame(gone);
}

}  // namespace

int64_t GameServer::OtherAttrOf(int64_t role_id, int key) const {
  auto r = world_.role_attrs.find(role_id);
  if (r == world_.role_attrs.end()) return 0;
  auto it = r->second.other_attrs.find(key);
  return it == r->second.other_attrs.end() ? 0 : it->second;
}

void GameServer::AnnounceListing(const ConsignItem& rec, int market, int64_t seller) {
  SCConsignUpdateItem added;
  added.update_type = 1;
  added.item_guid = rec.item.series;
  added.item = rec;
  SCConsignRedNotice notice;
  notice.is_guid_red = AuctionHouse::NoticeOf(market);
  SCConsignGuanZhuItem watch;
  watch.item = rec;
  const std::string added_frame = AuctionFrame(added), notice_frame = AuctionFrame(notice), watch_frame = AuctionFrame(watch);
  for (const auto& s : InWorld()) {
    s->Send(added_frame);
    s->Send(notice_frame);
    if (s->role_id != seller && Auction().Watches(OtherAttrOf(s->role_id, kWatchKey), rec.item.item_id)) s->Send(watch_frame);
  }
}

bool GameServer::AuctionRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  const int64_t now = NowMiniTime();
  auto refuse = [&](const std::string& why, const std::optional<std::string>& then = std::nullopt) {
    std::fprintf(stderr, "devserver: %s of role %lld refused: %s\n", name.c_str(), static_cast<long long>(s->role_id), why.c_str());
    s->Send(TipFrame(why, kTopRightTip));
    if (then) s->Send(*then);
    return true;
  };
  if (name == "CSConsignInfoReq") {
    s->Send(AuctionFrame(Auction().Query(f, now, s->role_id)));
    return true;
  }
  if (name == "CSConsignRecord") {
    s->Send(AuctionFrame(Auction().Records(s->role_id, f.value("record_page", 0), f.value("record_type", 0))));
    return true;
  }
  if (name == "CSConsignSetGuanZhu") {
    ChangeRoleAttrs(s->role_id, {}, {{kWatchKey, f.value("value", int64_t{0})}});
    return true;
  }
  if (name == "CSConsignBuyReq") {
    const int64_t series = f.value("item_guid", int64_t{0});
    const int64_t expect = f.value("expect_price", int64_t{-1});
    if (auto why = Auction().CheckBuy(s->role_id, series, expect, OtherAttrOf(s->role_id, kScoreKey), now)) {
      const AuctionHouse::Listing* l = Auction().Find(series);
      std::string then = RemovedFrame(series);
      if (l && l->rec.sell_time > now) {
        SCConsignUpdateItem stands;
        stands.update_type = 2;
        stands.item_guid = series;
        stands.item = l->rec;
        then = AuctionFrame(stands);
      }
      return refuse(*why, then);
    }
    const int64_t price = Auction().FixedPriceOf(series);
    const AuctionHouse::Listing sold = *Auction().Remove(series);
    ChangeRoleAttrs(s->role_id, {}, {{kScoreKey, OtherAttrOf(s->role_id, kScoreKey) - price}});
    for (const std::string& frame : ItemsOf(s->role_id).AddItem(sold.rec.item.item_id, sold.rec.item.num)) s->Send(frame);
    // The seller is paid, online or not; an earlier bidder gets the bid back. Only roles that
    // have entered the world hold attributes: a scripted listing's seller or bidder has none, and
    // a record made for it here would stand in for the attributes of a role entering later.
    auto credit = [this](int64_t role_id, int64_t amount) {
      if (world_.role_attrs.count(role_id))
        ChangeRoleAttrs(role_id, {}, {{kScoreKey, OtherAttrOf(role_id, kScoreKey) + amount}});
    };
    credit(sold.rec.role_id, price);
    if (sold.rec.bid_role_id != 0 && sold.rec.bid_role_id != s->role_id) credit(sold.rec.bid_role_id, sold.rec.price);
    ConsignRecordItem trade;
    trade.item.id = sold.rec.item.item_id;
    trade.item.count = sold.rec.item.num;
    trade.op_time = now;
    trade.price = price;
    Auction().Keep(s->role_id, 1, 1, trade);
    Auction().Keep(sold.rec.role_id, 1, 2, trade);
    Auction().Keep(0, 3, 2, trade);
    const std::string gone = RemovedFrame(series);
    for (const auto& other : InWorld()) other->Send(gone);
    return true;
  }
  if (name == "CSConsignSellItemReq") {
    const int64_t series = f.value("item_guid", int64_t{0});
    const int64_t count = f.value("count", int64_t{0});
    const bool guild = f.value("is_guild", 0) != 0;
    RoleItems& items = ItemsOf(s->role_id);
    auto it = std::find_if(items.bag.begin(), items.bag.end(), [&](const MsgItemRecord& r) { return r.series == series; });
    if (it == items.bag.end()) return refuse("背包中没有该物品");
    if (it->is_bind != 0) return refuse("绑定物品不能上架");
    if (!Auction().Sellable(it->item_id)) return refuse("该物品不能上架拍卖行");
    if (count < 1 || count > it->num) return refuse("上架数量不正确");
    if (Auction().ListingsOf(s->role_id) >= static_cast<size_t>(AuctionHouse::kMaxListings)) return refuse("上架物品已达上限");
    const int item_id = it->item_id;
    for (const std::string& frame : items.TakeCount(series, count)) s->Send(frame);
    const AuctionHouse::Listing& made = Auction().List(s->role_id, item_id, count, guild, now, scenario_.clock.mini_time_scale);
    AnnounceListing(made.rec, made.market, s->role_id);
    return true;
  }
  if (name == "CSConsignCancelReq") {
    const int64_t series = f.value("item_guid", int64_t{0});
    const AuctionHouse::Listing* l = Auction().Find(series);
    if (!l || l->rec.role_id != s->role_id) return refuse("没有该上架物品");
    if (l->rec.bid_role_id != 0) return refuse("已有人竞拍，不能下架");
    const AuctionHouse::Listing back = *Auction().Remove(series);
    for (const std::string& frame : ItemsOf(s->role_id).AddItem(back.rec.item.item_id, back.rec.item.num)) s->Send(frame);
    const std::string gone = RemovedFrame(series);
    for (const auto& other : InWorld()) other->Send(gone);
    return true;
  }
  if (name != "CSConsignAuctionReq") return false;
  std::map<int64_t, int64_t> scores;
  for (const auto& [role, attrs] : world_.role_attrs)
    if (auto it = attrs.other_attrs.find(kScoreKey); it != attrs.other_attrs.end()) scores[role] = it->second;
  AuctionHouse::BidAnswer a = Auction().Bid(s->role_id, f, scores, now);
  if (a.refusal) return refuse(*a.refusal, a.update_frame);
  for (const auto& [role, score] : a.scores) ChangeRoleAttrs(role, {}, {{kScoreKey, score}});
  for (const auto& other : InWorld()) other->Send(a.update_frame);
  return true;
}

int GameServer::AuctionControl(const std::string& account, const nlohmann::json& given) {
  nlohmann::json fields = given;
  if (fields.is_object() && fields.value("bidder_is_player", false)) {
    fields.erase("bidder_is_player");
    for (const auto& s : SessionsOf(account))
      if (s->role_id != 0) fields["bidder"] = s->role_id;
  }
  // A change of a listing's price, or its removal.
  if (fields.is_object() && fields.contains("series")) {
    const int64_t series = fields.value("series", int64_t{0});
    std::string frame;
    if (fields.value("remove", false)) {
      if (!Auction().Remove(series)) return -1;
      frame = RemovedFrame(series);
    } else {
      std::optional<ConsignItem> now = Auction().SetPrice(series, fields.value("price", int64_t{0}));
      if (!now) return -1;
      SCConsignUpdateItem changed;
      changed.update_type = 2;
      changed.item_guid = series;
      changed.item = *now;
      frame = AuctionFrame(changed);
    }
    int told = 0;
    for (const auto& s : InWorld()) {
      s->Send(frame);
      ++told;
    }
    return told;
  }
  const int market = Auction().Add(fields, NowMiniTime(), scenario_.clock.mini_time_scale);
  const ConsignItem rec = Auction().listings().back().rec;
  SCConsignRedNotice notice;
  notice.is_guid_red = AuctionHouse::NoticeOf(market);
  SCConsignGuanZhuItem watch;
  watch.item = rec;
  const std::string notice_frame = AuctionFrame(notice), watch_frame = AuctionFrame(watch);
  int told = 0;
  for (const auto& s : InWorld()) {
    s->Send(notice_frame);
    if (s->role_id != rec.role_id && Auction().Watches(OtherAttrOf(s->role_id, kWatchKey), rec.item.item_id)) s->Send(watch_frame);
    ++told;
  }
  return told;
}

int64_t GameServer::HuntPoints(int64_t role_id) {
  return world_.role_attrs[role_id].attrs[static_cast<int>(OBJ_ATTR::ACTOR_AUTH_SCORE)];
}

void GameServer::ExploreShopBuy(const std::shared_ptr<Session>& s, int index, int count) {
  const RoleExplore::Table& t = ExploreTable();
  if (index < 1 || static_cast<size_t>(index) > t.shop.size() || count < 1) return;
  const RoleExplore::Table::Goods& row = t.shop[static_cast<size_t>(index) - 1];
  const int64_t points = HuntPoints(s->role_id) - int64_t{row.point > 0 ? row.point : 0} * count;
  ChangeRoleAttrs(s->role_id, {{static_cast<int>(OBJ_ATTR::ACTOR_AUTH_SCORE), points}}, {});
  SCFlushXunbaoJiFen jifen;
  jifen.xunbao_jifen = points;
  s->Send(Frame(jifen));
  for (auto& out : ItemsOf(s->role_id).AddItem(row.id, count, row.bind)) s->Send(std::move(out));
}

bool GameServer::ElementAvatarRequest(const std::shared_ptr<Session>& s, const std::string& name, const nlohmann::json& f) {
  RoleElementAvatar& avatar =
      StateOf(world_.role_element_avatar, s->role_id, [&] { return RoleElementAvatar::Starting(scenario_.element_avatar); });
  auto frames = avatar.Handle(name, f, ItemsOf(s->role_id), world_.assets_dir);
  if (!frames) return false;
  for (auto& out : *frames) s->Send(std::move(out));
  return true;
}

int GameServer::ElementAvatarControl(const std::string& account, const nlohmann::json& fields) {
  int sent = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    RoleElementAvatar& avatar = world_.role_element_avatar[s->role_id] = RoleElementAvatar::Starting(fields);
    for (const std::string& frame : avatar.StateFrames()) s->Send(frame);
    ++sent;
  }
  return sent;
}
