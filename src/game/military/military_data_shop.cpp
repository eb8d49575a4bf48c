// MilitaryData: the rank shop's targets and rows.
#include "game/military/military_data.h"

int64_t MilitaryData::GetMilitaryMaxCount(int rank) {
  if (!CrossMilitaryConfig) return 0;
  // Takes the first row above the rank in table order: with levels 1, 2, 3 and rank 2 it is row
  // 3's value. 0 means that no higher rank exists.
  for (const MilitaryLevelRow& r : CrossMilitaryConfig->LevelCfg)
    if (r.level > rank) return r.value;
  return 0;
}

std::vector<MilitaryShopRow> MilitaryData::GetShopConfig(int tab) {
  std::vector<MilitaryShopRow> out;
  if (!CrossMilitaryConfig) return out;
  for (const MilitaryShopRow& r : CrossMilitaryConfig->ShopitemList)
    if (r.LayOut == tab) out.push_back(r);
  return out;
}
