// The game server's military rank track: the shop's purchase counts, the amplify levels and the
// command tokens' levels as the role's state holds them. An advance puts the next level's piece
// of the shipped level table on the slot and takes that level's materials; an amplify raises the
// slot's level by one (no chance is rolled) and takes the protection items when asked to.
// A rank shop purchase raises the row's count by what was asked, takes its price (the service
// points for a price of the service item 7539, else the price items from the bag) and gives the
// goods of the role's profession, checking neither rank, limit nor price. Raising tokens is
// logged; the track's later screens answer it. The points wheel answers from the role's scripted
// wheel.
#include <algorithm>
#include <cstdio>

#include "config/server/military_tables.h"
#include "game_server.h"
#include "game_server_session.h"
#include "runtime/models/obj_attr.h"
#include "server_table.h"

namespace {

// The rank shop's first-grade price item: the service points themselves.
constexpr int kMilitaryServiceItem = 7539;

// The shipped track table, read once (every server of the process reads the same assets).
const CrossMilitaryTable& MilitaryTable(const std::string& assets_dir) {
  static const CrossMilitaryTable table = [&] {
    CrossMilitaryTable t;
    devserver::ReadServerTable(assets_dir, server_path::kCrossMilitaryConfig, "CrossMilitaryConfig", t);
    return t;
  }();
  return table;
}

const JungLingEquipTable& TokenTable(const std::string& assets_dir) {
  static const JungLingEquipTable table = [&] {
    JungLingEquipTable t;
    devserver::ReadServerTable(assets_dir, server_path::kJungLingEquipCfg, "JungLingEquipCfg", t);
    return t;
  }();
  return table;
}

// The (profession, advance level) of a piece by the level table; (prof, 0) for none.
std::pair<int, int> PieceLevel(const CrossMilitaryTable& t, int prof, int item_id) {
  for (size_t p = 0; p < t.MilitaryEqLvCfg.size(); ++p)
    for (size_t lv = 0; lv < t.MilitaryEqLvCfg[p].size(); ++lv)
      for (int32_t id : t.MilitaryEqLvCfg[p][lv])
        if (id == item_id) return {static_cast<int>(p) + 1, static_cast<int>(lv) + 1};
  return {prof, 0};
}

}  // namespace

RoleMilitary& GameServer::MilitaryOf(int64_t role_id) {
  auto it = world_.role_military.find(role_id);
  if (it == world_.role_military.end()) it = world_.role_military.emplace(role_id, RoleMilitary::Starting(scenario_.military)).first;
  return it->second;
}

RoleMilitaryWheel& GameServer::WheelOf(int64_t role_id) {
  auto it = world_.role_wheel.find(role_id);
  if (it == world_.role_wheel.end()) it = world_.role_wheel.emplace(role_id, RoleMilitaryWheel::Starting(scenario_.wheel)).first;
  return it->second;
}

void GameServer::MilitaryWheel(const std::shared_ptr<Session>& s, int type, int param) {
  RoleMilitaryWheel& w = WheelOf(s->role_id);
  if (type == TURNTABLE_OP_TYPE::REQ_INFO) {
    s->Send(w.StateFrame(false));
  } else if (type == TURNTABLE_OP_TYPE::REQ_TURNING) {
    static const int64_t cost = [&] {
      BattleTurntableTable t;
      devserver::ReadServerTable(world_.assets_dir, server_path::kBattleTurntableConfig, "BattleTurntableConfig", t);
      return t.onceMilitaryVal;
    }();
    const int spins = param > 0 ? param : 1;
    w.turn_times += spins;
    w.points = std::max<int64_t>(0, w.points - cost * spins);
    s->Send(w.ResultFrame());
  } else if (type == TURNTABLE_OP_TYPE::REQ_REWARD) {
    w.total_times += param > 0 ? param : 1;
    s->Send(w.StateFrame(true));
  } else if (type == TURNTABLE_OP_TYPE::REQ_GIFT) {
    if (param >= 1 && static_cast<size_t>(param) <= w.gifts.size()) w.gifts[static_cast<size_t>(param - 1)] = 1;
    s->Send(w.StateFrame(false));
  } else {
    std::fprintf(stderr, "devserver: wheel request %d (%d) of role %lld logged\n", type, param, static_cast<long long>(s->role_id));
  }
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
    else if (type == 3) MilitaryShopBuy(s, f.value("nIndex", 0), f.value("nCount", 0));
    else if (type == 4) MilitaryAdvance(s, f.value("nIndex", 0));
    else if (type == 5) MilitaryAmplify(s, f.value("nIndex", 0), f.value("isProtect", 0) == 1);
    else std::fprintf(stderr, "devserver: military request %d (%d) of role %lld logged\n", type, f.value("nIndex", 0),
                      static_cast<long long>(s->role_id));
    return true;
  }
  if (name == "CSMilitrayTurntableReq") {
    MilitaryWheel(s, f.value("nType", -1), f.value("nParam1", 0));
    return true;
  }
  if (name == "CSJunLingEqReq") {
    const int type = f.value("nType", 0);
    if (type == 2) s->Send(MilitaryOf(s->role_id).TokenFrame());
    else if (type == 1) MilitaryTokenRaise(s, f.value("nIndex", 0));
    else std::fprintf(stderr, "devserver: command-token request %d (%d) of role %lld logged\n", type, f.value("nIndex", 0),
                      static_cast<long long>(s->role_id));
    return true;
  }
  return false;
}

void GameServer::MilitaryShopBuy(const std::shared_ptr<Session>& s, int pos, int count) {
  const CrossMilitaryTable& t = MilitaryTable(world_.assets_dir);
  auto row = std::find_if(t.ShopitemList.begin(), t.ShopitemList.end(), [pos](const MilitaryShopRow& r) { return r.posIdx == pos; });
  if (row == t.ShopitemList.end() || count <= 0) {
    std::fprintf(stderr, "devserver: military shop purchase of row %d (%d) refused: no such row or count\n", pos, count);
    return;
  }
  RoleMilitary& m = MilitaryOf(s->role_id);
  m.shop[pos] += count;
  RoleItems& items = ItemsOf(s->role_id);
  std::vector<std::string> frames;
  if (!row->consumes.empty()) {
    const ConsumeEntry& price = row->consumes.front();
    const int64_t cost = int64_t{price.count} * count;
    if (price.type == 0 && price.id == kMilitaryServiceItem) {
      const int key = static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE);
      ChangeRoleAttrs(s->role_id, {}, {{key, std::max<int64_t>(0, OtherAttrOf(s->role_id, key) - cost)}});
    } else if (price.type == 0) {
      for (int64_t k = 0; k < cost; ++k)
        for (auto& f : items.TakeOne(price.id)) frames.push_back(std::move(f));
    }
  }
  // The goods: the first award, or on the second grade the one of the role's profession.
  const size_t at = row->LayOut == 2 && s->prof >= 1 && s->prof <= 3 ? static_cast<size_t>(s->prof - 1) : 0;
  if (at < row->awards.size() && row->awards[at].type == 0)
    for (auto& f : items.AddItem(row->awards[at].id, row->awards[at].count * count)) frames.push_back(std::move(f));
  for (const auto& f : frames) s->Send(f);
  s->Send(m.ShopFrame());
}

void GameServer::MilitaryTokenRaise(const std::shared_ptr<Session>& s, int token) {
  RoleMilitary& m = MilitaryOf(s->role_id);
  const JungLingEquipTable& t = TokenTable(world_.assets_dir);
  const size_t k = static_cast<size_t>(token - 1);
  const int level = token >= 1 && k < m.tokens.size() ? m.tokens[k] : -1;
  // Consume[token] lists the levels from 1: the next level's row is at the current level.
  if (level < 0 || k >= t.Consume.size() || static_cast<size_t>(level) >= t.Consume[k].size()) {
    std::fprintf(stderr, "devserver: command token %d refused: no such token or no level after %d\n", token, level);
    return;
  }
  RoleItems& items = ItemsOf(s->role_id);
  std::vector<std::string> frames;
  for (const MilitaryMaterial& mat : t.Consume[k][static_cast<size_t>(level)].consume)
    for (int n = 0; n < mat.count; ++n)
      for (auto& f : items.TakeOne(mat.id)) frames.push_back(std::move(f));
  m.tokens[k] = level + 1;
  for (const auto& f : frames) s->Send(f);
  s->Send(m.TokenFrame());
}

void GameServer::MilitaryAdvance(const std::shared_ptr<Session>& s, int slot) {
  if (slot < 1 || slot > 10) {
    std::fprintf(stderr, "devserver: military advance of slot %d refused: no such slot\n", slot);
    return;
  }
  const CrossMilitaryTable& t = MilitaryTable(world_.assets_dir);
  RoleItems& items = ItemsOf(s->role_id);
  const int pos = RoleMilitary::kFirstPos + slot - 1;
  auto worn = items.worn.find(pos);
  const int worn_id = worn == items.worn.end() ? 0 : worn->second.item_id;
  const auto [prof, level] = PieceLevel(t, s->prof >= 1 && s->prof <= 3 ? s->prof : 1, worn_id);
  const size_t p = static_cast<size_t>(prof - 1), sl = static_cast<size_t>(slot - 1), next = static_cast<size_t>(level);
  if (p >= t.LevelUpCfg.size() || sl >= t.LevelUpCfg[p].size() || next >= t.LevelUpCfg[p][sl].size() ||
      !t.LevelUpCfg[p][sl][next].award) {
    std::fprintf(stderr, "devserver: military advance of slot %d refused: no level after %d\n", slot, level);
    return;
  }
  const MilitaryLevelUpRow& row = t.LevelUpCfg[p][sl][next];
  std::vector<std::string> frames;
  for (const MilitaryMaterial& m : row.consume)
    for (int k = 0; k < m.count; ++k)
      for (auto& f : items.TakeOne(m.id)) frames.push_back(std::move(f));
  // The new piece goes straight onto the slot (its arrival in the bag is not told); the old one,
  // which the wear puts back into the bag, is used up.
  const std::optional<int64_t> old_series =
      worn == items.worn.end() ? std::nullopt : std::optional<int64_t>(worn->second.series);
  MsgItemRecord piece;
  piece.item_id = row.award->id;
  piece.num = 1;
  piece.is_bind = 1;
  piece.series = items.next_series++;
  items.bag.push_back(piece);
  std::vector<std::string> wear = items.Wear(pos, piece.series);
  if (!wear.empty()) wear.erase(wear.begin());
  for (auto& f : wear) frames.push_back(std::move(f));
  if (old_series) items.TakeSeries(*old_series, frames);
  MilitaryOf(s->role_id).worn[slot] = row.award->id;
  for (const auto& f : frames) s->Send(f);
}

void GameServer::MilitaryAmplify(const std::shared_ptr<Session>& s, int slot, bool protect) {
  if (slot < 1 || slot > 10) {
    std::fprintf(stderr, "devserver: military amplify of slot %d refused: no such slot\n", slot);
    return;
  }
  RoleMilitary& military = MilitaryOf(s->role_id);
  const int level = ++military.amplify[slot];
  if (protect) {
    const CrossMilitaryTable& t = MilitaryTable(world_.assets_dir);
    const auto& slots = t.MilitaryStrong.Strongconsumes;
    const size_t sl = static_cast<size_t>(slot - 1), lv = static_cast<size_t>(level - 1);
    if (sl < slots.size() && lv < slots[sl].size()) {
      RoleItems& items = ItemsOf(s->role_id);
      for (const MilitaryMaterial& m : slots[sl][lv].proconsume)
        for (int k = 0; k < m.count; ++k)
          for (const auto& f : items.TakeOne(m.id)) s->Send(f);
    }
  }
  s->Send(military.LevelFrame());
}
