// CommonOTActivityData's reward-list builders: daily login, login and recharge, the target
// lists and the day lists, with the row tree reader and the rules every list shares. Each takes
// the server entry (absent: an empty one) and the tab's config and returns the record's builder
// fields; none of them throws or reads past a list. Registered in the kinds table by
// RegisterRewardListKinds; the staged lists and the rankings are in
// common_ot_activity_stage_kinds.cpp.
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
#include "game/common_ot_activity/ot_reward_list_builds.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "runtime/status.h"

namespace {

using namespace ot_rewards;

// ---- reading


bool ReadTree(const nlohmann::json& j, OtRowTree& out, const std::string& path, std::string& error) {
  // Sorts the elements of a list by shape into rows, lists and numbers, recursing into nested
  // lists. Positions are then counted within a shape: in [{...}, [...], 7] the nested list is
  // List(1), although it stands second.
  if (!j.is_array()) {
    error = path + ": expected a list";
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    // Paths are 1-based like the lookups, so an error at "[2][1]" means the first element of the
    // second one.
    const std::string at = path + "[" + std::to_string(i + 1) + "]";
    if (e.is_object()) {
      OtRewardRow row;
      AwardEntry item;
      try {
        // The same object is read twice, as a reward row and as a plain award. Both are pushed
        // together, so rows and items have the same length and order, and BuildLogin can show
        // either form.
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
      // The nested call has already put the full path into error, so it is passed up unchanged.
      if (!ReadTree(e, child, at, error)) return false;
      out.lists.push_back(std::move(child));
    } else if (e.is_number_integer()) {
      // Fractions fail the test for a whole number and end in the error below.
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





// ---- daily login, kinds 1 and 9

template <bool kRecharge>
std::optional<OtLoginRecord> BuildLogin(const OtBuildArgs& a, const OtLoginEntry* e, const OtRowTree* c) {
  // An absent entry becomes one with its optional fields unset, so the code below has a single
  // path with defaults in place of null checks.
  const OtLoginEntry entry = e ? *e : OtLoginEntry{};
  const OtHostView* host = HostOf(a);
  const bool award_list = host && Listed(host->award_list_kinds, a.view_type);
  const int32_t d = a.model.GetOpenDay(a.view_name);
  // The geared table is used when the entry carries a configIndex and the host lists this kind as
  // geared, with gear 1 as default. Otherwise the config's own rows serve.
  const OtRowTree* rows = entry.configIndex && host && HasGear(*host, a.view_type) ? (c ? c->List(entry.nGear.value_or(1)) : nullptr) : c;
  OtLoginRecord r;
  const OtRewardRow* day = RowAt(rows, d);
  // Past the last row, or before day 1, RowAt gives null and the index falls back to 1. With 7
  // rows and open day 9 the first row's awards are shown and the first flag is read.
  r.awards_index = day && !(kRecharge && award_list) ? day->index : 1;
  if (award_list) {
    // The list itself is the awards shown.
    if (rows) r.awards = rows->items;
  } else if (const OtRewardRow* shown = day ? day : RowAt(rows, 1)) {
    r.awards = shown->awards;
  }
  // A missing flag is not equal to 1, so an entry without ary leaves the award unclaimed.
  const bool claimed = Nth(entry.ary, r.awards_index) == 1;
  // The recharge form first asks for a positive nowValue; without one the button stays at
  // BTN_STATE_NO, whatever the flag says.
  if (kRecharge && !(entry.nowValue && *entry.nowValue > 0)) r.btn_state = ACT_ENUM::BTN_STATE_NO;
  else r.btn_state = claimed ? ACT_ENUM::BTN_STATE_END : ACT_ENUM::BTN_STATE_CAN;
  return r;
}

// ---- target lists, kinds 2, 15, 24, 39 and 41

std::vector<std::optional<int32_t>> FlagsByPosition(const OtTargetEntry& e, size_t n) {
  std::vector<std::optional<int32_t>> flags(n);
  // Position i in the row list reads ary's 1-based element i + 1; places beyond ary stay unset and
  // later count as unclaimed.
  for (size_t i = 0; i < n; ++i) flags[i] = Nth(e.ary, static_cast<int64_t>(i) + 1);
  return flags;
}

OtTargetRecord TargetRecord(const OtBuildArgs& a, const OtTargetEntry& e, std::vector<const OtRewardRow*> rows,
                            bool absent_ary_claimed) {
  // Flags are matched by place in the rows as passed in, after filtering, and not by the row's
  // index field. Callers must keep the config order; the sorting comes later, in OtTargetRows.
  std::vector<std::optional<int32_t>> flags = FlagsByPosition(e, rows.size());
  // Applies to a missing ary only. One that is present but too short leaves its remaining rows
  // unclaimed.
  if (!e.ary && absent_ary_claimed) std::fill(flags.begin(), flags.end(), 1);
  return {OtTargetRows(rows, flags, e.nowValue.value_or(0), a.view_name, a.act_type, a.view_type)};
}

std::optional<OtTargetRecord> BuildTargetAll(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOf(c), false);
}

std::optional<OtTargetRecord> BuildTargetByRankType(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  return TargetRecord(a, entry, RowsOfRankTypeInForce(a, c, entry.open_day), false);
}

std::optional<OtTargetRecord> BuildTargetByGear(const OtBuildArgs& a, const OtTargetEntry* e, const OtRowTree* c) {
  const OtTargetEntry entry = e ? *e : OtTargetEntry{};
  // nGear serves as the gear and also as the value whose presence switches to the geared table, so
  // an entry without a gear uses the config's own rows.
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
  // Counts the rows in force, not the rows of the config, so stateAry lines up with the list
  // shown. If the first config row is out of force, the second takes state 1.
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
  // Without the entry's day no window can be tested, so the record has no day lists at all.
  if (!entry.open_day) return r;
  for (const OtRewardRow* row : RowsOf(c)) {
    // Rows without a window are left out here, although OtRowInForce accepts them; the first test
    // has to stand on its own.
    if (!row->openDayInfo || !OtRowInForce(*row, *entry.open_day)) continue;
    // The row is filed under actDayAward if it has one, else under targetDay, else under day 0.
    const int32_t t = row->actDayAward ? *row->actDayAward : row->targetDay.value_or(0);
    OtDayList& list = r.day_info[t];
    list.viewname = a.view_name;
    list.act_type = a.act_type;
    // The flag is looked up by the row's own index, unlike the target lists, so skipped rows do
    // not shift it.
    const int32_t flag = Nth(entry.ary, row->index).value_or(0);
    int32_t state = ACT_ENUM::BTN_STATE_END;
    if (flag == 0) {
      const bool reached = entry.nowValue.value_or(0) >= row->targetVal;
      // A reward can be claimed on its own day only. With today 3, a day 2 row whose target is
      // reached still gets BTN_STATE_NO; a nonzero flag gives BTN_STATE_END on whichever day.
      state = t == today && reached ? ACT_ENUM::BTN_STATE_CAN : ACT_ENUM::BTN_STATE_NO;
    }
    list.rows.push_back({row, state});
  }
  return r;
}

}  // namespace

namespace ot_rewards {

bool Listed(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The result points into the tree, so the tree must outlive it and its rows must not be moved. A
// null tree gives an empty list, which lets callers pass on a failed lookup.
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

const OtRowTree* GearedTable(const OtBuildArgs& a, const OtRowTree* config, std::optional<int32_t> gear,
                             std::optional<int32_t> day_or_stage) {
  const OtHostView* host = HostOf(a);
  // These cases use the config as it is. Past this line a missing gear list gives null, and so no
  // rows, not the whole config.
  if (!config || !host || !HasGear(*host, a.view_type) || !day_or_stage) return config;
  const OtViewCfg* view = a.model.ViewCfg(a.view_name);
  const bool per_day = view && Listed(view->gear_day_act_types, a.act_type);
  const OtRowTree* by_gear = config->List(gear.value_or(1));
  // Per-day act types go one level deeper: gear 2 on day 3 reads the third list inside the second.
  // Others stop at the gear's list.
  return per_day && by_gear ? by_gear->List(*day_or_stage) : by_gear;
}

// Kinds 13, 14 and 15: the rows of config [rank type] in force on the entry's day, in config
// order; none without a rank type, a list of that key or a day.
std::vector<const OtRewardRow*> RowsOfRankTypeInForce(const OtBuildArgs& a, const OtRowTree* c,
                                                      std::optional<int32_t> open_day) {
  const auto rank = a.model.GetActTypeAry(a.view_name);
  std::vector<const OtRewardRow*> rows;
  if (!open_day) return rows;
  // A missing config, rank type or list becomes a null tree, which RowsOf turns into no rows.
  for (const OtRewardRow* r : RowsOf(c && rank ? c->List(*rank) : nullptr))
    if (OtRowInForce(*r, *open_day)) rows.push_back(r);
  return rows;
}

}  // namespace ot_rewards

// ---- the shared rules

const OtRowTree* OtRowTree::List(std::optional<int32_t> i) const {
  if (!i || *i < 1 || static_cast<size_t>(*i) > lists.size()) return nullptr;
  return &lists[static_cast<size_t>(*i) - 1];
}

bool OtRowTree::ReadJson(std::string_view json, OtRowTree& out, std::string& error) {
  // With exceptions switched off, broken text comes back as a discarded value, which must be
  // tested before the tree is read.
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
  // A wholly empty list is also accepted and leaves out as it was. Otherwise [[{...}, {...}], 2]
  // is the expected shape: one list of rows, then the optional number.
  if (!pair && !(tree.rows.empty() && tree.lists.empty() && tree.numbers.empty())) {
    error = "expected the pair {rows, panel type}";
    return false;
  }
  if (!tree.lists.empty()) out.rows = std::move(tree.lists[0]);
  if (!tree.numbers.empty()) out.panel_type = tree.numbers[0];
  return true;
}

// Both ends of the window count: [3, 5] holds on days 3 and 5 but not on 6. A row without a window
// is in force on every day, one with fewer than two numbers on none.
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
    // Starts as claimed with sort rank 3; a flag of 0 then changes it. With target 100, a
    // now_value of 100 gives BTN_STATE_CAN and rank 1, and 99 gives BTN_STATE_NO and rank 2.
    OtTargetRow r{rows[i], ACT_ENUM::BTN_STATE_END, 3, view_name, act_type, view_type};
    if (f == 0) {
      const bool reached = now_value >= rows[i]->targetVal;
      r.nStatus = reached ? ACT_ENUM::BTN_STATE_CAN : ACT_ENUM::BTN_STATE_NO;
      r.nStatusIndex = reached ? 1 : 2;
    }
    out.push_back(std::move(r));
  }
  // Claimable rows come first, then unreached, then claimed, by config index within a group. The
  // stable sort keeps equal indexes in their incoming order.
  std::stable_sort(out.begin(), out.end(), [](const OtTargetRow& a, const OtTargetRow& b) {
    if (a.nStatusIndex != b.nStatusIndex) return a.nStatusIndex < b.nStatusIndex;
    return a.cfg->index < b.cfg->index;
  });
  return out;
}

// Gives each target the first total from p on that reaches it. With totals in descending order
// that is the one at p: targets 80, 60, 5 and totals 100, 50, 10 give places 0, none and 1. A
// target nobody reaches does not use up a total.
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
  // Without a protocoltime, now is passed for both times.
  return OnlineSeconds(now, entry.protocoltime.value_or(now), entry.nowValue.value_or(0));
}

void RegisterRewardListKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterRewardListKinds";
  RegisterOtKind<1, OtRowTree, OtLoginRecord>(kinds, by, {.build = &BuildLogin<false>});
  // Kinds 1 and 9 share one builder; the template flag adds the recharge condition and changes
  // which awards_index is used for award lists.
  RegisterOtKind<9, OtRowTree, OtLoginRecord>(kinds, by, {.build = &BuildLogin<true>});
  RegisterOtKind<2, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetAll});
  RegisterOtKind<15, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByRankType});
  RegisterOtKind<24, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByGear});
  RegisterOtKind<39, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByDay});
  RegisterOtKind<41, OtRowTree, OtTargetRecord>(kinds, by, {.build = &BuildTargetByDay});
  RegisterOtKind<14, OtRowTree, OtStateListRecord>(kinds, by, {.build = &BuildStateList});
  RegisterOtKind<3, OtRowTree, OtDayListRecord>(kinds, by, {.build = &BuildDayLists});
}
