#pragma once
// The mounts' tables (server folder Ride, module paths of ours):
//   Ride/RideGameConfig       the general mount: stages 1 to 12 with their stars, attributes,
//                             experience and advance cost; the attributes shown before it is
//                             active; the speed value; the model place of the skin tabs by
//                             shape; the upgrade item
//   Ride/RideConfig           every mount row in order: the stage mounts (id = stage), the
//                             skins and the double-ride mounts with their levels
//   Ride/NeedShowRideAppear   the skins the skin list shows, in its order
//   Ride/RideHoleConfig       the ride equipment: when it opens, the position names, the
//                             strengthen levels by position and the suit tiers
//   Ride/RideSoulConfig       soul infusion by level, its ride requirement and stars per row
// and the client table scripts/config/config_ride: the look of every mount shape.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kRideGameConfig = "Ride/RideGameConfig";
inline constexpr std::string_view kRideConfig = "Ride/RideConfig";
inline constexpr std::string_view kNeedShowRideAppear = "Ride/NeedShowRideAppear";
inline constexpr std::string_view kRideHoleConfig = "Ride/RideHoleConfig";
inline constexpr std::string_view kRideSoulConfig = "Ride/RideSoulConfig";
}  // namespace server_path

namespace table_path {
inline constexpr std::string_view kClientRide = "scripts/config/config_ride";
}  // namespace table_path

// The skin level from which a skin or double-ride row counts as at the top (both mount models).
inline constexpr int Magic_MaxLevel = 30;

// ---- RideGameConfig

struct RideUpLevelOp {
  int32_t lickLimit = 0;  // experience for the next star
  FIELDS(lickLimit)
};
struct RideStarRow {
  AttrList basePropConfig;
  RideUpLevelOp UpLevelOp;
  FIELDS(basePropConfig, UpLevelOp)
};
struct RideStateUp {
  ConsumeList consumes;  // the stage advance; its first entry is the cost
  FIELDS(consumes)
};
struct RideRankRow {
  int32_t id = 0;                   // the stage mount's RideConfig id
  std::optional<int32_t> needCount;  // upgrade items per upgrade; absent: 1
  std::vector<RideStarRow> starOrder;
  RideStateUp stateUp;
  FIELDS(id, needCount, starOrder, stateUp)
};
struct MagicPosRow {
  int32_t posX = 250;
  int32_t posY = 210;
  FIELDS(posX, posY)
};
struct RideLevelUpItemRow {
  int32_t itemId = 0;
  FIELDS(itemId)
};
struct RideGameTable {
  std::vector<RideRankRow> rideRankConfig;  // by stage from 1
  AttrList zeroRideAttrConfig;
  std::optional<int32_t> speedValue;
  KeyedRows<int32_t, MagicPosRow> MagicPosConfig;  // by shape
  RideLevelUpItemRow RideLevelUpItemCfg;
  FIELDS(rideRankConfig, zeroRideAttrConfig, speedValue, MagicPosConfig, RideLevelUpItemCfg)
};

// ---- RideConfig

struct RideLevelRow {
  ConsumeList consumes;  // the first entry is the cost of reaching the level
  AttrList attr;
  FIELDS(consumes, attr)
};
struct RideConfigRow {
  int32_t id = 0;
  std::string name;
  std::optional<int32_t> shape;  // the key into ClientRideConfig; absent: 1
  int32_t showIcon = 0;          // the item that stands for the mount
  bool isIllusion = false;       // a skin or a double-ride mount
  bool isDouble = false;
  int32_t belongToLevel = 0;  // the page of the skin list
  std::vector<RideLevelRow> Level;
  FIELDS(id, name, shape, showIcon, isIllusion, isDouble, belongToLevel, Level)
};
using RideConfigTable = std::vector<RideConfigRow>;
using NeedShowRideAppearTable = std::vector<int32_t>;

// ---- RideHoleConfig

struct RideHoleLevelRow {
  AttrList attr;
  ConsumeList materials;  // type 0 an item, else a coin kind: the cost of reaching the level
  FIELDS(attr, materials)
};
struct RideEquipSuitRow {
  int32_t level = 0;  // compared with the least strengthen level of the four positions
  AttrList attr;
  FIELDS(level, attr)
};
struct RideHoleTable {
  int32_t OpenServerDays = 0;
  std::vector<int32_t> CircleLevels;  // {least circle, least level}
  std::vector<std::string> HoleName;  // by position
  std::vector<std::vector<RideHoleLevelRow>> Holes;  // position, then strengthen level, from 1
  std::vector<RideEquipSuitRow> RideEquipSuitConfig;
  FIELDS(OpenServerDays, CircleLevels, HoleName, Holes, RideEquipSuitConfig)
};

// ---- RideSoulConfig

struct RideSoulLevelRow {
  AttrList attr;
  ConsumeList consumes;
  FIELDS(attr, consumes)
};
struct RideSoulTable {
  std::vector<RideSoulLevelRow> levelCfg;  // by level from 1
  int32_t needRideLevel = 0;
  int32_t starChangeLevel = 0;
  FIELDS(levelCfg, needRideLevel, starChangeLevel)
};

// ---- ClientRideConfig (client table)

struct ClientRideRow {
  int32_t id = 0;          // the model to show
  bool isTwoRole = false;  // a look per rider's sex: id for a man, id + 1 for a woman
  std::optional<bool> isBigAnimPath;
  std::optional<bool> nIsNeedScale;
  FIELDS(id, isTwoRole, isBigAnimPath, nIsNeedScale)
};
using ClientRideTable = KeyedRows<int32_t, ClientRideRow>;  // by shape

// The loaded globals; null until their modules have loaded.
extern TableGlobal<RideGameTable> RideGameConfig;
extern TableGlobal<RideConfigTable> RideConfig;
extern TableGlobal<NeedShowRideAppearTable> NeedShowRideAppear;
extern TableGlobal<RideHoleTable> RideHoleConfig;
extern TableGlobal<RideSoulTable> RideSoulConfig;
extern TableGlobal<ClientRideTable> ClientRideConfig;

void RegisterMountTables(ModuleRegistry& registry);
// The mount modules (server ones), for the list of global modules.
inline constexpr std::string_view kMountModules[] = {server_path::kRideGameConfig, server_path::kRideConfig,
                                                     server_path::kNeedShowRideAppear, server_path::kRideHoleConfig,
                                                     server_path::kRideSoulConfig};
