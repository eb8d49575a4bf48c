/*
 * Defines the story trigger global and registers the loader that fills it.
 */
#include "config/server/story_trigger_tables.h"

#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<StoryTriggerConfig> StoryTriggerTables{ServerModule(server_path::kStoryTriggerConfig)};

void RegisterStoryTriggerTables(ModuleRegistry& registry) {
  // StoryTriggerConfig doubles as the file struct: its six tables are the module's top-level
  // names, so no wrapper is needed.
  RegisterGlobals<StoryTriggerConfig>(registry, ServerModule(server_path::kStoryTriggerConfig),
                                      [](const std::string&, StoryTriggerConfig&& t) {
                                        StoryTriggerTables = std::make_shared<const StoryTriggerConfig>(std::move(t));
                                      });
}
