/*
 * Publishes six boss scene tables, each from a module of its own. RegisterBossSceneTables pairs a
 * module path with a wrapper struct, a global and the wrapper's member, and the Register template
 * turns that into a handler. When a module has been parsed, its handler moves the table out of the
 * wrapper and into the global. The six registrations share no data, so their order does not matter
 * here.
 */
#include "config/server/boss_scene_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<NewWorldBossTable> NewWorldBossCfg{ServerModule(server_path::kNewWorldBossCfg)};
TableGlobal<GodBeastBossTable> GodBeastBossConfig{ServerModule(server_path::kGodBeastBossConfig)};
TableGlobal<XunBaoBossTable> XunBaoBossConfig{ServerModule(server_path::kXunBaoBossConfig)};
TableGlobal<CrossBossTable> CrossBossConfig{ServerModule(server_path::kCrossBossConfig)};
TableGlobal<ZhuanShengBossTable> ZhuanShengBossConfig{ServerModule(server_path::kZhuanShengBossConfig)};
TableGlobal<BossRewardConfigTable> BossRewardConfig{ServerModule(server_path::kBossRewardConfig)};

namespace {
// A wrapper stands for one module's globals, with one field for the table. Inside it the field's
// name hides the global of the same name.
struct NewWorldBossFile {
  NewWorldBossTable NewWorldBossCfg;
  FIELDS(NewWorldBossCfg)
};
struct GodBeastBossFile {
  GodBeastBossTable GodBeastBossConfig;
  FIELDS(GodBeastBossConfig)
};
struct XunBaoBossFile {
  XunBaoBossTable XunBaoBossConfig;
  FIELDS(XunBaoBossConfig)
};
struct CrossBossFile {
  CrossBossTable CrossBossConfig;
  FIELDS(CrossBossConfig)
};

struct ZhuanShengBossFile {
  ZhuanShengBossTable ZhuanShengBossConfig;
  FIELDS(ZhuanShengBossConfig)
};

struct BossRewardFile {
  BossRewardConfigTable BossRewardConfig;
  FIELDS(BossRewardConfig)
};

// Stores the file's one global where its readers look.
template <class File, class Table, class Member>
void Register(ModuleRegistry& registry, std::string_view path, TableGlobal<Table>& global, Member member) {
  // The handler runs after Register has returned, so it may hold a reference only because the
  // globals have static lifetime; the member pointer is copied.
  RegisterGlobals<File>(registry, ServerModule(path), [&global, member](const std::string&, File&& f) {
    // Readers get the table as const, so a change means storing a new table, not editing this one.
    global = std::make_shared<const Table>(std::move(f.*member));
  });
}
}  // namespace

void RegisterBossSceneTables(ModuleRegistry& registry) {
  // File must be written out because no parameter mentions it; Table and Member are deduced.
  Register<NewWorldBossFile>(registry, server_path::kNewWorldBossCfg, NewWorldBossCfg, &NewWorldBossFile::NewWorldBossCfg);
  Register<GodBeastBossFile>(registry, server_path::kGodBeastBossConfig, GodBeastBossConfig,
                             &GodBeastBossFile::GodBeastBossConfig);
  Register<XunBaoBossFile>(registry, server_path::kXunBaoBossConfig, XunBaoBossConfig, &XunBaoBossFile::XunBaoBossConfig);
  Register<CrossBossFile>(registry, server_path::kCrossBossConfig, CrossBossConfig, &CrossBossFile::CrossBossConfig);
  Register<ZhuanShengBossFile>(registry, server_path::kZhuanShengBossConfig, ZhuanShengBossConfig,
                               &ZhuanShengBossFile::ZhuanShengBossConfig);
  Register<BossRewardFile>(registry, server_path::kBossRewardConfig, BossRewardConfig, &BossRewardFile::BossRewardConfig);
}
