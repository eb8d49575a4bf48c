#pragma once
// A role's myth state as the devserver scripts it, no game rules beyond these: the tower floor
// cleared, the immortal swords' levels, the awakening levels by season and part key, and the
// attach-soul levels by season page and position index. A tower fight enters the next floor and,
// after a scripted delay, is won (one floor more) or, when scripted, lost; an attach soul raises
// one level when the bag holds the next level's costs of the shipped table.
//
// A scenario's "myth" object sets every new role's start:
//   "floor"      the tower floor cleared (0)
//   "swords"     the swords' levels, sword 1 first ([])
//   "juexing"    the awakening levels: one list per season, part key 1 first ([])
//   "mohua"      the attach-soul levels: one list per page (season), position index 1 first ([])
//   "worn"       season equipment put into the item-equipment list: {"slot": item id} ({})
//   "lose"       true: every tower fight is lost (false)
//   "fight_s"    the seconds from the entry to the result (2)
// A field of another kind throws std::runtime_error naming it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/fuben_activity_tables.h"
#include "config/server/myth_tables.h"

class RoleMyth {
 public:
  static constexpr double kDefaultFightSeconds = 2;
  static constexpr int kPages = 3;
  static constexpr int kPositions = 15;

  static void Check(const std::optional<nlohmann::json>& myth);
  static RoleMyth Starting(const std::string& assets_dir, const std::optional<nlohmann::json>& myth);

  // What a role hears after its main role's information: the floor {floor, 2}, the swords, the
  // awakening, the whole attach-soul table and the shop's (empty) purchase counts.
  std::vector<std::string> LoginFrames() const;
  int TopFloor() const { return static_cast<int>(tower_->floor.size()); }
  bool HasNextFloor() const { return floor < TopFloor(); }
  // The fight's end: a win raises the floor ({floor, 1}); a loss is {floor, 0}.
  std::string FightResult();
  // The next attach-soul level's costs of (page, index): the last configured position's rows
  // serve the positions past them; none at the top level or without a table.
  std::optional<ConsumeList> NextSoulCosts(int page, int index) const;
  int SoulLevel(int page, int index) const;
  // One level more at (page, index): SCMythEquipMoHuaInfo {0, page, index, the whole table}.
  std::string RaiseSoul(int page, int index);

  int floor = 0;
  std::vector<int32_t> swords;
  std::vector<std::vector<int32_t>> juexing;
  std::vector<std::vector<int32_t>> mohua = std::vector<std::vector<int32_t>>(kPages, std::vector<int32_t>(kPositions, 0));
  std::map<int, int32_t> worn;
  bool lose = false;
  double fight_seconds = kDefaultFightSeconds;

 private:
  const ShenHuaTowerTable* tower_ = nullptr;
  const ShenHuaPosMoHuaTable* souls_ = nullptr;
};
