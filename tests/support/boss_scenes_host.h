#pragma once
// The boss scene tables a test needs for the boss scene tests: world, divine-beast and treasure
// bosses standing in the given scenes (one boss row each). The scoped form resets the three
// tables when it goes, so no other test sees them.
#include <memory>
#include <vector>

#include "config/server/boss_scene_tables.h"

inline void SetWorldBossScenes(const std::vector<int>& scenes) {
  NewWorldBossTable t;
  for (int s : scenes) t.bossList.push_back(WorldBossRow{0, s, {}, {}});
  NewWorldBossCfg = std::make_shared<const NewWorldBossTable>(std::move(t));
}
inline void SetShenShouBossScenes(const std::vector<int>& scenes) {
  GodBeastBossTable t;
  for (int s : scenes) t.sceneList.push_back(GodBeastSceneRow{s, {}});
  GodBeastBossConfig = std::make_shared<const GodBeastBossTable>(std::move(t));
}
inline void SetTreasureBossScenes(const std::vector<int>& scenes) {
  XunBaoBossTable t;
  for (int s : scenes) t.bossList.push_back(XunBaoBossRow{0, s, {}, 0});
  XunBaoBossConfig = std::make_shared<const XunBaoBossTable>(std::move(t));
}
inline void ClearBossScenes() {
  NewWorldBossCfg.reset();
  GodBeastBossConfig.reset();
  XunBaoBossConfig.reset();
}

struct ScopedBossScenes {
  ScopedBossScenes() = default;
  ScopedBossScenes(const ScopedBossScenes&) = delete;
  ScopedBossScenes& operator=(const ScopedBossScenes&) = delete;
  ~ScopedBossScenes() { ClearBossScenes(); }
};
