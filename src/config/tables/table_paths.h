#pragma once
// Module paths of the client tables. A module `scripts/config/x` is the file
// assets/scripts/config/x.json; the on-demand ones are asked for by name through the
// configuration loader's folder getters, the hand-kept ones stay loaded from start.
#include <string_view>

namespace table_path {

// Generated client tables, loaded on demand (GetAutoConfig takes the name after the folder).
inline constexpr std::string_view kAutoFolder = "scripts/config/auto_new/";
inline constexpr std::string_view kFunOpen = "funopen_auto";
inline constexpr std::string_view kFunctionGuide = "function_guide_auto";
inline constexpr std::string_view kStory = "story_auto";
inline constexpr std::string_view kHelper = "helper_auto";
inline constexpr std::string_view kRandName = "randname_auto";
inline constexpr std::string_view kMonster = "monster_auto";
inline constexpr std::string_view kAudio = "audio_auto";
inline constexpr std::string_view kShowNews = "show_news_auto";
inline constexpr std::string_view kUpdateNotice = "updatenotice_auto";
inline constexpr std::string_view kAgentAdapt = "agent_adapt_auto";
inline constexpr std::string_view kEmpty = "_auto";

// Hand-kept tables, loaded once at start.
inline constexpr std::string_view kMainuiIcon = "scripts/config/config_mainui_icon";
inline constexpr std::string_view kEffect = "scripts/config/config_effect";
inline constexpr std::string_view kDecoration = "scripts/config/config_decoration";
inline constexpr std::string_view kNpcDialog = "scripts/config/config_npc_dialog";
inline constexpr std::string_view kOpenLink = "scripts/config/config_openlink";
inline constexpr std::string_view kGuaji = "scripts/config/config_guaji";
inline constexpr std::string_view kSkill = "scripts/config/config_skill";
inline constexpr std::string_view kGuideTrigger = "scripts/config/config_guide";
// The festival host views' page table.
inline constexpr std::string_view kFestivalActCfg = "scripts/config/common_new_activity/act_cfg";
// The discount packs' image sets by reward item.
inline constexpr std::string_view kDailyDiscountRewardResource = "scripts/config/common_new_activity/daily_discount_reward_resource";

}  // namespace table_path
