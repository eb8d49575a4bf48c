/*
 * Runs two separate hunts with the same code, each on its own State, and picks the message type by
 * hunt number. Read turns the scenario section into optional hunts, Starting turns those into
 * per-role states, and Handle changes a state and answers with frames built from it. The shipped
 * tables are passed into Handle on each call and are not kept in the role. A draw also writes into
 * the role's explore warehouse, and a recycle takes from its items.
 */
#include "role_ling_long_explore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "protocol/explore_msg.h"
#include "protocol/offer_state_msg.h"
#include "role_explore.h"
#include "role_items.h"

namespace {

using json = nlohmann::json;

// Only JSON integers pass: 2.0 is refused just like a text. `what` goes into the error so that the
// bad entry can be found.
std::vector<int32_t> LingLongInts(const json& j, const std::string& what) {
  if (!j.is_array()) throw std::runtime_error("linglong: " + what + " is not a list");
  std::vector<int32_t> out;
  for (const json& v : j) {
    if (!v.is_number_integer()) throw std::runtime_error("linglong: " + what + " holds a non-number");
    out.push_back(v.get<int32_t>());
  }
  return out;
}

RoleLingLongExplore::Hunt LingLongReadHunt(const json& j, const std::string& name) {
  if (!j.is_object()) throw std::runtime_error("linglong: " + name + " is not an object");
  RoleLingLongExplore::Hunt h;
  // A hunt that is named in the scenario is open unless it says otherwise, unlike the struct's own
  // default of closed.
  h.open = j.value("open", true);
  h.open_seconds = j.value("open_seconds", h.open_seconds);
  MsgLingLongExploreRecord& r = h.record;
  if (j.contains("lib_index")) r.lib_index = j.at("lib_index").get<int32_t>();
  r.treasure_count_list = j.contains("counts") ? LingLongInts(j.at("counts"), name + ".counts") : std::vector<int32_t>{};
  r.my_has_count = j.value("mine", 0);
  // Lists left out become real values, five zero flags and empty counts, so the record carries
  // them as set.
  r.flag_list = j.contains("flags") ? LingLongInts(j.at("flags"), name + ".flags") : std::vector<int32_t>(5, 0);
  r.cur_find_count = j.value("server_count", 0);
  std::vector<std::string> lines;
  if (j.contains("records")) {
    if (!j.at("records").is_array()) throw std::runtime_error("linglong: " + name + ".records is not a list");
    for (const json& l : j.at("records")) {
      if (!l.is_string()) throw std::runtime_error("linglong: " + name + ".records holds a non-text");
      lines.push_back(l.get<std::string>());
    }
  }
  r.server_record = std::move(lines);
  if (j.contains("draws")) {
    // Each button maps to a list of draws, and each draw is itself a list of item ids: {"1":
    // [[703, 610], [634]]} gives two items on button 1's first draw and one on its second. A key
    // that is no number makes std::stoi throw.
    for (const auto& [k, lists] : j.at("draws").items()) {
      const int button = std::stoi(k);
      if (button < 1 || button > 3 || !lists.is_array()) throw std::runtime_error("linglong: " + name + ".draws." + k + " does not fit");
      for (const json& l : lists) h.draws[button].push_back(LingLongInts(l, name + ".draws"));
    }
  }
  return h;
}

RoleLingLongExplore::State LingLongStart(const std::optional<RoleLingLongExplore::Hunt>& h, double mini_now, double mini_per_second) {
  RoleLingLongExplore::State s;
  // The default record leaves open false, the end 0 and the script empty, so a draw on it falls
  // back to the library's first prize.
  if (!h) {
    MsgLingLongExploreRecord& r = s.record;
    r.treasure_count_list = std::vector<int32_t>{1, 2, 3, 5, 0, 4, 0, 6, 2, 1, 0, 3};
    r.my_has_count = 30;
    r.flag_list = std::vector<int32_t>{1, 0, 0, 0, 0};
    r.cur_find_count = 120;
    r.server_record = std::vector<std::string>{"逍遥子|703", "a|b|610", "{wordcolor;ff0000;<a>点我</a>}|713", "路人甲|634"};
    r.lib_index = 1;
    return s;
  }
  s.open = h->open;
  // The length is in seconds and the clock in mini units: from 1000, at 1 unit per second, 259200
  // seconds end at 260200.
  s.end_time = static_cast<int64_t>(mini_now + static_cast<double>(h->open_seconds) * mini_per_second);
  s.record = h->record;
  s.draws = h->draws;
  return s;
}

}  // namespace

RoleLingLongExplore::Section RoleLingLongExplore::Read(const json& j) {
  if (!j.is_object()) throw std::runtime_error("linglong: not an object");
  Section s;
  if (j.contains("one")) s.one = LingLongReadHunt(j.at("one"), "one");
  if (j.contains("two")) s.two = LingLongReadHunt(j.at("two"), "two");
  return s;
}

RoleLingLongExplore::Table RoleLingLongExplore::ReadTable(const std::string& assets_dir, bool second) {
  Table t;
  const char* name = second ? "LingLongTreasureSecConfig" : "LingLongTreasureConfig";
  const std::string path = assets_dir + "/scripts/config/server/config/activity/" + name + ".json";
  std::ifstream in(path);
  // Parsing without exceptions gives a discarded value for broken text, which is no object, so a
  // missing file and a broken one take the same branch below. The empty table returned there is
  // usable: Handle then finds no prizes and no recycle rows.
  const json j = in ? json::parse(in, nullptr, false) : json();
  if (!j.is_object() || !j.contains(name) || !j[name].is_object()) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return t;
  }
  const json& c = j[name];
  const json act = c.value("xunbaoAct", json::object());
  // Flattens a library's groups into one list whose order is the prize number: groups of two and
  // three rows give numbers 1 to 5. A row without an id is kept as 0 so that the later numbers do
  // not shift.
  auto read_lib = [&t](const json& lib) {
    auto& ids = t.libs.emplace_back();
    for (const json& group : lib)
      for (const json& row : group) ids.push_back(row.value("id", 0));
  };
  if (second) {
    for (const json& l : act.value("Libs", json::array())) read_lib(l.value("treasureLib", json::array()));
  } else {
    read_lib(act.value("treasureLib", json::array()));
  }
  // One entry per row, 0 when no item is named, because the request's index counts rows.
  for (const json& row : c.value("recoveryYb", json::array())) t.recycle.push_back(row.value("needItem", json::object()).value("id", 0));
  return t;
}

RoleLingLongExplore RoleLingLongExplore::Starting(const Section& section, double mini_now, double mini_per_second) {
  RoleLingLongExplore r;
  r.one = LingLongStart(section.one, mini_now, mini_per_second);
  r.two = LingLongStart(section.two, mini_now, mini_per_second);
  return r;
}

std::string RoleLingLongExplore::StateFrame(int hunt) const {
  // Any number other than 1 means the second hunt, here and in InfoFrame and Handle.
  const State& s = hunt == 1 ? one : two;
  if (hunt == 1) return Frame(SCLingLongExploreState{.nState = s.open ? 1 : 0, .nEndTime = s.end_time});
  return Frame(SCLingLongExploreTwoState{.nState = s.open ? 1 : 0, .nEndTime = s.end_time});
}

std::string RoleLingLongExplore::InfoFrame(int hunt) const {
  const State& s = hunt == 1 ? one : two;
  if (hunt == 1) return Frame(SCLingLongExploreInfo{.data_list = s.record});
  return Frame(SCLingLongExploreTwoInfo{.data_list = s.record});
}

std::vector<std::string> RoleLingLongExplore::Handle(int hunt, int n_type, int n_index, const Table& table,
                                                     const std::string& role_name, RoleExplore& explore, RoleItems& items) {
  State& s = hunt == 1 ? one : two;
  MsgLingLongExploreRecord& r = s.record;
  std::vector<std::string> out;
  if (n_type == 3) return {InfoFrame(hunt)};
  if (n_type == 2) {
    // Creates the list when the record has none, so that the reference is valid; the draw branch
    // does the same for counts and lines.
    std::vector<int32_t>& flags = *(r.flag_list ? &*r.flag_list : &r.flag_list.emplace());
    if (n_index >= 1) {
      // Flags are numbered from 1. With five flags, index 7 grows the list to seven and sets the
      // last.
      if (flags.size() < static_cast<size_t>(n_index)) flags.resize(static_cast<size_t>(n_index), 0);
      flags[static_cast<size_t>(n_index) - 1] = 1;
    }
    return {InfoFrame(hunt)};
  }
  if (n_type == 4) {
    // An index outside the rows takes nothing, but the information message is still sent.
    if (n_index >= 1 && static_cast<size_t>(n_index) <= table.recycle.size())
      out = items.TakeOne(table.recycle[static_cast<size_t>(n_index) - 1]);
    out.push_back(InfoFrame(hunt));
    return out;
  }
  if (n_type != 1 || n_index < 1 || n_index > 3) return {};
  // Libraries are numbered from 1: lib_index 2 reads libs[1], while a missing index or 0 reads the
  // first.
  const size_t lib = static_cast<size_t>(std::max(1, r.lib_index.value_or(1)) - 1);
  // A named vector, because `prizes` is a reference and needs something that lives until the end
  // of the call.
  const std::vector<int32_t> empty;
  const std::vector<int32_t>& prizes = lib < table.libs.size() ? table.libs[lib] : empty;
  std::vector<int32_t> ids;
  // A reference into the map, made as 0 on the button's first draw, so the ++done below is
  // remembered. With the script [[703, 610]], the first draw gives both items and the second gives
  // the library's first prize.
  size_t& done = s.draws_done[n_index];
  if (auto it = s.draws.find(n_index); it != s.draws.end() && done < it->second.size()) ids = it->second[done];
  else if (!prizes.empty()) ids = {prizes.front()};
  ++done;
  std::vector<int32_t>& counts = *(r.treasure_count_list ? &*r.treasure_count_list : &r.treasure_count_list.emplace());
  std::vector<std::string>& lines = *(r.server_record ? &*r.server_record : &r.server_record.emplace());
  SCXunBaoResult result;
  for (int32_t id : ids) {
    // Counts the first prize with this id and stops, so an id listed twice raises one count. An
    // item outside the library raises none, but still gets its line and its warehouse entry.
    for (size_t k = 0; k < prizes.size(); ++k) {
      if (prizes[k] != id) continue;
      if (counts.size() <= k) counts.resize(k + 1, 0);
      ++counts[k];
      break;
    }
    lines.push_back(role_name + "|" + std::to_string(id));
    explore.Add(id, 1);
    // Must follow Add directly: the result takes the warehouse's last entry.
    result.treasures.push_back(explore.warehouse.back());
  }
  // Drops the oldest lines from the front: with a limit of 50, 52 lines lose their first two.
  if (lines.size() > kRecordLines) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kRecordLines));
  const int n = static_cast<int>(ids.size());
  r.cur_find_count = r.cur_find_count.value_or(0) + n;
  r.my_has_count = r.my_has_count.value_or(0) + n;
  // Built after all changes, so the message shows the new counts and lines.
  out.push_back(InfoFrame(hunt));
  out.push_back(Frame(result));
  out.push_back(explore.WarehouseFrame());
  return out;
}
