/*
 * Fills the two appraisal globals in different ways. The attribute rows go through the generic
 * wrapper struct, while the equipment table has its own loader because numbered rows and named
 * sub-tables share one object there. That loader assigns its global only after a complete read.
 */
#include "config/server/appraisal_tables.h"

#include <memory>
#include <string>
#include <utility>

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/server/mixed_table.h"

// The globals the header declares.
TableGlobal<AppraisalEquipTable> AppraisalEquipCfg{ServerModule(server_path::kAppraisalEquipCfg)};
TableGlobal<AppraisalAttrRows> AppraisalAttrTable{ServerModule(server_path::kAppraisalAttrTable)};

namespace {

struct AppraisalAttrFile {
  AppraisalAttrRows AppraisalAttrTable;
  FIELDS(AppraisalAttrTable)
};

// The file is {"AppraisalEquipCfg": {"1": row, "2": row, ..., named sub-tables}}.
ModuleValue LoadAppraisalEquipCfg(const ModuleSource& src, std::string& error) {
  using namespace table_reader;
  AppraisalEquipTable t;
  // Tells a missing top-level key from an empty table; without it such a file would publish a
  // default table as loaded.
  bool seen = false;
  const bool ok = ReadFileWith(src.file, error, [&](od::value& root, Failure& f) {
    return ReadObjectFields(root, f, [&](std::string_view key, od::value& v) {
      // Returning true passes over other top-level keys without failing the read.
      if (key != "AppraisalEquipCfg") return true;
      seen = true;
      return ReadMixed(v, t, t.rows, f);
    });
  });
  // After a failed read `t` may be partly filled, so it is dropped and the global keeps its former
  // value.
  if (!ok) return {};
  if (!seen) {
    error = "no AppraisalEquipCfg in the file";
    return {};
  }
  AppraisalEquipCfg = std::make_shared<const AppraisalEquipTable>(std::move(t));
  return ModuleValue::LoadedMark();
}

}  // namespace

void RegisterAppraisalTables(ModuleRegistry& registry) {
  registry.Register(ServerModule(server_path::kAppraisalEquipCfg), LoadAppraisalEquipCfg);
  RegisterGlobals<AppraisalAttrFile>(registry, ServerModule(server_path::kAppraisalAttrTable),
                                     [](const std::string&, AppraisalAttrFile&& f) {
                                       AppraisalAttrTable = std::make_shared<const AppraisalAttrRows>(
                                           std::move(f.AppraisalAttrTable));
                                     });
}
