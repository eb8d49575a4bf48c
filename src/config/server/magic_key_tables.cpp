/*
 * Publishes three treasure tables through globals, one module each, and holds the test of a role
 * against a table's opening requirement. The loading callbacks move each parsed table into a
 * shared const object. The test touches none of the globals: its caller passes in the openLv list
 * of whichever table applies.
 */
#include "config/server/magic_key_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<MagicKeySysTable> MagicKeySysConfig{ServerModule(server_path::kMagicKeySysConfig)};
TableGlobal<IceLampSysTable> IceLampSysConfig{ServerModule(server_path::kIceLampSysConfig)};
TableGlobal<MagicThreeSysTable> MagicThreeSysConfig{ServerModule(server_path::kMagicThreeSysConfig)};

namespace {

struct TowerFile {
  MagicKeySysTable MagicKeySysConfig;
  FIELDS(MagicKeySysConfig)
};
struct LightFile {
  IceLampSysTable IceLampSysConfig;
  FIELDS(IceLampSysConfig)
};
struct ThreeFile {
  MagicThreeSysTable MagicThreeSysConfig;
  FIELDS(MagicThreeSysConfig)
};

}  // namespace

// Both numbers must be met on their own; a higher circle does not make up for a low level. With
// {2, 80}, circle 2 at level 80 passes and circle 3 at level 79 fails.
bool MeetsMagicOpenLv(const std::vector<int32_t>& openLv, int64_t circle, int64_t level) {
  // The header counts the pair from 1, the vector from 0. An absent entry becomes 0, so a list {2}
  // asks for a circle alone.
  const int64_t need_circle = openLv.size() >= 1 ? openLv[0] : 0;
  const int64_t need_level = openLv.size() >= 2 ? openLv[1] : 0;
  return circle >= need_circle && level >= need_level;
}

void RegisterMagicKeyTables(ModuleRegistry& registry) {
  RegisterGlobals<TowerFile>(registry, ServerModule(server_path::kMagicKeySysConfig), [](const std::string&, TowerFile&& f) {
    MagicKeySysConfig = std::make_shared<const MagicKeySysTable>(std::move(f.MagicKeySysConfig));
  });
  RegisterGlobals<LightFile>(registry, ServerModule(server_path::kIceLampSysConfig), [](const std::string&, LightFile&& f) {
    IceLampSysConfig = std::make_shared<const IceLampSysTable>(std::move(f.IceLampSysConfig));
  });
  RegisterGlobals<ThreeFile>(registry, ServerModule(server_path::kMagicThreeSysConfig),
                             [](const std::string&, ThreeFile&& f) {
                               MagicThreeSysConfig = std::make_shared<const MagicThreeSysTable>(std::move(f.MagicThreeSysConfig));
                             });
}
