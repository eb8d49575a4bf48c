#pragma once
// A role's visit of the demon-sealing tower as the devserver scripts it, no game rules: a visit
// starts on floor 1 with a few free throws; a throw answers the dice (the chosen face, or the
// scripted one for an ordinary throw), and the end of the roll takes the role one floor higher
// with one free throw fewer. The new-floor request is only logged. The quick shop sells the
// rows of the tower's table (MonsterTowerCfg.Store): a purchase hands the row's count of its
// item for the row's price in gold (GameServer::BuyFromStore).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/monster_tower_table.h"

class RoleFengMoTa {
 public:
  // The face an ordinary throw comes up with.
  static constexpr int kScriptedFace = 3;
  static int Fuben();
  static int ViewType();
  // The quick-shop row of that shop row id, or nothing for a row of another shop.
  static std::optional<MonsterTowerStoreRow> StoreRow(const std::string& assets_dir, int row_id);
  // A new visit: floor 1, the starting free throws, and its side-panel record opening the panel.
  std::string Enter(int remain_seconds);
  // CSReqFengmoTaOp: {1, k} answers SCGetFengMoTaInfo {k, or the scripted face}; {0, face} a
  // flushView record one floor higher (not above the top); {2, 0} is logged.
  std::vector<std::string> Op(const nlohmann::json& fields);
  // The record that closes the panel.
  std::string CloseFrame() const;
  int floor() const { return floor_; }
  int free_throws() const { return free_; }

 private:
  std::string Record(int open_state) const;
  int floor_ = 1;
  int free_ = 0;
  int remain_ = 0;
};
