#include "game/dig_gold/dig_gold_data.h"

#include "config/server/treasure_map_table.h"

namespace {
constexpr int kDigMapItem = 308;
}

int DigGoldData::GetFubenId() {
  if (!TreasureMapCfg) return 0;
  auto it = TreasureMapCfg->NormalFuben.find(kDigMapItem);
  return it == TreasureMapCfg->NormalFuben.end() ? 0 : it->second.fubenId;
}
