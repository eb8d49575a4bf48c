#pragma once
#include <optional>
#include <string_view>
#include <utility>
// View names of the windows, as ViewManager knows them. Features add theirs here.
namespace ViewName {
inline constexpr const char* MainUi = "MainUi";
inline constexpr const char* Login = "Login";
inline constexpr const char* GmView = "GmView";
inline constexpr const char* Help = "Help";
inline constexpr const char* CompPack = "CompPack";
inline constexpr const char* MainuiGetGiftTip = "MainuiGetGiftTip";
inline constexpr const char* TreasurestoreTipView = "TreasurestoreTipView";
inline constexpr const char* Role = "Role";
inline constexpr const char* Boss = "Boss";
inline constexpr const char* Activity = "Activity";
inline constexpr const char* Liveness = "Liveness";
inline constexpr const char* LegendRoad = "LegendRoad";
inline constexpr const char* ProfessionAwakenView = "ProfessionAwakenView";
inline constexpr const char* FuncOpenPreList = "FuncOpenPreList";
inline constexpr const char* FuncOpenBeforeMar = "FuncOpenBeforeMar";
inline constexpr const char* CrossKingBattle = "CrossKingBattle";
inline constexpr const char* CrossKingBattleResult = "CrossKingBattleResult";
inline constexpr const char* CrossKingBattleEnterExitCross = "CrossKingBattleEnterExitCross";
inline constexpr const char* RuneView = "RuneView";
inline constexpr const char* Chat = "Chat";
inline constexpr const char* TaskRun = "TaskRun";
inline constexpr const char* BookTaskNpcDialog = "BookTaskNpcDialog";
inline constexpr const char* TakeonEquipsTask = "TakeonEquipsTask";
inline constexpr const char* Team = "Team";
inline constexpr const char* Guild = "Guild";
inline constexpr const char* Wing = "Wing";
inline constexpr const char* Equipment = "Equipment";
inline constexpr const char* TakeRedenvelopeView = "TakeRedenvelopeView";
inline constexpr const char* TreasureStoreView = "TreasureStoreView";
inline constexpr const char* LiLianView = "LiLianView";
inline constexpr const char* HeavenGoodGift = "HeavenGoodGift";
inline constexpr const char* TaskQuickPanel = "TaskQuickPanel";

// The names above, for callers that get a view name as data (task tables, special quests) and
// open only what is a window of ours.
inline constexpr const char* kAll[] = {MainUi, Login, GmView, Help, CompPack, MainuiGetGiftTip, TreasurestoreTipView,
                                       Role, Boss, Activity, Liveness, LegendRoad, ProfessionAwakenView,
                                       FuncOpenPreList, FuncOpenBeforeMar, CrossKingBattle, CrossKingBattleResult,
                                       CrossKingBattleEnterExitCross, RuneView, Chat, TaskRun, BookTaskNpcDialog,
                                       TakeonEquipsTask, Team, Guild, Wing, Equipment, TakeRedenvelopeView,
                                       TreasureStoreView, LiLianView, HeavenGoodGift, TaskQuickPanel};
inline bool Known(std::string_view name) {
  for (const char* n : kAll)
    if (name == n) return true;
  return false;
}
}  // namespace ViewName

// Parts of a window that an opener may ask for beside its tab.
namespace SubViewName {
inline constexpr const char* SmallLabaSend = "SmallLabaSend";
inline constexpr const char* BigLabaSend = "BigLabaSend";
}  // namespace SubViewName

// Tab numbers by the names guides use for them. Features add their tabs to the list.
namespace TabIndex {
inline constexpr std::pair<std::string_view, int> kTabs[] = {
    {"", 0},  // placeholder entry: the list is never empty
    {"role_intro", 1},
    {"hd_activity_view", 2},
    {"profession_awaken", 3},
    {"team_info", 1},
    {"team_near_t", 2},
    {"team_near_r", 3},
    {"boss_world", 1},
    {"boss_shenxiao", 2},
    {"boss_zhuansheng", 3},
    {"equipment_qianghua", 1},
};
inline std::optional<int> Find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const auto& [tab_name, index] : kTabs)
    if (tab_name == name) return index;
  return std::nullopt;
}
}  // namespace TabIndex

// Names of nodes that guides look for, beyond the windows' own widget names.
namespace NodeName {
inline constexpr const char* MainuiBoss = "MainuiBoss";
}  // namespace NodeName
