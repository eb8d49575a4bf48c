// The game server's side of the ghost equipment (role_ghost_equipment.h): each role's state, the
// answers of its requests and the one-key wear, which moves bag records onto worn positions.
#include <fstream>
#include <map>
#include <utility>

#include "frame.h"
#include "game_server.h"
#include "game_server_session.h"
#include "protocol/bag_msg.h"

namespace {

// A wash word of ours: prefix 1's life attribute, which the shipped prefix library ranges over
// 10 .. 110 at every position (type in bits 0-7, prefix in 8-15, value from 16 on).
constexpr int64_t kWashType = 5, kWashPrefix = 1;
int64_t WashWord(int64_t value) { return kWashType | (kWashPrefix << 8) | (value << 16); }
int64_t WashValue(int64_t word) { return word >> 16; }

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// The beast-soul tables the exchange answers read, once per assets folder: each item's (type,
// recycle level) from the item tables, the recycle rows' points by level and type, and the
// market rows.
struct BeastSoulTables {
  std::map<int, std::pair<int, int>> items;  // item id -> (type, diamondlv)
  std::map<std::pair<int, int>, int> add_point;  // (level, type) -> addPoint
  nlohmann::json market = nlohmann::json::array();
};

const BeastSoulTables& BeastSoulTablesOf(const std::string& assets_dir) {
  static std::map<std::string, BeastSoulTables> by_dir;
  auto it = by_dir.find(assets_dir);
  if (it != by_dir.end()) return it->second;
  BeastSoulTables t;
  for (const char* file : {"StdItems", "StdItems2", "StdItems3"}) {
    const nlohmann::json j = ReadJson(assets_dir + "/scripts/config/item/" + file + ".json");
    if (!j.is_object()) continue;
    // The rows stand at the top, or under the table's name.
    const nlohmann::json& rows = j.contains(file) && j[file].is_object() ? j[file] : j;
    for (const auto& [key, row] : rows.items())
      if (row.is_object() && row.contains("id"))
        t.items[row.value("id", 0)] = {row.value("type", 0), row.value("diamondlv", 0)};
  }
  const nlohmann::json cfg = ReadJson(assets_dir + "/scripts/config/server/config/GhostEquip/MonsterSoulSysConfig.json");
  if (cfg.is_object() && cfg.contains("MonsterSoulSysConfig")) {
    const nlohmann::json& m = cfg["MonsterSoulSysConfig"];
    if (m.contains("MonSoulEquipRe") && m["MonSoulEquipRe"].is_object())
      for (const auto& [level, by_type] : m["MonSoulEquipRe"].items())
        if (by_type.is_object())
          for (const auto& [type, row] : by_type.items())
            if (row.is_object()) t.add_point[{std::stoi(level), std::stoi(type)}] = row.value("addPoint", 0);
    if (m.contains("ItemMarket") && m["ItemMarket"].is_array()) t.market = m["ItemMarket"];
  }
  return by_dir.emplace(assets_dir, std::move(t)).first->second;
}

}  // namespace

RoleGhostEquipment& GameServer::GhostEquipmentOf(int64_t role_id) {
  auto it = world_.role_ghost_equipment.find(role_id);
  if (it == world_.role_ghost_equipment.end())
    it = world_.role_ghost_equipment.emplace(role_id, RoleGhostEquipment::Starting(scenario_.ghost_equipment)).first;
  return it->second;
}

bool GameServer::GhostEquipmentRequest(const std::shared_ptr<Session>& s, const std::string& name,
                                       const nlohmann::json& f) {
  if (name == "CSOneKeyWearEquip") {
    // Each entry's bag record goes to its worn position, in list order: the bag's delete and
    // the worn change of each move.
    RoleItems& items = ItemsOf(s->role_id);
    if (f.contains("wear_list") && f["wear_list"].is_array())
      for (const auto& e : f["wear_list"]) {
        if (!e.is_object()) continue;
        const int pos = e.value("pos", -1);
        const int64_t series = e.value("series", int64_t{0});
        if (pos < 0 || series == 0) continue;
        for (auto& out : items.Wear(pos, series)) s->Send(std::move(out));
      }
    return true;
  }
  if (name == "CSGhostEquipWashInfo") {
    // On the worn record of `guid`: XILING (1) infuses a piece never infused (smith_1) or rolls a
    // candidate (smith_2: 90, or 30 when the saved word already holds 90 or more); SAVE (2) keeps
    // the candidate; DISCARD (3) drops it. The record's change answers; no cost is checked.
    RoleItems& items = ItemsOf(s->role_id);
    const int64_t guid = f.value("guid", int64_t{0});
    for (auto& [slot, record] : items.worn) {
      if (record.series != guid || guid == 0) continue;
      const int op = f.value("open_type", 0);
      if (op == 1 && record.smith_1 == 0) record.smith_1 = WashWord(50);
      else if (op == 1) record.smith_2 = WashWord(WashValue(record.smith_1) >= 90 ? 30 : 90);
      else if (op == 2 && record.smith_2 != 0) record.smith_1 = std::exchange(record.smith_2, 0);
      else if (op == 3) record.smith_2 = 0;
      SCOneItemInfoChange change;
      change.equip = record;
      s->Send(Frame(change));
      break;
    }
    return true;
  }
  if (name == "CSBeastSoulActReq" && (f.value("ntype", 0) == 1 || f.value("ntype", 0) == 2)) {
    // ExchangePoint (1): the listed records leave the bag and the points rise by their recycle
    // rows' addPoint. BuyMarketItem (2): row `index` is bought once more, its price taken from
    // the points and its goods put in the bag. Both answer the exchange state; nothing is checked.
    const BeastSoulTables& t = BeastSoulTablesOf(world_.assets_dir);
    RoleGhostEquipment& g = GhostEquipmentOf(s->role_id);
    RoleItems& items = ItemsOf(s->role_id);
    std::vector<std::string> frames;
    if (f.value("ntype", 0) == 1) {
      std::vector<int64_t> series;
      if (f.contains("series") && f["series"].is_array())
        for (const auto& v : f["series"])
          if (v.is_number_integer()) series.push_back(v.get<int64_t>());
      for (int64_t one : series)
        for (const MsgItemRecord& r : items.bag)
          if (r.series == one) {
            auto kind = t.items.find(r.item_id);
            if (kind == t.items.end()) break;
            auto point = t.add_point.find({kind->second.second, kind->second.first});
            if (point != t.add_point.end()) g.points += point->second;
            break;
          }
      frames = items.Destroy(series);
    } else {
      const int index = f.value("index", 0);
      for (const auto& row : t.market) {
        if (!row.is_object() || row.value("index", 0) != index) continue;
        ++g.bought[index];
        g.points -= row.value("needPoint", 0);
        if (row.contains("award") && row["award"].is_array() && !row["award"].empty() && row["award"][0].is_object())
          frames = items.AddItem(row["award"][0].value("id", 0), row["award"][0].value("count", int64_t{1}));
        break;
      }
    }
    for (auto& out : frames) s->Send(std::move(out));
    s->Send(g.ExchangeFrame());
    return true;
  }
  auto answer = GhostEquipmentOf(s->role_id).Handle(name, f);
  if (!answer) return false;
  for (auto& out : *answer) s->Send(std::move(out));
  return true;
}

int GameServer::GhostEquipmentControl(const std::string& account, const nlohmann::json& fields) {
  const RoleGhostEquipment state = RoleGhostEquipment::Starting(fields);
  int sent = 0;
  int64_t role_id = 0;
  for (const auto& s : SessionsOf(account)) {
    if (s->role_id == 0) continue;
    if (role_id != s->role_id) {
      role_id = s->role_id;
      world_.role_ghost_equipment[role_id] = state;
    }
    const RoleGhostEquipment& g = world_.role_ghost_equipment[role_id];
    for (std::string f : {g.BaseInfoFrame(), g.BeastSoulFrame(), g.BloodFrame()}) s->Send(std::move(f));
    ++sent;
  }
  return sent;
}
