#pragma once
// The consumption and recharge rankings' data: their configs as the tables hold them and the
// one page record both pages draw (the twin's fields read into the same shape).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// The layout table of the ranking and competition pages: the competition page and its row, and
// the row of ranks 2 and 3 (the two ranking pages stand in the host's own tables).
namespace festival_rank_ui {
inline constexpr const char* kTable = "festival_rank_ui_cfg";
inline constexpr int kCompete = 1;
inline constexpr int kCompeteRow = 2;
inline constexpr int kRankRow = 3;
}  // namespace festival_rank_ui

// ---- configs ----

// The consumption ranking: a row per rank (the least total it needs, its awards), the
// participation reward and the least total that counts the player as ranked.
struct ConsumeRankRow {
  int64_t needYb = 0;
  std::vector<AwardEntry> award;
  FIELDS(needYb, award)
};
struct ConsumeRankPartake {
  int64_t needYb = 0;
  std::vector<AwardEntry> award;
  FIELDS(needYb, award)
};
struct ConsumeRankConfig {
  std::vector<ConsumeRankRow> rankAward;
  ConsumeRankPartake partakeAwards;
  int64_t rankNeedYb = 0;
  FIELDS(rankAward, partakeAwards, rankNeedYb)
};
// The recharge ranking.
struct RechargeRankRow {
  int64_t needYB = 0;
  std::vector<AwardEntry> award;
  FIELDS(needYB, award)
};
struct RechargeRankPartake {
  int64_t awardGrade = 0;
  std::vector<AwardEntry> awards;
  FIELDS(awardGrade, awards)
};
struct RechargeRankConfig {
  std::vector<RechargeRankRow> rankAward;
  RechargeRankPartake partakeAward;
  FIELDS(rankAward, partakeAward)
};

// ---- the page record ----

// A rank's row of the config: the least total and the awards.
struct RankAwardRow {
  int64_t need = 0;
  std::vector<AwardEntry> award;
};
// The ranking's config as the page reads it.
struct RankAwardTable {
  std::vector<RankAwardRow> rankAward;
  int64_t partake_need = 0;
  std::vector<AwardEntry> partake_award;
};
struct RankPageRecord {
  int nFlag = 0;
  int64_t nMyReCount = 0;
  int nMyRankNum = 0;
  std::map<int, FestivalRankEntry> tRankData;  // placed rank (from 1) -> the server's entry
  std::optional<RankAwardTable> tRankAward;    // none without a record or a config
};

namespace festival_ranks {
// The rank of each entry, in the server's order: the best rank whose least total it reaches,
// or the rank after the last one taken when that rank is taken already; an entry reaching no
// rank is not placed. `needs` are the ranks' least totals in rank order.
std::map<int, FestivalRankEntry> PlaceRanks(const std::vector<FestivalRankEntry>& entries, const std::vector<int64_t>& needs);
// The player's place (from 1) in the server's first `rows` entries: the entry of the player's
// role id, else (among the entries without an id) the last of the player's name; 0 when not
// among them.
int OwnPlace(const std::vector<FestivalRankEntry>& entries, size_t rows, const std::string& own_name, int64_t own_id);
// The participation reward can be claimed now.
bool PartakeClaimable(const RankPageRecord& r);

FestivalPageRecord ConsumeRank(const FestivalCall& call, const FestivalRankRecord* r, const ConsumeRankConfig* c);
int ConsumeRankCount(const FestivalCall& call, const FestivalRankRecord* r, const ConsumeRankConfig* c);
FestivalPageRecord TotalRechargeRank(const FestivalCall& call, const FestivalRankRecord* r, const RechargeRankConfig* c);
int TotalRechargeRankCount(const FestivalCall& call, const FestivalRankRecord* r, const RechargeRankConfig* c);
}  // namespace festival_ranks
