#pragma once
// A role's official post and four symbols as the devserver keeps them: the official post level,
// the seal groups' fight flags (bit g - 1 for group g) and the four symbols' levels (system 1
// first). The item-equipment list itself is the one RoleItems keeps. The scenario's "guan_wei"
// object sets any of them: {"level": n, "fight_flags": bits, "four_inages": [level by system]};
// a role without one starts at 0 everywhere. SCGuanWeiInfo, SCIsFightAndNum and SCFourInagesInfo
// follow the main role's information.
//
// Requests: CSGuanWeiDataReq raises the level and answers SCGuanWeiInfo then SCOpResult {15, 1};
// CSEquipFight {g, isFight} sets or clears group g's bit and answers SCIsFightAndNum;
// CSFourInages {s} raises system s and answers SCFourInagesInfo. (The put-on and take-off
// requests move items between the bag and the item-equipment list: game_server_guan_wei.cpp.)
// No game rules: no cost, opening level or fight count is checked.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleGuanWei {
  static constexpr int kSystems = 4;

  int level = 0;
  uint32_t fight_flags = 0;
  std::vector<int> four_inages = std::vector<int>(kSystems, 0);

  // The scenario's "guan_wei" object, checked whole: a member that does not fit throws.
  static RoleGuanWei Starting(const std::optional<nlohmann::json>& guan_wei);
  // Replaces what the lines object's "guan_wei" member names; the changed state's frames then.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  std::vector<std::string> LoginFrames() const;
  std::string InfoFrame() const;
  std::string FightFrame() const;
  std::string FourInagesFrame() const;

  // The answers of the official post's level and fight requests and of the four symbols' level
  // request by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
};
