#pragma once
// The sword equipment table (XianJian/XianJianConfig): grades 1 to maxGrade, each a suit of
// eight slots. A grade's suit names its mount (a RideConfig id) with the place of its model,
// the attributes of the whole suit (attr) and of a part of it (attr2, below attr2NeedCount worn
// pieces), and its skills; a piece record, keyed grade x 1000 + slot, gives the piece's item and
// the item source road that leads to it. One global, loaded at start.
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
inline constexpr std::string_view kXianJianConfig = "XianJian/XianJianConfig";
}  // namespace server_path

struct XianJianPos {
  int32_t x = 0;
  int32_t y = 0;
  FIELDS(x, y)
};
struct XianJianSuitRow {
  int32_t rideId = 0;  // the grade's mount
  XianJianPos ridePos;
  AttrList attr;
  AttrList attr2;
  std::optional<int32_t> attr2NeedCount;  // absent: 4
  std::vector<int32_t> activeSkillList;
  FIELDS(rideId, ridePos, attr, attr2, attr2NeedCount, activeSkillList)
};
struct XianJianSkillRow {
  std::string name;
  std::string desc;
  FIELDS(name, desc)
};
struct XianJianPieceRow {
  int32_t openLoadId = 0;    // the item source road of the piece
  int32_t activeItemId = 0;  // the piece's item
  FIELDS(openLoadId, activeItemId)
};
struct XianJianTable {
  int32_t maxGrade = 0;
  KeyedRows<int32_t, XianJianSkillRow> SkillList;  // by skill id
  std::vector<XianJianSuitRow> SuitAttrCfg;        // grade 1 first
  KeyedRows<int32_t, XianJianPieceRow> ItemCfg;    // by grade x 1000 + slot
  FIELDS(maxGrade, SkillList, SuitAttrCfg, ItemCfg)
};

inline constexpr int32_t kXianJianSlots = 8;
inline constexpr int32_t kXianJianDefaultNeedCount = 4;

// The loaded global; null until its module has loaded.
extern TableGlobal<XianJianTable> XianJianConfig;

void RegisterXianJianTable(ModuleRegistry& registry);
