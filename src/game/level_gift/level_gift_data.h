#pragma once
// LevelGiftData: the pop-up level gift's claim states as the server last reported them, one a row
// of the level-gift table in row order (0 not yet claimed); empty until the first report, so no
// level has a gift before it.
#include <cstdint>
#include <vector>

#include "base/singleton.h"
#include "config/server/level_gift_table.h"

class LevelGiftData : public Singleton<LevelGiftData> {
 public:
  LevelGiftData() : Singleton(this, "[LevelGiftData] Attempt to create a singleton twice!") {}
  // The items of the first row of the level whose claim state is known and 0; null when none.
  const std::vector<LevelGiftItemRow>* GetAwardByLevel(int level) const;
  void SetAwardFlag(std::vector<int32_t> list) { award_flag = std::move(list); }
  const std::vector<int32_t>& GetAwardFlag() const { return award_flag; }

 private:
  std::vector<int32_t> award_flag;
};
