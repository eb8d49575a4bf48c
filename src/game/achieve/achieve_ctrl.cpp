#include "game/achieve/achieve_ctrl.h"

#include "config/server/fuben_cfg_tables.h"

AchieveCtrl::AchieveCtrl() : Singleton(this, "[AchieveCtrl] attempt to create singleton twice!") {}

std::pair<const ChallengeLevelRow*, int> AchieveData::GetExpLevelCfg(int index) {
  std::shared_ptr<const ChallengeFubenConfigTable> cfg = ChallengeFubenConfig;
  if (!cfg) return {nullptr, 0};
  for (size_t i = 0; i < cfg->levelCfg.size(); ++i) {
    const ChallengeLevelRow& row = cfg->levelCfg[i];
    if (row.levelInte.size() >= 2 && row.levelInte[0] <= index && index <= row.levelInte[1])
      return {&row, static_cast<int>(i + 1)};
  }
  return {nullptr, 0};
}
