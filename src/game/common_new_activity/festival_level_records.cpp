// The level reward (transformation level, baby level and aptitude), fairyland and charm pages:
// their records and red dots.
#include "game/common_new_activity/festival_level_records.h"

#include <algorithm>

#include "game/common/reward_states.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_data.h"

namespace festival_levels {

namespace {

// A server flag list read past its end.
int32_t LevelFlagAt(const std::vector<int32_t>& flags, size_t k, int32_t missing) { return k < flags.size() ? flags[k] : missing; }

bool IsBabyView(std::string_view view) { return view == ViewName::CommonNewActivityView25; }

// The first of the two fields that is set wins; with neither the target is 0, which any level from
// 0 up has reached.
int64_t LevelOf(const LevelRewardRow& row) { return row.needLevel.value_or(row.nLevel.value_or(0)); }

// A row's state: host view 25 sends raw flags (a missing one reads as 0), the others claim
// states (a missing one as not claimed), made claimable once the level is reached.
int LevelState(const FestivalCall& call, const FestivalLevelRewardRecord& r, size_t k, int64_t level) {
  const bool met = r.nCurLevel >= level;
  if (IsBabyView(call.view_name)) return RawFlagState(LevelFlagAt(r.tFlagList, k, 0), met);
  const int32_t flag = LevelFlagAt(r.tFlagList, k, GameEnum::SERVER_UNRECEIVED);
  // Only the not claimed state is raised to claimable. Any other flag passes through unchanged,
  // even when the level is below the target.
  return flag == GameEnum::SERVER_UNRECEIVED && met ? GameEnum::SERVER_CANRECEIVED : flag;
}

}  // namespace

// The order of the tests settles the cases: flag 0 with the target met is claimable, flag 1 is
// claimed whether or not it is met, and everything else, such as flag 0 short of the target, is
// not claimed.
int RawFlagState(int32_t flag, bool met) {
  if (flag == 0 && met) return GameEnum::SERVER_CANRECEIVED;
  if (flag == 1) return GameEnum::SERVER_ALREADYRECEIVED;
  return GameEnum::SERVER_UNRECEIVED;
}

FestivalPageRecord HuaShenLevelReward(const FestivalCall& call, const FestivalLevelRewardRecord* r, const LevelRewardConfig* c) {
  LevelRewardPageRecord out;
  // Without server data or config the page still gets a record, in its default state with no rows,
  // rather than nothing.
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  using CTT = CommonNewActivityData::CommonTabType;
  // The baby pages' claims go out under their own page type; the transformation level's under
  // its own name, which the page falls back to.
  const std::optional<int> act_type =
      call.page_type == CTT::babyLevel || call.page_type == CTT::babyZiZhi ? std::optional<int>(call.page_type) : std::nullopt;
  out.nCurLevel = r->nCurLevel;
  for (size_t k = 0; k < c->size(); ++k) {
    const LevelRewardRow& row = (*c)[k];
    const int64_t level = LevelOf(row);
    // The number k + 1 is fixed here, before the sort, because the claim sends it: it must keep
    // naming the config row wherever the row ends up.
    out.tStatusList.push_back({row, static_cast<int>(k + 1), std::string(call.view_name), level, LevelState(call, *r, k, level), act_type});
  }
  std::stable_sort(out.tStatusList.begin(), out.tStatusList.end(), [](const LevelRewardItem& a, const LevelRewardItem& b) {
    const bool ca = a.nStatus == GameEnum::SERVER_ALREADYRECEIVED, cb = b.nStatus == GameEnum::SERVER_ALREADYRECEIVED;
    // When just one of the two is claimed, the other goes first; otherwise config order decides.
    // Rows 1, 2, 3 with row 1 claimed come out as 2, 3, 1.
    if (ca != cb) return cb;
    return a.index < b.index;
  });
  return KindValuePtr::Make(std::move(out));
}

// A yes or no for the red dot, not a total: it stops at the first claimable row. It uses the same
// LevelState as the page, so dot and rows agree.
int HuaShenLevelRewardCount(const FestivalCall& call, const FestivalLevelRewardRecord* r, const LevelRewardConfig* c) {
  if (!r || !c) return 0;
  for (size_t k = 0; k < c->size(); ++k)
    if (LevelState(call, *r, k, LevelOf((*c)[k])) == GameEnum::SERVER_CANRECEIVED) return 1;
  return 0;
}

FestivalPageRecord Fairyland(const FestivalCall& call, const FestivalFairylandRecord* r, const FairylandConfig* c) {
  FairylandPageRecord out;
  if (!c) return KindValuePtr::Make(std::move(out));
  std::vector<FairylandMilestone> rows;
  for (size_t k = 0; k < c->size(); ++k) {
    FairylandMilestone item{(*c)[k], std::nullopt, std::nullopt};
    // Without server data the rows carry the config alone; flag and view name are set together or
    // not at all, which the box relies on when it is pressed.
    if (r) {
      item.flag = RawFlagState(LevelFlagAt(r->stateAry, k, 0), r->kill_number >= item.row.killMon);
      item.viewname = std::string(call.view_name);
    }
    rows.push_back(std::move(item));
  }
  out.config = std::move(rows);
  if (r) out.actData = *r;
  return KindValuePtr::Make(std::move(out));
}

int FairylandCount(const FestivalCall&, const FestivalFairylandRecord* r, const FairylandConfig* c) {
  if (!r || !c) return 0;
  for (size_t k = 0; k < c->size(); ++k)
    if (LevelFlagAt(r->stateAry, k, 0) == 0 && (*c)[k].killMon <= r->kill_number) return 1;
  return 0;
}

namespace {
// Status 2 is derived, for a flag of 0 whose points are reached; other flags pass as they are.
// With a count of 80 and flag 0, 100 points give 2 and 60 points give 0; with flag 1 the result
// stays 1.
int CharmStatus(int32_t flag, int64_t points, int64_t count) { return flag == 0 && points >= count ? 2 : flag; }
}  // namespace

FestivalPageRecord QiXiCharming(const FestivalCall&, const FestivalCharmRecord* r, const CharmConfig* c) {
  CharmPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nPoint = r->nPoint;
  // Takes the last config row, so it is the highest count only if the rows ascend. The test is
  // needed because back() on an empty list is undefined.
  if (!c->empty()) out.nMaxCount = c->back().count;
  // Points and maximum are already filled in, so a record without a status list still shows the
  // points, with no gifts.
  if (!r->tGiftStatusList) return KindValuePtr::Make(std::move(out));
  for (size_t k = 0; k < c->size(); ++k)
    out.tGiftList.push_back({(*c)[k], CharmStatus(LevelFlagAt(*r->tGiftStatusList, k, 0), r->nPoint, (*c)[k].count)});
  return KindValuePtr::Make(std::move(out));
}

int QiXiCharmingCount(const FestivalCall&, const FestivalCharmRecord* r, const CharmConfig* c) {
  // No status list means no dot, just as the page then has no gifts to claim.
  if (!r || !c || !r->tGiftStatusList) return 0;
  for (size_t k = 0; k < c->size(); ++k)
    if (CharmStatus(LevelFlagAt(*r->tGiftStatusList, k, 0), r->nPoint, (*c)[k].count) == 2) return 1;
  return 0;
}

}  // namespace festival_levels
