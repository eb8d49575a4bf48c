#pragma once
// A role's ghost equipment as the devserver keeps it: the eight slot groups' {nExp, nLevel}, the
// seven beast-soul levels and the system's open flag, the exchange shop's times bought by market
// row and the points held, the seven vessel levels and the vessel treasure level. The scenario's
// "ghost_equipment" object sets them: {"groups": [{"nExp": e, "nLevel": l} by group],
// "beast_soul": [level by soul], "beast_soul_open": 0 or 1, "bought": {"row index": times},
// "points": n, "vessels": [level by vessel], "trump_level": n}; a new role without one starts at
// 0 everywhere with the beast souls closed.
// Answers: CSGhostEquipInfo (sent at each main role information) with the ghost levels and the
// beast-soul info; CSGhostEquipUpgrade {g} raises group g's level, sets its experience to 0 and
// answers the ghost levels; CSGhostEquipBloodReq {1} answers the vessel info and {2, v} raises
// vessel v one level and answers it; CSBeastSoulActReq
// UpgradeSys {soul} raises that soul one level and answers the beast-soul info, MarketInfoReq
// answers the exchange state; ExchangePoint and BuyMarketItem move bag records and are the game
// server's (game_server_ghost_equipment.cpp). The wash requests
// change worn records and are the game server's (game_server_ghost_equipment.cpp). One-key wear moves
// bag records and is the game server's (game_server_ghost_equipment.cpp). No game rules: no cost
// or condition is checked.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleGhostEquipment {
  static constexpr int kGroups = 8;
  static constexpr int kSouls = 7;
  static constexpr int kVessels = 7;

  struct Level {
    int nExp = 0;
    int nLevel = 0;
  };
  std::vector<Level> groups = std::vector<Level>(kGroups);
  std::vector<int> beast_soul = std::vector<int>(kSouls, 0);
  int beast_soul_open = 0;
  std::map<int, int> bought;
  int points = 0;
  std::vector<int> vessels = std::vector<int>(kVessels, 0);
  int trump_level = 0;

  // The scenario's "ghost_equipment" object, checked whole: a member that does not fit throws.
  static RoleGhostEquipment Starting(const std::optional<nlohmann::json>& ghost);
  std::string BaseInfoFrame() const;
  std::string BeastSoulFrame() const;
  std::string ExchangeFrame() const;
  std::string BloodFrame() const;

  // The answers of the ghost-equipment requests by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields);
};
