/*
 * Keeps medal levels per page and answers the upgrade request. A role starts with zeros for the
 * shipped medals, overlaid by the scenario's lists; the handler then finds the next level's cost
 * in the same table, takes it and raises the stored level. Item costs come straight out of the bag
 * passed in, while a currency cost is only reported back as the new balance, which the caller has
 * to store. Refusals are decided before the bag or a level changes, so they carry just a tip.
 */
#include "role_medal.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "protocol/medal_msg.h"
#include "role_items.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kTipFloat = 1;

// The shipped medal table, read once.
const nlohmann::json& MedalTable(const std::string& assets_dir) {
  // The first call fixes the table for the whole process: later calls get the same object whatever
  // directory they pass, and a failed read stays an empty object.
  static const nlohmann::json table = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/Medal/MedalBookConfig.json");
    // The last argument turns off exceptions, so an unopened file and broken JSON both give a
    // discarded value, which the object test below catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("MedalBookConfig")) {
      std::fprintf(stderr, "devserver: the medal table MedalBookConfig is missing\n");
      return nlohmann::json::object();
    }
    return j["MedalBookConfig"];
  }();
  return table;
}

// The attribute that holds a currency cost's award type; none for a kind the devserver keeps not.
std::optional<int> CurrencyAttr(int award_type) {
  if (award_type == 4) return static_cast<int>(OBJ_ATTR::ACTOR_COIN);
  if (award_type == 10) return static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
  return std::nullopt;
}

// Sums over all matching stacks, since one item may lie in several. The filter must stay the same
// as the one in Handle's taking loop, or the check could pass for copies the loop can't find.
int64_t UnboundCount(const RoleItems& items, int item_id) {
  int64_t n = 0;
  for (const auto& r : items.bag)
    if (r.item_id == item_id && r.is_bind == 0) n += r.num;
  return n;
}

// Gives only the pages the section names, so no "levels" member means an empty map. Everything is
// converted before a result is returned, and a bad value throws without touching a role.
std::map<int, std::vector<int32_t>> Parse(const nlohmann::json& section) {
  std::map<int, std::vector<int32_t>> out;
  if (!section.is_object()) throw std::runtime_error("medal is not an object");
  if (!section.contains("levels")) return out;
  const nlohmann::json& levels = section["levels"];
  if (!levels.is_object()) throw std::runtime_error("medal.levels is not an object of pages");
  for (const auto& [key, list] : levels.items()) {
    int page = 0;
    try {
      page = std::stoi(key);
    } catch (const std::exception&) {
      throw std::runtime_error("medal.levels has a key that is not a page: " + key);
    }
    if (page < 1) throw std::runtime_error("medal.levels names page " + key + ", not 1 or more");
    if (!list.is_array()) throw std::runtime_error("medal.levels." + key + " is not a list of levels");
    std::vector<int32_t> v;
    for (const auto& x : list) {
      // The type test comes first so that a string or a fraction gets this message instead of the
      // JSON library's own, or a silent truncation.
      if (!x.is_number_integer() || x.get<int>() < 0) throw std::runtime_error("medal.levels." + key + " holds a value that is not a level");
      v.push_back(x.get<int32_t>());
    }
    out[page] = std::move(v);
  }
  return out;
}

}  // namespace

// Runs the parser for its exceptions alone and drops the result, so a section can be checked
// without the table or a role.
void RoleMedal::Check(const std::optional<nlohmann::json>& section) {
  if (section) Parse(*section);
}

// With a five-medal page and the scenario list [3, 1], the page becomes 3, 1, 0, 0, 0. A table
// without "maxPage" yields no pages of its own, leaving those the scenario names.
RoleMedal RoleMedal::Starting(const std::optional<nlohmann::json>& section, const std::string& assets_dir) {
  RoleMedal r;
  const nlohmann::json& table = MedalTable(assets_dir);
  const int pages = table.value("maxPage", 0);
  for (int p = 1; p <= pages; ++p) {
    const std::string key = "page" + std::to_string(p);
    const size_t medals = table.contains(key) && table[key].is_array() ? table[key].size() : 0;
    r.levels[p] = std::vector<int32_t>(medals, 0);
  }
  if (!section) return r;
  for (auto& [page, list] : Parse(*section)) {
    std::vector<int32_t>& into = r.levels[page];
    // Only ever grows the page: a shorter list keeps the zeros behind it, and the copy below needs
    // room for the whole list.
    if (into.size() < list.size()) into.resize(list.size(), 0);
    std::copy(list.begin(), list.end(), into.begin());
  }
  return r;
}

std::string RoleMedal::InfoFrame() const {
  SCMedalInfo msg;
  msg.pack = 0;
  for (const auto& [page, list] : levels) {
    std::vector<MsgMedalLevel> entries;
    for (size_t i = 0; i < list.size(); ++i) entries.push_back({page, static_cast<int32_t>(i) + 1, list[i]});
    msg.level_list.push_back(std::move(entries));
  }
  return Frame(msg);
}

// An empty optional means the request belongs to someone else; a refused upgrade is still an
// answer, holding one tip.
std::optional<RoleMedal::Answer> RoleMedal::Handle(const std::string& name, const nlohmann::json& f, RoleItems& items,
                                                   const std::map<int, int64_t>& attrs, const std::string& assets_dir) {
  if (name != "CSMedalUpgrade") return std::nullopt;
  Answer a;
  const int page = f.value("page", 0), index = f.value("index", 0);
  auto it = levels.find(page);
  // Medal numbers count from 1. The test for less than 1 has to precede the unsigned cast, where a
  // negative index would turn into a huge one.
  if (it == levels.end() || index < 1 || static_cast<size_t>(index) > it->second.size()) {
    a.frames.push_back(TipFrame("没有这枚勋章", kTipFloat));
    return a;
  }
  int32_t& level = it->second[static_cast<size_t>(index - 1)];
  const nlohmann::json& table = MedalTable(assets_dir);
  const std::string key = "page" + std::to_string(page);
  const nlohmann::json& medal = table.contains(key) ? table[key][static_cast<size_t>(index - 1)] : nlohmann::json::array();
  // Entry n of a medal is the step from level n to n + 1, so level 0 reads entry 0, and a medal
  // with 10 entries is full at level 10. A page absent from the table gets an empty array and
  // lands here too.
  if (!medal.is_array() || static_cast<size_t>(level) >= medal.size()) {
    a.frames.push_back(TipFrame("勋章已达最高等级", kTipFloat));
    return a;
  }
  const nlohmann::json& consume = medal[static_cast<size_t>(level)].value("consume", nlohmann::json::array());
  // Just the first cost counts; an empty list makes the step free.
  if (!consume.empty()) {
    const nlohmann::json& c = consume[0];
    const int id = c.value("id", 0), kind = c.value("type", 0);
    const int64_t count = c.value("count", int64_t{0});
    if (kind == 0) {
      if (UnboundCount(items, id) < count) {
        a.frames.push_back(TipFrame("材料不足", kTipFloat));
        return a;
      }
      int64_t left = count;
      // Needing 5 with unbound stacks of 3 and 4 takes 3, then 2. The stack is looked up anew each
      // round because TakeCount works on the bag the iterator points into.
      while (left > 0) {
        auto stack = std::find_if(items.bag.begin(), items.bag.end(), [id](const auto& r) { return r.item_id == id && r.is_bind == 0; });
        if (stack == items.bag.end()) break;
        const int64_t take = std::min<int64_t>(left, stack->num);
        for (auto& out : items.TakeCount(stack->series, take)) a.frames.push_back(std::move(out));
        left -= take;
      }
    } else {
      const std::optional<int> attr = CurrencyAttr(kind);
      const auto held_at = attr ? attrs.find(*attr) : attrs.end();
      const int64_t held = held_at == attrs.end() ? 0 : held_at->second;
      // An unknown currency is refused even at a count of 0, which also guarantees that attr has a
      // value when it is read below. A missing attribute counts as 0 held.
      if (!attr || held < count) {
        a.frames.push_back(TipFrame("货币不足", kTipFloat));
        return a;
      }
      // The new total, not the difference: 500 held and a cost of 120 give 380.
      a.attrs[*attr] = held - count;
    }
  }
  // The reference points into the stored list, so this is the lasting change, and the message
  // below already carries the raised level.
  ++level;
  SCMedalInfo msg;
  msg.pack = 1;
  msg.level_data = {page, index, level};
  a.frames.push_back(Frame(msg));
  return a;
}
