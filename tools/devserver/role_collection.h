#pragma once
// A role's collection state as the devserver keeps it: the six dragon-soul levels, the two
// appearance flags (weapon, clothes), the shop's exchange counts by position, the identify
// treasures' levels (per treasure a list by position) and the carried treasure. The scenario's
// "collection" object sets any of them: {"souls": [level by soul], "appearance": [weapon, clothes],
// "exchange": [count by shop position], "treasures": [[level by position] by treasure],
// "carried": treasure}; a role without one starts at 0 everywhere, with the shipped table's
// treasures and positions.
//
// Requests: CSGragonSoulReq UPGRADE {k} raises soul k (SCGragonSoulInfo), APPREARANCE {i, show}
// sets appearance i (SCGrangonSoulAppearInfo), EXCHANGE_INFO answers SCGrangonSoulExchange and
// EXCHANGE {pos} counts one exchange at that position, puts the row's award in the bag and takes
// its materials (SCGrangonSoulExchange after the bag's frames); CSReqIdentifyTreasure INFO answers
// SCIdentifyTreasureInfo, UPGRADE {t, p} raises that position and CARRY {t} carries t, each
// answering the info. No game rules: no cost or condition is checked.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleCollection {
  static constexpr int kSouls = 6;
  static constexpr int kAppearances = 2;

  std::vector<int> souls = std::vector<int>(kSouls, 0);
  std::vector<int> appearance = std::vector<int>(kAppearances, 0);
  std::vector<int> exchange;
  std::vector<std::vector<int>> treasures;
  int carried = 0;

  // The scenario's "collection" object, checked whole: a member that does not fit throws.
  // `assets_dir` gives the shipped treasures' shape for the levels it does not name.
  static RoleCollection Starting(const std::optional<nlohmann::json>& collection, const std::string& assets_dir);
  std::vector<std::string> LoginFrames() const;
  std::string SoulFrame() const;
  std::string AppearFrame() const;
  std::string ExchangeFrame() const;
  std::string TreasureFrame() const;

  // The answers of the collection requests by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                                                 const std::string& assets_dir);
};
