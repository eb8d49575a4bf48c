// CommonOTActivityData's staged-list and ranking builders: online time, continuous recharge,
// blessings, treasure-hunt milestones, the daily recharge award, multi-stage recharge and the
// rankings. Each takes the server entry (absent: an empty one) and the tab's config and returns
// the record's builder fields; none of them throws or reads past a list. Registered in the kinds
// table by RegisterStageAndRankKinds; the other lists are in common_ot_activity_reward_lists.cpp
// (a file each keeps either compile short).
#include <algorithm>
#include <limits>

#include "base/log.h"
#include "config/server/backstage_act_tables.h"
#include "game/common/act_enum.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "game/common_ot_activity/ot_reward_list_builds.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "runtime/status.h"

namespace {

using namespace ot_rewards;

// ---- kind 23

std::optional<OtOnlineRecord> BuildOnline(const OtBuildArgs& a, const OtOnlineEntry*, const OtRowTree* c) {
  OtOnlineRecord r;
  // The unnamed server entry plays no part here: the shown rows follow from the config alone. Each
  // item keeps a pointer into the config tree, so the tree must outlive the record.
  for (const OtRewardRow* row : RowsOf(c)) r.showItem.push_back({row, a.view_name, a.act_type});
  return r;
}

// The arrival, by the frame clock (which no device setting moves).
void StampOnline(OtOnlineEntry& e) { e.protocoltime = Status::NowTime; }

// ---- kind 30

std::optional<OtContinueRecord> BuildContinue(const OtBuildArgs& a, const OtContinueEntry* e, const OtRowTree* c) {
  OtContinueRecord r;
  // Rows come from the config and their states from the entry, so with either one absent the
  // record stays empty.
  if (!e || !c) return r;
  const int32_t today = a.model.GetOpenDay(a.view_name);
  for (const OtRewardRow* row : RowsOf(c)) {
    // The row's own index picks its flag. A row the server sent no flag for counts as already
    // received, so a short flag list does not offer an award to claim.
    const int32_t flag = Nth(e->flags, row->index).value_or(GameEnum::SERVER_ALREADYRECEIVED);
    // Rows are grouped by target value, so rows of different days with the same target share one
    // list. The record holds the address of the row's awards, not a copy.
    r.tAwardList[row->targetVal].push_back(
        {&row->awards, row->targetVal, flag, a.view_name, row->targetDay, row->index, a.act_type});
    // Only targets set for today become tabs, in config order. A row without a target day never
    // equals today and adds none, while two rows of today with the same target add it twice.
    if (row->targetDay == today) r.tTabGroup.push_back(row->targetVal);
  }
  r.tFlags = e->flags.value_or(std::vector<int32_t>{});
  // The recharge list is read at today's position; a day the server did not list shows as 0.
  r.nRechargeNum = Nth(e->tRechargeNum, today).value_or(0);
  r.nActOpenDay = e->actOpenDay;
  return r;
}

// ---- kind 33

std::optional<OtBlessRecord> BuildBless(const OtBuildArgs&, const OtBlessEntry* e, const OtRowTree* c) {
  OtBlessRecord r;
  // Only the first row matters for this kind. Without it the target and the awards keep the
  // record's defaults, and the counts below are still filled.
  if (const OtRewardRow* first = RowAt(c, 1)) {
    r.tConfig.singleRe = first->targetVal;
    r.tConfig.awards = first->awards;
  }
  // Both from the blessings left, as the server sends them; the page reads leftRewardTime.
  const int64_t jinfen = e ? e->jinfen.value_or(0) : 0;
  r.tConfig.rechargeNum = jinfen;
  r.tConfig.leftRewardTime = jinfen;
  return r;
}

// ---- kind 34

std::optional<OtMilestoneRecord> BuildMilestones(const OtBuildArgs&, const OtMilestoneEntry* e, const OtRowTree* c) {
  OtMilestoneRecord r;
  r.tConfig = RowsOf(c);
  const std::vector<int32_t> ary = e && e->ary ? *e->ary : std::vector<int32_t>{};
  // Counted as doubles so that the division below keeps its fraction.
  const auto n = static_cast<double>(std::count_if(ary.begin(), ary.end(), [](int32_t v) { return v > 0; }));
  // The bar spans the gaps between milestones, hence m - 1: with 5 milestones, 2 reached give 2 /
  // 4 = 50 percent, 4 reached give 100, and 5 reached would give 125 and are clamped to 100.
  const auto m = static_cast<double>(ary.size());
  // With one milestone or none the bar is empty or full; it never leaves 0 to 100.
  r.proNum = m <= 1 ? (n > 0 ? 100 : 0) : std::clamp(n / (m - 1) * 100, 0.0, 100.0);
  return r;
}

// ---- kind 54

std::optional<OtDailyChargeRecord> BuildDailyCharge(const OtBuildArgs& a, const OtDailyChargeEntry* e,
                                                    const OtRowTree* c) {
  OtDailyChargeRecord r;
  if (!e && !c) return r;  // {0, 1, 0, 0, none}
  // With only the config present, an empty entry lets the rest run on its defaults.
  const OtDailyChargeEntry entry = e ? *e : OtDailyChargeEntry{};
  const OtHostView* host = HostOf(a);
  const int32_t s = Nth(entry.flags, 1).value_or(GameEnum::COMMON_UNRECEIVED);
  const OtRewardRow* day = nullptr;
  // Two ways to the day's row. A kind in the host's first_row_kinds takes row 1 of the whole table
  // and reports config index 1; the others go down by gear, then by config index, and take row 1
  // there.
  if (host && Listed(host->first_row_kinds, a.view_type)) {
    day = RowAt(c, 1);
    r.configIndex = 1;
  } else {
    // The gear defaults to 1 and the config index to 0. A level that is not found leaves the next
    // pointer null, so the chain ends with no row instead of a bad read.
    const OtRowTree* gear = c ? c->List(entry.nGear.value_or(1)) : nullptr;
    const OtRowTree* of_day = gear ? gear->List(entry.configIndex.value_or(0)) : nullptr;
    day = RowAt(of_day, 1);
    r.configIndex = entry.configIndex.value_or(0);
    // Set only on this path; a first-row kind leaves the worth at the record's default.
    r.nWorthNum = day ? day->limit : 0;
  }
  r.nRechargeNum = day ? day->targetVal : 0;
  if (day) r.tAwards = day->awards;
  r.nTodayCharge = entry.nowValue.value_or(0);
  // Turns the server's flag into the page's state. With a target of 100, an unreceived flag
  // becomes COMMON_RECEIVED at 100 charged and stays unreceived at 99. The server's own
  // already-received code is swapped for the page's, and other flags pass through.
  if (s == GameEnum::COMMON_UNRECEIVED && r.nTodayCharge >= r.nRechargeNum) r.nStatus = GameEnum::COMMON_RECEIVED;
  else if (s == GameEnum::COMMON_SERVER_ALREADYRECEIVED) r.nStatus = GameEnum::COMMON_ALREADYRECEIVED;
  else r.nStatus = s;
  return r;
}

// ---- kind 55

std::optional<OtMultiStageRecord> BuildMultiStage(const OtBuildArgs& a, const OtMultiStageEntry* e,
                                                  const OtRowTree* c) {
  OtMultiStageRecord r;
  const OtMultiStageEntry entry = e ? *e : OtMultiStageEntry{};
  const int32_t gear = entry.nGear.value_or(1);
  const OtRowTree* cfg = c ? c->List(gear) : nullptr;
  // The first day of this activity within the gear's day pairs; it stays 1 when the view, the gear
  // or the activity type has no entry.
  int32_t s = 1;
  if (const OtViewCfg* view = a.model.ViewCfg(a.view_name))
    if (const std::vector<int32_t>* pairs = view->PairsOfGear(gear))
      if (auto days = SubActDays(*pairs, a.act_type)) s = days->first;
  // Turns the open day into a day of this activity, counted from 1: with a start on day 8, open
  // day 10 gives 10 - 8 + 1 = 3.
  const int32_t today = entry.nOpenDay.value_or(0) - s + 1;
  const std::optional<OtStageDay> e_today = Nth(entry.dataInfo, today);
  // Tells whether anything was charged today. Every record below gets this same value, whatever
  // day its own stage belongs to.
  const bool isBuy = e_today && e_today->chargeNum > 0;
  r.cCount = e_today ? e_today->chargeNum : 0;
  // The server's picks decide which stages appear; the config only supplies their rows. A pick
  // that matches no row, or whose day is not listed, is left out.
  for (const OtStagePick& pick : entry.cfgInfo.value_or(std::vector<OtStagePick>{})) {
    const OtRewardRow* stage = RowAt(cfg, pick.index);
    if (!stage) {
      DebugLog("operation multi-stage recharge: ", a.view_name, " act ", a.act_type, " names no stage ", pick.index);
      continue;
    }
    const int32_t day = stage->targetDay.value_or(0);
    auto charged = Nth(entry.dataInfo, day);
    if (!charged) continue;  // a day the server does not list
    // The charge is that of the stage's own day, unlike isBuy, which is about today.
    r.dataList.push_back({day, charged->chargeNum, stage, pick.bFlag, isBuy});
  }
  // Claimable first; otherwise the smaller flag (below target before claimed).
  auto rank = [](int32_t flag) { return flag == 1 ? -1 : flag; };
  // Flags 2, 0, 1 come out as 1, 0, 2. Equal flags go by the config index, and the stable sort
  // keeps the server's order where that is equal too.
  std::stable_sort(r.dataList.begin(), r.dataList.end(), [&](const OtStageRecord& x, const OtStageRecord& y) {
    if (rank(x.bFlag) != rank(y.bFlag)) return rank(x.bFlag) < rank(y.bFlag);
    return x.cfg->index < y.cfg->index;
  });
  return r;
}

// ---- rankings

std::vector<int64_t> Totals(const std::vector<OtRankPlayer>& players) {
  // One total per player in the same order, so a position found in this list is also a position in
  // players.
  std::vector<int64_t> out;
  for (const OtRankPlayer& p : players) out.push_back(p.totalVal.value_or(0));
  return out;
}

// The first placement form over the rows (the landed rule), each row numbered from 1.
std::vector<OtPlacedRow> PlaceFirstForm(const OtBuildArgs& a, const std::vector<const OtRewardRow*>& rows,
                                        const std::vector<OtRankPlayer>& players, std::optional<int32_t> at_type) {
  std::vector<int64_t> targets;
  for (const OtRewardRow* r : rows) targets.push_back(r->targetVal);
  // A player without a total reaches no threshold.
  std::vector<int64_t> totals = Totals(players);
  // Totals has put 0 for these players, and 0 would still reach a row whose target is 0; the
  // lowest int64 does not.
  for (size_t i = 0; i < players.size(); ++i)
    if (!players[i].totalVal) totals[i] = std::numeric_limits<int64_t>::min();
  const auto places = FillRankPlacesByTarget(targets, totals);
  std::vector<OtPlacedRow> out;
  // Rows and targets run in parallel, so places[i] belongs to rows[i] and holds a position in
  // players. A row nobody reached keeps an empty role.
  for (size_t i = 0; i < rows.size(); ++i) {
    OtPlacedRow p{rows[i], static_cast<int32_t>(i) + 1, std::nullopt, a.view_name, at_type};
    if (i < places.size() && places[i]) p.role = players[*places[i]];
    out.push_back(std::move(p));
  }
  return out;
}

// Narrows the table to the rank-type rows in force on the entry's open day, then places the
// players on them. Each placed row also carries the view's activity type.
std::optional<OtRankRecord> BuildRankByRankType(const OtBuildArgs& a, const OtRankEntry* e, const OtRowTree* c) {
  const OtRankEntry entry = e ? *e : OtRankEntry{};
  OtRankRecord out;
  out.rankAry = PlaceFirstForm(a, RowsOfRankTypeInForce(a, c, entry.open_day),
                               entry.rankAry.value_or(std::vector<OtRankPlayer>{}), a.model.GetActTypeAry(a.view_name));
  return out;
}

// Kind 18: the placed rows are the record's own field; the entry keeps its players as sent.
std::optional<OtRankRecord> BuildPodiumRank(const OtBuildArgs& a, const OtRankEntry* e, const OtRankPanelConfig* c) {
  const OtRankEntry entry = e ? *e : OtRankEntry{};
  const int32_t day = entry.open_day.value_or(-1);
  std::vector<const OtRewardRow*> rows;
  // Filtering comes before placing, so the numbers count only the rows in force: if the first of
  // three rows is out, the second is numbered 1.
  for (const OtRewardRow* r : RowsOf(c ? &c->rows : nullptr))
    if (OtRowInForce(*r, day)) rows.push_back(r);
  OtRankRecord out;
  out.rankAry = PlaceFirstForm(a, rows, entry.rankAry.value_or(std::vector<OtRankPlayer>{}), std::nullopt);
  // Panel type 1 applies when the config or its panel type is absent.
  out.panel_type = c && c->panel_type ? *c->panel_type : 1;
  return out;
}

// Serves two kinds, which is why each row carries the view type. The gear and the config index
// choose the table, and each row gets the name and total of the player placed on it.
std::optional<OtTotalRankRecord> BuildTotalRank(const OtBuildArgs& a, const OtRankEntry* e, const OtRowTree* c) {
  const OtRankEntry entry = e ? *e : OtRankEntry{};
  const std::vector<const OtRewardRow*> rows = RowsOf(GearedTable(a, c, entry.nGear, entry.configIndex));
  const std::vector<OtRankPlayer> players = entry.rankAry.value_or(std::vector<OtRankPlayer>{});
  std::vector<int64_t> targets;
  for (const OtRewardRow* r : rows) targets.push_back(r->targetVal);
  // Here a player without a total competes with 0, unlike in PlaceFirstForm, where such a player
  // is kept out.
  const auto places = OtPlaceSecondForm(targets, Totals(players));
  OtTotalRankRecord out;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The name and total start empty and stay so for a row without a player, so an unfilled place
    // differs from a player with a total of 0.
    OtTotalRankRow row{rows[i], static_cast<int32_t>(i) + 1, a.view_type, std::nullopt, std::nullopt};
    if (i < places.size() && places[i]) {
      row.name = players[*places[i]].name;
      row.totalVal = players[*places[i]].totalVal.value_or(0);
    }
    out.rank_info.push_back(std::move(row));
  }
  out.curConSumeCount = entry.myRankVal.value_or(0);
  return out;
}

}  // namespace

// The template arguments tie each kind number to its config and record types, which must match the
// builder's signature. Kind 18 differs in its config, which carries a panel type beside its rows;
// kinds 37 and 38 share one builder.
void RegisterStageAndRankKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterStageAndRankKinds";
  // The stamp is taken when the entry is received, not when the record is built, so building the
  // list again does not move the arrival time.
  RegisterOtKind<23, OtRowTree, OtOnlineRecord>(kinds, by, {.build = &BuildOnline, .on_receive = &StampOnline});
  RegisterOtKind<30, OtRowTree, OtContinueRecord>(kinds, by, {.build = &BuildContinue});
  RegisterOtKind<33, OtRowTree, OtBlessRecord>(kinds, by, {.build = &BuildBless});
  RegisterOtKind<34, OtRowTree, OtMilestoneRecord>(kinds, by, {.build = &BuildMilestones});
  RegisterOtKind<54, OtRowTree, OtDailyChargeRecord>(kinds, by, {.build = &BuildDailyCharge});
  RegisterOtKind<55, OtRowTree, OtMultiStageRecord>(kinds, by, {.build = &BuildMultiStage});
  RegisterOtKind<13, OtRowTree, OtRankRecord>(kinds, by, {.build = &BuildRankByRankType});
  RegisterOtKind<18, OtRankPanelConfig, OtRankRecord>(kinds, by, {.build = &BuildPodiumRank, .entry_is_record = true});
  RegisterOtKind<37, OtRowTree, OtTotalRankRecord>(kinds, by, {.build = &BuildTotalRank});
  RegisterOtKind<38, OtRowTree, OtTotalRankRecord>(kinds, by, {.build = &BuildTotalRank});
}
