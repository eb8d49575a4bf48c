/*
 * Ties three config modules to the table globals through which they are read. Each global is built
 * with its module's name, and registration passes the registry a loading callback under the same
 * name. When a module loads, its callback receives the parsed file and moves the one table in it
 * into a shared const object that the global then holds.
 */
#include "config/server/lilian_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The path constant must match the one in RegisterLilianTables; with another, the global would
// name a module whose callback does not fill it.
TableGlobal<ExperienceConfigTable> ExperienceConfig{ServerModule(server_path::kExperienceConfig)};
TableGlobal<WountsTable> Wounts{ServerModule(server_path::kWounts)};
TableGlobal<MembershipConfigTable> MembershipConfig{ServerModule(server_path::kMembershipConfig)};

namespace {

struct ExperienceConfigFile {
  ExperienceConfigTable ExperienceConfig;
  FIELDS(ExperienceConfig)
};
struct WountsFile {
  WountsTable Wounts;
  FIELDS(Wounts)
};
struct MembershipConfigFile {
  MembershipConfigTable MembershipConfig;
  FIELDS(MembershipConfig)
};

}  // namespace

void RegisterLilianTables(ModuleRegistry& registry) {
  RegisterGlobals<ExperienceConfigFile>(registry, ServerModule(server_path::kExperienceConfig),
                                        [](const std::string&, ExperienceConfigFile&& f) {
                                          // Inside the lambda the bare name is the global, while
                                          // f.ExperienceConfig is the freshly parsed table.
                                          ExperienceConfig = std::make_shared<const ExperienceConfigTable>(std::move(f.ExperienceConfig));
                                        });
  RegisterGlobals<WountsFile>(registry, ServerModule(server_path::kWounts), [](const std::string&, WountsFile&& f) {
    Wounts = std::make_shared<const WountsTable>(std::move(f.Wounts));
  });
  RegisterGlobals<MembershipConfigFile>(registry, ServerModule(server_path::kMembershipConfig),
                                        [](const std::string&, MembershipConfigFile&& f) {
                                          MembershipConfig = std::make_shared<const MembershipConfigTable>(std::move(f.MembershipConfig));
                                        });
}
