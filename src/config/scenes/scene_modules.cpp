/*
 * Loading a scene module parses its file into a record and stores that in Config.scenes under the
 * record's own id, not the path's.
 */
#include "config/scenes/scene_modules.h"

#include <memory>

#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/scenes/scene_record.h"

void RegisterSceneModules(ModuleRegistry& registry) {
  registry.RegisterPrefix("scripts/config/scenes/scene_", [](const ModuleSource& src, std::string& error) -> ModuleValue {
    auto rec = std::make_shared<SceneRecord>();
    if (!table_reader::ReadFile(src.file, *rec, error)) return {};
    // Copied out first because the move below empties rec before the index is evaluated.
    const int id = rec->id;
    Config.scenes[id] = ModuleValue::Table<SceneRecord>(std::shared_ptr<const SceneRecord>(std::move(rec)));
    return ModuleValue::LoadedMark();
  });
}
