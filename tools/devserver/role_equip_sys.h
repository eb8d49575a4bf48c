#pragma once
// A role's refinement state as the devserver keeps it, scripted and without game rules: the
// strengthening levels of the four groups (their positions from the shipped
// EquipPosStrongConfig), the lit suit steps and the appearance, advance levels and soul flags,
// awakening levels, demonizing levels with the suit levels, and attach-soul levels. A scenario's
// "equip_sys" object sets any of them ({"strength": [[levels by key] by group], "suits":
// {group: lit}, "advance": {position: [level, flag]}, "awaken": {country: [levels]}, "mohua":
// {country: {slot: level}}, "soul": {page: {key: level}}}). Its "worn": [{"slot", "item_id",
// "quality"}] and "bag": [{"item_id", "num", "series", "quality"}] are pieces and materials the
// role starts with beside the usual ones (a bag entry without "series" gets the next one; worn
// pieces are bound; a record's quality is 0 unless given), and its
// "level" the level a new role starts at.
//
// Requests raise what they name by one and answer with its state; they take no cost (a scenario
// scripts that as a reply after the built-in answer). A request the server cannot apply (an
// unknown key or page, a country outside 1 to 4) is logged and answered with nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/equip_sys_msg.h"

struct RoleItems;

struct RoleEquipSys {
  struct Shape {
    std::vector<std::vector<int>> group_pos;  // group -> position ids in key order
    std::vector<int> appear;                  // group -> its appearance id
    std::map<int, int> suit_steps;            // group -> its number of suit steps
  };
  static Shape ReadShape(const std::string& assets_dir);

  std::vector<std::vector<MsgStrengthPos>> strength;
  std::map<int32_t, int32_t> suits;
  std::map<int32_t, MsgAdvanceState> advance;
  std::map<int32_t, std::vector<int32_t>> awaken;
  std::map<int32_t, std::map<int32_t, int32_t>> mohua;
  std::map<int32_t, int32_t> qx_suit, sb_suit;
  std::map<int32_t, std::map<int32_t, int32_t>> soul;

  static RoleEquipSys Starting(const Shape& shape, const std::optional<nlohmann::json>& scenario);
  // Adds the scenario's worn pieces, bag entries and worn seal pieces ("seal_list": {slot,
  // item_id}) to a new role's items.
  static void StockItems(RoleItems& items, const std::optional<nlohmann::json>& scenario);
  // Sets a new role's level from the scenario's "level".
  static void StartingLevel(std::map<int, int64_t>& attrs, const std::optional<nlohmann::json>& scenario);
  // What follows the main role's information: the strengthening levels, the suits, the
  // awakening levels and the attach-soul levels.
  std::vector<std::string> LoginFrames() const;

  struct Answer {
    std::vector<std::string> frames;
    std::optional<int64_t> appearance;  // the role's PROP_ACTOR_POS_STRONG_MODEL to set
  };
  // Applies a refinement request (by class name); nothing for a message it does not handle.
  std::optional<Answer> Apply(const std::string& name, const nlohmann::json& f, const Shape& shape,
                              int64_t current_appearance);
};
