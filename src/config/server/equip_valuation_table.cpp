/*
 * Finds what one unit of an attribute is worth to a profession and adds up attribute lists with
 * it. Both AttrListPower overloads go through the Power template, which looks up each record with
 * EquipValuationRowOf, and that takes its rows from EquipValuationOf. A null table passes through
 * this chain as null and ends as a power of 0.
 */
#include "config/server/equip_valuation_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The global the header declares.
TableGlobal<EquipValuationTable> EquipValuation{ServerModule(server_path::kEquipValuation)};

namespace {

struct EquipValuationFile {
  EquipValuationTable EquipValuation;
  FIELDS(EquipValuation)
};

template <class List>
double Power(const EquipValuationTable* t, int64_t prof, const List& list) {
  double sum = 0;
  // Repeated types each count: values 10 and 4 of a type at unitVal 1.5 give 15 + 6 = 21.
  for (const auto& a : list)
    if (const EquipValuationRow* row = EquipValuationRowOf(t, prof, a.type)) sum += static_cast<double>(a.value) * row->unitVal;
  return sum;
}

}  // namespace

// The result points into `*t`, so the table must stay alive while it is used.
const std::vector<EquipValuationRow>* EquipValuationOf(const EquipValuationTable* t, int64_t prof) {
  return t ? Nth(*t, prof) : nullptr;
}

const EquipValuationRow* EquipValuationRowOf(const EquipValuationTable* t, int64_t prof, int32_t attr_id) {
  if (const std::vector<EquipValuationRow>* rows = EquipValuationOf(t, prof))
    for (const EquipValuationRow& r : *rows)
      if (r.attrId == attr_id) return &r;
  return nullptr;
}

double AttrListPower(const EquipValuationTable* t, int64_t prof, const AttrListF& list) { return Power(t, prof, list); }
double AttrListPower(const EquipValuationTable* t, int64_t prof, const AttrList& list) { return Power(t, prof, list); }

void RegisterEquipValuationTable(ModuleRegistry& registry) {
  RegisterGlobals<EquipValuationFile>(registry, ServerModule(server_path::kEquipValuation),
                                      [](const std::string&, EquipValuationFile&& f) {
                                        EquipValuation = std::make_shared<const EquipValuationTable>(std::move(f.EquipValuation));
                                      });
}
