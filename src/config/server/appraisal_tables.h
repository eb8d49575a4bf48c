#pragma once
// The equipment appraisal tables (item/AppraisalEquipCfg, item/AppraisalAttrTable): the items
// an appraisal spends, the two wash stones and their prices, each attribute line's top values,
// the equipment types that take lines with their needs, the cost of moving lines between two
// pieces, and the display rule of each attribute type. One global each, read when first asked
// for.
//
// AppraisalEquipCfg is a mixed table: its numbered rows 1 .. n are the appraisal items; the
// named members beside them are the sub-tables below.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kAppraisalEquipCfg = "item/AppraisalEquipCfg";
inline constexpr std::string_view kAppraisalAttrTable = "item/AppraisalAttrTable";
}  // namespace server_path

// One cost entry: type 0 is an item; count 1 and no gold when absent.
struct AppraisalCost {
  int32_t type = 0;
  int32_t id = 0;
  std::optional<int32_t> count;
  std::optional<int32_t> needYb;  // the gold one piece costs
  FIELDS(type, id, count, needYb)
};
using AppraisalCostList = std::vector<AppraisalCost>;

// A numbered row: one appraisal item. isCanUseYBReplace false hides the pay-with-gold option;
// absent shows it.
struct AppraisalItemRow {
  AppraisalCostList consume;
  std::optional<bool> isCanUseYBReplace;
  FIELDS(consume, isCanUseYBReplace)
};

// The item indexes a wash sends for the primary and the higher stone.
struct AppraisalItemTypeRow {
  int32_t elementaryApprIndex = 0;
  int32_t seniorApprIndex = 0;
  FIELDS(elementaryApprIndex, seniorApprIndex)
};

// A sub-table that carries its own cost list (a wash stone, the line move).
struct AppraisalCostRow {
  AppraisalCostList consume;
  FIELDS(consume)
};

// One attribute type a line can take; finalAttr = {lowest top, highest top}.
struct AppraisalLineAttr {
  int32_t type = 0;
  std::vector<int64_t> finalAttr;
  FIELDS(type, finalAttr)
};
struct AppraisalLine {
  std::vector<AppraisalLineAttr> AttrCfg;
  FIELDS(AttrCfg)
};

// An equipment type that takes lines; both needs are circle * 10000 + level.
struct AppraisalEquipTypeRow {
  int32_t ItemType = 0;
  int32_t EquipNeedLevel = 0;
  int32_t RoleNeedLevel = 0;
  FIELDS(ItemType, EquipNeedLevel, RoleNeedLevel)
};

struct AppraisalEquipTable {
  std::vector<AppraisalItemRow> rows;  // the numbered rows, row n at position n - 1
  std::optional<AppraisalItemTypeRow> AppraisalItemType;
  std::vector<AppraisalCostRow> AppraisalItemCfg;  // by stone kind: 1 primary, 2 higher
  std::vector<AppraisalLine> AppraisalAttrCfg;     // by line 1 .. 4
  std::vector<AppraisalEquipTypeRow> EquipTypeCfg;
  std::optional<AppraisalCostRow> AppraisalShiftConsumeCfg;
  FIELDS(AppraisalItemType, AppraisalItemCfg, AppraisalAttrCfg, EquipTypeCfg, AppraisalShiftConsumeCfg)
};

// The display rule of one attribute type: divide by 10000 before showing; which range text the
// appraisal confirmation appends, with its bounds.
struct AppraisalAttrRow {
  bool is_need_change = false;
  bool is_symbol = false;
  int64_t min = 0;
  int64_t max = 0;
  FIELDS(is_need_change, is_symbol, min, max)
};
using AppraisalAttrRows = KeyedRows<int32_t, AppraisalAttrRow>;

extern TableGlobal<AppraisalEquipTable> AppraisalEquipCfg;
extern TableGlobal<AppraisalAttrRows> AppraisalAttrTable;

void RegisterAppraisalTables(ModuleRegistry& registry);
