// The scene list module (scripts/config/config_map).
#include "config/core/scene_list.h"

#include <string>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

namespace {

void DefineSceneList(const std::string& path, KeyedRows<int32_t, SceneListRow> rows) {
  for (auto& [id, row] : rows) {
    if (row.id != id) {
      ErrorLog("[Config] ", path, ": row ", id, " carries id ", row.id, "; the row's key is used");
      row.id = id;
    }
  }
  Config_scenelist = std::move(rows);
}

}  // namespace

void RegisterSceneListModule(ModuleRegistry& registry) {
  // Read through FindSceneListRow only, which loads the module when the boot held it back.
  table_globals::NoteModule(std::string(kSceneListModule));
  RegisterGlobals<KeyedRows<int32_t, SceneListRow>>(registry, std::string(kSceneListModule), DefineSceneList);
}
