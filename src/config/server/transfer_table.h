#pragma once
// The profession transfer's table (module ChangeProfession/TransferConfig): the main tasks after
// which the transfer is due, the attributes each profession adds ({type, value, job}, job 1..3)
// and the skills each profession brings, in display order (TransferSkill[0] is profession 1).
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kTransferConfig = "ChangeProfession/TransferConfig";
}  // namespace server_path

struct TransferTable {
  int32_t mainTaskCount = 0;
  AttrList attr;
  std::vector<std::vector<int32_t>> TransferSkill;
  FIELDS(mainTaskCount, attr, TransferSkill)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<TransferTable> TransferConfig;

void RegisterTransferTable(ModuleRegistry& registry);
