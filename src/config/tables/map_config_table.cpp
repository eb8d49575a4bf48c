/*
 * Loads the map table and reports quick rows whose kind is outside the known range, without
 * refusing the table for them. The check sits inside the loader that registration installs, so it
 * runs on the loaded table before the value is handed back.
 */
#include "config/tables/map_config_table.h"

#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/tables/table_paths.h"

#include "base/log.h"
#include "base/text.h"

std::vector<std::string> CheckMapConfig(const MapConfigTable& t) {
  std::vector<std::string> bad;
  auto check = [&](const char* list, const std::vector<QuickTransmissionRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (!MapTransmiType::IsKnown(rows[i].transmi_type))
        bad.push_back(Str(list, " ", i + 1, ": kind ", rows[i].transmi_type));
  };
  check("QuickTransmission", t.QuickTransmission);
  check("QuickTransmissionTwo", t.QuickTransmissionTwo);
  return bad;
}

void RegisterMapConfigTable(ModuleRegistry& registry) {
  // A quick row of a kind the map does not run stays in the table and does nothing when used.
  registry.Register(std::string(table_path::kMapConfig), [](const ModuleSource& src, std::string& error) {
    ModuleValue v = TableLoader<MapConfigTable>()(src, error);
    // A load that gives no table skips the check, and v is returned as it came.
    if (auto t = v.As<MapConfigTable>())
      for (const std::string& bad : CheckMapConfig(*t)) ErrorLog("[MapConfig] ", bad, ": not a quick teleport, does nothing");
    return v;
  });
}
