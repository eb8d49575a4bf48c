// CommonOTActivityData's red-dot counters, one per page kind that asks for the player's
// attention: each reads the record's builder fields, its server entry and its config (and for a
// few kinds the bag, the gold, the clock or the tabs seen) and gives the tab's count. A field the
// server left out counts as nothing to do. Counters keep no state and never throw. Registered in
// the kinds table's count column by RegisterOtCounters, with what else each count follows.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/fields.h"
#include "base/fields_json.h"

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/act_server_table.h"
#include "config/server/server_paths.h"
#include "base/bits.h"
#include "game/common/act_enum.h"
#include "game/common/item_num_hook.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_draws.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_kinds_typed.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/status.h"

namespace {

using Count = std::optional<int>;

// Reads a list by a position counted from 1, giving no value for a missing list or a position
// outside it. Callers depend on how an empty optional compares: a test for == 0 then fails, while
// a test for != 1 passes.
template <class V>
std::optional<V> CountNth(const std::optional<std::vector<V>>& list, int64_t i) {
  if (!list || i < 1 || static_cast<size_t>(i) > list->size()) return std::nullopt;
  return (*list)[static_cast<size_t>(i) - 1];
}

bool CountListed(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

bool CountPerGear(const OtActivityInfo& r) {
  const OtHostView* host = FindOtHostView(r.view_name);
  // A view without a host entry is treated as having draw configs per gear, the same rule the
  // board builders use to pick their table.
  return !host || host->draw_configs_per_gear;
}

int CountOne(bool b) { return b ? 1 : 0; }

// ---- the reward lists

Count CountLogin(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtLoginRecord>();
  // Lit in every state but the end one, so a login row that cannot be claimed yet still shows the
  // dot. CountLoginRecharge reads the same record but asks for the claimable state.
  return f ? CountOne(f->btn_state != ACT_ENUM::BTN_STATE_END) : 0;
}
Count CountLoginRecharge(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtLoginRecord>();
  return f ? CountOne(f->btn_state == ACT_ENUM::BTN_STATE_CAN) : 0;
}
// Shared by several kinds in the table below. It counts only if the kind's record is an
// OtTargetRecord; with no such record the count is 0.
Count CountTargets(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtTargetRecord>();
  if (!f) return 0;
  return CountOne(std::any_of(f->listAry.begin(), f->listAry.end(),
                         [](const OtTargetRow& row) { return row.nStatus == ACT_ENUM::BTN_STATE_CAN; }));
}
// The day lists from day 1 up, to the first day without a list.
Count CountDayLists(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtDayListRecord>();
  if (!f) return 0;
  // The loop has no upper bound and ends at the first missing day. With lists for days 1, 2 and 4,
  // day 4 is not looked at, so the days must be stored without gaps.
  for (int32_t day = 1;; ++day) {
    auto it = f->day_info.find(day);
    if (it == f->day_info.end()) return 0;
    for (const OtDayRow& row : it->second.rows)
      if (row.nStatus == ACT_ENUM::BTN_STATE_CAN) return 1;
  }
}
Count CountStateList(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtStateListEntry>();
  if (!e || !e->stateAry) return 0;
  return CountOne(std::find(e->stateAry->begin(), e->stateAry->end(), 3) != e->stateAry->end());
}
// Online seconds now against the rows not yet taken.
Count CountOnline(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtOnlineRecord>();
  const auto* e = r.Entry<OtOnlineEntry>();
  if (!f || !e) return 0;
  // The time is worked out from the clock on each call, so the same entry can give 0 now and 1
  // later.
  const int64_t online = OtOnlineSecondsNow(*e, Status::NowTime);
  // A row needs a flag that is present and 0, so a flag the server left out does not light it.
  // With 650 seconds online, a row of index 2 and target 600 lights for flags 1,0 but not for the
  // one-element list 1.
  for (const OtShowItem& item : f->showItem)
    if (item.cfg && CountNth(e->ary, item.cfg->index) == 0 && item.cfg->targetVal <= online) return 1;
  return 0;
}
Count CountContinue(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtContinueRecord>();
  if (!f) return 0;
  return CountOne(std::find(f->tFlags.begin(), f->tFlags.end(), GameEnum::SERVER_CANRECEIVED) != f->tFlags.end());
}
Count CountBless(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtBlessRecord>();
  return f ? CountOne(f->tConfig.leftRewardTime > 0) : 0;
}
Count CountMilestones(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtMilestoneRecord>();
  const auto* e = r.Entry<OtMilestoneEntry>();
  if (!f || !e) return 0;
  const int64_t num = e->num.value_or(0);
  // Unlike the online rows, a missing flag here means not taken. With num 50, targets 30, 50, 80
  // and the single flag 1, the first row is taken and the second has no flag, so the result is 1.
  for (size_t k = 0; k < f->tConfig.size(); ++k)
    if (num >= f->tConfig[k]->targetVal && CountNth(e->ary, static_cast<int64_t>(k) + 1) != 1) return 1;
  return 0;
}
// The day's row: the first of the flat list on a view of one row, else the gear's day row.
Count CountDailyCharge(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtDailyChargeEntry>();
  const auto* c = r.Config<OtRowTree>();
  if (!e || !c) return 0;
  const OtHostView* host = FindOtHostView(r.view_name);
  const OtRowTree* rows = c;
  // Views that list this kind in first_row_kinds use the config's root rows as they are. Other
  // views go down two levels, by gear and then by configIndex, and a missing branch at either
  // level counts 0.
  if (!host || !CountListed(host->first_row_kinds, r.view_type)) {
    const OtRowTree* gear = c->List(e->nGear.value_or(1));
    rows = gear ? gear->List(e->configIndex.value_or(0)) : nullptr;
  }
  if (!rows || rows->rows.empty()) return 0;
  // A missing first flag is read as unreceived, so reaching the target is enough to light the dot.
  const int32_t s = CountNth(e->flags, 1).value_or(GameEnum::COMMON_UNRECEIVED);
  return CountOne(e->nowValue.value_or(0) >= rows->rows.front().targetVal && s == GameEnum::COMMON_UNRECEIVED);
}
Count CountMultiStage(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtMultiStageRecord>();
  if (!f) return 0;
  return CountOne(std::any_of(f->dataList.begin(), f->dataList.end(), [](const OtStageRecord& s) { return s.bFlag == 1; }));
}

// ---- the shops

Count CountDailyShop(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtDailyShopRecord>();
  if (!f) return 0;
  // Without RoleData the gold is 0, which leaves only the items priced at 0 or less able to light
  // the dot.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return CountOne(std::any_of(f->shopItemAry.begin(), f->shopItemAry.end(), [&](const OtShopItem& i) {
    return i.syNum > 0 && (i.needYb <= 0 || i.needYb <= gold);
  }));
}
// Today's free award, and once bought the days up to today not yet taken.
Count CountInvest(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtInvestRecord>();
  const auto* e = r.Entry<OtInvestEntry>();
  if (!f || !e) return 0;
  // A missing freeList does not equal 0, so it adds nothing. With freeList 0, a purchase made,
  // configIndex 3 and a receiveList of 1,0 the count is 3: the free award, day 2, and day 3, which
  // lies past the list and so counts as not taken.
  int n = CountOne(e->freeList == 0);
  if (e->buyFlag && *e->buyFlag > 0)
    for (int32_t i = 1; i <= e->configIndex.value_or(0); ++i)
      if (i > static_cast<int32_t>(f->receiveList.size()) || f->receiveList[static_cast<size_t>(i) - 1] == 0) ++n;
  return n;
}
// Lit until the tab is first shown in this run.
Count CountTehui(const OtActivityInfo& r, const std::string& red_name) {
  const CommonOTActivityData* model = CommonOTActivityData::Instance;
  // Checked before the record, so a tab already seen stays dark whatever is still for sale. This
  // is the counter that uses red_name; it is the key under which the view was remembered.
  if (model && model->GetLoginRemind(red_name).value_or(false)) return 0;
  const auto* f = r.Fields<OtTehuiRecord>();
  if (!f) return 0;
  return CountOne(std::any_of(f->showItem.begin(), f->showItem.end(), [](const OtTehuiItem& i) { return i.canBuyNum > 0; }));
}
Count CountExchange(const OtActivityInfo& r, const std::string&) {
  const auto* c = r.Config<OtExchangeConfig>();
  if (!c) return 0;
  const auto* e = r.Entry<OtExchangeEntry>();
  int64_t k = 0;
  for (const OtExchangeRow& row : *c) {
    // k advances for every row, affordable or not, because the server's counts are matched to rows
    // by position from 1.
    ++k;
    // A row without costs passes, as all_of holds for an empty list.
    const bool holds = std::all_of(row.consumes.begin(), row.consumes.end(),
                                   [](const AwardEntry& cost) { return ItemNumInBag(cost.id) >= cost.count; });
    const std::optional<int32_t> made = e ? CountNth(e->ary, k) : std::nullopt;
    // Both the made count and the limit must be known for a row to be used up. With limit 5 and 5
    // made it is skipped; with no limit, or no count from the server, it stays open.
    const bool used_up = made && row.limit && *made >= *row.limit;
    if (holds && !used_up) return 1;
  }
  return 0;
}

// ---- the draws

// Every award drawn and no refresh left: nothing; otherwise the draws the points pay for.
Count CountDial(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtDialRecord>();
  if (!f) return 0;
  const auto* e = r.Entry<OtDialEntry>();
  const auto* c = r.Config<OtDialConfig>();
  const int32_t done = e ? e->curDrawTimes.value_or(0) : 0;
  const int32_t refreshes = e ? e->refreshTimes.value_or(0) : 0;
  // All three conditions are needed to silence the dot. With 8 awards, 8 draws done and
  // RefreshTimes 3, three refreshes used give 0, while two used still give syTime because another
  // refresh would bring new draws. Without a config the dial is not taken as spent.
  const bool spent = static_cast<int32_t>(f->awards.size()) <= done && c && refreshes == c->RefreshTimes.value_or(0);
  return spent ? 0 : f->syTime;
}
Count CountTiered(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtTieredDrawRecord>();
  if (!f || f->consume.empty()) return 0;
  // Only the first cost entry is checked; further entries do not affect the dot.
  return CountOne(ItemNumInBag(f->consume.front().id) >= f->consume.front().count);
}
Count CountWish(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtWishRecord>();
  if (!f) return 0;
  // A waiting draw lights the dot by itself, before the item rows are looked at, so it counts even
  // when there are none.
  if (f->hasDraw > 0) return 1;
  if (f->items.empty()) return 0;
  const OtWishProRow& first = f->items.front();
  // The flag is looked up by the row's own index, counted from 1. An index outside the list reads
  // as 0, that is, not yet taken.
  const int32_t flag = first.index >= 1 && static_cast<size_t>(first.index) <= f->flag.size()
                           ? f->flag[static_cast<size_t>(first.index) - 1]
                           : 0;
  return CountOne(f->nowValue >= first.targetVal && flag == 0);
}
Count CountLuckTreasure(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtLuckTreasureRecord>();
  const auto* e = r.Entry<OtPointsDrawEntry>();
  if (!f || !e) return 0;
  // The cap is applied in 64 bits before narrowing to int, so a huge balance cannot overflow:
  // 12000 paid draws show as 9999.
  return static_cast<int>(std::min<int64_t>(OtDrawsPaid(e->jinfen.value_or(0), f->needYB), 9999));
}
Count CountLuckyBag(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtPointsDrawEntry>();
  const auto* c = r.Config<OtLuckConfig>();
  if (!e || !c) return 0;
  return CountOne(OtDrawsPaid(e->jinfen.value_or(0), c->cost.value_or(0)) > 0);
}
Count CountNever(const OtActivityInfo&, const std::string&) { return 0; }
Count CountDialShow(const OtActivityInfo& r, const std::string&) {
  const auto* f = r.Fields<OtDialShowRecord>();
  return f ? CountOne(f->leftTimes > 0) : 0;
}
Count CountCondTurntable(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtCondTurntableEntry>();
  return e ? CountOne(e->surplusCount.value_or(0) > 0) : 0;
}
// The next draw's point cost against the points, while a slot is left.
Count CountFestTurntable(const OtActivityInfo& r, const std::string&) {
  const OtHostView* host = FindOtHostView(r.view_name);
  // A view can switch the dot off for this kind through its host entry, whatever the points are.
  if (host && CountListed(host->uncounted_kinds, r.view_type)) return 0;
  const auto* e = r.Entry<OtFestTurntableEntry>();
  const auto* c = r.Config<OtFestTurntableConfig>();
  if (!e || !c) return 0;
  const int32_t gear = e->nGear.value_or(1);
  // Gears count from 1 and a missing one reads as 1. The check keeps the index below inside the
  // config.
  if (gear < 1 || static_cast<size_t>(gear) > c->size()) return 0;
  const std::vector<int64_t>& scores = (*c)[static_cast<size_t>(gear) - 1].consumeScore;
  const auto flags = static_cast<uint32_t>(e->awardFlag.value_or(0));
  size_t taken = 0;
  // Counts the slots already drawn; which ones they are does not matter. The total then serves as
  // the index of the next cost: with costs 10, 20, 30 and two slots drawn, the next draw costs 30,
  // and 30 points are enough.
  for (size_t i = 1; i <= scores.size(); ++i) taken += static_cast<size_t>(bit::GetBitByIndex(flags, static_cast<int>(i)));
  // Every slot drawn means no next cost. This also covers an empty cost list and keeps
  // scores[taken] in range.
  if (taken >= scores.size()) return 0;
  return CountOne(scores[taken] <= e->jifen.value_or(0));
}
Count CountFishing(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtFishingEntry>();
  return e && e->data ? CountOne(e->data->surplusCount.value_or(0) > 0) : 0;
}
Count CountMarble(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtMarbleEntry>();
  // Gives the real number of draws left rather than 0 or 1; a negative value from the server
  // becomes 0.
  return e ? std::max(0, e->surplusCount.value_or(0)) : 0;
}
// The player owns a die.
Count CountDice(const OtActivityInfo& r, const std::string&) {
  const auto* c = r.Config<OtDiceConfig>();
  if (!c || c->consume.empty()) return 0;
  return CountOne(ItemNumInBag(c->consume.front().id) > 0);
}
// A draw is allowed once the joy value reaches one draw's cost (the lantern page draws at
// equality, so the dot does too).
Count CountLantern(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtLanternEntry>();
  const auto* c = r.Config<OtDrawLibConfig>();
  if (!e || !c) return 0;
  const WheelDrawConfig* table = c->Of(CountPerGear(r), e->nGear.value_or(1));
  if (!table) return 0;
  return CountOne(table->onceValue <= e->xi_qi_zhi.value_or(1));
}

// ---- the kinds counted without a builder

// A free packet once the cooldown is over.
Count CountRedPacket(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtRedPacketEntry>();
  const auto* c = r.Config<OtRedPacketConfig>();
  if (!e) return 0;
  // The cooldown is over at equality: cdTime 100 at server time 100 passes. A missing cdTime reads
  // as 0.
  if (static_cast<double>(e->cdTime.value_or(0)) - TimeCtrl::GetServerMiniTime() > 0) return 0;
  const int32_t gear = e->nGear.value_or(1);
  if (!c || gear < 1 || static_cast<size_t>(gear) > c->size()) return 0;
  // The gear's slot count limits the scan, so bits beyond the last slot are ignored and a gear
  // without slots counts 0.
  const size_t slots = (*c)[static_cast<size_t>(gear) - 1].drawList.size();
  const auto flags = static_cast<uint32_t>(e->awardFlag.value_or(0));
  for (size_t i = 1; i <= slots; ++i)
    if (bit::GetBitByIndex(flags, static_cast<int>(i)) == 0) return 1;
  return 0;
}

// The tree planting's server table: the points per draw and the milestones.
struct PlantingTarget {
  int64_t targetVal = 0;
  FIELDS(targetVal)
};
using PlantingTargets = std::vector<PlantingTarget>;
std::shared_ptr<const void> ReadPlantingTargets(std::string_view json, std::string& error) {
  auto rows = std::make_shared<PlantingTargets>();
  // Parsing with exceptions turned off returns a discarded value for bad text, which is turned
  // into an error string, so the counter does not throw on a malformed table.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return nullptr;
  }
  return refl::TryFromJson(j, *rows, "", error) ? rows : nullptr;
}
// Takes the table from ConfigManager when there is one, otherwise from the module registry, and
// gives null when neither exists.
std::shared_ptr<const ActServerTable> LabourDayActConfig() {
  const std::string path = std::string(server_path::kOTActivityFolder) + "LabourDayActConfig";
  if (ConfigManager::Instance) return ConfigManager::Instance->GetServerConfig(path).As<ActServerTable>();
  if (ModuleRegistry::Instance) return ModuleRegistry::Instance->Require(ServerModule(path)).As<ActServerTable>();
  return nullptr;
}
Count CountPlanting(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtPlantingEntry>();
  auto table = LabourDayActConfig();
  if (!e || !table) return 0;
  // Paid draws are tested first, so they light the dot even when the milestone list cannot be
  // read.
  if (OtDrawsPaid(e->jinfen.value_or(0), table->TypeKey("gashponDrawScroe").value_or(0)) > 0) return 1;
  // The cast is unchecked and relies on ReadPlantingTargets having produced the value; changing
  // the row type means changing both.
  const auto* rows = static_cast<const PlantingTargets*>(table->ReadList("gashaponTargetCfg", &ReadPlantingTargets).value.get());
  if (!rows) return 0;
  // Milestone i is matched to flag i+1, and a missing flag counts as not taken.
  for (size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].targetVal <= e->nowValue.value_or(0) && CountNth(e->ary, static_cast<int64_t>(i) + 1) != 1) return 1;
  return 0;
}
Count CountAchievement(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtAchievementEntry>();
  const auto* c = r.Config<OtAchievementConfig>();
  if (!e || !c) return 0;
  // Anything but 1 in is_Receive counts as not yet taken, so reaching the required count is enough
  // to light the dot.
  return CountOne(e->finish_task_time.value_or(0) >= c->needAchCnt && e->is_Receive != 1);
}
Count CountBossKill(const OtActivityInfo& r, const std::string&) {
  const auto* e = r.Entry<OtBossKillEntry>();
  return e ? CountOne(e->monsterFlag == 1 || e->flag == 1) : 0;
}

}  // namespace

void RegisterOtCounters(OtPageKinds& kinds) {
  constexpr std::string_view by = "RegisterOtCounters";
  // One row of the table: a kind, its counter, and a mask of the outside changes that must trigger
  // a new count. A mask of 0 names none of them.
  struct Counter {
    int kind;
    Count (*count)(const OtActivityInfo&, const std::string&);
    uint32_t recount_on;
  };
  // The mask must follow what a counter reads. Those that call ItemNumInBag carry kOtRecountOnBag,
  // and the daily shop, which compares prices with the player's gold, carries kOtRecountOnGold
  // too. A new counter that reads the bag without its bit would keep an old count after the bag
  // changes.
  static constexpr Counter kCounters[] = {
      {1, &CountLogin, 0},
      {2, &CountTargets, 0},
      {3, &CountDayLists, 0},
      {4, &CountDial, 0},
      {5, &CountTiered, kOtRecountOnBag},
      {6, &CountDailyShop, kOtRecountOnBag | kOtRecountOnGold},
      {9, &CountLoginRecharge, 0},
      {10, &CountInvest, 0},
      {12, &CountRedPacket, 0},
      {14, &CountStateList, 0},
      {15, &CountTargets, 0},
      {17, &CountWish, 0},
      {19, &CountTehui, 0},
      {21, &CountLuckTreasure, 0},
      {23, &CountOnline, 0},
      {24, &CountTargets, 0},
      {25, &CountLuckyBag, 0},
      {26, &CountNever, 0},
      {27, &CountPlanting, 0},
      {28, &CountAchievement, 0},
      {30, &CountContinue, 0},
      {33, &CountBless, 0},
      {34, &CountMilestones, 0},
      {35, &CountExchange, kOtRecountOnBag},
      {36, &CountDialShow, 0},
      {39, &CountTargets, 0},
      {40, &CountCondTurntable, 0},
      {41, &CountTargets, 0},
      {42, &CountFestTurntable, 0},
      {47, &CountBossKill, 0},
      {49, &CountFishing, 0},
      {51, &CountMarble, 0},
      {52, &CountDice, kOtRecountOnBag},
      {53, &CountLantern, 0},
      {54, &CountDailyCharge, 0},
      {55, &CountMultiStage, 0},
  };
  for (const Counter& c : kCounters) RegisterOtCounter(kinds, c.kind, by, c.count, c.recount_on);
}
