/*
 * Loads the side-panel table into its global and looks up the scenes of the experience dungeon's
 * panel through the kind number stored in the same table.
 */
#include "config/server/common_left_view_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"

namespace {
struct CommonLeftViewFile {
  CommonLeftViewTable CommonLeftViewConfig;
  FIELDS(CommonLeftViewConfig)
};
}  // namespace

std::optional<std::vector<int32_t>> ExpFbSceneIds() {
  auto table = CommonLeftViewConfig.get();
  // ExpFB stays 0 when the table does not give it, and rows count from 1, so only a positive
  // number can name a row: 3 means the third.
  if (!table || table->ViewType.ExpFB <= 0) return std::nullopt;
  const CommonLeftViewRow* row = Nth(table->ViewConfig, table->ViewType.ExpFB);
  if (!row) return std::nullopt;
  return row->sceneIdList;
}

void RegisterCommonLeftViewTable(ModuleRegistry& registry) {
  RegisterGlobals<CommonLeftViewFile>(registry, ServerModule(server_path::kCommonLeftViewConfig),
                                      [](const std::string&, CommonLeftViewFile&& f) {
                                        CommonLeftViewConfig =
                                            std::make_shared<const CommonLeftViewTable>(std::move(f.CommonLeftViewConfig));
                                      });
}
