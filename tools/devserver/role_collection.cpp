/*
 * Keeps collection levels as counters, overlays scenario values on shapes taken from the shipped
 * tables, and answers requests with freshly encoded state. Starting sizes the treasure and
 * exchange lists first, because Handle checks treasure numbers against those sizes. An exchange
 * also changes the bag through RoleItems, and the bag's frames come before the counts. Soul,
 * appearance, shop and treasure numbers in requests count from 1, the vectors from 0.
 */
#include "role_collection.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "frame.h"
#include "protocol/collection_msg.h"
#include "role_items.h"

namespace {

// A missing file and broken JSON both come back as null, so callers need just their is_object
// check.
nlohmann::json LoadDoc(const std::string& path) {
  std::ifstream in(path);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}

// The shipped treasures: positions per treasure (none without an assets folder, as when a
// scenario is checked at load).
std::vector<size_t> TreasureShape(const std::string& assets_dir) {
  std::vector<size_t> out;
  if (assets_dir.empty()) return out;
  const nlohmann::json j = LoadDoc(assets_dir + "/scripts/config/item/IdentyTreasureCfg.json");
  // An entry that is not a list counts as a treasure with 0 positions, which keeps the numbers of
  // those after it.
  if (j.is_object() && j.contains("MaterialItemIDList") && j["MaterialItemIDList"].is_array())
    for (const auto& t : j["MaterialItemIDList"]) out.push_back(t.is_array() ? t.size() : 0);
  return out;
}

// The dragon-soul shop's rows, read once per assets folder.
const nlohmann::json& ShopRows(const std::string& assets_dir) {
  // Keyed by folder, and an empty array is stored too, so a missing table is not read again. Map
  // entries stay in place when others are added, so returned references remain valid.
  static std::map<std::string, nlohmann::json> by_dir;
  auto it = by_dir.find(assets_dir);
  if (it != by_dir.end()) return it->second;
  nlohmann::json rows = nlohmann::json::array();
  if (!assets_dir.empty()) {
    const nlohmann::json j = LoadDoc(assets_dir + "/scripts/config/server/config/DragonEquip/DragonShopCfg.json");
    if (j.is_object() && j.contains("DragonShopCfg") && j["DragonShopCfg"].contains("itemList"))
      rows = j["DragonShopCfg"]["itemList"];
  }
  return by_dir.emplace(assets_dir, std::move(rows)).first->second;
}

std::vector<int> ReadLevels(const nlohmann::json& list, const char* member) {
  if (!list.is_array()) throw std::runtime_error(std::string("collection.") + member + " is not a list of levels");
  std::vector<int> out;
  for (const auto& v : list) {
    if (!v.is_number_integer() || v.get<int>() < 0)
      throw std::runtime_error(std::string("collection.") + member + " holds a value that is not a level");
    out.push_back(v.get<int>());
  }
  return out;
}

// The caller must make into at least max long; only the length of from is checked here. Entries
// past the end of from keep their value.
void Fill(std::vector<int>& into, const std::vector<int>& from, size_t max, const char* member) {
  if (from.size() > max) throw std::runtime_error(std::string("collection.") + member + " is too long");
  for (size_t i = 0; i < from.size(); ++i) into[i] = from[i];
}

constexpr int kUpgrade = 1, kAppearance = 2, kExchangeInfo = 3, kExchange = 4;
constexpr int kTrInfo = 0, kTrUpgrade = 1, kTrCarry = 2;

}  // namespace

RoleCollection RoleCollection::Starting(const std::optional<nlohmann::json>& c, const std::string& assets_dir) {
  RoleCollection r;
  // Shapes come first and scenario values go over them: a treasure with 3 positions given [2] ends
  // as {2, 0, 0}.
  for (size_t n : TreasureShape(assets_dir)) r.treasures.emplace_back(n, 0);
  r.exchange.assign(ShopRows(assets_dir).size(), 0);
  if (!c) return r;
  if (!c->is_object()) throw std::runtime_error("collection is not an object");
  if (c->contains("souls")) Fill(r.souls, ReadLevels((*c)["souls"], "souls"), kSouls, "souls");
  if (c->contains("appearance")) Fill(r.appearance, ReadLevels((*c)["appearance"], "appearance"), kAppearances, "appearance");
  if (c->contains("exchange")) {
    const std::vector<int> e = ReadLevels((*c)["exchange"], "exchange");
    // Grows rather than rejects, because a scenario checked without an assets folder has no table
    // rows to measure against. Souls and appearance have fixed lengths and do throw when too long.
    if (e.size() > r.exchange.size()) r.exchange.resize(e.size(), 0);
    Fill(r.exchange, e, r.exchange.size(), "exchange");
  }
  if (c->contains("treasures")) {
    const nlohmann::json& t = (*c)["treasures"];
    if (!t.is_array()) throw std::runtime_error("collection.treasures is not a list by treasure");
    if (t.size() > r.treasures.size()) r.treasures.resize(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
      const std::vector<int> levels = ReadLevels(t[i], "treasures");
      if (levels.size() > r.treasures[i].size()) r.treasures[i].resize(levels.size(), 0);
      Fill(r.treasures[i], levels, r.treasures[i].size(), "treasures");
    }
  }
  if (c->contains("carried")) {
    if (!(*c)["carried"].is_number_integer()) throw std::runtime_error("collection.carried is not a treasure number");
    r.carried = (*c)["carried"].get<int>();
  }
  return r;
}

// The exchange counts and treasure levels are left out; they go out when Handle gets a request for
// them.
std::vector<std::string> RoleCollection::LoginFrames() const { return {SoulFrame(), AppearFrame()}; }

std::string RoleCollection::SoulFrame() const {
  SCGragonSoulInfo m;
  m.tGragonSoulList.assign(souls.begin(), souls.end());
  return Frame(m);
}

std::string RoleCollection::AppearFrame() const {
  SCGrangonSoulAppearInfo m;
  m.tMondelType.assign(appearance.begin(), appearance.end());
  return Frame(m);
}

std::string RoleCollection::ExchangeFrame() const {
  SCGrangonSoulExchange m;
  m.tExchangeFlags.assign(exchange.begin(), exchange.end());
  return Frame(m);
}

std::string RoleCollection::TreasureFrame() const {
  SCIdentifyTreasureInfo m;
  m.nModelIndex = carried;
  for (const auto& t : treasures) {
    std::vector<IdentifyTreasurePos> positions;
    for (int level : t) positions.push_back(IdentifyTreasurePos{level});
    m.tTreasureLevelList.push_back(std::move(positions));
  }
  return Frame(m);
}

std::optional<std::vector<std::string>> RoleCollection::Handle(const std::string& name, const nlohmann::json& f,
                                                               RoleItems& items, const std::string& assets_dir) {
  if (name == "CSGragonSoulReq") {
    const int type = f.value("nType", 0);
    const int index = f.value("nIndex", 0);
    if (type == kUpgrade) {
      if (index >= 1 && index <= kSouls) ++souls[static_cast<size_t>(index - 1)];
      return std::vector<std::string>{SoulFrame()};
    }
    if (type == kAppearance) {
      if (index >= 1 && index <= kAppearances) appearance[static_cast<size_t>(index - 1)] = f.value("bIsShow", false) ? 1 : 0;
      return std::vector<std::string>{AppearFrame()};
    }
    if (type == kExchangeInfo) return std::vector<std::string>{ExchangeFrame()};
    if (type == kExchange) {
      std::vector<std::string> out;
      for (const nlohmann::json& row : ShopRows(assets_dir)) {
        // Matches by posIdx, not by the row's place in the table; rows sharing a position would
        // all be applied.
        if (!row.is_object() || row.value("posIdx", 0) != index) continue;
        // Position 0 has no counter, and index - 1 would wrap around as size_t.
        if (index >= 1) {
          // A posIdx can exceed the number of rows, which is the list's initial size, so the list
          // grows to hold it.
          if (static_cast<size_t>(index) > exchange.size()) exchange.resize(static_cast<size_t>(index), 0);
          ++exchange[static_cast<size_t>(index - 1)];
        }
        // Awards go in before materials are taken, and the frames keep that order. Entries of a
        // type other than 0 are passed over; a missing count means 1 here but 0 for materials.
        for (const nlohmann::json& a : row.value("awards", nlohmann::json::array()))
          if (a.is_object() && a.value("type", 0) == 0)
            for (auto& fr : items.AddItem(a.value("id", 0), a.value("count", 1), a.value("bind", 0))) out.push_back(std::move(fr));
        for (const nlohmann::json& c : row.value("consumes", nlohmann::json::array()))
          if (c.is_object() && c.value("type", 0) == 0)
            for (int k = 0; k < c.value("count", 0); ++k) {
              std::vector<std::string> taken = items.TakeOne(c.value("id", 0));
              // An empty answer ends this material: with a count of 5 and nothing from the fourth
              // call, three calls' frames are kept and the next material follows.
              if (taken.empty()) break;
              for (auto& fr : taken) out.push_back(std::move(fr));
            }
      }
      out.push_back(ExchangeFrame());
      return out;
    }
    // An empty list marks a known request left unanswered, unlike the nullopt below for a name not
    // handled here.
    return std::vector<std::string>{};
  }
  if (name == "CSReqIdentifyTreasure") {
    const int type = f.value("nType", 0);
    const int t = f.value("nParam1", 0);
    const int p = f.value("nParam2", 0);
    // t is tested before it indexes treasures to find the position count, so the order of these
    // conditions matters. A pair out of range raises nothing but still gets the info.
    if (type == kTrUpgrade && t >= 1 && static_cast<size_t>(t) <= treasures.size() && p >= 1 &&
        static_cast<size_t>(p) <= treasures[static_cast<size_t>(t - 1)].size())
      ++treasures[static_cast<size_t>(t - 1)][static_cast<size_t>(p - 1)];
    if (type == kTrCarry) carried = t;
    if (type == kTrInfo || type == kTrUpgrade || type == kTrCarry) return std::vector<std::string>{TreasureFrame()};
    return std::vector<std::string>{};
  }
  return std::nullopt;
}
