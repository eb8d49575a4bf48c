/*
 * Publishes five guild tables, each from a module of its own. Registration only stores a callback
 * per module; when a module is parsed, its file struct is handed to that callback, which moves the
 * table into the matching global. The globals are filled independently, so one being set says
 * nothing about the others, and each needs its own null check.
 */
#include "config/server/guild_tables.h"

#include <utility>

#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<GuildConfigTable> GuildConfig{ServerModule(server_path::kGuildConfig)};
TableGlobal<GuildZhenFaSysTable> GuildZhenFaSysConfig{ServerModule(server_path::kGuildZhenFaSysConfig)};
TableGlobal<GuildBossCfgNewTable> GuildBossCfgNew{ServerModule(server_path::kGuildBossCfgNew)};
TableGlobal<GuildForbAreaTable> GuildForbAreaCfg{ServerModule(server_path::kGuildForbAreaCfg)};
TableGlobal<GuildAssistTable> GuildAssistConfig{ServerModule(server_path::kGuildAssistConfig)};

namespace {
// Each file struct below pairs one module with one global: its single member has the global's
// name, which is the key FIELDS reads.
struct GuildConfigFile {
  GuildConfigTable GuildConfig;
  FIELDS(GuildConfig)
};
struct GuildZhenFaFile {
  GuildZhenFaSysTable GuildZhenFaSysConfig;
  FIELDS(GuildZhenFaSysConfig)
};
struct GuildBossCfgNewFile {
  GuildBossCfgNewTable GuildBossCfgNew;
  FIELDS(GuildBossCfgNew)
};
struct GuildForbAreaFile {
  GuildForbAreaTable GuildForbAreaCfg;
  FIELDS(GuildForbAreaCfg)
};
struct GuildAssistFile {
  GuildAssistTable GuildAssistConfig;
  FIELDS(GuildAssistConfig)
};
}  // namespace

// A further guild table needs four matching parts: a global bound to its path, a file struct, a
// registration here with that same path, and a callback that assigns that global.
void RegisterGuildTables(ModuleRegistry& registry) {
  RegisterGlobals<GuildConfigFile>(registry, ServerModule(server_path::kGuildConfig),
                                   [](const std::string&, GuildConfigFile&& f) {
                                     // The table is moved, not copied, since f is an rvalue used
                                     // only here; it must not be read after this line.
                                     GuildConfig = std::make_shared<const GuildConfigTable>(std::move(f.GuildConfig));
                                   });
  RegisterGlobals<GuildZhenFaFile>(registry, ServerModule(server_path::kGuildZhenFaSysConfig),
                                   [](const std::string&, GuildZhenFaFile&& f) {
                                     GuildZhenFaSysConfig =
                                         std::make_shared<const GuildZhenFaSysTable>(std::move(f.GuildZhenFaSysConfig));
                                   });
  // The struct type and the path must belong together: the path picks the module, the struct
  // decides which global is looked for in it.
  RegisterGlobals<GuildBossCfgNewFile>(registry, ServerModule(server_path::kGuildBossCfgNew),
                                       [](const std::string&, GuildBossCfgNewFile&& f) {
                                         GuildBossCfgNew =
                                             std::make_shared<const GuildBossCfgNewTable>(std::move(f.GuildBossCfgNew));
                                       });
  RegisterGlobals<GuildForbAreaFile>(registry, ServerModule(server_path::kGuildForbAreaCfg),
                                     [](const std::string&, GuildForbAreaFile&& f) {
                                       GuildForbAreaCfg = std::make_shared<const GuildForbAreaTable>(std::move(f.GuildForbAreaCfg));
                                     });
  RegisterGlobals<GuildAssistFile>(registry, ServerModule(server_path::kGuildAssistConfig),
                                   [](const std::string&, GuildAssistFile&& f) {
                                     GuildAssistConfig = std::make_shared<const GuildAssistTable>(std::move(f.GuildAssistConfig));
                                   });
}
