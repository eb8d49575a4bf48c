/*
 * Registers a loader that takes the table name from the module path, reads the whole file and has
 * it parsed. A refused name, an unopened file or a failed parse gives an empty ModuleValue.
 */
#include "game/common/ui_layout_modules.h"

#include <fstream>
#include <sstream>
#include <string>

#include "config/core/module_registry.h"
#include "runtime/ui/layout_record.h"

void RegisterUiLayoutModules(ModuleRegistry& registry) {
  // Static, so the captureless loader can use it after this function returns.
  static const std::string kPrefix = "scripts/gameui/config/";
  registry.RegisterPrefix(kPrefix, [](const ModuleSource& src, std::string& error) -> ModuleValue {
    // "scripts/gameui/config/bag" gives "bag".
    const std::string name = src.path.substr(kPrefix.size());
    // Table names are plain file names; anything that could leave the folder is refused.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
      error = "not a layout table name";
      return {};
    }
    std::ifstream in(src.file, std::ios::binary);
    if (!in) {
      error = "no such file";
      return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    LayoutTablePtr table = ParseLayoutTable(name, text.str(), error);
    if (!table) return {};
    return ModuleValue::Table<LayoutTable>(table);
  });
}
