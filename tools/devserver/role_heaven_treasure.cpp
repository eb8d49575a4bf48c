/*
 * Plays a scripted treasure draw for one role: a checked scenario section is copied into the
 * role's state, and requests edit that state and answer with messages built from it. Drawing,
 * recycling and taking out all share one storage list, whose records are picked for removal by
 * store class. Nothing is random, since a counter per draw kind remembers how far that kind's
 * script has been played.
 */
#include "role_heaven_treasure.h"

#include <algorithm>
#include <stdexcept>

#include "frame.h"
#include "protocol/heaven_treasure_msg.h"
#include "protocol/offer_state_msg.h"
#include "protocol/treasure_evaluation_msg.h"
#include "role_items.h"

namespace {

std::vector<int32_t> IntList(const nlohmann::json& j, const char* what) {
  if (!j.is_array()) throw std::runtime_error(std::string("heaven: ") + what + " is not a list");
  std::vector<int32_t> out;
  for (const auto& v : j) {
    if (!v.is_number_integer()) throw std::runtime_error(std::string("heaven: ") + what + " holds a non-number");
    out.push_back(v.get<int32_t>());
  }
  return out;
}

}  // namespace

// A key left out keeps the Section default; a value of the wrong shape throws, either from the
// checks here or from the json library itself.
RoleHeavenTreasure::Section RoleHeavenTreasure::Read(const nlohmann::json& j) {
  Section s;
  if (!j.is_object()) throw std::runtime_error("heaven: not an object");
  if (j.contains("open_seconds")) s.open_seconds = j.at("open_seconds").get<int64_t>();
  if (j.contains("count")) s.count = j.at("count").get<int32_t>();
  if (j.contains("statuses")) s.statuses = IntList(j.at("statuses"), "statuses");
  if (j.contains("storage")) {
    if (!j.at("storage").is_array()) throw std::runtime_error("heaven: storage is not a list");
    for (const auto& e : j.at("storage")) {
      MsgItemRecord r;
      r.item_id = e.at("item_id").get<int32_t>();
      r.num = e.value("num", int64_t{1});
      r.is_bind = e.value("is_bind", 1);
      r.btStoreClass = e.value("btStoreClass", kHeavenClass);
      s.storage.push_back(r);
    }
  }
  if (j.contains("draws")) {
    for (const auto& [k, lists] : j.at("draws").items()) {
      const int kind = std::stoi(k);
      if (kind < 1 || kind > 3 || !lists.is_array()) throw std::runtime_error("heaven: draws." + k + " does not fit");
      for (const auto& l : lists) s.draws[kind].push_back(IntList(l, "draws"));
    }
  }
  if (j.contains("rare")) s.rare = IntList(j.at("rare"), "rare");
  return s;
}

// Turns the section's duration into an absolute end: 259200 open seconds at a scale of 1000 per
// second give now + 259200000.
RoleHeavenTreasure RoleHeavenTreasure::Starting(const Section& s, double mini_now, double mini_per_second) {
  RoleHeavenTreasure r;
  r.end_time = static_cast<int64_t>(mini_now + static_cast<double>(s.open_seconds) * mini_per_second);
  r.count = s.count;
  r.statuses = s.statuses;
  r.storage = s.storage;
  r.draws = s.draws;
  r.rare = s.rare;
  // Scenario records are numbered from kFirstSeries, and draws continue the same counter, so no
  // two records of a role share a series.
  for (MsgItemRecord& m : r.storage) m.series = r.next_series++;
  return r;
}

std::string RoleHeavenTreasure::StateFrame() const { return Frame(SCTreasureState{.endTime = end_time}); }

std::string RoleHeavenTreasure::DataFrame(bool play_effect) const {
  SCTreasureData d;
  d.bIsPlayEffect = play_effect ? 1 : 0;
  d.nActorCount = count;
  d.tAwardsTag = statuses;
  if (play_effect) d.tRareAwards = rare;
  return Frame(d);
}

std::string RoleHeavenTreasure::StorageFrame() const {
  SCEvaluationStorageInfo info;
  info.storage_list = storage;
  return Frame(info);
}

std::vector<std::string> RoleHeavenTreasure::Handle(int act_type, int index) {
  if (act_type == 0) return {DataFrame(false)};
  if (act_type == 1) {
    // This check must come first: the kind indexes kCost below, and draws[index] would add an
    // empty entry for any number sent.
    if (index < 1 || index > 3) return {};
    const std::vector<std::vector<int32_t>>& script = draws[index];
    size_t& done = draws_done[index];
    std::vector<int32_t> items;
    // Plays the kind's next scripted list. With the script used up or absent, the draw is item 605
    // repeated by the kind's cost, so kind 2 gives five.
    if (done < script.size()) items = script[done++];
    else items.assign(static_cast<size_t>(kCost[index - 1]), 605);
    for (int32_t id : items) {
      MsgItemRecord r;
      r.item_id = id;
      r.num = 1;
      r.is_bind = 1;
      r.btStoreClass = kHeavenClass;
      r.series = next_series++;
      storage.push_back(r);
    }
    count += kCost[index - 1];
    return {StorageFrame(), DataFrame(true)};
  }
  if (act_type == 2) {
    // The request counts rows from 1; an index outside the list changes nothing but is still
    // answered.
    if (index >= 1 && static_cast<size_t>(index) <= statuses.size()) statuses[static_cast<size_t>(index) - 1] = 2;
    return {DataFrame(false)};
  }
  return {};
}

std::vector<std::string> RoleHeavenTreasure::Recycle(int store_class) {
  std::erase_if(storage, [store_class](const MsgItemRecord& r) { return r.btStoreClass == store_class; });
  return {StorageFrame()};
}

// The bag messages go out first and the storage message last, once `storage` holds just the
// records of other classes.
std::vector<std::string> RoleHeavenTreasure::TakeOut(int store_class, RoleItems& items) {
  std::vector<std::string> out;
  std::vector<MsgItemRecord> kept;
  for (const MsgItemRecord& r : storage) {
    if (r.btStoreClass != store_class) {
      kept.push_back(r);
      continue;
    }
    for (auto& f : items.AddItem(r.item_id, r.num, r.is_bind)) out.push_back(std::move(f));
  }
  storage = std::move(kept);
  out.push_back(StorageFrame());
  return out;
}
