/*
 * Defines the achievement globals and registers the loaders behind them. A module that defines a
 * global is read into a small file struct, and its callback moves or copies the table out of that
 * struct into a new shared constant object. The per-achievement tables and the event table have no
 * global here: the two Load functions ask ConfigManager::Instance for them and hand the shared
 * table to the caller.
 */
#include "config/server/achieve_tables.h"

#include <utility>

#include "config/core/config_manager.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<AchieveGroupsTable> AchieveGroups{ServerModule(server_path::kAchieveGroups)};
TableGlobal<AchieveParamTable> AchieveParam{ServerModule(server_path::kAchieveParam)};
TableGlobal<BadgeConfigTable> BadgeConfig{ServerModule(server_path::kBadgeConfig)};
TableGlobal<EquipStoveCfgTable> EquipStoveCfg{ServerModule(server_path::kEquipStoveCfg)};
TableGlobal<ChalFBCondTypeTable> ChalFBCondType{ServerModule(server_path::kChalFBCondType)};

namespace {
// The rows are read as a plain vector and become the TableList at registration; the other file
// structs hold their global's table type directly.
struct AchieveGroupsFile {
  std::vector<AchieveGroupRow> AchieveGroups;
  FIELDS(AchieveGroups)
};
struct AchieveParamFile {
  AchieveParamTable AchieveParam;
  FIELDS(AchieveParam)
};
struct BadgeConfigFile {
  BadgeConfigTable BadgeConfig;
  FIELDS(BadgeConfig)
};
struct EquipStoveCfgFile {
  EquipStoveCfgTable EquipStoveCfg;
  FIELDS(EquipStoveCfg)
};
struct ChalFBCondTypeFile {
  ChalFBCondTypeTable ChalFBCondType;
  FIELDS(ChalFBCondType)
};
}  // namespace

// Id 12 gives "achieve/achieves/achieve12". A negative id would give a path as well, so
// LoadAchieveConfig refuses it beforehand.
std::string AchievePath(int32_t achieve_id) { return std::string(server_path::kAchievePrefix) + std::to_string(achieve_id); }

std::shared_ptr<const AchieveTable> LoadAchieveConfig(int32_t achieve_id) {
  // Id 0 passes this check and is looked up like any other.
  if (!ConfigManager::Instance || achieve_id < 0) return nullptr;
  return ConfigManager::Instance->GetServerConfig(AchievePath(achieve_id)).As<AchieveTable>();
}

// The path is fixed, so the manager's existence is the one thing to check before asking.
std::shared_ptr<const AchieveEventTable> LoadAchieveEventConfig() {
  if (!ConfigManager::Instance) return nullptr;
  return ConfigManager::Instance->GetServerConfig(server_path::kAchieveEvent).As<AchieveEventTable>();
}

void RegisterAchieveTables(ModuleRegistry& registry) {
  // The event table's path is an exact module, so it wins over the per-achievement family.
  RegisterTable<AchieveEventTable>(registry, ServerModule(server_path::kAchieveEvent));
  registry.RegisterPrefix(ServerModule(server_path::kAchievePrefix), TableLoader<AchieveTable>());
  RegisterGlobals<AchieveGroupsFile>(registry, ServerModule(server_path::kAchieveGroups), [](const std::string&, AchieveGroupsFile&& f) {
    AchieveGroups = std::make_shared<const AchieveGroupsTable>(AchieveGroupsTable{std::move(f.AchieveGroups)});
  });
  RegisterGlobals<AchieveParamFile>(registry, ServerModule(server_path::kAchieveParam), [](const std::string&, AchieveParamFile&& f) {
    // Copied, since the table is a single integer and a move would save nothing.
    AchieveParam = std::make_shared<const AchieveParamTable>(f.AchieveParam);
  });
  RegisterGlobals<BadgeConfigFile>(registry, ServerModule(server_path::kBadgeConfig), [](const std::string&, BadgeConfigFile&& f) {
    BadgeConfig = std::make_shared<const BadgeConfigTable>(std::move(f.BadgeConfig));
  });
  RegisterGlobals<EquipStoveCfgFile>(registry, ServerModule(server_path::kEquipStoveCfg), [](const std::string&, EquipStoveCfgFile&& f) {
    EquipStoveCfg = std::make_shared<const EquipStoveCfgTable>(std::move(f.EquipStoveCfg));
  });
  RegisterGlobals<ChalFBCondTypeFile>(registry, ServerModule(server_path::kChalFBCondType), [](const std::string&, ChalFBCondTypeFile&& f) {
    // This table holds plain integers, so it is copied as well.
    ChalFBCondType = std::make_shared<const ChalFBCondTypeTable>(f.ChalFBCondType);
  });
}
