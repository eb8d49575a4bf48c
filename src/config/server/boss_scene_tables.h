#pragma once
// The boss kinds' scenes (modules boss/NewWorldBossCfg, boss/GodBeastBossConfig,
// boss/XunBaoBossConfig and crossboss/CrossBossConfig): which scenes hold world bosses,
// god-beast bosses, treasure bosses and cross-server bosses, and where a cross-server boss
// stands. Only the fields the map and the HUD read; the boss features add theirs. Table
// globals: the boot holds their modules back until the first read.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kNewWorldBossCfg = "boss/NewWorldBossCfg";
inline constexpr std::string_view kGodBeastBossConfig = "boss/GodBeastBossConfig";
inline constexpr std::string_view kXunBaoBossConfig = "boss/XunBaoBossConfig";
inline constexpr std::string_view kCrossBossConfig = "crossboss/CrossBossConfig";
}  // namespace server_path

struct WorldBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  FIELDS(bossId, sceneId)
};
struct NewWorldBossTable {
  std::vector<WorldBossRow> bossList;
  FIELDS(bossList)
};

struct GodBeastSceneRow {
  int32_t sceneId = 0;
  FIELDS(sceneId)
};
struct GodBeastBossTable {
  std::vector<GodBeastSceneRow> sceneList;
  FIELDS(sceneList)
};

struct XunBaoBossRow {
  int32_t bossId = 0;
  int32_t bossSceneId = 0;
  FIELDS(bossId, bossSceneId)
};
struct XunBaoBossTable {
  std::vector<XunBaoBossRow> bossList;
  FIELDS(bossList)
};

struct CrossBossRow {
  int32_t bossId = 0;
  int32_t sceneId = 0;
  std::vector<int32_t> pos;  // {x, y}: the boss's tile
  FIELDS(bossId, sceneId, pos)
};
struct CrossBossTable {
  std::vector<CrossBossRow> BossList;
  FIELDS(BossList)
};

// The loaded globals; null until their modules have loaded.
inline TableGlobal<NewWorldBossTable> NewWorldBossCfg{ServerModule(server_path::kNewWorldBossCfg)};
inline TableGlobal<GodBeastBossTable> GodBeastBossConfig{ServerModule(server_path::kGodBeastBossConfig)};
inline TableGlobal<XunBaoBossTable> XunBaoBossConfig{ServerModule(server_path::kXunBaoBossConfig)};
inline TableGlobal<CrossBossTable> CrossBossConfig{ServerModule(server_path::kCrossBossConfig)};

void RegisterBossSceneTables(ModuleRegistry& registry);
