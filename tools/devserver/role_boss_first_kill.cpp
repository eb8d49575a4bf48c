/*
 * Answers the list request with names of takers grouped by id. TakersOf does all the parsing:
 * Check runs it only for its exceptions, and Handle runs it again to build the reply, so both
 * apply the same rules. Handle returns nothing for another message, but an empty list for a bType
 * it does not know.
 */
#include "role_boss_first_kill.h"

#include "activity_section.h"

#include <cstdio>
#include <stdexcept>

#include "frame.h"

RoleBossFirstKill::Takers RoleBossFirstKill::TakersOf(const nlohmann::json& list, const std::string& field) {
  Takers out;
  if (!list.is_object()) throw std::runtime_error(field + " is not an object of ids");
  for (const auto& [key, names] : list.items()) {
    const int32_t id = activity_section::WholeKey(key, field, "an id");
    if (!names.is_array()) throw std::runtime_error(field + "." + key + " is not a list of names");
    for (const auto& n : names) {
      if (!n.is_string()) throw std::runtime_error(field + "." + key + " holds a name that is not a text");
      // An entry is created only when a name is added, so an id with an empty list of names does
      // not appear in the result.
      out[id].push_back(n.get<std::string>());
    }
  }
  return out;
}

void RoleBossFirstKill::Check(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("boss_first_kill is not an object");
  for (const char* list : {"kill", "drop"})
    if (j.contains(list)) TakersOf(j[list], std::string("boss_first_kill.") + list);
}

std::optional<std::vector<std::string>> RoleBossFirstKill::Handle(const std::string& name, const nlohmann::json& f,
                                                                  const std::optional<nlohmann::json>& scenario) {
  if (name != "CSKillBossActivityReq") return std::nullopt;
  const int type = f.value("bType", 0);
  const char* list = type == 1 ? "kill" : type == 2 ? "drop" : nullptr;
  if (!list) {
    std::fprintf(stderr, "devserver: CSKillBossActivityReq of list %d: no such list\n", type);
    return std::vector<std::string>{};
  }
  Takers takers;
  // Each list falls back on its own: a scenario with only "kill" still gets the scripted drop
  // taker. A list that is present but empty is sent empty.
  if (scenario && scenario->contains(list))
    takers = TakersOf((*scenario)[list], std::string("boss_first_kill.") + list);
  else if (type == 1)
    takers = {{601, {"战神", "路人"}}};
  else
    takers = {{46002, {"战神"}}};
  if (type == 1) {
    SCBossFirstKillInfo info;
    info.player_data = std::move(takers);
    return std::vector<std::string>{Frame(info)};
  }
  SCBossFirstBurstInfo info;
  info.player_data = std::move(takers);
  return std::vector<std::string>{Frame(info)};
}
