// The Christmas treasure search and the Halloween dungeon page.
#include <algorithm>
#include <array>

#include "game/common/reward_states.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_christmas_halloween_pages.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/explore/explore_ctrl.h"

namespace {
using Data = CommonNewActivityData;
// The first stretch of the progress bar is 6 wide and the later ones 19; ChristmasPercent adds
// these up stretch by stretch.
constexpr std::array<double, 6> kSegmentWeights = {6, 19, 19, 19, 19, 19};
}  // namespace

// Turns a draw total into a bar position: the full weight of each milestone passed, plus a linear
// share of the stretch under way. With counts 10, 30, 60 and a total of 20, the first weight gives
// 6 and (20 - 10) / (30 - 10) * 19 gives 9.5, so the result is 15.5. The counts must ascend.
double ChristmasPercent(const std::vector<int64_t>& counts, int64_t total) {
  if (counts.empty()) return 0;
  // Segments count from 1. The loop does not stop early, so the last count the total exceeds
  // decides; a total equal to a count stays in that count's segment and fills it.
  size_t segment = 1;
  for (size_t k = 0; k < counts.size(); ++k)
    if (total > counts[k]) segment = k + 2;
  double percent = 0;
  for (size_t s = 1; s < segment && s <= kSegmentWeights.size(); ++s) percent += kSegmentWeights[s - 1];
  if (segment <= kSegmentWeights.size()) {
    // The first segment starts from 0. Past the last milestone both indexes clamp to the last
    // count, so the stretch has no length and adds nothing.
    const int64_t previous = segment >= 2 ? counts[std::min(segment - 2, counts.size() - 1)] : 0;
    const int64_t current = counts[std::min(segment - 1, counts.size() - 1)];
    // Equal neighbouring counts would divide by zero below.
    if (current > previous) {
      const double done = static_cast<double>(total - previous) / static_cast<double>(current - previous) *
                          kSegmentWeights[segment - 1];
      percent += std::min(done, 100.0);
    }
  }
  return percent;
}

// Entries bought by spending, less those used: 500 spent at 200 per entry is 2 by whole division,
// and 1 used leaves 1. The result goes below 0 when more were used than the spending covers.
int64_t HalloweenPageRecord::EntriesLeft() const {
  if (!config || config->consumeYbAdd <= 0) return 0;
  return nConsumeYB / config->consumeYbAdd - nEnterTimes;
}

FestivalPageRecord CommonNewActivityData::GetCommonChristmas(const FestivalCall& call, const FestivalRareDrawRecord* r,
                                                            const ChristmasConfig* c) {
  ChristmasPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nActorCount = r->nActorCount;
  out.tClientShowLib = c->clientShowLib;
  out.nDrawCost = c->drawCost;
  std::vector<int64_t> counts;
  for (size_t k = 0; k < c->drawAwards.size(); ++k) {
    const XunbaoMilestoneRow& row = c->drawAwards[k];
    // A tag list shorter than the milestones reads the missing ones as not taken.
    const int status = k < r->tAwardsTag.size() ? r->tAwardsTag[k] : ComTemplateActConfig::NotDraw;
    // The row's number counts from 1, while the tag list is read from 0.
    out.tSortData.push_back({static_cast<int>(k) + 1, row.count, row.awards, status, std::string(call.view_name), r->nActorCount});
    counts.push_back(row.count);
  }
  out.nPerCont = ChristmasPercent(counts, r->nActorCount);
  return KindValuePtr::Make(std::move(out));
}

// Returns 1 or 0, not a number of claims. Anything in the explore warehouse is enough; otherwise
// the first milestone reached and not yet taken decides.
int CommonNewActivityData::GetCommonChristmasNum(const FestivalCall&, const FestivalRareDrawRecord* r, const ChristmasConfig* c) {
  if (!r || !c) return 0;
  if (ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty()) return 1;
  for (size_t k = 0; k < c->drawAwards.size(); ++k) {
    const int status = k < r->tAwardsTag.size() ? r->tAwardsTag[k] : ComTemplateActConfig::NotDraw;
    if (c->drawAwards[k].count <= r->nActorCount && status == ComTemplateActConfig::NotDraw) return 1;
  }
  return 0;
}

FestivalPageRecord CommonNewActivityData::GetCommonHalloween(const FestivalCall&, const FestivalHalloweenRecord* r,
                                                            const HalloweenConfig* c) {
  HalloweenPageRecord out;
  // The config is copied before the record test, so the page still has it while the server's
  // record is missing.
  if (c) out.config = *c;
  if (!r) return KindValuePtr::Make(std::move(out));
  out.nConsumeYB = r->nConsumeYB;
  out.nEnterTimes = r->nEnterTimes;
  out.nPassTimes = r->nPassTimes;
  out.nFlag = r->nFlag;
  if (c) {
    out.tAwards = c->showAwards;
    if (c->clientEffect) out.tClientEffect = *c->clientEffect;
  }
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonHalloweenNum(const FestivalCall&, const FestivalHalloweenRecord* r, const HalloweenConfig* c) {
  if (!r) return 0;
  // A scratch page record lets the red dot use the same EntriesLeft rule as the page. Without a
  // config it stays at 0 entries.
  HalloweenPageRecord shown;
  shown.nConsumeYB = r->nConsumeYB;
  shown.nEnterTimes = r->nEnterTimes;
  if (c) shown.config = *c;
  if (shown.EntriesLeft() > 0) return 1;
  // With no entry left, the dot needs enough passes and a flag still at 0.
  return c && r->nPassTimes >= c->passTime && r->nFlag == 0 ? 1 : 0;
}

// The record and config types given to each FillFestivalKind call are the ones its build and count
// functions take.
void RegisterChristmasHalloweenKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, Christmas);
  FESTIVAL_PAGE_TYPE(kinds, Halloween);
  // Its tips and particles run once, on the record's arrival (the host window's row step): the
  // page only draws the record.
  FillFestivalKind<FestivalRareDrawRecord, ChristmasConfig>(
      kinds, T::Christmas, {.build = &Data::GetCommonChristmas, .count = &Data::GetCommonChristmasNum});
  FillFestivalKind<FestivalHalloweenRecord, HalloweenConfig>(
      kinds, T::Halloween, {.build = &Data::GetCommonHalloween, .count = &Data::GetCommonHalloweenNum});
  RegisterFestivalPage<ChristmasRender>(kinds, T::Christmas, "Christmas page");
  RegisterFestivalPage<HalloweenRender>(kinds, T::Halloween, "Halloween page");
}
