/*
 * Checks the rules that open or refuse windows, tabs and icons, and the parsing of guide steps. A
 * test builds a role state, runs it against a row or table, and reads the result: for the row,
 * view and icon checks an empty optional means allowed, and a value is a refusal with its text key
 * and arguments. A threshold such as 2080 packs circle 2 and level 80 into one number, and the
 * checks differ in how they compare it. Small JSON tables pin single rules, while the shipped
 * table is used for the open limits and the level walk.
 */
#include <gtest/gtest.h>

#include "config/tables/funopen_table.h"
#include "table_json.h"

namespace {

FunOpenState Role(int32_t circle, int32_t level) {
  FunOpenState s;
  s.circle = circle;
  s.level = level;
  s.open_day = 1;
  return s;
}

// Both thresholds get the same value, so a test of the in-use check must set trigger_click_level
// itself to tell the two apart.
FunOpenRow WindowRow(std::string view, int32_t trigger_param) {
  FunOpenRow r;
  r.view_name = std::move(view);
  r.trigger_param = trigger_param;
  r.trigger_click_level = trigger_param;
  return r;
}

TEST(FunOpenTable, EncodedLevel2080) {
  struct Case {
    int32_t circle, level;
    // 2080 splits as 2 * 1000 + 80. A higher circle passes at any level, so 3/0 opens; at circle 2
    // the level must reach 80; below it no level helps, so 1/999 fails.
    bool passes;
  } cases[] = {{3, 0, true}, {3, 1, true}, {2, 80, true}, {2, 200, true}, {2, 79, false}, {1, 999, false},
               {0, 999, false}};
  for (const Case& c : cases)
    EXPECT_EQ(MeetsLevelNeed(2080, c.circle, c.level), c.passes) << c.circle << "/" << c.level;

  // Circle 1 is refused with the text that names circle 2 and level 80.
  auto r = CheckFunOpenRow(WindowRow("X", 2080), Role(1, 300), false);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "FunOpenRoleCircleAndLevelLimit");
  EXPECT_EQ(r->args, (std::vector<int32_t>{2, 80}));

  // A plain level names the level alone, whatever the circle.
  r = CheckFunOpenRow(WindowRow("X", 150), Role(4, 149), false);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "FunOpenRoleLevelLimit");
  EXPECT_EQ(r->args, (std::vector<int32_t>{150}));
  EXPECT_FALSE(CheckFunOpenRow(WindowRow("X", 150), Role(0, 150), false));
}

TEST(FunOpenTable, DayLimitsBlankZeroAndMissing) {
  // The sheets' "" is written as an absent key, so all three forms must read as no limit.
  auto t = RowsFromJson<FunOpenTable>(R"({"funopen_list": {
      "blank": {"view_name": "A", "ui_type": 1, "trigger_param": 1},
      "zero":  {"view_name": "B", "ui_type": 1, "trigger_param": 1, "open_day": 0, "merge_day": 0},
      "day5":  {"view_name": "C", "ui_type": 1, "trigger_param": 1, "open_day": 5, "merge_day": 3}}})");
  FunOpenState s = Role(0, 10);
  s.open_day = 1;
  s.merge_day = 0;
  EXPECT_FALSE(CheckFunOpenView(t, "A", 0, true, s, {}));
  EXPECT_FALSE(CheckFunOpenView(t, "B", 0, true, s, {}));
  // On open day 1 with merge day 0 both limits fail, and the open day is the one reported. The
  // merge limit shows only once day 5 is reached.
  auto r = CheckFunOpenView(t, "C", 0, false, s, {});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "FunOpenDayLimit");
  s.open_day = 5;
  r = CheckFunOpenView(t, "C", 0, false, s, {});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "FunMergeDayLimit");
  s.merge_day = 3;
  EXPECT_FALSE(CheckFunOpenView(t, "C", 0, false, s, {}));
  // The sense is reversed here: true means open, while a value from CheckFunOpenView means
  // refused. An unknown key gives no answer at all, which a caller must not confuse with false.
  EXPECT_EQ(CheckFunOpenKey(t, "day5", s), std::optional<bool>(true));
  EXPECT_EQ(CheckFunOpenKey(t, "nope", s), std::nullopt);
}

TEST(FunOpenTable, TabRowsApplyOnlyToTheirTab) {
  auto t = RowsFromJson<FunOpenTable>(R"({"funopen_list": {
      "Equipment": {"view_name": "Equipment", "ui_type": 1, "trigger_param": 10},
      "equipment_qianghua": {"view_name": "Equipment", "ui_type": 2, "index": "equipment_qianghua",
                             "tab_param": 2, "trigger_param": 150}}})");
  TabIndexResolver tabs = [](std::string_view name) -> std::optional<int32_t> {
    if (name == "equipment_qianghua") return 2;
    return std::nullopt;
  };
  FunOpenState s = Role(0, 20);
  // Level 20 passes the window's own row at 10. The row at 150 belongs to tab 2, so asking for tab
  // 1 skips it and asking for tab 2 is refused by it.
  EXPECT_FALSE(CheckFunOpenView(t, "Equipment", 1, false, s, tabs));
  auto r = CheckFunOpenView(t, "Equipment", 2, false, s, tabs);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->args, (std::vector<int32_t>{150}));
  // A window without rows is left to the gate's own rules.
  EXPECT_FALSE(CheckFunOpenView(t, "Bag", 0, true, Role(0, 1), tabs));
  EXPECT_TRUE(MatchingFunOpenRows(t, "Bag", 0, tabs).empty());
}

TEST(FunOpenTable, ChargeWeekAndUseRules) {
  FunOpenRow row = WindowRow("X", 1);
  row.totalCharge = 98;
  // Weekday 0 is a real entry in this list, not a blank: day 0 passes below, while day 3 is
  // refused.
  row.open_week = std::vector<int32_t>{0, 6};
  row.trigger_click_level = 2080;
  FunOpenState s = Role(2, 10);
  s.weekday = 6;
  // The weekday already fits, so being one short of 98 is the only reason for this refusal. Its
  // key is empty, so callers must test the optional and not the text.
  s.total_charge = 97;
  auto r = CheckFunOpenRow(row, s, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "");  // refused without a text
  s.total_charge = 98;
  s.weekday = 3;
  EXPECT_TRUE(CheckFunOpenRow(row, s, false));
  s.weekday = 0;
  EXPECT_FALSE(CheckFunOpenRow(row, s, false));
  // In use, an encoded click level compares the circle alone: circle 2 level 10 passes 2080.
  EXPECT_FALSE(CheckFunOpenRow(row, s, true));
  s.circle = 1;
  s.level = 500;
  r = CheckFunOpenRow(WindowRow("X", 1), s, false);
  EXPECT_FALSE(r);
  FunOpenRow click_only = WindowRow("X", 1);
  // Level 500 does not make up for circle 1, and the refusal names only the circle because the
  // level plays no part here.
  click_only.trigger_click_level = 2080;
  r = CheckFunOpenRow(click_only, s, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->key, "FunOpenRoleCircleLimit");
  EXPECT_EQ(r->args, (std::vector<int32_t>{2}));
}

// Unlike the in-use row check, the icon gate compares the level inside a packed threshold too:
// 2/79 is refused against 2080 here, while circle 2 at level 10 passes there.
TEST(FunOpenTable, IconClickGate) {
  auto t = RowsFromJson<FunOpenTable>(R"({"funopen_list": {
      "Plain": {"view_name": "Plain", "ui_type": 1, "trigger_param": 1, "trigger_click_level": 60,
                "open_day_click": 3},
      "Circle": {"view_name": "Circle", "ui_type": 1, "trigger_param": 1, "trigger_click_level": 2080}}})");
  struct Case {
    const char* view;
    int32_t circle, level, open_day;
    const char* key;  // "" passes
    std::vector<int32_t> args;
  } cases[] = {
      {"Plain", 0, 59, 9, "IconClickTips", {60}},
      {"Plain", 0, 60, 2, "FunOpenDayLimit", {3}},
      {"Plain", 0, 60, 3, "", {}},
      {"Circle", 1, 999, 1, "FunOpenRoleCircleLimit", {2}},
      {"Circle", 2, 79, 1, "FunOpenRoleCircleAndLevelLimit", {2, 80}},
      {"Circle", 2, 80, 1, "", {}},
      {"Circle", 3, 0, 1, "", {}},
      {"Unlisted", 0, 1, 1, "", {}},
  };
  for (const Case& c : cases) {
    FunOpenState s = Role(c.circle, c.level);
    s.open_day = c.open_day;
    auto r = CheckIconClick(t, c.view, s);
    SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.circle) + "/" + std::to_string(c.level));
    if (std::string(c.key).empty()) {
      EXPECT_FALSE(r);
    } else {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->key, c.key);
      EXPECT_EQ(r->args, c.args);
      // Only the plain level refusal sets top_right; refusals for day or circle leave it off.
      EXPECT_EQ(r->top_right, std::string(c.key) == "IconClickTips");
    }
  }
}

TEST(FunOpenTable, OpenLimitsAndLevelWalk) {
  auto t = ShippedTable<FunOpenTable>("scripts/config/auto_new/funopen_auto");
  FunOpenState s = Role(0, 499);
  s.open_day = 4;
  EXPECT_FALSE(OpenLimitReached(t, "GMEquipSoulAttachOpenLimit", s));
  s.level = 500;
  EXPECT_TRUE(OpenLimitReached(t, "GMEquipSoulAttachOpenLimit", s));
  s.open_day = 3;
  EXPECT_FALSE(OpenLimitReached(t, "CrossExpeditionCrossBossLimit", s));
  // An unknown limit name counts as not reached, so a misspelt name keeps its feature shut.
  EXPECT_FALSE(OpenLimitReached(t, "NoSuchLimit", s));
  // 150 opens the strengthen tab but not the 9999 rows.
  bool qianghua = false;
  for (const FunOpenRow* r : FunOpenRowsOpenedAt(t, 0, 150)) {
    EXPECT_LE(r->trigger_param, 150);
    qianghua |= r->index == "equipment_qianghua";
  }
  EXPECT_TRUE(qianghua);
}

TEST(FunOpenTable, LevelWalkReadsPackedThresholdsAsCircleAndLevel) {
  auto t = RowsFromJson<FunOpenTable>(R"({"funopen_list": {
      "c2l50": {"view_name": "A", "ui_type": 1, "trigger_param": 2050},
      "l60":   {"view_name": "B", "ui_type": 1, "trigger_param": 60},
      "task":  {"view_name": "C", "ui_type": 1, "trigger_type": 2, "trigger_param": 1}}})");
  auto keys = [&](int32_t circle, int32_t level) {
    std::vector<std::string> out;
    for (const FunOpenRow* r : FunOpenRowsOpenedAt(t, circle, level)) out.push_back(r->view_name);
    return out;
  };
  EXPECT_EQ(keys(2, 50), (std::vector<std::string>{"A"}));  // the level is below 60
  EXPECT_EQ(keys(1, 2050), (std::vector<std::string>{"B"}));  // a plain 2050 is no circle 2
  // Circle 3 alone satisfies 2050, but a plain 60 looks only at the level, so level 1 leaves B
  // closed.
  EXPECT_EQ(keys(3, 1), (std::vector<std::string>{"A"}));
  EXPECT_EQ(keys(2, 60), (std::vector<std::string>{"A", "B"}));
}

// The columns differ in what text they accept. A blank day cell means no limit, but a day written
// as text is an error even when it is a number; totalCharge takes digits as text but refuses a
// blank.
TEST(FunOpenTable, BlankAndTextCells) {
  auto t = RowsFromJson<FunOpenTable>(R"({"funopen_list": {
      "a": {"view_name": "A", "open_day": "", "merge_day": "", "totalCharge": "98"},
      "b": {"view_name": "B", "open_day": 3, "merge_day": 2, "totalCharge": 50}}})");
  const FunOpenRow& a = t.funopen_list.at("a");
  EXPECT_FALSE(a.open_day.has_value());
  EXPECT_FALSE(a.merge_day.has_value());
  EXPECT_EQ(a.totalCharge, std::optional<int64_t>(98));
  EXPECT_EQ(t.funopen_list.at("b").open_day, std::optional<int32_t>(3));

  struct Bad {
    const char* json;
    const char* field;
  } bad[] = {
      {R"({"funopen_list": {"k1": {"open_day": "x"}}})", "k1.open_day"},
      {R"({"funopen_list": {"k2": {"merge_day": "3"}}})", "k2.merge_day"},
      {R"({"funopen_list": {"k3": {"totalCharge": "98a"}}})", "k3.totalCharge"},
      {R"({"funopen_list": {"k4": {"totalCharge": ""}}})", "k4.totalCharge"},
  };
  for (const Bad& b : bad) {
    FunOpenTable out;
    std::string error;
    EXPECT_FALSE(table_reader::ReadText(simdjson::padded_string(std::string(b.json)), out, error)) << b.json;
    // The message has to carry both row key and field, so that a bad cell can be found in a large
    // sheet.
    EXPECT_NE(error.find(b.field), std::string::npos) << error;
  }
}

TEST(FunctionGuideTable, StepsNeedFourFields) {
  // Steps are split at # and their fields at |. Two of the four pieces are dropped without
  // stopping the parse: one has only two fields, the other has x where a number belongs. Later
  // steps therefore move up, and the fourth piece lands at index 1.
  auto steps = ParseGuideSteps("MainuiView|btn_role|up|1#broken|step#RoleView|tab|left|x#RoleView|btn|down|1");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].node_name, "btn_role");
  EXPECT_EQ(steps[1].side, "down");
  EXPECT_TRUE(ParseGuideSteps("").empty());
}

}  // namespace
