#pragma once
// The multi-player idle map as the devserver plays it, scripted and without game rules: an
// entry is taken when the role has liveness and the point's level (or refused with a tip when the
// scenario says so); the role is moved into the idle map, hears the idle period (its end a
// scripted period from now, the experience skill on), the experience so far every few seconds,
// and at the end the period's total with the way back. The change-point request answers the
// current point; the leave request ends the period at once.
//
// Scenario section "multi_guaji": {"period_s": 60, "exp_every_s": 5, "exp_step": 1000,
// "refuse": false} (each optional).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/tables/guaji_table.h"
#include "scene_tables.h"

struct RoleMultiGuaJi {
  struct Options {
    double period_s = 60;
    double exp_every_s = 5;
    int64_t exp_step = 1000;
    bool refuse = false;
  };
  // The section's options; throws std::runtime_error naming a field of the wrong kind.
  static Options Read(const std::optional<nlohmann::json>& section);
  // The shipped idle map (scripts/config/config_guaji.json), read once.
  static const MultiGuajiCfg& Config(const std::string& assets_dir);
  // The point whose index and monsterIndex the request names (positions from 1), or 0.
  static int FindPoint(const MultiGuajiCfg& cfg, int scene_index, int boss_index);
  // The map the window shows a point on: the map that starts with it, or the last map.
  static int MapOf(const MultiGuajiCfg& cfg, int point);

  static std::string PeriodFrame(int64_t end_mini);
  static std::string ExpFrame(int64_t exp);
  static std::string EndFrame(int64_t total_exp, int64_t seconds);
  static std::string PointFrame(int state, int map, int monster);

  bool idling = false;
  int point = 0;  // the configuration's row, from 1
  int64_t exp = 0;
  double started_s = 0;  // the devserver clock's seconds at the start
  DevPlace back;         // where the role stood before
};
