#pragma once
// ReincarnationData: the rebirth feature's model, so far only what the rebirth temple's side
// panel reads: the temple's bosses (one per rebirth tier, in tier order) and each one's respawn
// time in server mini time. The rebirth feature's messages fill it when that feature comes.
#include <cstdint>
#include <utility>
#include <vector>

struct ZSBossRow {
  int32_t bossId = 0;
  double refreshTime = 0;  // server mini time of the respawn; 0: up
};

class ReincarnationData {
 public:
  const std::vector<ZSBossRow>& GetZSBossList() const { return zs_boss_list_; }
  // The respawn time of the row at `index` (from 1); 0 (up) for a row the list does not hold.
  double GetZSBossRefreshLeftTime(int index) const {
    return index >= 1 && static_cast<size_t>(index) <= zs_boss_list_.size() ? zs_boss_list_[static_cast<size_t>(index) - 1].refreshTime : 0;
  }
  void SetZSBossList(std::vector<ZSBossRow> rows) { zs_boss_list_ = std::move(rows); }
  // The grade of the worn zodiac equipment, as the four symbols' conditions read it; 0 until the
  // zodiac equipment keeps its pieces.
  int GetShengXiaoEquipGrade() const { return 0; }

 private:
  std::vector<ZSBossRow> zs_boss_list_;
};
