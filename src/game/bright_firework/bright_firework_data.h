#pragma once
// BrightFireworkData: the New-Year fireworks window's ranking: my place, my atmosphere value and
// the ranking rows. The ranking records of operation view 34 are stored by the operation
// framework for its own pages, so nothing fills this model in play: the window shows no rows,
// "未上榜" and 0 until something stores a ranking here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/server_rows.h"

// A ranking tier of NewYearActConfig's fireworkRankCfg: the places it covers, the atmosphere
// value needed to be listed in it and its awards.
struct FireworkRankTier {
  int32_t minRank = 0;
  int32_t maxRank = 0;
  int64_t targetVal = 0;
  AwardList awards;
  FIELDS(minRank, maxRank, targetVal, awards)
};

// What the fireworks windows read of operation view 34's table (NewYearActConfig): the two
// sub-activity numbers, a firework's price in diamonds and the item shown as the firework (the
// purchase's first row), and the ranking tiers (the ranking list's, in order). Nothing while
// the table is not loaded; a list that does not read is logged once and reads as empty.
struct NewYearFireworkCfg {
  std::optional<int64_t> buyFireworkType;
  std::optional<int64_t> fireworkRankType;
  int64_t price = 0;
  std::optional<AwardEntry> item;
  std::vector<FireworkRankTier> tiers;
};
NewYearFireworkCfg ReadNewYearFireworkCfg();

struct BrightRankRow {
  std::string name;
  int64_t value = 0;
};

class BrightFireworkData : public Singleton<BrightFireworkData> {
 public:
  BrightFireworkData() : Singleton(this, "[BrightFireworkData] Attemp to create a singleton twice !") {}

  const std::vector<BrightRankRow>& GetRankList() const { return rank_list; }
  struct MyRank {
    int rank = 0;
    int64_t value = 0;
  };
  // (0, 0) while no ranking has been stored.
  MyRank GetMyRankInfo() const { return {my_rank, my_value}; }

  // The state: my place (0 off the list), my value, the rows in place order.
  int my_rank = 0;
  int64_t my_value = 0;
  std::vector<BrightRankRow> rank_list;
};
