// CommonOTActivityData's draw builders and award lookups: the points dial, the tiered draw, the
// wish, the luck treasure and lucky bag and the rebate wheel, with the config readers and rules
// every draw shares. Each builder takes the server entry (absent: an empty one or the kind's
// default record) and the tab's config and returns the record's builder fields; none of them
// throws, reads past a list or divides by a price of 0. Registered in the kinds table by
// RegisterDrawKinds; the boards and turntables are in common_ot_activity_board_kinds.cpp.
//
// The award lookups are the festival framework's slot lookups (CommonNewActivityData), handed
// the gear's table and the role as the operation draws filter it: by its transfer job.
#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/log.h"
#include "base/strings.h"
#include "config/server/act_server_table.h"
#include "game/common/act_enum.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_draw_builds.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "runtime/models/role_data.h"

namespace {

// ---- reading

// A config's JSON: an empty list is the empty config; anything else reads into T.
template <class T>
bool DrawReadTable(std::string_view json, T& out, std::string& error) {
  // The third argument turns exceptions off, so text that doesn't parse comes back as a discarded
  // value, which the next check turns into an ordinary error.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  // Returns before touching out, so the caller keeps the defaults it passed in. Without this line
  // the list would go on to be read as the table T.
  if (j.is_array() && j.empty()) return true;
  return refl::TryFromJson(j, out, "", error);
}

// ---- what the builders share

using ot_draw::DrawAt;
using ot_draw::DrawFirstAwardEffects;

// ---- kind 4

std::optional<OtDialRecord> BuildDial(const OtBuildArgs&, const OtDialEntry* e, const OtDialConfig* c) {
  // Without an entry the defaults stand in, so the day, the schedule and the draws made all count
  // as 0. Without a config the record goes out with its own defaults.
  const OtDialEntry entry = e ? *e : OtDialEntry{};
  OtDialRecord r;
  if (!c) return r;
  const int32_t day = entry.open_day.value_or(0);
  for (const OtDialAwardRow& row : c->awardsCfg)
    if (OtDayInWindow(row.openDay, day) && !row.awards.empty()) r.awards.push_back(row.awards.front());
  std::vector<int64_t> costs;
  for (const OtDialCostRow& cost : c->consumeCfg) costs.push_back(cost.score);
  // The costs go in row order, as the draw count walks them by position. It takes the whole
  // schedule together with the draws already made, because it subtracts those itself.
  r.syTime = OtDialDrawsLeft(entry.schedule.value_or(0), entry.curDrawTimes.value_or(0), costs);
  return r;
}

// ---- kind 5

std::optional<OtTieredDrawRecord> BuildTiered(const OtBuildArgs&, const OtTieredDrawEntry* e, const OtTieredDrawConfig* c) {
  // Marks each tier's awards as taken or not and picks the cost of the next draw. Awards are
  // grouped by tier, and rows outside the day window or without awards are left out.
  const OtTieredDrawEntry entry = e ? *e : OtTieredDrawEntry{};
  OtTieredDrawRecord r;
  if (!c) return r;
  const int32_t day = std::max(1, entry.open_day.value_or(0));
  // Tiers count from 1 and each refresh moves on by one. With refreshTimes 2 the current tier is
  // 3: each listed award of tiers 1 and 2 is marked ended, tier 3 goes by the drawn bits, and
  // later tiers keep no status.
  const int32_t tier = entry.refreshTimes.value_or(0) + 1;
  // One bit per award index, index 1 being the lowest. A drawStatus of 5 (binary 101) means
  // indexes 1 and 3 are drawn. The cast to unsigned keeps the sign out of the shifts.
  const auto drawn = static_cast<uint64_t>(entry.drawStatus.value_or(0));
  for (const OtTierAwardRow& row : c->MagicPasswordCfg) {
    if (!OtDayInWindow(row.openDay, day) || row.awards.empty()) continue;
    OtTierAward award{row.index, row.awards.front(), std::nullopt};
    // The bits belong to the current tier alone, hence the tier test. The limits 1 and 64 keep the
    // shift between 0 and 63, since a shift outside that range is undefined for a 64-bit value.
    const bool taken_here = row.tier == tier && row.index >= 1 && row.index <= 64 && ((drawn >> (row.index - 1)) & 1u);
    if (row.tier < tier || taken_here) award.nStatus = ACT_ENUM::BTN_STATE_END;
    r.tierAwardsAry[row.tier].push_back(std::move(award));
  }
  std::vector<const OtTierCostRow*> costs;
  for (const OtTierCostRow& row : c->MagicPasswordConsume)
    if (row.tier == tier && OtDayInWindow(row.openDay, day)) costs.push_back(&row);
  if (!costs.empty()) {
    // Draws already made in the tier index the cost rows from 0, so this is the row of the next
    // draw. Past the end the last row keeps applying: with 3 rows, 1 draw made picks the second
    // and 5 draws made pick the third. A negative count is taken as 0.
    const size_t next = static_cast<size_t>(std::max(0, entry.drawTimes.value_or(0)));
    r.consume = costs[std::min(next, costs.size() - 1)]->consumes;
  }
  return r;
}

// ---- kind 17

constexpr int64_t kWishPriceless = 99999999;

std::optional<OtWishRecord> BuildWish(const OtBuildArgs& a, const OtWishEntry* e, const OtWishConfig* c) {
  OtWishRecord r;
  // Unlike the other builders here, this one needs the entry as well: without it even the awards
  // and targets from the config stay unset.
  if (!e || !c) return r;
  // The item list is flat, three numbers per award: type, id, count. The bound i + 2 drops an
  // incomplete tail, so 7 numbers give two awards and the seventh is ignored.
  for (size_t i = 0; i + 2 < c->item.size(); i += 3) {
    AwardEntry award;
    award.bind = 0;
    award.type = static_cast<int32_t>(c->item[i]);
    award.id = static_cast<int32_t>(c->item[i + 1]);
    award.count = static_cast<int32_t>(c->item[i + 2]);
    r.award.push_back(award);
  }
  r.items = c->proItem;
  // Takes the largest target instead of the last one, so the rows need not be sorted.
  for (const OtWishProRow& row : c->proItem) r.totaljindu = std::max(r.totaljindu, row.targetVal);
  r.viewname = a.view_name;
  r.jindu = e->hasDrawTime.value_or(0);
  r.record = e->record.value_or("");
  r.flag = e->ary.value_or(std::vector<int32_t>{});
  r.drawNum = e->drawTimes.value_or(0);
  r.hasDraw = OtDrawsPaid(e->jinfen.value_or(0), c->jifen.value_or(kWishPriceless));
  r.nowValue = e->nowValue.value_or(0);
  r.drawScroe = c->jifen;
  return r;
}

// ---- kinds 21 and 25

std::map<int32_t, int32_t> DrawLuckEffects(const OtLuckConfig& c) {
  // Effects come from every row, including those outside the day window or not shown. The list
  // holds pointers into the config and is used only for this call.
  std::vector<const AwardList*> rows;
  for (const OtLuckRow& row : c.rows) rows.push_back(&row.awards);
  return DrawFirstAwardEffects(rows);
}

std::optional<OtLuckTreasureRecord> BuildLuckTreasure(const OtBuildArgs&, const OtPointsDrawEntry* e, const OtLuckConfig* c) {
  OtLuckTreasureRecord r;
  if (!c) return r;
  // Without an open day, -1 falls before any window that starts at day 0 or later, so those rows
  // stay hidden; rows without a window still show. The lucky bag below uses 0 in the same case.
  const int32_t day = e && e->open_day ? *e->open_day : -1;
  for (const OtLuckRow& row : c->rows)
    if (OtDayInWindow(row.openDay, day) && row.isShow.value_or(0) != 0 && !row.awards.empty())
      r.showItem.push_back(row.awards.front());
  r.effect = DrawLuckEffects(*c);
  r.needYB = c->cost.value_or(0);
  return r;
}

std::optional<OtLuckyBagRecord> BuildLuckyBag(const OtBuildArgs&, const OtPointsDrawEntry* e, const OtLuckConfig* c) {
  OtLuckyBagRecord r;
  if (!c) return r;
  const int32_t day = e ? e->open_day.value_or(0) : 0;
  // The record keeps pointers to the config's rows, not copies, so the config must outlive the
  // record and its rows must not be moved. Rows without awards are kept too, so readers must check
  // before taking a first award.
  for (const OtLuckRow& row : c->rows)
    if (row.Showid.value_or(0) > 0 && OtDayInWindow(row.openDay, day)) r.showItem.push_back(&row);
  r.effect = DrawLuckEffects(*c);
  return r;
}

// ---- kind 26

std::optional<OtYbRebateRecord> BuildYbRebate(const OtBuildArgs&, const OtYbRebateEntry* e, const OtYbRebateConfig* c) {
  const OtYbRebateEntry entry = e ? *e : OtYbRebateEntry{};
  OtYbRebateRecord r;
  // A missing gear number means gear 1. When no gear is found, one_config stays as the record
  // creates it and both grade lookups below work on that.
  const OtRebateGear* gear = c ? DrawAt(*c, entry.nGear.value_or(1)) : nullptr;
  if (gear) r.one_config = gear->config;
  // The grade pointer leads into r.one_config, so that list must be filled first and left
  // unchanged until the grade has been copied into r.cfg.
  const OtRebateGrade* grade = DrawAt(r.one_config, entry.grade);
  if (!grade) grade = DrawAt(r.one_config, 1);
  if (grade) {
    r.cfg = *grade;
    r.nNeedYB = grade->consume.empty() ? 0 : grade->consume.front().count;
  }
  // A grade past the last one means the wheel is finished. With 5 grades, grade 5 leaves one draw
  // and grade 6 leaves none, although r.cfg then shows grade 1 through the fallback above. An
  // absent grade also gives 0.
  const bool left = entry.grade && *entry.grade <= static_cast<int32_t>(r.one_config.size());
  r.nLeftTimes = left ? 1 : 0;
  r.nSelectIndex = entry.rebate_type == 1 ? entry.index.value_or(0) : 0;
  return r;
}

}  // namespace

// ---- the shared rules

bool OtDayInWindow(const std::optional<std::vector<int32_t>>& window, int32_t day) {
  // No window means open on any day, while a window with fewer than two numbers is never open.
  // Both ends count: {3, 5} holds days 3, 4 and 5.
  if (!window) return true;
  if (window->size() < 2) return false;
  return (*window)[0] <= day && day <= (*window)[1];
}

int64_t OtDrawsPaid(int64_t points, int64_t per_draw) {
  // Covers the division by zero and keeps negative points from giving a negative count. Otherwise
  // the result rounds down: 250 points at 100 per draw pay for 2.
  if (per_draw <= 0 || points <= 0) return 0;
  return points / per_draw;
}

// Counts the draws the points still pay for when costs repeat in a cycle and the schedule includes
// points already used. With costs {10, 20, 30}, schedule 100 and 1 draw done, one full cycle gives
// 3 and leaves 40. The walk then pays 10 for the done draw without counting it, counts the second
// for 20, and stops at 30 with 10 left: 4 draws.
int32_t OtDialDrawsLeft(int64_t schedule, int32_t done_today, const std::vector<int64_t>& costs) {
  const auto n = static_cast<int32_t>(costs.size());
  if (n == 0) return 0;
  int64_t total = 0;
  for (int64_t c : costs) total += c;
  int64_t rest = schedule;
  int64_t left = 0;
  // Whole cycles are taken by division, so a large schedule doesn't need a long loop. What remains
  // is less than one cycle, which bounds the walk below.
  if (total > 0 && total <= rest) {
    const int64_t cycles = rest / total;
    left = cycles * n;
    rest -= cycles * total;
  }
  int32_t k = 1;
  int32_t done = done_today;
  while (rest > 0) {
    const int64_t cost = costs[static_cast<size_t>(k) - 1];
    if (cost <= 0) break;  // a free draw would never use the points up
    // Positions up to done use up their points but add nothing to the count. They are charged even
    // if the rest turns negative, which ends the loop.
    if (k > done) {
      if (cost <= rest) ++left;
      else break;  // not affordable: the walk ends
    }
    rest -= cost;
    if (++k > n) {
      k = 1;
      done = 0;
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

template <class T>
bool OtGearTables<T>::ReadJson(std::string_view json, OtGearTables& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  // The JSON shape decides which member is filled: an object is one table in single, a list goes
  // into gears in order. An empty list is accepted and leaves gears empty.
  if (j.is_object()) return refl::TryFromJson(j, out.single.emplace(), "", error);
  if (!j.is_array()) {
    error = "expected a table or a list of tables by gear";
    return false;
  }
  // Stops at the first gear that fails, with the tables read so far still in out, so a caller must
  // not use out after false. The error path counts from 1: the second table is named [2].
  for (size_t g = 0; g < j.size(); ++g)
    if (!refl::TryFromJson(j[g], out.gears.emplace_back(), "[" + std::to_string(g + 1) + "]", error)) return false;
  return true;
}
// The boards' turntables read their configs in common_ot_activity_board_kinds.cpp.
template struct OtGearTables<WheelDrawConfig>;

bool OtDialConfig::ReadJson(std::string_view json, OtDialConfig& out, std::string& error) {
  return DrawReadTable(json, out, error);
}
bool OtTieredDrawConfig::ReadJson(std::string_view json, OtTieredDrawConfig& out, std::string& error) {
  return DrawReadTable(json, out, error);
}
bool OtWishConfig::ReadJson(std::string_view json, OtWishConfig& out, std::string& error) {
  return DrawReadTable(json, out, error);
}
bool OtDialShowConfig::ReadJson(std::string_view json, OtDialShowConfig& out, std::string& error) {
  return DrawReadTable(json, out, error);
}
bool OtAchievementConfig::ReadJson(std::string_view json, OtAchievementConfig& out, std::string& error) {
  return DrawReadTable(json, out, error);
}

bool OtLuckConfig::ReadJson(std::string_view json, OtLuckConfig& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  // Text that doesn't parse is not an array either, so this one check refuses both cases.
  if (!j.is_array()) {
    error = "expected the pair {rows, points per draw}";
    return false;
  }
  if (j.empty()) return true;
  // The size test before j[1] matters, as a single-element list is allowed and leaves cost unset.
  // A pair such as [[row, row], 5] passes; a fractional cost or a bare list of row objects is
  // refused.
  if (j.size() > 2 || !j[0].is_array() || (j.size() == 2 && !j[1].is_number_integer())) {
    error = "expected the pair {rows, points per draw}";
    return false;
  }
  if (!refl::TryFromJson(j[0], out.rows, "[1]", error)) return false;
  if (j.size() == 2) out.cost = j[1].get<int64_t>();
  return true;
}

bool OtDiceConfig::ReadJson(std::string_view json, OtDiceConfig& out, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_array() && j.empty()) return true;
  if (!j.is_object()) {
    error = "expected a table with gearCfg and consume";
    return false;
  }
  // Both parts are optional: a missing consume or gearCfg keeps its default and is no error.
  if (j.contains("consume") && !refl::TryFromJson(j["consume"], out.consume, "consume", error)) return false;
  if (!j.contains("gearCfg")) return true;
  const nlohmann::json& boards = j["gearCfg"];
  // A list of boards is per gear; a board itself is the one board.
  if (boards.is_array()) {
    for (size_t g = 0; g < boards.size(); ++g)
      if (!refl::TryFromJson(boards[g], out.gearCfg.gears.emplace_back(), "gearCfg[" + std::to_string(g + 1) + "]", error))
        return false;
    return true;
  }
  if (!boards.is_object()) {
    error = "gearCfg: expected a board or a list of boards";
    return false;
  }
  return refl::TryFromJson(boards, out.gearCfg.single.emplace(), "gearCfg", error);
}

// ---- the award lookups

DrawRole CommonOTActivityData::OtDrawRole() {
  // Before the role model exists the default role is used, so the lookups can still be called.
  if (!RoleData::Instance) return {};
  return {RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX), RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB)};
}

namespace {
// The lookups return pointers to slots; copying them gives the caller a list that doesn't depend
// on the gear table's lifetime. Each pointer is dereferenced, so the list must hold no nulls.
WheelAwardList DrawCopies(const CommonNewActivityData::SlotList& slots) {
  WheelAwardList out;
  for (const WheelSlotEntry* s : slots) out.push_back(*s);
  return out;
}
}  // namespace

WheelAwardList CommonOTActivityData::GetCommonChargeTurnTableAward(const WheelDrawConfig* gear_table, DrawRole role) const {
  return DrawCopies(CommonNewActivityData::GetCommonChargeTurnTableAward(gear_table, role));
}

WheelAwardList CommonOTActivityData::GetCommonChargeTurnTablePersonRecods(const WheelDrawConfig* gear_table,
                                                                          const std::vector<std::string>& index_texts,
                                                                          DrawRole role) const {
  return DrawCopies(CommonNewActivityData::GetCommonChargeTurnTablePersonRecods(gear_table, index_texts, role));
}

int CommonOTActivityData::GetCommonChargeTurnTableAwardIndex(int lib_id, int pos, const WheelDrawConfig* gear_table) const {
  return CommonNewActivityData::GetCommonChargeTurnTableAwardIndex(lib_id, pos, gear_table);
}

WheelAwardList CommonOTActivityData::GetCommonMarbleAward(const WheelDrawConfig* gear_table) const {
  return MarbleSlotTable(gear_table, kMarbleShownItems);
}

WheelAwardList CommonOTActivityData::GetCommonMarbleAwardList(const WheelDrawConfig* gear_table,
                                                              const std::vector<std::string>& index_texts,
                                                              std::optional<int> n) const {
  return DrawCopies(CommonNewActivityData::GetCommonMarbleAwardList(gear_table, index_texts, n));
}

bool CommonOTActivityData::GetYbDoubleState(int index, const std::string& view_name, int32_t act_type) const {
  OtActivityInfoPtr record = GetActivityInfoByActType(view_name, act_type);
  const auto* entry = record ? record->Entry<OtYbRebateEntry>() : nullptr;
  // The flags are a list counted from 1 by the caller, so index 3 reads element 2. A missing
  // record, entry or flag list and an index outside the list all answer false.
  if (!entry || !entry->drawStatusAry || index < 1 || static_cast<size_t>(index) > entry->drawStatusAry->size()) return false;
  return (*entry->drawStatusAry)[static_cast<size_t>(index) - 1] >= 1;
}

// The template number is the page kind, tied to the config its tab reads and the record its
// builder returns. Kinds 21 and 25 share OtLuckConfig, so a change to its reader affects both
// builders.
void RegisterDrawKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterDrawKinds";
  RegisterOtKind<4, OtDialConfig, OtDialRecord>(kinds, by, {.build = &BuildDial});
  RegisterOtKind<5, OtTieredDrawConfig, OtTieredDrawRecord>(kinds, by, {.build = &BuildTiered});
  RegisterOtKind<17, OtWishConfig, OtWishRecord>(kinds, by, {.build = &BuildWish});
  RegisterOtKind<21, OtLuckConfig, OtLuckTreasureRecord>(kinds, by, {.build = &BuildLuckTreasure});
  RegisterOtKind<25, OtLuckConfig, OtLuckyBagRecord>(kinds, by, {.build = &BuildLuckyBag});
  RegisterOtKind<26, OtYbRebateConfig, OtYbRebateRecord>(kinds, by, {.build = &BuildYbRebate, .entry_is_record = true});
}
