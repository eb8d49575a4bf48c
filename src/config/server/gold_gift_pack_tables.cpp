/*
 * Binds two gold gift pack globals to their server modules and registers how each is filled. Both
 * share one row layout, so they differ only in module path and in the global their callback
 * assigns. A callback moves the parsed table out of its file struct into a new const shared
 * object, replacing the global's pointer as a whole.
 */
#include "config/server/gold_gift_pack_tables.h"

#include <memory>
#include <string>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

TableGlobal<GoldGiftPackTable> MagicKeyGiftConfig{ServerModule(server_path::kMagicKeyGiftConfig)};
TableGlobal<GoldGiftPackTable> FeiShengGiftConfig{ServerModule(server_path::kFeiShengGiftConfig)};

namespace {

// The member carries the name of the module's own global, because FIELDS matches by member name;
// renaming it would break the match.
struct MagicKeyGiftFile {
  GoldGiftPackTable MagicKeyGiftConfig;
  FIELDS(MagicKeyGiftConfig)
};
struct FeiShengGiftFile {
  GoldGiftPackTable FeiShengGiftConfig;
  FIELDS(FeiShengGiftConfig)
};

}  // namespace

void RegisterGoldGiftPackTables(ModuleRegistry& registry) {
  RegisterGlobals<MagicKeyGiftFile>(registry, ServerModule(server_path::kMagicKeyGiftConfig),
                                    [](const std::string&, MagicKeyGiftFile&& f) {
                                      // Inside the lambda the bare name is the namespace-scope
                                      // global, while f's member is the freshly parsed table.
                                      MagicKeyGiftConfig = std::make_shared<const GoldGiftPackTable>(std::move(f.MagicKeyGiftConfig));
                                    });
  RegisterGlobals<FeiShengGiftFile>(registry, ServerModule(server_path::kFeiShengGiftConfig),
                                    [](const std::string&, FeiShengGiftFile&& f) {
                                      FeiShengGiftConfig = std::make_shared<const GoldGiftPackTable>(std::move(f.FeiShengGiftConfig));
                                    });
}
