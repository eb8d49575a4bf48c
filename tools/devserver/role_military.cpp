/*
 * Holds the scripted state of the military rank track and of the points wheel, and turns it into
 * messages. Both Starting functions begin with the defaults from the member initialisers and
 * overwrite just what the scenario names, throwing on a value of the wrong kind. The frame methods
 * then write out the current state; drawing a wheel result is the only one that changes it, by
 * moving to the next scripted stop. Rank and service points travel separately, through the role's
 * attribute maps.
 */
#include "role_military.h"

#include <stdexcept>
#include <utility>

#include "frame.h"
#include "protocol/military_msg.h"
#include "runtime/models/obj_attr.h"

namespace {

// Call it only for a key that exists, since indexing a const JSON object with a missing one is
// undefined. JSON keys are strings, so each slot number is converted here.
std::map<int, int> IntMap(const nlohmann::json& j, const char* key) {
  const nlohmann::json& m = j[key];
  if (!m.is_object()) throw std::runtime_error(std::string("military.") + key + " is not an object");
  std::map<int, int> out;
  for (const auto& [k, v] : m.items()) {
    if (!v.is_number_integer()) throw std::runtime_error(std::string("military.") + key + "." + k + " is no whole number");
    try {
      out[std::stoi(k)] = v.get<int>();
    } catch (const std::logic_error&) {
      // std::stoi reports text that is no number and a number too large for int with different
      // exceptions; logic_error is the base of both.
      throw std::runtime_error(std::string("military.") + key + " has a key that is no number: " + k);
    }
  }
  return out;
}

}  // namespace

RoleMilitary RoleMilitary::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleMilitary r;
  if (!scenario) return r;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("military is not an object");
  // Replaces the default pieces as a whole: naming slot 4 alone leaves slots 1 to 3 empty.
  if (j.contains("worn")) r.worn = IntMap(j, "worn");
  if (j.contains("amplify")) {
    // Cleared first so that the defaults don't linger; a slot the scenario leaves out then has no
    // entry at all, not one at level 0.
    r.amplify.clear();
    for (const auto& [k, v] : IntMap(j, "amplify")) r.amplify[k] = v;
  }
  if (j.contains("shop"))
    for (const auto& [k, v] : IntMap(j, "shop")) r.shop[k] = v;
  // The first pair spells out its type so that the braced ones after it can take the same. Each
  // carries a pointer to its member, so one check and one assignment serve all three.
  for (auto [key, field] : {std::pair{"level", &r.level}, {"service", &r.service}, {"total_service", &r.total_service}}) {
    if (!j.contains(key)) continue;
    if (!j[key].is_number_integer()) throw std::runtime_error(std::string("military.") + key + " is no whole number");
    *field = j[key].get<int64_t>();
  }
  if (j.contains("tokens")) {
    if (!j["tokens"].is_array()) throw std::runtime_error("military.tokens is no list");
    // The scenario's list also sets how many tokens there are; an empty one leaves none.
    r.tokens.clear();
    for (const auto& v : j["tokens"]) {
      if (!v.is_number_integer()) throw std::runtime_error("military.tokens holds a value that is no level");
      r.tokens.push_back(v.get<int32_t>());
    }
  }
  return r;
}

RoleMilitaryWheel RoleMilitaryWheel::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleMilitaryWheel w;
  if (!scenario) return w;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("wheel is not an object");
  // Like the list helper below, this expects the caller to have tested that the key exists, and
  // puts the key's name into the error.
  auto whole = [&](const char* key) -> int64_t {
    if (!j[key].is_number_integer()) throw std::runtime_error(std::string("wheel.") + key + " is no whole number");
    return j[key].get<int64_t>();
  };
  // The spelled-out return type hands back a reference into the scenario; a plain lambda would
  // copy the whole list.
  auto list = [&](const char* key) -> const nlohmann::json& {
    if (!j[key].is_array()) throw std::runtime_error(std::string("wheel.") + key + " is no list");
    return j[key];
  };
  if (j.contains("turn_times")) w.turn_times = static_cast<int32_t>(whole("turn_times"));
  if (j.contains("total_times")) w.total_times = static_cast<int32_t>(whole("total_times"));
  if (j.contains("points")) w.points = whole("points");
  if (j.contains("tasks")) {
    w.tasks.clear();
    for (const auto& t : list("tasks")) {
      // The size is tested before the elements are read, as reading past the end of a const array
      // is undefined. A task [3, 1] means progress 3 and done.
      if (!t.is_array() || t.size() != 2 || !t[0].is_number_integer() || !t[1].is_number_integer())
        throw std::runtime_error("wheel.tasks holds a task that is no [progress, done]");
      w.tasks.push_back({t[0].get<int32_t>(), t[1].get<int32_t>()});
    }
  }
  if (j.contains("gifts")) {
    w.gifts.clear();
    for (const auto& g : list("gifts")) {
      if (!g.is_number_integer()) throw std::runtime_error("wheel.gifts holds a flag that is no whole number");
      w.gifts.push_back(g.get<int32_t>());
    }
  }
  if (j.contains("positions")) {
    // An empty list is accepted and leaves the wheel without stops, a case ResultFrame handles.
    w.positions.clear();
    for (const auto& p : list("positions")) {
      if (!p.is_number_integer()) throw std::runtime_error("wheel.positions holds a position that is no whole number");
      w.positions.push_back(p.get<int32_t>());
    }
  }
  return w;
}

// Writes the counters, tasks and gift flags as they stand. The argument only decides whether the
// reward list has its one fixed entry or is empty; nothing is marked as claimed in the state.
std::string RoleMilitaryWheel::StateFrame(bool claimed) const {
  SCMilitaryTurntableInfo msg;
  msg.nOpType = TURNTABLE_OP_TYPE::REQ_INFO;
  msg.nTurnTimes = turn_times;
  msg.nTotalTimes = total_times;
  msg.nMilitaryPoints = points;
  msg.tMilitaryTaskList = tasks;
  std::vector<MsgMilitaryTurntableGift> flags;
  for (int32_t f : gifts) flags.push_back({f});
  msg.tTotalGiftList = flags;
  msg.tRewardList = claimed ? std::vector<MsgMilitaryTurntableReward>{{0, 7663, 1}} : std::vector<MsgMilitaryTurntableReward>{};
  return Frame(msg);
}

// Reports a stop without counting the spin: turns, totals and points stay as they are, so a
// StateFrame sent afterwards shows the same numbers.
std::string RoleMilitaryWheel::ResultFrame() {
  SCMilitaryTurntableInfo msg;
  msg.nOpType = TURNTABLE_OP_TYPE::REQ_TURNING;
  msg.nRewardLibID = 1;
  // With the stops 3, 7, 1, 5 the fifth spin takes 4 % 4 = 0 and gives 3 again. The test for an
  // empty list prevents a division by zero and sends 0 without advancing.
  msg.nRewardPos = positions.empty() ? 0 : positions[next++ % positions.size()];
  return Frame(msg);
}

std::string RoleMilitary::ShopFrame() const { return Frame(SCMilitaryShopInfo{shop}); }

// The two maps have separate key enums, so level and service must go into the second and the total
// into the first. Existing values are overwritten, and a later change to these members needs
// another call to show up.
void RoleMilitary::ApplyAttrs(std::map<int, int64_t>& attrs, std::map<int, int64_t>& other_attrs) const {
  other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MILITARY_LEVEL)] = level;
  other_attrs[static_cast<int>(OTHER_OBJ_ATTR::ACTOR_MILITARY_SEVICE)] = service;
  attrs[static_cast<int>(OBJ_ATTR::ACTOR_TOTAL_MILITARY_SEVICE)] = total_service;
}

// Sends the amplify levels by slot, not the rank held in the level member.
std::string RoleMilitary::LevelFrame() const { return Frame(SCMilitaryZzLevelInfo{amplify}); }

// Entries carry a level and no number, so a token is known by its place and the order must be
// kept.
std::string RoleMilitary::TokenFrame() const {
  SCJunLingEqInfo msg;
  for (int32_t level : tokens) msg.tJunLingEqList.push_back({level});
  return Frame(msg);
}
