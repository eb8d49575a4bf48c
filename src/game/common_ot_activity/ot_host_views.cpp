/*
 * Holds one static table of eight rows, one for each host view, and finds a row by its view name.
 * The table is built on the first call and then stays fixed, so references and row pointers remain
 * valid for the rest of the program. A row doesn't hold its server config; it holds a function
 * that fetches the config when called, so a later load is picked up. Most fields are set in the
 * row itself, while the reward-list rules are added afterwards by index, which makes the order of
 * the rows part of the data.
 */
#include "game/common_ot_activity/ot_host_views.h"

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/log.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/act_server_table.h"
#include "config/server/act_server_table_typed.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/server_paths.h"

namespace {

// A landed typed table handed on in the generic form.
template <auto& Global>
std::shared_ptr<const ActServerTable> FromTyped() {
  // Global is a template argument, so each typed table gets a plain function of its own whose
  // address fits the row's table pointer.
  return ActServerTableOfTyped<Global>("operation activity table");
}

// Fetches a server table by file name, giving null when neither config source exists yet or when
// the loaded config isn't an ActServerTable. Callers must test the result.
template <const char* Name>
std::shared_ptr<const ActServerTable> Module() {
  const std::string path = std::string(server_path::kOTActivityFolder) + Name;
  // When ConfigManager exists its answer is final: a null from it is returned as it is, and the
  // registry below isn't tried.
  if (ConfigManager::Instance) return ConfigManager::Instance->GetServerConfig(path).As<ActServerTable>();
  if (ModuleRegistry::Instance)
    return ModuleRegistry::Instance->Require(ServerModule(path)).As<ActServerTable>();
  return nullptr;
}

// These names are arrays because a string literal can't be a template argument. Module needs an
// object with static storage, and each array yields a separate loader function.
constexpr char kOSFestivalCelConfig[] = "OSFestivalCelConfig";
constexpr char kGatheringGiftConfig[] = "gatheringGiftConfig";
constexpr char kOSCelActivityConfig[] = "OSCelActivityConfig";
constexpr char kCombineServerActConfig[] = "CombineServerActConfig";
constexpr char kNewYearActConfig[] = "NewYearActConfig";
constexpr char kServerRevelryConfig[] = "ServerRevelryConfig";

}  // namespace

// The first call builds the table, and later calls return the same vector. C++ guarantees that the
// static is initialised once, even if several threads arrive together.
const std::vector<OtHostView>& OtHostViews() {
  using R = OtTabRule;
  using C = OtCountdownRule;
  static const std::vector<OtHostView> views = [] {
    // Rows are filled by position, so a new member in the middle of OtHostView shifts every value
    // after it. Members left off the end keep their defaults. In the row of view 34 the tail
    // "false, false, 18" sets carnival, turntable_window and tabbar_x; in the row of view 32 the
    // single "true" sets carnival.
    std::vector<OtHostView> v = {
      {"CommonNewActivityView28", 1, "BackstageAct4Config", "SCOTCommonNewActivityView28_State",
       "SCOTCommonNewActivityView28_Info", "CSReqCommonNewActivityView28",
       {{"DayLoginType", false}, {"CumulativeRechargeType", false}, {"RechargeRankType", false},
        {"CumulativeConsumeType", false}, {"ConsumeRankType", false}, {"LimitedBuyShopType", false}},
       true, OtSelector::nType, R::Plain, C::Flat, nullptr, std::nullopt, &FromTyped<BackstageAct4Config>},
      {"CommonNewActivityView29", 2, "OSFestivalCelConfig", "SCOTCommonNewActivityView29_State",
       "SCOTCommonNewActivityView29_Info", "CSReqCommonNewActivityView29",
       {{"DayLoginType", true}, {"CumulativeRechargeType", true}, {"DayRechargeType", true},
        {"RechargeRankType", true}, {"CumulativeConsumeType", true}, {"ConsumeRankType", true},
        {"DayRechargeAwardType", true}, {"CelInvestType", true}, {"TreasureGiftType", true},
        {"RedPacketType", false}, {"DayConsumeType", true}, {"TurntableType", true}, {"BossInvadeType", true},
        {"HappyMarbleType", true}, {"DiamondRepayType", true}, {"LuckyRichManType", true},
        {"FlowerLanternLibType", true}},
       true, OtSelector::nType, R::FirstRowGear, C::OwnRecordGear, "DayConsumeType",
       OtDieRebuild{399, "LuckyRichManType"}, &Module<kOSFestivalCelConfig>, false, true, 0,
       {"HappyMarbleType", "DiamondRepayType"}},
      {"CommonNewActivityView30", 3, "BackstageAct1Config", "SCOTCommonNewActivityView30_State",
       "SCOTCommonNewActivityView30_Info", "CSReqCommonNewActivityView30",
       {{"OnlineAwardType", false}, {"TimelimitDiscountType", false}, {"DiscountGiftType", false},
        {"YBRebateType", false}, {"CondTurntableType", false}},
       true, OtSelector::nType, R::Plain, C::Flat, nullptr, std::nullopt, &FromTyped<BackstageAct1Config>},
      {"CommonNewActivityView31", 4, "gatheringGiftConfig", "SCOTCommonNewActivityView31_State",
       "SCOTCommonNewActivityView31_Info", "CSReqCommonNewActivityView31",
       {{"OnlineAwardType", false}, {"dailyRechargeType", false}, {"CumulativeConsumeType", false},
        {"CondTurntableType", false}, {"flushMonType", false}},
       true, OtSelector::nType, R::Plain, C::Flat, nullptr, std::nullopt, &Module<kGatheringGiftConfig>},
      {"CommonNewActivityView32", 5, "OSCelActivityConfig", "SCOTCommonNewActivityView32_State",
       "SCOTCommonNewActivityView32_Info", "CSReqCommonNewActivityView32",
       {{"CumulativeRechargeType", true}, {"DayRechargeType", true}, {"RechargeRankType", true},
        {"RedPacketType", false}, {"BossInvadeType", false}},
       true, OtSelector::nType, R::SecondRowGear, C::OwnRecordGear, nullptr, std::nullopt, &Module<kOSCelActivityConfig>,
       true},
      {"CommonNewActivityView33", 6, "CombineServerActConfig", "SCOTCommonNewActivityView33_State",
       "SCOTCommonNewActivityView33_Info", "CSReqCommonNewActivityView33",
       {{"DayLoginType", true}, {"CumulativeRechargeType", true}, {"DayRechargeType", true},
        {"RechargeRankType", true}, {"CumulativeConsumeType", true}, {"ConsumeRankType", true},
        {"BossInvadeType", true}, {"SecretEquipType", true}, {"RechargeTurntableType", true},
        {"TreasureGiftType", true}, {"lianxuReType", true}, {"RechargeTurnTable2Type", true}},
       true, OtSelector::nType, R::SecondRowGear, C::OwnRecordGear, nullptr, std::nullopt,
       &Module<kCombineServerActConfig>},
      {"CommonNewActivityView34", 7, "NewYearActConfig", "SCOTCommonNewActivityView34_State",
       "SCOTCommonNewActivityView34_Info", "CSReqCommonNewActivityView34",
       {{"dayLoginType", false}, {"dayReType", false}, {"jiZhiType", false}, {"leijiReType", false},
        {"leijiCoType", false}, {"flushMonType", false}, {"buyFireworkType", false}, {"fireworkRankType", false}},
       false, OtSelector::nType, R::Plain, C::Flat, nullptr, std::nullopt, &Module<kNewYearActConfig>, false, false, 18},
      {"CommonNewActivityView35", 8, "ServerRevelryConfig", "SCServerRevelryState", "SCServerRevelryInfo",
       "CSReqCommonNewActivityView35",
       {{"DayLoginType", true}, {"CumulativeRechargeType", true}, {"CumulativeConsumeType", true},
        {"DayRechargeAwardType", true}, {"LuckyRichManType", true}, {"FlowerLanternLibType", true}},
       true, OtSelector::act_type, R::AllShown, C::Flat, nullptr, std::nullopt, &Module<kServerRevelryConfig>},
    };
    // How the reward lists read their config (views in window-list order from 0).
    v[1].geared_kinds = {1, 9, 24, 39, 41, 37, 38};
    // Both keys also stand in this view's dispatch list above. Their config is read by gear and
    // then by day, unlike the kinds in geared_kinds, which stop at the gear.
    v[1].gear_day_keys = {"DayRechargeType", "DayConsumeType"};
    // The index is the row's position minus 1, so v[4] is position 5, view 32. Inserting or moving
    // a row above means renumbering all these assignments.
    v[4].geared_kinds = {39, 37};
    v[4].gear_day_keys = {"DayRechargeType"};
    v[5].geared_kinds = {1, 24, 39, 37, 38};
    v[5].gear_day_keys = {"DayRechargeType"};
    v[6].first_row_kinds = {54};
    v[7].award_list_kinds = {1, 9};
    v[5].uncounted_kinds = {42};
    // View 35 alone turns this off and reads one table for its draws, although its dispatch
    // entries still receive the message's gear. The other seven rows keep the default of true,
    // even those whose dispatch has no geared key.
    v[7].draw_configs_per_gear = false;
    return v;
  }();
  return views;
}

// Scans the rows and compares the text exactly, including case. An unknown name gives null, so the
// caller must check before using the row.
const OtHostView* FindOtHostView(std::string_view view_name) {
  for (const OtHostView& v : OtHostViews())
    if (view_name == v.view_name) return &v;
  return nullptr;
}
