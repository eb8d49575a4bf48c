#pragma once
// The scene map's client table (module map_config): the quick teleports that the map window's
// buttons and other features run by row number, and the transmit type they send by default.
// Beside it the kinds of a quick row and the transmit types the client names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

namespace table_path {
inline constexpr std::string_view kMapConfig = "scripts/config/map_config";
}  // namespace table_path

// The kind of a quick-transmission row.
namespace MapTransmiType {
inline constexpr int transmi_npc = 1;     // teleport next to an NPC
inline constexpr int transmi_act = 2;     // teleport into an activity
inline constexpr int random_transmi = 3;  // use a random-teleport item
inline constexpr int transmi_TP = 4;      // use a teleport item
// The transmit type of CSCommonTelePort that takes the role to the soul gear's task NPC
// (param 1: the NPC id, param 2: its scene id); ours, to confirm with the server.
inline constexpr int offer_task = 480;
inline bool IsKnown(int kind) { return kind >= transmi_npc && kind <= transmi_TP; }
}  // namespace MapTransmiType

// Transmit types of CSCommonTelePort. Both numbers are still to be confirmed against the server's
// table of transmit types: 7 is the one every caller already sends for "to an NPC of a scene";
// 12 for activities is ours.
namespace TelePort {
inline constexpr int enTpToNpcAtSameScene = 7;  // param 1: the NPC id, param 2: its scene id
inline constexpr int enActivityTransmit = 12;   // two or three parameters of an activity's table
}  // namespace TelePort

struct QuickTransmissionRow {
  int32_t transmi_type = 0;                 // a MapTransmiType member
  std::optional<int32_t> TransmissionType;  // absent: MapConfig.TransmissionType
  std::optional<int32_t> npc_id;            // the request's first parameter
  std::optional<int32_t> scene_id;          // its second
  int32_t user_item_id = 0;                 // the item that item rows use
  bool is_visible_map_view = false;         // the row has a button in the map window
  std::string btn_name;                     // that button's title (first list only)
  FIELDS(transmi_type, TransmissionType, npc_id, scene_id, user_item_id, is_visible_map_view, btn_name)
};

// How the map window draws one NPC of a scene (a MapNpcStype member).
struct MapNpcStyleRow {
  int32_t style = 0;
  FIELDS(style)
};
struct MapNpcShowRow {
  KeyedRows<int32_t, MapNpcStyleRow> npc_id;  // NPC id -> its style
  FIELDS(npc_id)
};

struct MapConfigTable {
  int32_t TransmissionType = 0;
  std::vector<QuickTransmissionRow> QuickTransmission;     // rows from 1
  std::vector<QuickTransmissionRow> QuickTransmissionTwo;  // rows from 1
  KeyedRows<int32_t, MapNpcShowRow> MapNpcShowCfg;          // scene id -> its NPCs' styles
  KeyedRows<int32_t, std::string> MapBossNameColor;         // boss id -> name colour as hex text
  FIELDS(TransmissionType, QuickTransmission, QuickTransmissionTwo, MapNpcShowCfg, MapBossNameColor)
};

// The transmit type a row sends.
inline int32_t RowTransmissionType(const MapConfigTable& t, const QuickTransmissionRow& row) {
  return row.TransmissionType.value_or(t.TransmissionType);
}

// Rows of a kind the quick transmission does not run, as "QuickTransmission 7: kind 9" lines.
std::vector<std::string> CheckMapConfig(const MapConfigTable& t);

class ModuleRegistry;
// Registers the loader of the map configuration table with the module registry.
void RegisterMapConfigTable(ModuleRegistry& registry);
