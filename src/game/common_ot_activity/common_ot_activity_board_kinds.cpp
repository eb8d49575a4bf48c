// CommonOTActivityData's board and turntable builders: the dial with a show list, the
// conditional and festival turntables, fishing, the marble board, the dice board and the
// lantern, and the kinds that have a red dot and no builder. Each takes the server entry
// (absent: an empty one or the kind's default record) and the tab's config and returns the
// record's builder fields; none of them throws, reads past a list or divides by a price of 0.
// Registered in the kinds table by RegisterBoardKinds; the other draws are in
// common_ot_activity_draw_kinds.cpp (a file each keeps either compile short).
#include <algorithm>
#include <charconv>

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
#include "game/common_ot_activity/ot_boss_kill_view.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "runtime/models/role_data.h"

namespace {

using ot_draw::DrawAt;
using ot_draw::DrawFirstAwardEffects;

const OtHostView* DrawHostOf(const OtBuildArgs& a) { return FindOtHostView(a.view_name); }
bool DrawPerGear(std::string_view view_name) {
  const OtHostView* host = FindOtHostView(view_name);
  return !host || host->draw_configs_per_gear;
}

// A top-level whole number of the view's server table (a price per draw), when it has one.
std::optional<int64_t> DrawTableNumber(const OtBuildArgs& a, std::string_view key) {
  const OtHostView* host = DrawHostOf(a);
  const OtPageConfig* cfg = a.model.page_config();
  auto table = host && cfg ? cfg->TableOf(*host) : nullptr;
  return table ? table->TypeKey(key) : std::nullopt;
}

std::vector<std::vector<std::string>> DrawSplitRecords(const std::optional<std::vector<std::string>>& records) {
  std::vector<std::vector<std::string>> out;
  if (records)
    for (const std::string& r : *records) out.push_back(Split(r, "|"));
  return out;
}
std::vector<std::string> DrawWonIndexes(const std::optional<std::string>& award_string) {
  return Split(award_string.value_or(""), "|");
}

// ---- kind 36

std::optional<OtDialShowRecord> BuildDialShow(const OtBuildArgs& a, const OtPointsDrawEntry* e, const OtDialShowConfig* c) {
  OtDialShowRecord r;
  if (c) {
    int32_t number = 0;
    for (int32_t id : c->ShowItem) {
      if (id <= 0) continue;
      ++number;
      const OtDialAwardRow* row = DrawAt(c->awardsCfg, number);
      std::optional<int32_t> effect;
      if (row && !row->awards.empty()) effect = row->awards.front().effect;
      r.tConfig.push_back({id, number, effect});
    }
    std::vector<const AwardList*> rows;
    for (const OtDialAwardRow& row : c->awardsCfg) rows.push_back(&row.awards);
    r.effect = DrawFirstAwardEffects(rows);
  }
  r.leftTimes = OtDrawsPaid(e ? e->jinfen.value_or(0) : 0, DrawTableNumber(a, "payScore").value_or(0));
  return r;
}

// ---- kind 40

std::optional<OtCondTurntableRecord> BuildCondTurntable(const OtBuildArgs& a, const OtCondTurntableEntry* e,
                                                        const OtDrawLibConfig* c) {
  OtCondTurntableRecord r;
  if (!e) return r;
  r.tRecordList = DrawSplitRecords(e->records);
  const WheelDrawConfig* gear = c ? c->Of(DrawPerGear(a.view_name), e->nGear) : nullptr;
  r.personList = a.model.GetCommonChargeTurnTablePersonRecods(gear, DrawWonIndexes(e->awardString));
  r.surplusCount = OtDrawsPaid(e->jinfen.value_or(0), DrawTableNumber(a, "payScore").value_or(0));
  return r;
}

// ---- kind 42

std::optional<OtFestTurntableRecord> BuildFestTurntable(const OtBuildArgs&, const OtFestTurntableEntry* e,
                                                        const OtFestTurntableConfig* c) {
  OtFestTurntableRecord r;
  const OtFestTurntableGear* gear = e && c ? DrawAt(*c, e->nGear.value_or(1)) : nullptr;
  if (!gear) return r;  // a gear without a table: the empty record
  int32_t index = 0;
  for (const OtFestSlotRow& slot : gear->drawList) {
    ++index;
    r.tConfig.push_back({slot.awards, index, slot.awards.empty() ? std::nullopt : slot.awards.front().effect});
  }
  r.configIndex = e->configIndex;
  r.awardIndex = e->awardIndex;
  r.jifen = e->jifen;
  r.awardFlag = e->awardFlag;
  r.nCharge = e->nCharge;
  return r;
}

// ---- kind 49

std::optional<OtFishingRecord> BuildFishing(const OtBuildArgs& a, const OtFishingEntry* e, const OtDrawLibConfig* c) {
  OtFishingRecord r;
  const WheelDrawConfig* gear = e && c ? c->Of(DrawPerGear(a.view_name), e->nGear) : nullptr;
  if (!gear) return r;
  r.nOnceRechargeNum = gear->onceValue;
  r.tShowAwardList = gear->clientShowAward;
  const OtFishingData data = e->data.value_or(OtFishingData{});
  r.nCanNum = data.surplusCount.value_or(0);
  r.nFishTimes = data.nFishTimes.value_or(0);
  r.sDaRenOwner = data.sDaRenOwner.value_or("");
  r.tServerRecordList = DrawSplitRecords(data.records);
  r.tAwardList = a.model.GetCommonChargeTurnTableAward(gear);
  r.tPersionRecordList = a.model.GetCommonChargeTurnTablePersonRecods(gear, DrawWonIndexes(data.awardString));
  return r;
}

// ---- kind 51

std::optional<MarbleRecord> BuildMarble(const OtBuildArgs& a, const OtMarbleEntry* e, const OtDrawLibConfig* c) {
  MarbleRecord r;
  const WheelDrawConfig* gear = e && c ? c->Of(DrawPerGear(a.view_name), e->nGear) : nullptr;
  if (!gear) return r;
  r.nOnceRechargeNum = gear->onceValue;
  r.tShowAwardList = gear->clientShowAward;
  r.nCanNum = e->surplusCount.value_or(0);
  r.tServerRecordList = DrawSplitRecords(e->records);
  r.tAwardList = a.model.GetCommonMarbleAward(gear);
  r.tPersionRecordList = a.model.GetCommonChargeTurnTablePersonRecods(gear, DrawWonIndexes(e->awardString));
  return r;
}

// The spin of a received marble entry goes to the turntable window: the won award index always
// (-1 when the library and place name none), then the awards of a collect when it names some.
// It runs after the record is stored; the window delivers both with the record's own flush, the
// record first.
void OpenTurnTable(const OtActivityInfo& record) {
  const auto* entry = record.Entry<OtMarbleEntry>();
  const auto* config = record.Config<OtDrawLibConfig>();
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  if (!entry || !model || !CommonOTActivityCtrl::Instance) return;
  const WheelDrawConfig* gear = config ? config->Of(DrawPerGear(record.view_name), entry->nGear) : nullptr;
  const int index = model->GetCommonChargeTurnTableAwardIndex(entry->m_nIndex.value_or(0), entry->m_nPos.value_or(0), gear);
  CommonOTActivityCtrl::Instance->FlushView("trunTable", ViewValue::Map({{"nIndex", index}}));
  WheelAwardList awards = model->GetCommonMarbleAwardList(gear, DrawWonIndexes(entry->awardString), entry->type);
  if (!awards.empty())
    CommonOTActivityCtrl::Instance->FlushView("openTurnTable",
                                              ViewValue::Map({{"nOpenAwards", ViewValue::Object(std::move(awards))}}));
}

// ---- kind 52

std::optional<OtDiceRecord> BuildDice(const OtBuildArgs& a, const OtDiceEntry* e, const OtDiceConfig* c) {
  OtDiceRecord r;
  if (!c) return r;
  if (const auto* board = c->gearCfg.Of(DrawPerGear(a.view_name), e ? e->nGear : std::nullopt)) r.cfg = *board;
  // One board on a view with gears is the board of every gear.
  else if (c->gearCfg.single) r.cfg = *c->gearCfg.single;
  r.consume = c->consume;
  return r;
}

// The die: the first dice cost item, whose bag changes rebuild the record.
std::vector<int32_t> DiceItems(const OtActivityInfo& record) {
  const auto* c = record.Config<OtDiceConfig>();
  if (!c || c->consume.empty()) return {};
  return {c->consume.front().id};
}

// ---- kind 53

std::optional<OtLanternRecord> BuildLantern(const OtBuildArgs& a, const OtLanternEntry* e, const OtDrawLibConfig* c) {
  OtLanternRecord r;
  r.tSeverConfig = c && e ? c->Of(DrawPerGear(a.view_name), e->nGear) : nullptr;
  if (!r.tSeverConfig) return r;
  r.nCanNum = e->xi_qi_zhi.value_or(0);
  r.tLanternList = e->lantern_list.value_or(std::vector<int32_t>{});
  return r;
}

}  // namespace

void RegisterBoardKinds(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterBoardKinds";
  RegisterOtKind<36, OtDialShowConfig, OtDialShowRecord>(kinds, by, {.build = &BuildDialShow});
  RegisterOtKind<40, OtDrawLibConfig, OtCondTurntableRecord>(kinds, by, {.build = &BuildCondTurntable});
  RegisterOtKind<42, OtFestTurntableConfig, OtFestTurntableRecord>(kinds, by, {.build = &BuildFestTurntable});
  RegisterOtKind<49, OtDrawLibConfig, OtFishingRecord>(kinds, by, {.build = &BuildFishing});
  RegisterOtKind<51, OtDrawLibConfig, MarbleRecord>(kinds, by, {.build = &BuildMarble, .on_stored = &OpenTurnTable});
  RegisterOtKind<53, OtDrawLibConfig, OtLanternRecord>(kinds, by, {.build = &BuildLantern});
  RegisterOtKind<52, OtDiceConfig, OtDiceRecord>(
      kinds, by, {.build = &BuildDice, .rebuild_items = &DiceItems, .entry_is_record = true});
  // The kinds that have a red dot and no builder: their entries and configs.
  RegisterOtKind<12, OtRedPacketConfig>(kinds, by, {});
  RegisterOtKind<27>(kinds, by, {});
  RegisterOtKind<28, OtAchievementConfig>(kinds, by, {});
  RegisterOtKind<47, OtBossKillConfig>(kinds, by, {});
}
