/*
 * Tries the HUD icon table's checker and lookups on a seven-row table kept as JSON text. Each test
 * parses its own copy through Sound(), and the break test makes one edit to a fresh copy before it
 * calls CheckIconRows, so no case sees another's damage. The edits and the line checks reach rows
 * by index, so a row inserted in the middle of the JSON changes what they touch.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/tables/mainui_icon_table.h"
#include "table_json.h"

namespace {

// A small sound table: the two special rows, a grid icon, an activity icon with a pop-up group
// and its member, a top3 and a top4 icon.
constexpr const char* kRows = R"({"FunIconCfgList": [
    {"res": "50", "area": "top2", "view_name": "Activity", "special": true},
    {"res": "51", "area": "top2", "view_name": "Liveness", "special": true},
    {"res": "06", "area": "top1", "line": 3, "view_name": "Mars", "remind_group": "MarsView"},
    {"res": "45", "area": "top2", "line": 2, "view_name": "Welfare", "remind_group": "WelfareGroup"},
    {"res": "85", "area": "Welfare", "view_name": "SignInView", "remind_group": "MarsView"},
    {"res": "89", "area": "top3", "view_name": "Mail", "remind": true},
    {"res": "96", "area": "top4", "view_name": "Vip"}],
  "MainViewAreaInfo": {"top1": {"lineWidth": 78, "lineHeight": 82, "line": 4}},
  "MainUiIconOrder": {"Welfare": 10}})";

// Returned by value and parsed anew on each call, so a caller may edit the result freely.
MainuiIconConfig Sound() { return RowsFromJson<MainuiIconConfig>(kRows); }

TEST(MainuiIconTable, SoundRowsKeepTheContract) { EXPECT_TRUE(CheckIconRows(Sound()).empty()); }

// Each edit turns the sound table into one that breaks the contract, and finds is a piece of the
// message that must come back.
TEST(MainuiIconTable, ContractBreaks) {
  struct Case {
    const char* what;
    void (*edit)(MainuiIconConfig&);
    const char* finds;
  } cases[] = {
      {"unknown area", [](MainuiIconConfig& c) { c.FunIconCfgList[2].area = "top9"; }, "names no area"},
      {"btnGroup without digit", [](MainuiIconConfig& c) { c.FunIconCfgList[2].area = "btnGroup"; }, "names no area"},
      {"res twice", [](MainuiIconConfig& c) { c.FunIconCfgList[3].res = "06"; }, "used twice"},
      {"line out of range", [](MainuiIconConfig& c) { c.FunIconCfgList[3].line = 6; }, "outside 1..5"},
      {"no Liveness", [](MainuiIconConfig& c) { c.FunIconCfgList.erase(c.FunIconCfgList.begin() + 1); },
       "Liveness"},
      {"parent missing", [](MainuiIconConfig& c) { c.FunIconCfgList[5].parent = "Nowhere"; }, "parent"},
      {"order names no row", [](MainuiIconConfig& c) { c.MainUiIconOrder["Ghost"] = 1; }, "Ghost"},
      {"empty res", [](MainuiIconConfig& c) { c.FunIconCfgList[6].res = ""; }, "no res"},
  };
  for (const Case& c : cases) {
    MainuiIconConfig cfg = Sound();
    c.edit(cfg);
    auto bad = CheckIconRows(cfg);
    // One matching message is enough, so an edit may set off other rules as well without failing
    // its case.
    EXPECT_TRUE(std::any_of(bad.begin(), bad.end(), [&](const std::string& s) { return s.find(c.finds) != s.npos; }))
        << c.what;
  }
}

TEST(MainuiIconTable, AreasLinesAndLookups) {
  MainuiIconConfig cfg = Sound();
  EXPECT_EQ(ReadIconArea(cfg, "Welfare").kind, IconAreaKind::PopupMember);
  // The group is a single digit: btnGroup3 gives 3, while btnGroup12 is Unknown rather than group
  // 1 or 12.
  EXPECT_EQ(ReadIconArea(cfg, "btnGroup3").group, 3);
  EXPECT_EQ(ReadIconArea(cfg, "btnGroup12").kind, IconAreaKind::Unknown);
  // A top1 row's line is ignored: it lays out like one without.
  EXPECT_EQ(IconLine(cfg.FunIconCfgList[2]), 1);
  // In top2 the line counts, so Welfare keeps its 2, whereas Mars above carries 3 and still gets
  // 1.
  EXPECT_EQ(IconLine(cfg.FunIconCfgList[3]), 2);
  // Only bar icons of top1..top3 are found by res.
  ASSERT_NE(FindIconRowByRes(cfg, "06"), nullptr);
  EXPECT_NE(FindIconRowByRes(cfg, "89"), nullptr);
  EXPECT_EQ(FindIconRowByRes(cfg, "96"), nullptr);  // top4
  EXPECT_EQ(FindIconRowByRes(cfg, "85"), nullptr);  // pop-up member
  EXPECT_EQ(FindIconRowByRes(cfg, "50"), nullptr);  // special
  EXPECT_EQ(FindIconRowByRes(cfg, "6"), nullptr);   // "06" is text
  // MarsView stands on two rows but is listed once, and WelfareGroup is not listed.
  EXPECT_EQ(FuncControlRemindNames(cfg), std::vector<std::string>{"MarsView"});
  // Mars and SignInView share MarsView: the icon registered last shows it.
  ASSERT_NE(RemindGroupIconRow(cfg, "MarsView"), nullptr);
  EXPECT_EQ(RemindGroupIconRow(cfg, "MarsView")->view_name, "SignInView");
  EXPECT_EQ(RemindGroupIconRow(cfg, "NoGroup"), nullptr);
  EXPECT_TRUE(Top2IconBefore(cfg, "Welfare", "Other"));
  EXPECT_FALSE(Top2IconBefore(cfg, "Other", "Welfare"));
  // With no order entry on either side neither comes first, which a sort needs from its comparison
  // for equal elements.
  EXPECT_FALSE(Top2IconBefore(cfg, "Other", "Another"));
}

}  // namespace
