// CommonOTActivityData's reward-list and ranking builders: daily login, login and recharge,
// the target lists, day lists, online time, continuous, single and multi-stage recharge,
// treasure-hunt milestones, the daily recharge award and the rankings. Each takes the server
// entry (absent: an empty one) and the tab's config and returns the record's builder fields;
// none of them throws or reads past a list. Registered in the kinds table by
// RegisterRewardListKinds.
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/log.h"
#include "config/server/backstage_act_tables.h"
#include "game/common/act_enum.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "runtime/status.h"

namespace {

// ---- reading

template <class V>
std::optional<V> Nth(const std::optional<std::vector<V>>& list, int64_t i) {
  if (!list || i < 1 || static_cast<size_t>(i) > list->size()) return std::nullopt;
  return (*list)[static_cast<size_t>(i) - 1];
}

bool ReadTree(const nlohmann::json& j, OtRowTree& out, const std::string& path, std::string& error) {
  if (!j.is_array()) {
    error = path + ": expected a list";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    const std::string at = path + "[" + std::to_string(i + 1) + "]";
    if (e.is_object()) {
      OtRewardRow row;
      AwardEntry item;
      try {
        refl::FromJson(e, row, at);
        refl::FromJson(e, item, at);
      } catch (const std::exception& ex) {
        error = ex.what();
        return false;
      }
      out.rows.push_back(std::move(row));
      out.items.push_back(std::move(item));
    } else if (e.is_array()) {
      OtRowTree child;
      if (!ReadTree(e, child, at, error)) return false;
      out.lists.push_back(std::move(child));
    } else if (e.is_number_integer()) {
      out.numbers.push_back(e.get<int64_t>());
    } else {
      error = at + ": expected a row, a list or a whole number";
      return false;
    }
  }
  return true;
}

bool HasGear(const OtHostView& host, int32_t kind) {
  return std::find(host.geared_kinds.begin(), host.geared_kinds.end(), kind) != host.geared_kinds.end();
}
bool Listed(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::vector<const OtRewardRow*> RowsOf(const OtRowTree* tree) {
  std::vector<const OtRewardRow*> out;
  if (tree)
    for (const OtRewardRow& r : tree->rows) out.push_back(&r);
  return out;
}

const OtRewardRow* RowAt(const OtRowTree* tree, int32_t i) {
  if (!tree || i < 1 || static_cast<size_t>(i) > tree->rows.size()) return nullptr;
  return &tree->rows[static_cast<size_t>(i) - 1];
}

const OtHostView* HostOf(const OtBuildArgs& a) { return FindOtHostView(a.view_name); }

// The rows a geared view's list reads: its gear's table when the entry names its day, the list
// itself otherwise; the gear's day table for the act types that are per day.
const OtRowTree* GearedTable(const OtBuildArgs& a, const OtRowTree* config, std::optional<int32_t> gear,
                             std::optional<int32_t> day_or_stage) {
  const OtHostView* host = HostOf(a);
  if (!config || !host || !HasGear(*host, a.view_type) || !day_or_stage) return config;
  const OtViewCfg* view = a.model.ViewCfg(a.view_name);
  const bool per_day = view && Listed(view->gear_day_act_types, a.act_type);
  const OtRowTree* by_gear = config->List(gear.value_or(1));
  return per_day && by_gear ? by_gear->List(*day_or_stage) : by_gear;
}

// ---- daily login, kinds 1 and 9

template <bool kRecharge>
std::optional<OtLoginRecord> BuildLogin(const OtBuildArgs& a, const OtLoginEntry* e, const OtRowTree* c) {
  const OtLoginEntry entry = e ? *e : OtLoginEntry{};
  const OtHostView* host = HostOf(a);
  const bool award_list = host && Listed(host->award_list_kinds, a.view_type);
  const int32_t d = a.model.GetOpenDay(a.view_name);
  const OtRowTree* rows = entry.configIndex && host && HasGear(*host, a.view_type) ? (c ? c->List(entry.nGear.value_or(1)) : nullptr) : c;
  OtLoginRecord r;
  const OtRewardRow* day = RowAt(rows, d);
  r.awards_index = day && !(kRecharge && award_list) ? day->index : 1;
  if (award_list) {
    // The list itself is the awards shown.
    if (rows) r.awards = rows->items;
  } else if (const OtRewardRow* shown = day ? day : RowAt(rows, 1)) {
    r.awards = shown->awards;
  }
  const bool claimed = Nth(entry.ary, r.awards_index) == 1;
  if (kRecharge && !(entry.nowValue && *entry.nowValue > 0)) r.btn_state = ACT_ENUM::BTN_STATE_NO;
  else r.btn_state = claimed ? ACT_ENUM::BTN_STATE_END : ACT_ENUM::BTN_STATE_CAN;
  return r;
}

// ---- target lists, kinds 2, 15, 24, 39 and 41

std::vector<std::optional<int32_t>> FlagsByPosition(const OtTargetEntry& e, size_t n) {
  std::vector<std::optional<int32_t>> flags(n);
  for (size_t i = 0; i < n; ++i) flags[i] = Nth(e.ary, static_cast<int64_t>(i) + 1);
  return flags;
}

OtTargetRecord TargetRecord(const OtBuildArgs& a, const OtTargetEntry& e, std::vector<const OtRewardRow*> rows,
                            bool absent_ary_claimed) {
  std::vector<std::optional<int32_t>> flags = FlagsByPosition(e, rows.size());
  if (!e.ary && absent_ary_claimed) std::fill(flags.begin(), flags.end(), 1);
  return {OtTargetRows(rows, flags, e.nowValue.value_or(0), a.view_name, a.act_type, a.view_type)};
}

std::optional<OtTargetRecord> BuildTargetAll(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOf(c), false);
}

// Kinds 13, 14 and 15: the rows of config [rank type] in force on the entry's day, in config
// order; none without a rank type, a list of that key or a day.
std::vector<const OtRewardRow*> RowsOfRankTypeInForce(const OtBuildArgs& a, const OtRowTree* c,
                                                      std::optional<int32_t> open_day) {
  const auto rank = a.model.GetActTypeAry(a.view_name);
  std::vector<const OtRewardRow*> rows;
  if (!open_day) return rows;
  for (const OtRewardRow* r : RowsOf(c && rank ? c->List(*rank) : nullptr))
    if (OtRowInForce(*r, *open_day)) rows.push_back(r);
  return rows;
}

std::optional<OtTargetRecord> BuildTargetByRankType(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOfRankTypeInForce(a, c, entry.open_day), false);
}

std::optional<OtTargetRecord> BuildTargetByGear(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOf(GearedTable(a, c, entry.nGear, entry.nGear)), false);
}

// Kinds 39 and 41: the gear's (and day's) table when the entry names its day; no ary: claimed.
std::optional<OtTargetRecord> BuildTargetByDay(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOf(GearedTable(a, c, entry.nGear, entry.configIndex)), true);
}

// ---- kind 14

std::optional<OtStateListRecord> BuildStateList(const OtBuildArgs& a, const OtStateListEntry* e, const OtRowTree* c) {
  const OtStateListEntry entry = e ? *e : OtStateListEntry{};
  OtStateListRecord r;
  int64_t position = 0;
  for (const OtRewardRow* row : RowsOfRankTypeInForce(a, c, entry.open_day)) {
    ++position;
    r.listAry.push_back({row, Nth(entry.stateAry, position).value_or(0), a.view_name, a.act_type});
  }
  return r;
}

// ---- kind 3

std::optional<OtDayListRecord> BuildDayLists(const OtBuildArgs& a, const OtDayListEntry* e, const OtRowTree* c) {
  const OtDayListEntry entry = e ? *e : OtDayListEntry{};
  const int32_t today = a.model.GetOpenDay(a.view_name);
  OtDayListRecord r;
  if (!entry.open_day) return r;
  for (const OtRewardRow* row : RowsOf(c)) {
    if (!row->openDayInfo || !OtRowInForce(*row, *entry.open_day)) continue;
    const int32_t t = row->actDayAward ? *row->actDayAward : row->targetDay.value_or(0);
    OtDayList& list = r.day_info[t];
    list.viewname = a.view_name;
    list.act_type = a.act_type;
    const int32_t flag = Nth(entry.ary, row->index).value_or(0);
    int32_t state = ACT_ENUM::BTN_STATE_END;
    if (flag == 0) {
      const bool reached = entry.nowValue.value_or(0) >= row->targetVal;
      state = t == today && reached ? ACT_ENUM::BTN_STATE_CAN : ACT_ENUM::BTN_STATE_NO;
    }
    list.rows.push_back({row, state});
  }
  return r;
}

// ---- kind 23

std::optional<OtOnlineRecord> BuildOnline(const OtBuildArgs& a, const OtOnlineEntry*, const OtRowTree* c) {
  OtOnlineRecord r;
  for (const OtRewardRow* row : RowsOf(c)) r.showItem.push_back({row, a.view_name, a.act_type});
  return r;
}

// The arrival, by the frame clock (which no device setting moves).
void StampOnline(OtOnlineEntry& e) { e.protocoltime = Status::NowTime; }

// ---- kind 30

std::optional<OtContinueRecord> BuildContinue(const OtBuildArgs& a, const OtContinueEntry* e, const OtRowTree* c) {
  OtContinueRecord r;
  if (!e || !c) return r;
  const int32_t today = a.model.GetOpenDay(a.view_name);
  for (const OtRewardRow* row : RowsOf(c)) {
    const int32_t flag = Nth(e->flags, row->index).value_or(GameEnum::SERVER_ALREADYRECEIVED);
    r.tAwardList[row->targetVal].push_back(
        {&row->awards, row->targetVal, flag, a.view_name, row->targetDay, row->index, a.act_type});
    if (row->targetDay == today) r.tTabGroup.push_back(row->targetVal);
  }
  r.tFlags = e->flags.value_or(std::vector<int32_t>{});
  r.nRechargeNum = Nth(e->tRechargeNum, today).value_or(0);
  r.nActOpenDay = e->actOpenDay;
  return r;
}

// ---- kind 33

std::optional<OtBlessRecord> BuildBless(const OtBuildArgs&, const OtBlessEntry* e, const OtRowTree* c) {
  OtBlessRecord r;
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
  const auto n = static_cast<double>(std::count_if(ary.begin(), ary.end(), [](int32_t v) { return v > 0; }));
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
  const OtDailyChargeEntry entry = e ? *e : OtDailyChargeEntry{};
  const OtHostView* host = HostOf(a);
  const int32_t s = Nth(entry.flags, 1).value_or(GameEnum::COMMON_UNRECEIVED);
  const OtRewardRow* day = nullptr;
  if (host && Listed(host->first_row_kinds, a.view_type)) {
    day = RowAt(c, 1);
    r.configIndex = 1;
  } else {
    const OtRowTree* gear = c ? c->List(entry.nGear.value_or(1)) : nullptr;
    const OtRowTree* of_day = gear ? gear->List(entry.configIndex.value_or(0)) : nullptr;
    day = RowAt(of_day, 1);
    r.configIndex = entry.configIndex.value_or(0);
    r.nWorthNum = day ? day->limit : 0;
  }
  r.nRechargeNum = day ? day->targetVal : 0;
  if (day) r.tAwards = day->awards;
  r.nTodayCharge = entry.nowValue.value_or(0);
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
  int32_t s = 1;
  if (const OtViewCfg* view = a.model.ViewCfg(a.view_name))
    if (const std::vector<int32_t>* pairs = view->PairsOfGear(gear))
      if (auto days = SubActDays(*pairs, a.act_type)) s = days->first;
  const int32_t today = entry.nOpenDay.value_or(0) - s + 1;
  const std::optional<OtStageDay> e_today = Nth(entry.dataInfo, today);
  const bool isBuy = e_today && e_today->chargeNum > 0;
  r.cCount = e_today ? e_today->chargeNum : 0;
  for (const OtStagePick& pick : entry.cfgInfo.value_or(std::vector<OtStagePick>{})) {
    const OtRewardRow* stage = RowAt(cfg, pick.index);
    if (!stage) {
      DebugLog("operation multi-stage recharge: ", a.view_name, " act ", a.act_type, " names no stage ", pick.index);
      continue;
    }
    const int32_t day = stage->targetDay.value_or(0);
    auto charged = Nth(entry.dataInfo, day);
    if (!charged) continue;  // a day the server does not list
    r.dataList.push_back({day, charged->chargeNum, stage, pick.bFlag, isBuy});
  }
  // Claimable first; otherwise the smaller flag (below target before claimed).
  auto rank = [](int32_t flag) { return flag == 1 ? -1 : flag; };
  std::stable_sort(r.dataList.begin(), r.dataList.end(), [&](const OtStageRecord& x, const OtStageRecord& y) {
    if (rank(x.bFlag) != rank(y.bFlag)) return rank(x.bFlag) < rank(y.bFlag);
    return x.cfg->index < y.cfg->index;
  });
  return r;
}

// ---- rankings

std::vector<int64_t> Totals(const std::vector<OtRankPlayer>& players) {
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
  for (size_t i = 0; i < players.size(); ++i)
    if (!players[i].totalVal) totals[i] = std::numeric_limits<int64_t>::min();
  const auto places = FillRankPlacesByTarget(targets, totals);
  std::vector<OtPlacedRow> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    OtPlacedRow p{rows[i], static_cast<int32_t>(i) + 1, std::nullopt, a.view_name, at_type};
    if (i < places.size() && places[i]) p.role = players[*places[i]];
    out.push_back(std::move(p));
  }
  return out;
}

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
  for (const OtRewardRow* r : RowsOf(c ? &c->rows : nullptr))
    if (OtRowInForce(*r, day)) rows.push_back(r);
  OtRankRecord out;
  out.rankAry = PlaceFirstForm(a, rows, entry.rankAry.value_or(std::vector<OtRankPlayer>{}), std::nullopt);
  out.panel_type = c && c->panel_type ? *c->panel_type : 1;
  return out;
}

std::optional<OtTotalRankRecord> BuildTotalRank(const OtBuildArgs& a, const OtRankEntry* e, const OtRowTree* c) {
  const OtRankEntry entry = e ? *e : OtRankEntry{};
  const std::vector<const OtRewardRow*> rows = RowsOf(GearedTable(a, c, entry.nGear, entry.configIndex));
  const std::vector<OtRankPlayer> players = entry.rankAry.value_or(std::vector<OtRankPlayer>{});
  std::vector<int64_t> targets;
  for (const OtRewardRow* r : rows) targets.push_back(r->targetVal);
  const auto places = OtPlaceSecondForm(targets, Totals(players));
  OtTotalRankRecord out;
  for (size_t i = 0; i < rows.size(); ++i) {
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

// ---- the shared rules

const OtRowTree* OtRowTree::List(std::optional<int32_t> i) const {
  if (!i || *i < 1 || static_cast<size_t>(*i) > lists.size()) return nullptr;
  return &lists[static_cast<size_t>(*i) - 1];
}

bool OtRowTree::ReadJson(std::string_view json, OtRowTree& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  return ReadTree(j, out, "", error);
}

bool OtRankPanelConfig::ReadJson(std::string_view json, OtRankPanelConfig& out, std::string& error) {
  OtRowTree tree;
  if (!OtRowTree::ReadJson(json, tree, error)) return false;
  // {rows, panel type}: one list of rows and at most one number, nothing else.
  const bool pair = tree.rows.empty() && tree.lists.size() == 1 && tree.lists[0].lists.empty() && tree.numbers.size() <= 1;
  if (!pair && !(tree.rows.empty() && tree.lists.empty() && tree.numbers.empty())) {
    error = "expected the pair {rows, panel type}";
    return false;
  }
  if (!tree.lists.empty()) out.rows = std::move(tree.lists[0]);
  if (!tree.numbers.empty()) out.panel_type = tree.numbers[0];
  return true;
}

bool OtRowInForce(const OtRewardRow& row, int32_t day) {
  if (!row.openDayInfo) return true;
  const auto& w = *row.openDayInfo;
  if (w.size() < 2) return false;
  return w[0] <= day && day <= w[1];
}

std::vector<OtTargetRow> OtTargetRows(const std::vector<const OtRewardRow*>& rows,
                                      const std::vector<std::optional<int32_t>>& flags, int64_t now_value,
                                      const std::string& view_name, int32_t act_type, int32_t view_type) {
  std::vector<OtTargetRow> out;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t f = i < flags.size() ? flags[i].value_or(0) : 0;
    OtTargetRow r{rows[i], ACT_ENUM::BTN_STATE_END, 3, view_name, act_type, view_type};
    if (f == 0) {
      const bool reached = now_value >= rows[i]->targetVal;
      r.nStatus = reached ? ACT_ENUM::BTN_STATE_CAN : ACT_ENUM::BTN_STATE_NO;
      r.nStatusIndex = reached ? 1 : 2;
    }
    out.push_back(std::move(r));
  }
  std::stable_sort(out.begin(), out.end(), [](const OtTargetRow& a, const OtTargetRow& b) {
    if (a.nStatusIndex != b.nStatusIndex) return a.nStatusIndex < b.nStatusIndex;
    return a.cfg->index < b.cfg->index;
  });
  return out;
}

std::vector<std::optional<size_t>> OtPlaceSecondForm(const std::vector<int64_t>& targets,
                                                     const std::vector<int64_t>& totals) {
  std::vector<std::optional<size_t>> out(targets.size());
  size_t p = 0;
  for (size_t row = 0; row < targets.size(); ++row) {
    for (size_t i = p; i < totals.size(); ++i) {
      if (totals[i] >= targets[row]) {
        out[row] = i;
        ++p;
        break;
      }
    }
  }
  return out;
}

int64_t OtOnlineSecondsNow(const OtOnlineEntry& entry, double now) {
  return OnlineSeconds(now, entry.protocoltime.value_or(now), entry.nowValue.value_or(0));
}

void RegisterRewardListKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterRewardListKinds";
  RegisterOtKind<1, OtRowTree, OtLoginRecord>(kinds, by, {.build = &BuildLogin<false>});
  RegisterOtKind<9, OtRowTree, OtLoginRecord>(kinds, by, {.build = &BuildLogin<true>});
  RegisterOtKind<2, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetAll});
  RegisterOtKind<15, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByRankType});
  RegisterOtKind<24, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByGear});
  RegisterOtKind<39, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByDay});
  RegisterOtKind<41, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByDay});
  RegisterOtKind<14, OtRowTree, OtStateListRecord>(kinds, by, {.build = &BuildStateList});
  RegisterOtKind<3, OtRowTree, OtDayListRecord>(kinds, by, {.build = &BuildDayLists});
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
