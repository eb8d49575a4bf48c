// The configuration modules that this library owns; each module's loader (and the read of its
// rows) lives in the module's own source file.
#include "config/core/config_other.h"
#include "config/core/scene_list.h"
#include "config/core/startup_config.h"

void RegisterConfigCoreModules(ModuleRegistry& registry) {
  RegisterStartupModules(registry);
  RegisterSceneListModule(registry);
  RegisterConfigOtherModule(registry);
}
