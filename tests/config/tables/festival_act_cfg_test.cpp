// The festival host views' page table as the loader reads it: a tab list past the window's
// slots is cut with a log line, and the shape check names each break.
#include <gtest/gtest.h>

#include "../core/temp_assets.h"
#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/tables/festival_act_cfg_table.h"
#include "config/tables/table_paths.h"

namespace {

// Builds a JSON array of n identical valid tabs, with a comma before each but the first, so that
// only the number of tabs differs between the two views.
std::string Rows(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"ui":["common_activity_ui_cfg",4],"ActType":"LoginAward","TabRes":"t"})";
  return "[" + rows + "]";
}

TEST(FestivalActCfg, ATabListPastElevenIsCutWhenTheTableLoadsAndTheRestIsKept) {
  // Capture has to start before the table is read, because the cut is logged during loading.
  logging::StartCapture();
  TempAssets assets;
  assets.Write(std::string(table_path::kFestivalActCfg),
               R"({"CommonNewActivityView2":{"ui_cfg":)" + Rows(13) + R"(,"def_tab":2,"titles":{"3":"res/xui/title/a.png"}},
                   "CommonNewActivityView3":{"xui":["res/xui/f_x.png"],"ui_cfg":)" + Rows(11) + "}}");
  ModuleRegistry registry(assets.root());
  // GetFestivalActCfg takes no registry, so the table must be registered before it is called.
  RegisterFestivalActCfgTable(registry);
  std::shared_ptr<const FestivalActCfg> table = GetFestivalActCfg();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->at("CommonNewActivityView2").ui_cfg.size(), 11u);
  EXPECT_EQ(table->at("CommonNewActivityView3").ui_cfg.size(), 11u);
  // The line gives the length before the cut, 13, though the loaded list already has 11. A list of
  // exactly 11 is left alone and logs nothing.
  EXPECT_TRUE(logging::CapturedContains("[act_cfg] CommonNewActivityView2 lists 13 tabs; its window has 11"));
  EXPECT_FALSE(logging::CapturedContains("CommonNewActivityView3 lists"));
  const FestivalActEntry& two = table->at("CommonNewActivityView2");
  EXPECT_EQ(two.def_tab, 2);
  EXPECT_EQ(two.titles.at(3), "res/xui/title/a.png");
  EXPECT_FALSE(two.xui.has_value());
  EXPECT_EQ(two.ui_cfg[0].LayoutName(), "common_activity_ui_cfg");
  EXPECT_EQ(two.ui_cfg[0].LayoutIndex(), 4);
  EXPECT_TRUE(festival_act_cfg::Check(*table).empty());
  logging::StopCapture();
}

TEST(FestivalActCfg, TheShapeCheckNamesEachBreak) {
  // The table is built by hand and goes straight to the check, so no loader step can alter the
  // broken rows first.
  FestivalActCfg table;
  FestivalActEntry& e = table["CommonNewActivityView5"];
  FestivalActRow ok{.ui = {LooseValue("common_activity_ui_cfg"), LooseValue(4)}, .ActType = "LoginAward", .TabRes = "t"};
  e.ui_cfg = {ok, ok, ok};
  // Messages number tabs from 1, so the swapped pair at index 1 is reported as tab 2.
  e.ui_cfg[1].ui = {LooseValue(4), LooseValue("common_activity_ui_cfg")};
  e.ui_cfg[2].TitleVis = std::vector<int32_t>{1, 1};
  e.def_tab = 4;
  // Tab 3 is the correct entry and must give no message. Tab 4 has a valid call but lies past the
  // three tabs, and tab 1 exists but names an unknown call, so each entry breaks one rule at most.
  e.close_stop = {{3, "DirectStopTurn"}, {4, "OnFlushRoleDice"}, {1, "Stop"}};
  const std::vector<std::string> bad = festival_act_cfg::Check(table);
  const std::vector<std::string> want = {
      "CommonNewActivityView5 tab 2: ui is not {layout table, layout index}",
      "CommonNewActivityView5 tab 3: TitleVis is not three numbers",
      "CommonNewActivityView5: def_tab 4 has no tab",
      "CommonNewActivityView5: close_stop at tab 4, which it does not have",
      "CommonNewActivityView5: close_stop call \"Stop\" is neither DirectStopTurn nor OnFlushRoleDice",
  };
  // Comparing whole vectors also fixes the order of the messages and rules out extra ones.
  EXPECT_EQ(bad, want);
}

}  // namespace
