/*
 * Turns a scenario's hunt section and the shipped table into a role's hunt state, then answers
 * requests from it. Read checks the section, Starting copies it into the role, and Draw,
 * MoveToBag, QuickUseExp and ClaimCountAward change that state and return the frames that report
 * it. Items enter the warehouse through Add, which hands out the series that later requests name.
 * A counter per draw kind picks the next scripted list.
 */
#include "role_explore.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "role_items.h"

namespace {

using nlohmann::json;

void Need(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

std::vector<int32_t> IdList(const json& j, const std::string& at) {
  Need(j.is_array(), at + " is not a list");
  std::vector<int32_t> out;
  for (size_t k = 0; k < j.size(); ++k) {
    Need(j[k].is_number_integer(), at + "[" + std::to_string(k) + "] is not an item id");
    out.push_back(j[k].get<int32_t>());
  }
  return out;
}

// A list of {item_id, num} entries (num 1 when absent, else a positive count).
std::vector<std::pair<int32_t, int64_t>> ItemList(const json& j, const std::string& at) {
  Need(j.is_array(), at + " is not a list");
  std::vector<std::pair<int32_t, int64_t>> out;
  for (size_t k = 0; k < j.size(); ++k) {
    const json& e = j[k];
    const std::string here = at + "[" + std::to_string(k) + "]";
    // The object check comes first so that the later lookups run on an object; otherwise the JSON
    // library would throw its own error, without the entry's place.
    Need(e.is_object() && e.contains("item_id") && e["item_id"].is_number_integer(), here + " names no item_id");
    Need(!e.contains("num") || (e["num"].is_number_integer() && e["num"].get<int64_t>() > 0),
         here + ".num is not a positive count");
    out.emplace_back(e["item_id"].get<int32_t>(), e.value("num", int64_t{1}));
  }
  return out;
}

}  // namespace

// An absent section gives the defaults; points and level stay unset, so a caller can tell them
// from a given 0.
RoleExplore::Section RoleExplore::Read(const std::optional<nlohmann::json>& section) {
  Section out;
  if (!section) return out;
  const json& s = *section;
  Need(s.is_object(), "explore is not an object");
  if (s.contains("lib_index")) {
    Need(s["lib_index"].is_number_integer(), "explore.lib_index is not a number");
    out.lib_index = s["lib_index"].get<int32_t>();
  }
  for (const char* key : {"points", "level"}) {
    if (!s.contains(key)) continue;
    Need(s[key].is_number_integer() && s[key].get<int64_t>() >= 0, std::string("explore.") + key + " is not a count");
    (std::string(key) == "points" ? out.points : out.level) = s[key].get<int64_t>();
  }
  if (s.contains("bag")) out.bag = ItemList(s["bag"], "explore.bag");
  if (s.contains("my_records"))
    for (int32_t id : IdList(s["my_records"], "explore.my_records")) out.my_records.push_back({id});
  if (s.contains("world_records")) {
    const json& w = s["world_records"];
    Need(w.is_array(), "explore.world_records is not a list");
    for (size_t k = 0; k < w.size(); ++k) {
      const std::string at = "explore.world_records[" + std::to_string(k) + "]";
      Need(w[k].is_object() && w[k].contains("item_id") && w[k]["item_id"].is_number_integer(), at + " names no item_id");
      Need(!w[k].contains("roleName") || w[k]["roleName"].is_string(), at + ".roleName is not a text");
      out.world_records.push_back({w[k]["item_id"].get<int32_t>(), w[k].value("roleName", std::string())});
    }
  }
  if (s.contains("count")) {
    const json& c = s["count"];
    Need(c.is_object(), "explore.count is not an object");
    Need(!c.contains("xunbao_count") || c["xunbao_count"].is_number_integer(), "explore.count.xunbao_count is not a number");
    out.count.xunbao_count = c.value("xunbao_count", 0);
    if (c.contains("flagAry")) out.count.flagAry = IdList(c["flagAry"], "explore.count.flagAry");
  }
  if (s.contains("warehouse")) {
    const json& w = s["warehouse"];
    // ItemList has proved w a list of objects, so w[k] can be searched for a type, and items[k]
    // belongs to the same entry.
    const auto items = ItemList(w, "explore.warehouse");
    for (size_t k = 0; k < items.size(); ++k) {
      MsgExploreItemRecord r;
      r.item_id = items[k].first;
      r.num = items[k].second;
      if (w[k].contains("type")) {
        Need(w[k]["type"].is_number_integer(), "explore.warehouse[" + std::to_string(k) + "].type is not a number");
        r.type = w[k]["type"].get<int32_t>();
      }
      out.warehouse.push_back(r);
    }
  }
  if (s.contains("draws")) {
    const json& d = s["draws"];
    Need(d.is_object(), "explore.draws is not an object");
    for (const auto& [kind, lists] : d.items()) {
      const std::string at = "explore.draws." + kind;
      // Just these three keys pass, so std::stoi below cannot fail.
      Need(kind == "1" || kind == "2" || kind == "3", at + " is not a draw kind (1 to 3)");
      Need(lists.is_array(), at + " is not a list of result lists");
      auto& script = out.draws[std::stoi(kind)];
      // An empty inner list is a valid draw that wins nothing; an empty outer list leaves the kind
      // without a script, so Draw falls back to the table.
      for (size_t k = 0; k < lists.size(); ++k) script.push_back(IdList(lists[k], at + "[" + std::to_string(k) + "]"));
    }
  }
  if (s.contains("exp_items")) out.exp_items = IdList(s["exp_items"], "explore.exp_items");
  return out;
}

RoleExplore::Table RoleExplore::ReadTable(const std::string& assets_dir) {
  Table t;
  const std::string path = assets_dir + "/scripts/config/server/config/activity/DmkjCfg.json";
  std::ifstream in(path);
  // The parser is told not to throw: a missing or broken file fails the object check and yields an
  // empty table, with which Draw counts 1 per draw and unscripted draws win nothing.
  const json j = in ? json::parse(in, nullptr, false) : json();
  if (!j.is_object() || !j.contains("DmkjCfg") || !j["DmkjCfg"].is_object()) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return t;
  }
  const json& c = j["DmkjCfg"];
  for (const json& row : c.value("cost", json::array())) t.cost_num.push_back(row.value("num", 1));
  for (const json& lib : c.value("clientShow", json::array())) {
    // A library gets its entry even if none of its boards is a list, so positions here still match
    // lib_index minus 1.
    auto& lists = t.show.emplace_back();
    for (const json& l : lib)
      if (l.is_array()) lists.push_back(l.get<std::vector<int32_t>>());
  }
  for (const json& row : c.value("shop", json::array()))
    t.shop.push_back({row.value("id", 0), row.value("bind", 0), row.value("point", 0)});
  return t;
}

// The section's points, level and bag are not copied: they have no field here and are left to the
// caller. Scripted warehouse items get series from 800000 on, and later draws continue after them.
RoleExplore RoleExplore::Starting(const Section& section) {
  RoleExplore r;
  r.lib_index = section.lib_index;
  r.my_records = section.my_records;
  r.world_records = section.world_records;
  r.count = section.count;
  r.draws = section.draws;
  r.exp_items = section.exp_items;
  for (const MsgExploreItemRecord& w : section.warehouse) r.AddEntry(w);
  return r;
}

// Add appends the entry, so back() is the one whose type is set. Its series and index are newly
// assigned, not taken from the given entry.
void RoleExplore::AddEntry(const MsgExploreItemRecord& entry) {
  Add(entry.item_id, entry.num);
  warehouse.back().type = entry.type;
}

void RoleExplore::Add(int32_t item_id, int64_t num) {
  MsgExploreItemRecord r;
  r.item_id = item_id;
  r.num = num;
  r.series = next_series++;
  r.index = static_cast<int32_t>(warehouse.size());
  warehouse.push_back(r);
}

// The points are passed in because this struct does not keep them.
std::vector<std::string> RoleExplore::FirstPageFrames(int64_t points) const {
  SCXunBaoConfigInfo lib;
  lib.lib_index = lib_index;
  SCFlushXunbaoJiFen jifen;
  jifen.xunbao_jifen = points;
  SCXunbaoAwardInfo award;
  award.info = count;
  SCXunBaoRecord mine;
  mine.record_list = my_records;
  SCXunBaoSerRecord world;
  world.record_list = world_records;
  return {Frame(lib), Frame(jifen), Frame(award), Frame(mine), Frame(world)};
}

std::vector<std::string> RoleExplore::Draw(int kind, const Table& table, const std::string& role_name) {
  std::vector<int32_t> ids;
  size_t& done = draws_done[kind];
  // The count for kind 1 is cost_num[0]; kinds outside the table count 1.
  const int num = kind >= 1 && static_cast<size_t>(kind) <= table.cost_num.size() ? table.cost_num[kind - 1] : 1;
  if (auto it = draws.find(kind); it != draws.end() && done < it->second.size()) {
    ids = it->second[done];
  } else {
    // The default: `num` of the cost row's prizes, from the library's first board in order.
    const size_t lib = lib_index >= 1 && static_cast<size_t>(lib_index) <= table.show.size() ? static_cast<size_t>(lib_index - 1) : 0;
    const std::vector<int32_t>* board = lib < table.show.size() && !table.show[lib].empty() ? &table.show[lib][0] : nullptr;
    // Wraps round the board, and each earlier draw of this kind shifts the start by one. With a
    // board of 4, num 3 and done 2, it takes places 2, 3 and 0.
    for (int k = 0; k < num && board && !board->empty(); ++k) ids.push_back((*board)[(done + static_cast<size_t>(k)) % board->size()]);
  }
  ++done;
  SCXunBaoResult result;
  for (int32_t id : ids) {
    Add(id, 1);
    // Copied from the warehouse after Add, so the result carries the series just assigned.
    result.treasures.push_back(warehouse.back());
    my_records.push_back({id});
    world_records.push_back({id, role_name});
  }
  // Erases from the front, where the oldest lines are: of 53 lines the first 3 go.
  if (my_records.size() > kRecordLines) my_records.erase(my_records.begin(), my_records.end() - kRecordLines);
  if (world_records.size() > kRecordLines) world_records.erase(world_records.begin(), world_records.end() - kRecordLines);
  // Raised by the cost row's num even when a scripted list holds another number of items.
  count.xunbao_count += num;
  SCXunbaoAwardInfo award;
  award.info = count;
  SCXunBaoRecord mine;
  mine.record_list = my_records;
  SCXunBaoSerRecord world;
  world.record_list = world_records;
  return {Frame(result), Frame(award), Frame(mine), Frame(world)};
}

std::string RoleExplore::WarehouseFrame() const {
  SCWearHouseDataFrom m;
  m.storage_list = warehouse;
  return Frame(m);
}

std::vector<std::string> RoleExplore::MoveToBag(int64_t series, RoleItems& items) {
  SCMoveToBag moved;
  std::vector<MsgExploreItemRecord> kept, gone;
  // Series are handed out from 800000 up, which leaves 0 free to mean the whole warehouse.
  for (const MsgExploreItemRecord& r : warehouse) (series == 0 || r.series == series ? gone : kept).push_back(r);
  warehouse = std::move(kept);
  std::vector<std::string> out;
  for (const MsgExploreItemRecord& r : gone) moved.item_list.push_back(r.series);
  out.push_back(Frame(moved));
  for (const MsgExploreItemRecord& r : gone)
    for (std::string& f : items.AddItem(r.item_id, r.num, r.is_bind)) out.push_back(std::move(f));
  return out;
}

std::string RoleExplore::QuickUseExp() {
  SCMoveToBag used;
  // The predicate also collects the series of the items it removes. Nothing is added to the bag,
  // and with no match the frame's list is empty.
  std::erase_if(warehouse, [&](const MsgExploreItemRecord& r) {
    if (std::find(exp_items.begin(), exp_items.end(), r.item_id) == exp_items.end()) return false;
    used.item_list.push_back(r.series);
    return true;
  });
  return Frame(used);
}

std::string RoleExplore::ClaimCountAward(int index) {
  // An index below 1 changes nothing and is answered with the present state. Index 3 with one flag
  // stored grows the list to three, filling with 0, and sets the third; an absent list is created
  // first.
  if (index >= 1) {
    std::vector<int32_t>& flags = count.flagAry ? *count.flagAry : count.flagAry.emplace();
    if (flags.size() < static_cast<size_t>(index)) flags.resize(static_cast<size_t>(index), 0);
    flags[static_cast<size_t>(index) - 1] = 1;
  }
  SCXunbaoAwardInfo award;
  award.info = count;
  return Frame(award);
}
