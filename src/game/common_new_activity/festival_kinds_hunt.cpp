// The treasure-hunt pages: hunt milestones, the treasure preview, the limited hunt wheel and the
// Qixi hunt — their page records and red dots.
#include <array>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "game/bag/item_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_func.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_hunt_pages.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/explore/explore_ctrl.h"

namespace {

using HuntData = CommonNewActivityData;

// A zero or negative nIndex means there is no spin result to give; a positive one is passed on as
// the server sent it.
std::optional<int> LimitXunbaoSpin(const FestivalCall&, const FestivalLimitXunbaoRecord* r, const LimitXunbaoConfig*) {
  if (!r || r->nIndex <= 0) return std::nullopt;
  return r->nIndex;
}

// A server flag list read past its end gives 0.
int32_t FlagAt(const std::vector<int32_t>& flags, size_t i) { return i < flags.size() ? flags[i] : 0; }

// Whether the draw warehouse holds an item (an entry at index 0).
bool WarehouseHoldsAny() {
  // The Instance test comes first so that asking before the explore controller exists answers
  // false instead of dereferencing null.
  return ExploreCtrl::Instance && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty();
}

// Each page class gets its own instantiation, and the address of that instantiation is stored as
// the kind's make_page. The parameters and the base-class return type must therefore stay the same
// for all of them.
template <class Page>
std::unique_ptr<CommonActivityRender> MakeHuntPage(std::string_view view_name, int page_type, int tab,
                                                   const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<Page>(view_name, page_type, tab, rows);
}

}  // namespace

// The argument is a zero-based config row, so reaching row 2 gives 49, and reaching no row gives
// 0. The steps are uneven, so the bar follows this table and not the ratio of the counts.
int AllXunbaoPercent(std::optional<size_t> reached_row) {
  constexpr std::array<int, 5> kPercents = {10, 27, 49, 70, 100};
  return reached_row && *reached_row < kPercents.size() ? kPercents[*reached_row] : 0;
}

// Each gift owns an equal share of the bar, and progress inside a share is linear between the
// previous gift's count and its own. With counts 10, 30 and 60 and nActorCount 20, the first share
// is full and the second is half full, 1/3 + 1/6, which gives 50. The counts must be ascending for
// the shares to add up this way.
int QixiXunbaoPercent(const std::vector<QixiGift>& gifts, int64_t nActorCount) {
  if (gifts.empty()) return 0;
  const double share = 1.0 / static_cast<double>(gifts.size());
  double fill = 0;
  int64_t before = 0;
  for (const QixiGift& g : gifts) {
    const int64_t c = g.row.count;
    // The partial branch runs only when nActorCount lies strictly between before and c, so c -
    // before is positive and the division never meets zero.
    if (nActorCount >= c) fill += share;
    else if (before < nActorCount && nActorCount < c)
      fill += share * static_cast<double>(nActorCount - before) / static_cast<double>(c - before);
    before = c;
  }
  // A hair over the whole for sums of thirds that land just below it.
  return static_cast<int>(std::floor(fill * 100 + 1e-9));
}

FestivalPageRecord CommonNewActivityData::GetCommonAllXunbao(const FestivalCall&, const FestivalAllXunbaoRecord* r,
                                                            const std::vector<XunbaoMilestoneRow>* c) {
  AllXunbaoPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nXunbaoTimes = r->nXunbaoTimes;
  out.tConfig = *c;
  // Sized to the config before the loop, so rows the loop skips keep 0 and the other flags stay at
  // their config index.
  out.tXunbaoFlags.assign(c->size(), 0);
  std::optional<size_t> reached;
  for (size_t i = 0; i < c->size(); ++i) {
    const XunbaoMilestoneRow& row = (*c)[i];
    // A row without awards gets no name and keeps flag 0, and it does not move the progress bar
    // even when its count is met.
    if (row.awards.empty()) continue;
    const bool met = row.count <= r->nXunbaoTimes;
    // Overwritten by each later met row, so the bar ends on the last one in config order.
    if (met) reached = i;
    // The row is named after its first converted award only; without a cell or an item config, no
    // name is written for it.
    const std::vector<CommonFunc::AwardData> cells = CommonFunc::ChangeDataListByParam(row.awards, true, true, true);
    if (!cells.empty())
      if (const ItemConfigRecord* item = ItemData::Config(cells.front().id)) out.tNameList[i] = item->name;
    const int32_t f = FlagAt(r->tXunbaoFlags, i);
    // Server flag 0 becomes 1 when the count is met and stays 0 otherwise, server flag 1 becomes
    // 2, and other values pass unchanged. With 30 hunts, a row of count 20 and flag 0 shows 1,
    // while a row of count 40 shows 0.
    out.tXunbaoFlags[i] = f == 0 ? (met ? 1 : 0) : f == 1 ? 2 : f;
  }
  out.nPercent = AllXunbaoPercent(reached);
  return KindValuePtr::Make(std::move(out));
}

int CommonNewActivityData::GetCommonAllXunbaoNum(const FestivalCall&, const FestivalAllXunbaoRecord* r,
                                                const std::vector<XunbaoMilestoneRow>* c) {
  if (!r || !c) return 0;
  // Reads the raw server flags, where 0 plus a met count is what the page record turns into 1. One
  // such row is enough, so the result is 0 or 1 and not a number of rows.
  for (size_t i = 0; i < c->size(); ++i)
    if (FlagAt(r->tXunbaoFlags, i) == 0 && (*c)[i].count <= r->nXunbaoTimes) return 1;
  return 0;
}

FestivalPageRecord CommonNewActivityData::GetCommonQiXiXunbao(const FestivalCall&, const FestivalQixiXunbaoRecord* r,
                                                             const QixiXunbaoConfig* c) {
  QixiXunbaoPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nActorCount = r->nActorCount;
  // An empty tag list leaves the gift list empty, so no gift can light the red dot; the cost,
  // rewards and maximum below are still filled.
  if (!r->tAwardsTag.empty()) {
    for (size_t k = 0; k < c->drawAwards.size(); ++k) {
      QixiGift g{c->drawAwards[k], FlagAt(r->tAwardsTag, k)};
      // The job's awards replace those in the copied row, so the shared config keeps its full
      // list.
      g.row.awards = CommonDataManager::GetAttrByJob(g.row.awards);
      // Tag 1 turns into 0 once the count is met, and 0 is the status the red dot looks for. With
      // a count of 50, tag 1 stays 1 at 49 draws and becomes 0 at 50.
      if (g.status == 1 && g.row.count <= r->nActorCount) g.status = 0;
      out.tGiftList.push_back(std::move(g));
    }
  }
  // The last row supplies the maximum, which relies on the rows being in ascending order of count.
  if (!c->drawAwards.empty()) out.nMaxCount = c->drawAwards.back().count;
  out.tCostCfg = c->drawCost;
  out.tRewardList = c->clientShowLib;
  return KindValuePtr::Make(std::move(out));
}

// Builds the whole page record and reads its statuses, so the rule that turns 1 into 0 lives in
// one place and the dot cannot disagree with the page.
int CommonNewActivityData::GetCommonQiXiXunbaoRemidNum(const FestivalCall& call, const FestivalQixiXunbaoRecord* r,
                                                      const QixiXunbaoConfig* c) {
  if (!r || !c) return 0;
  // The page record is held while its list is read.
  const FestivalPageRecord page = GetCommonQiXiXunbao(call, r, c);
  // The builder makes this record type on each of its paths, so the result is used without a null
  // test.
  const auto* record = page.As<QixiXunbaoPageRecord>();
  for (const QixiGift& g : record->tGiftList)
    if (g.status == 0) return 1;
  // Items waiting in the warehouse light the dot even when no gift is due, but only once both
  // record and config are there.
  return WarehouseHoldsAny() ? 1 : 0;
}

FestivalPageRecord CommonNewActivityData::GetCommonLimitXunbao(const FestivalCall&, const FestivalLimitXunbaoRecord* r,
                                                              const LimitXunbaoConfig* c) {
  LimitXunbaoPageRecord out;
  if (!r || !c) return KindValuePtr::Make(std::move(out));
  out.nConsume = c->consumes.empty() ? 0 : c->consumes.front().count;
  out.nIndex = r->nIndex;
  // With turnTableLoop 5 and 2 resets used, 3 are left.
  out.nLeftResetTimes = c->turnTableLoop - r->nResetTimes;
  out.nTotalResetTimes = c->turnTableLoop;
  out.tServerRecords = r->tServerRecords;
  for (size_t i = 0; i < c->AwardTableLib.size(); ++i) out.tAwardList.push_back({c->AwardTableLib[i], FlagAt(r->tFlagLists, i)});
  return KindValuePtr::Make(std::move(out));
}

// This kind has neither a server record nor a config of its own: the list comes from a separate
// table, and library 1 stands in while the explore controller does not exist.
FestivalPageRecord CommonNewActivityData::GetCommonFindTreasure(const FestivalCall&, const FestivalNone*, const FestivalNone*) {
  FindTreasurePageRecord out;
  out.tListTreasure = GetXunbaoShowList(ExploreCtrl::Instance ? ExploreCtrl::Instance->data->GetLibIndex() : 1);
  return KindValuePtr::Make(std::move(out));
}

// lib_index counts from 1. A missing table, a failed read or an index outside the table all give
// an empty list.
std::vector<AwardEntry> GetXunbaoShowList(int lib_index) {
  const std::shared_ptr<const FestivalServerTable> table = festival_host_views::LoadTable(kXunbaoShowTable);
  if (!table) return {};
  std::optional<std::string> error;
  // show must outlive libs, which points into it; the return below copies the chosen list out
  // before show is released.
  const KindValuePtr show = FestivalReadConfig<XunbaoShowConfig>(table, kXunbaoShowList, error);
  // The reader gives its reason once per loaded table.
  if (error) ErrorLog(kXunbaoShowTable, ".", kXunbaoShowList, " does not read: ", *error);
  const auto* libs = show.As<XunbaoShowConfig>();
  // The test for below 1 comes before the cast, since a negative index turned into size_t would
  // become a huge number.
  if (!libs || lib_index < 1 || static_cast<size_t>(lib_index) > libs->size()) return {};
  return (*libs)[static_cast<size_t>(lib_index) - 1];
}

void RegisterHuntKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  FESTIVAL_PAGE_TYPE(kinds, AllXunbao);
  FESTIVAL_PAGE_TYPE(kinds, FindTreasure);
  FESTIVAL_PAGE_TYPE(kinds, LimitXunbao);
  FESTIVAL_PAGE_TYPE(kinds, QiXiXunbao);
  FillFestivalKind<FestivalAllXunbaoRecord, XunbaoMilestoneConfig>(
      kinds, T::AllXunbao, {.build = &HuntData::GetCommonAllXunbao, .count = &HuntData::GetCommonAllXunbaoNum});
  // Has a spin reader but no count function, so this page shows no red dot.
  FillFestivalKind<FestivalLimitXunbaoRecord, LimitXunbaoConfig>(
      kinds, T::LimitXunbao, {.build = &HuntData::GetCommonLimitXunbao, .spin = &LimitXunbaoSpin});
  kinds.Fill(T::LimitXunbao, {.make_page = &MakeHuntPage<LimitXunbaoRender>, .takes_trun_table = true});
  FillFestivalKind<FestivalQixiXunbaoRecord, QixiXunbaoConfig>(
      kinds, T::QiXiXunbao, {.build = &HuntData::GetCommonQiXiXunbao, .count = &HuntData::GetCommonQiXiXunbaoRemidNum});
  kinds.Fill(T::QiXiXunbao, {.make_page = &MakeHuntPage<QixiXunbaoRender>});
  kinds.Fill(T::AllXunbao, {.make_page = &MakeHuntPage<AllXunbaoRender>});
  FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::FindTreasure, {.build = &HuntData::GetCommonFindTreasure});
  kinds.Fill(T::FindTreasure, {.make_page = &MakeHuntPage<FineTreasureRender>});
}
