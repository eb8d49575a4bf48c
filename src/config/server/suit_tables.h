#pragma once
// The suit table (module item/SuitConfig): one row per equipment suit of every family, with its
// type, name, the item ids of its pieces in display order and its attributes; the features read
// the rows of their own suit types. And the flying-sword table (module item/YuJianConfig): the
// description and the ride appearance of each flying-sword tier.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kSuitConfig = "item/SuitConfig";
inline constexpr std::string_view kYuJianConfig = "item/YuJianConfig";
}  // namespace server_path

// The skill a suit level grants (the collection suit: skill 90, condVal its percent × 100).
struct SuitSkillInfo {
  int32_t skillID = 0;
  int32_t condVal = 0;
  FIELDS(skillID, condVal)
};

struct SuitRow {
  int32_t suitId = 0;
  int32_t suitType = 0;
  std::string name;
  std::vector<int32_t> items;  // the pieces, in display order
  AttrList attrs;  // {type, value, job}
  std::optional<SuitSkillInfo> skillInfo;
  FIELDS(suitId, suitType, name, items, attrs, skillInfo)
};

struct SuitConfigTable {
  std::vector<SuitRow> Suit;  // in table order
  FIELDS(Suit)
};

struct YuJianTable {
  std::vector<std::string> nameDown;    // by tier: the tier's description (rich text)
  std::vector<int32_t> rideConfigId;    // by tier: the tier's ride appearance
  FIELDS(nameDown, rideConfigId)
};

// The loaded globals; null until their modules have loaded (and for a build without them).
extern TableGlobal<SuitConfigTable> SuitConfig;
extern TableGlobal<YuJianTable> YuJianConfig;

void RegisterSuitTables(ModuleRegistry& registry);
