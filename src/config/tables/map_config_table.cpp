#include "config/tables/map_config_table.h"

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
