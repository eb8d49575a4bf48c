#pragma once
// MythData: the myth feature's model. This part holds the tower (the current floor from the
// last battle result and the floor rows) and the season numbers every myth screen and the boss
// model read: the stage from the season pass (0 or less read as 1), the season count from the
// season equipment item types, the active season, the seasons opened and the selected season.
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"
#include "config/tables/item_config.h"

class MythData : public Singleton<MythData> {
 public:
  MythData() : Singleton(this, "[MythData]:Attempt to create singleton twice!") {}

  // ---- general and tower ----
  bool GetIsOpen() const { return GetSaiJiStage() > 0; }
  // The floor rows (index, awards); none before the table loaded.
  const std::vector<ShenHuaFloorRow>* GetFloorCfg() const { return ShenHuaTowerConfig ? &ShenHuaTowerConfig->floor : nullptr; }
  int GetMaxTowerFloor() const { return ShenHuaTowerConfig ? static_cast<int>(ShenHuaTowerConfig->floor.size()) : 0; }
  void SetCurrTowerFloor(int floor) { curr_floor = floor; }
  int GetCurrTowerFloor() const { return curr_floor; }
  void SetPassState(int state) { pass_state = state; }
  int GetPassState() const { return pass_state; }

  // ---- season numbers ----
  // The season-pass stage, 0 or less read as 1.
  static int GetSaiJiStage();
  // The number of season equipment item types (3).
  static constexpr int GetSeasonNum() { return ItemType::itSeasonTokenEquipItem3 - ItemType::itSeasonTokenEquipItem1 + 1; }
  // The stage modulo the season count, 0 read as the season count: stages 1..6 give 1 2 3 1 2 3.
  static int GetActSeason();
  // The seasons opened, capped at the season count; 0 stays 0.
  static int GetActSeasonOpen();
  // The season the selection window chose; the active season until it chose one.
  int GetCurSelectSeason() const { return curSelectSeason ? *curSelectSeason : GetActSeason(); }
  void SetCurSelectSeason(int season) { curSelectSeason = season; }
  static constexpr int GetEquipNum() { return 15; }

  int curr_floor = 0;
  int pass_state = 0;
  std::optional<int> curSelectSeason;
};
