#pragma once
// The battle power of attributes (module Equip/EquipValuation, ours): for each profession (1 to 3,
// the list's position) the power of one unit of each attribute kind. A list of attribute records
// is worth, for a profession, the sum over its records of value x unitVal of the first row whose
// attrId is the record's type; a record without a row adds nothing. The growth screens round the
// sum as each of them says. Without the table, or for another profession, there is no row.
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kEquipValuation = "Equip/EquipValuation";
}

struct EquipValuationRow {
  int32_t attrId = 0;
  double unitVal = 0;
  FIELDS(attrId, unitVal)
};
using EquipValuationTable = std::vector<std::vector<EquipValuationRow>>;  // by profession, from 1

// The loaded global; null until the module has loaded.
extern TableGlobal<EquipValuationTable> EquipValuation;

// The profession's rows; null without one.
const std::vector<EquipValuationRow>* EquipValuationOf(const EquipValuationTable* t, int64_t prof);
// The power of one unit of the kind for the profession; null without a row.
const EquipValuationRow* EquipValuationRowOf(const EquipValuationTable* t, int64_t prof, int32_t attr_id);
// The unrounded power of an attribute list for the profession (0 without the table).
double AttrListPower(const EquipValuationTable* t, int64_t prof, const AttrListF& list);
double AttrListPower(const EquipValuationTable* t, int64_t prof, const AttrList& list);

void RegisterEquipValuationTable(ModuleRegistry& registry);
