/*
 * Scans in table order: with two rows for one level, the second is offered once the first is
 * claimed.
 */
#include "game/level_gift/level_gift_data.h"

const std::vector<LevelGiftItemRow>* LevelGiftData::GetAwardByLevel(int level) const {
  if (!PopLevelGiftCfg) return nullptr;
  const std::vector<LevelGiftRow>& rows = PopLevelGiftCfg->Awards;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].nLevel == level && i < award_flag.size() && award_flag[i] == 0) return &rows[i].award;
  return nullptr;
}
