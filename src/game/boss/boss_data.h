#pragma once
// BossData: the boss kinds' scenes as the boss tables give them. The boss feature fills the
// scene and dungeon ids from its tables (world bosses, god-beast areas, treasure bosses, personal
// and group bosses, the rebirth boss's main-task scene and dungeon); until then no scene is a
// boss scene.
#include <algorithm>
#include <optional>
#include <vector>

class BossData {
 public:
  bool IsWorldBossFuBen(int scene_id) const { return Has(world_boss_scene_ids, scene_id); }
  bool IsShenShouBossFuBen(int scene_id) const { return Has(shen_shou_scene_ids, scene_id); }
  // The current scene when none is given.
  bool IsTreasureBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  bool IsInZhuanShengBossMainTaskFuBen(int scene_id) const {
    return zhuan_sheng_main_task_scene != 0 && scene_id == zhuan_sheng_main_task_scene;
  }
  // Dungeon tests; the current dungeon when none is given.
  bool IsPersonalBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsInQunXiongBossFuBen(std::optional<int> fuben_id = std::nullopt) const;
  bool IsZhuanShengBossMainTaskFuBen(int fuben_id) const {
    return zhuan_sheng_main_task_fuben != 0 && fuben_id == zhuan_sheng_main_task_fuben;
  }

  std::vector<int> world_boss_scene_ids;
  std::vector<int> shen_shou_scene_ids;
  std::vector<int> treasure_boss_scene_ids;
  int zhuan_sheng_main_task_scene = 0;
  std::vector<int> personal_boss_fuben_ids;  // fubenID of the personal boss rows
  std::vector<int> qun_xiong_fuben_ids;      // fubenID of bossList of QunXiongBossConfig
  int zhuan_sheng_main_task_fuben = 0;       // mainTaskFuben of ZhuanShengBossConfig

 private:
  static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};
