// The tuning values module (scripts/config/config_other).
#include "config/core/config_other.h"

#include <string>

#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

namespace {

void DefineTuning(const std::string&, ConfigOther values) { static_cast<ConfigOther&>(Config) = std::move(values); }

}  // namespace

void RegisterConfigOtherModule(ModuleRegistry& registry) {
  RegisterGlobals<ConfigOther>(registry, "scripts/config/config_other", DefineTuning);
}
