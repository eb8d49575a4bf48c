#pragma once
// The layout table of the fishing, rebate wheel, Christmas and Halloween pages, and its records.
namespace festival_draw4_ui {
inline constexpr const char* kTable = "festival_draw4_ui_cfg";
inline constexpr int kFishingPage = 1, kRebatePage = 2, kChristmasPage = 3, kChristmasCell = 4, kHalloweenPage = 5;
}  // namespace festival_draw4_ui
