#pragma once
// The treasure competition's pages (host window 27): two competitions, each with a ranking page
// (`JingJi_sp`, `JingJi_mj`) and a target page (`JingJi_sp_tz`, `JingJi_mj_tz`). Their config
// rows and the page record one page class draws for all four.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "game/common_new_activity/festival_target_records.h"
#include "protocol/festival_records.h"

// A ranking row: the rank number shown, the least total its tip names, its awards.
struct CompeteRankRow {
  int32_t rank = 0;
  int64_t needConsume = 0;
  std::vector<AwardEntry> award;
  FIELDS(rank, needConsume, award)
};
using CompeteRankConfig = std::vector<CompeteRankRow>;
// A target row is a recharge target's shape: {needYB, awards}.
using CompeteTargetConfig = std::vector<RechargeTargetRow>;

// A row of either page: a ranking page's rows carry the rank fields and the server's entry at
// the same position; a target page's rows the target fields and their claim state.
struct CompeteItem {
  std::string viewName;
  int actType = 0;
  // ranking rows
  int32_t rank = 0;
  int64_t needConsume = 0;
  std::vector<AwardEntry> award;
  std::optional<FestivalCompeteEntry> roleInfo;
  // target rows
  int64_t needYB = 0;
  std::vector<AwardEntry> awards;
  int index = 0;  // the row's place in its config list, from 1
  int64_t total_xh = 0;
  int nStatus = 0;
};
struct CompetePageRecord {
  int64_t total_xh = 0;
  std::vector<CompeteItem> config;
};

namespace festival_compete {
// True for the two ranking page types.
bool IsRankingType(int page_type);
FestivalPageRecord Ranking(const FestivalCall& call, const FestivalCompeteRankRecord* r, const CompeteRankConfig* c);
FestivalPageRecord Targets(const FestivalCall& call, const FestivalTargetListRecord* r, const CompeteTargetConfig* c);
int TargetsCount(const FestivalCall& call, const FestivalTargetListRecord* r, const CompeteTargetConfig* c);
}  // namespace festival_compete
