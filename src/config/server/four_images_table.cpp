/*
 * Loads the four-symbols table: a file struct mirrors the module's top level, and the registered
 * callback moves its one table into the global that readers use.
 */
#include "config/server/four_images_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<FourImagesTable> FourImagesConfig{ServerModule(server_path::kFourImagesConfig)};

namespace {

struct FourImagesFile {
  FourImagesTable FourImagesConfig;
  FIELDS(FourImagesConfig)
};

}  // namespace

void RegisterFourImagesTable(ModuleRegistry& registry) {
  RegisterGlobals<FourImagesFile>(registry, ServerModule(server_path::kFourImagesConfig),
                                  [](const std::string&, FourImagesFile&& f) {
                                    // The left name is the global, the right one the file struct's
                                    // member.
                                    FourImagesConfig = std::make_shared<const FourImagesTable>(std::move(f.FourImagesConfig));
                                  });
}
