#include "config/server/guild_tables.h"

#include <utility>

#include "config/core/table_reader.h"

namespace {
struct GuildConfigFile {
  GuildConfigTable GuildConfig;
  FIELDS(GuildConfig)
};
}  // namespace

void RegisterGuildTables(ModuleRegistry& registry) {
  RegisterGlobals<GuildConfigFile>(registry, ServerModule(server_path::kGuildConfig),
                                   [](const std::string&, GuildConfigFile&& f) {
                                     GuildConfig = std::make_shared<const GuildConfigTable>(std::move(f.GuildConfig));
                                   });
}
