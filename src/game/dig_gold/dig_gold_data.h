#pragma once
// DigGoldData: the treasure-map dig, as far as the boss tests read it: the dig's dungeon.
class DigGoldData {
 public:
  // The dungeon of the treasure map item 308 (TreasureMapCfg.NormalFuben); 0 without a row.
  static int GetFubenId();
};
