/*
 * Defines three task globals that are all fed by one module. A single registration parses the
 * module into one file struct, and its callback hands each table to its own global.
 */
#include "config/server/task_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<TaskOpenTable> taskOpenConfig{ServerModule(server_path::kTaskConfig)};
TableGlobal<SpecialMainTaskTable> SpecialMainTaskCfg{ServerModule(server_path::kTaskConfig)};
TableGlobal<EscortCfg> EscortConfig{ServerModule(server_path::kTaskConfig)};

namespace {

// A further table of this module needs a field here, its name in FIELDS, a global and a line in
// the callback.
struct TaskConfigFile {
  TaskOpenTable taskOpenConfig;
  SpecialMainTaskTable SpecialMainTaskCfg;
  EscortCfg EscortConfig;
  FIELDS(taskOpenConfig, SpecialMainTaskCfg, EscortConfig)
};

}  // namespace

void RegisterTaskTables(ModuleRegistry& registry) {
  RegisterGlobals<TaskConfigFile>(registry, ServerModule(server_path::kTaskConfig),
                                  [](const std::string&, TaskConfigFile&& f) {
                                    // All three are set in the same call, so a table the module
                                    // lacks ends up as an empty table, not a null global.
                                    taskOpenConfig = std::make_shared<const TaskOpenTable>(std::move(f.taskOpenConfig));
                                    SpecialMainTaskCfg =
                                        std::make_shared<const SpecialMainTaskTable>(std::move(f.SpecialMainTaskCfg));
                                    EscortConfig = std::make_shared<const EscortCfg>(std::move(f.EscortConfig));
                                  });
}
