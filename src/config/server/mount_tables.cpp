/*
 * Holds the mount system's six global tables, five from server modules and one from a client
 * table. RegisterMountTables gives each module path a file wrapper and a callback; when the
 * callback runs, it moves the wrapper's member into a new shared const table and points the global
 * at it. The path given to a global and the path registered for it must stay the same, since
 * nothing else here links the two.
 */
#include "config/server/mount_tables.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<RideGameTable> RideGameConfig{ServerModule(server_path::kRideGameConfig)};
TableGlobal<RideConfigTable> RideConfig{ServerModule(server_path::kRideConfig)};
TableGlobal<NeedShowRideAppearTable> NeedShowRideAppear{ServerModule(server_path::kNeedShowRideAppear)};
TableGlobal<RideHoleTable> RideHoleConfig{ServerModule(server_path::kRideHoleConfig)};
TableGlobal<RideSoulTable> RideSoulConfig{ServerModule(server_path::kRideSoulConfig)};
// The client table takes its path from table_path directly, without ServerModule. The std::string
// is spelled out because a string_view does not convert to one implicitly.
TableGlobal<ClientRideTable> ClientRideConfig{std::string(table_path::kClientRide)};

namespace {

struct RideGameFile {
  RideGameTable RideGameConfig;
  FIELDS(RideGameConfig)
};
struct RideConfigFile {
  RideConfigTable RideConfig;
  FIELDS(RideConfig)
};
// The table itself is a bare list of numbers with no field names, so this wrapper supplies the
// named member that FIELDS needs.
struct NeedShowRideAppearFile {
  NeedShowRideAppearTable NeedShowRideAppear;
  FIELDS(NeedShowRideAppear)
};
struct RideHoleFile {
  RideHoleTable RideHoleConfig;
  FIELDS(RideHoleConfig)
};
struct RideSoulFile {
  RideSoulTable RideSoulConfig;
  FIELDS(RideSoulConfig)
};
struct ClientRideFile {
  ClientRideTable ClientRideConfig;
  FIELDS(ClientRideConfig)
};

}  // namespace

void RegisterMountTables(ModuleRegistry& registry) {
  RegisterGlobals<RideGameFile>(registry, ServerModule(server_path::kRideGameConfig),
                                [](const std::string&, RideGameFile&& f) {
                                  RideGameConfig = std::make_shared<const RideGameTable>(std::move(f.RideGameConfig));
                                });
  RegisterGlobals<RideConfigFile>(registry, ServerModule(server_path::kRideConfig),
                                  [](const std::string&, RideConfigFile&& f) {
                                    // The row vector is moved whole, so the rows keep their table
                                    // order; a row's id is a field of its own and need not match
                                    // its position.
                                    RideConfig = std::make_shared<const RideConfigTable>(std::move(f.RideConfig));
                                  });
  RegisterGlobals<NeedShowRideAppearFile>(
      registry, ServerModule(server_path::kNeedShowRideAppear), [](const std::string&, NeedShowRideAppearFile&& f) {
        NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(std::move(f.NeedShowRideAppear));
      });
  RegisterGlobals<RideHoleFile>(registry, ServerModule(server_path::kRideHoleConfig),
                                [](const std::string&, RideHoleFile&& f) {
                                  RideHoleConfig = std::make_shared<const RideHoleTable>(std::move(f.RideHoleConfig));
                                });
  RegisterGlobals<RideSoulFile>(registry, ServerModule(server_path::kRideSoulConfig),
                                [](const std::string&, RideSoulFile&& f) {
                                  RideSoulConfig = std::make_shared<const RideSoulTable>(std::move(f.RideSoulConfig));
                                });
  // The header's kMountModules lists just the five server modules, so this client table is
  // registered here without an entry there. A new server module needs both.
  RegisterGlobals<ClientRideFile>(registry, std::string(table_path::kClientRide),
                                  [](const std::string&, ClientRideFile&& f) {
                                    ClientRideConfig = std::make_shared<const ClientRideTable>(std::move(f.ClientRideConfig));
                                  });
}
