#pragma once
// BossData: the boss kinds' scenes as the boss tables give them, the cross-server bosses of a
// scene, their next refresh times and the monster rows the map names bosses by.
//
// A scene is a boss scene of a kind when its table lists it or when the boss feature added it to
// that kind's id list (the rebirth boss's main-task scene only ever comes that way).
// The personal, group and rebirth-boss dungeons are known by their dungeon ids.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/core/keyed_rows.h"
#include "config/server/boss_scene_tables.h"

struct MonsterCfg;

class BossData {
 public:
  bool IsWorldBossFuBen(int scene_id) const;
  bool IsShenShouBossFuBen(int scene_id) const;
  // The current scene when none is given.
  bool IsTreasureBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsCrossBossFuBen(int scene_id) const;
  bool IsInZhuanShengBossMainTaskFuBen(int scene_id) const {
    return zhuan_sheng_main_task_scene != 0 && scene_id == zhuan_sheng_main_task_scene;
  }
  // Dungeon tests; the current dungeon when none is given.
  bool IsPersonalBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsInQunXiongBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsZhuanShengBossMainTaskFuBen(int fuben_id) const {
    return zhuan_sheng_main_task_fuben != 0 && fuben_id == zhuan_sheng_main_task_fuben;
  }
  // A new map, boss id to its cross-server row, of the bosses standing in the scene.
  KeyedRows<int32_t, CrossBossRow> GetCrossBossMap(int scene_id) const;
  // The boss's next refresh in server mini-time from the last cross-boss data; 0 without any.
  double GetCrossBossRefreshTime(int boss_id) const;
  void SetCrossBossRefreshTime(int boss_id, double mini_time) { cross_boss_refresh_time_[boss_id] = mini_time; }
  // The monster's row, or null; it keeps its table alive.
  static std::shared_ptr<const MonsterCfg> GetMonsterCfg(int monster_id);

  std::vector<int> world_boss_scene_ids;
  std::vector<int> shen_shou_scene_ids;
  std::vector<int> treasure_boss_scene_ids;
  int zhuan_sheng_main_task_scene = 0;
  std::vector<int> personal_boss_fuben_ids;  // fubenID of the personal boss rows
  std::vector<int> qun_xiong_fuben_ids;      // fubenID of bossList of QunXiongBossConfig
  int zhuan_sheng_main_task_fuben = 0;       // mainTaskFuben of ZhuanShengBossConfig

 private:
  static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  std::unordered_map<int, double> cross_boss_refresh_time_;
};
