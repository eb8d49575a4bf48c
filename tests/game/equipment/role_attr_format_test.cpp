// The attribute services every feature formats attribute lists with: names by type from the
// shipped texts, the one value rule, rich-text rows, the gain between two value texts, and the
// arithmetic of CommonDataManager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/common_data_manager.h"
#include "game/common/role_attr_format.h"
#include "runtime/models/role_data.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

namespace F = RoleAttrFormat;

// Googletest builds a new fixture for each test, so a profession one test sets on role_ does not
// reach the next. Both members exist before the constructor body runs, which lets it set the
// profession at once. Profession 2 is what the pairing test relies on, since its calls pass none.
class AttrServices : public TestHost {
 protected:
  AttrServices() { role_.SetAttr(OBJ_ATTR::ACTOR_PROF, 2); }
  TextTablesHost texts_;
  RoleData role_;
};

// Leaving job out makes a record that belongs to no single profession; the filtering cases below
// treat job 0 the same way.
AttrEntryF A(int type, double value, std::optional<int32_t> job = std::nullopt) { return AttrEntryF{type, value, job}; }

TEST_F(AttrServices, FormattingCalls) {
  struct Case {
    const char* what;
    AttrListF list;
    // Parallel to list, one text per entry in the same order. The expected values fix the number
    // rule: 120 prints without a decimal point, 1500 / 10000.0 as 0.15, and 3000000000 with
    // neither an exponent nor a 32-bit wrap. A type without a name shows as 属性 followed by its
    // number.
    std::vector<std::string> names, values;
    std::string content;  // FormatAttrContent with two colours
  } cases[] = {
      {"empty list", {}, {}, {}, ""},
      {"one row", {A(GAME_ATTRIBUTE_TYPE::HP_ADD, 120)}, {"生命"}, {"120"}, "{wordcolor;AAAAAA;生命：}{wordcolor;BBBBBB;120}"},
      {"a value above 2^31", {A(GAME_ATTRIBUTE_TYPE::PHYSICAL_ATTACK_MAX_ADD, 3000000000.0)}, {"物攻上限"}, {"3000000000"},
       "{wordcolor;AAAAAA;物攻上限：}{wordcolor;BBBBBB;3000000000}"},
      {"1500 divided by 10000", {A(GAME_ATTRIBUTE_TYPE::EXTRA_HP_ADD, 1500 / 10000.0)}, {"附加生命"}, {"0.15"},
       "{wordcolor;AAAAAA;附加生命：}{wordcolor;BBBBBB;0.15}"},
      {"a type without a name, two rows", {A(999, 0.005), A(GAME_ATTRIBUTE_TYPE::MP_ADD, -3)}, {"属性999", "魔法"},
       {"0.005", "-3"}, "{wordcolor;AAAAAA;属性999：}{wordcolor;BBBBBB;0.005}\n{wordcolor;AAAAAA;魔法：}{wordcolor;BBBBBB;-3}"},
  };
  for (const Case& c : cases) {
    const AttrShowList rows = F::FormatRoleAttrStr(c.list);
    // The sizes must match before the loop indexes names, values and the list by the same i.
    ASSERT_EQ(rows.size(), c.names.size()) << c.what;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].type, c.list[i].type) << c.what;
      EXPECT_EQ(rows[i].value, c.list[i].value) << c.what;
      EXPECT_EQ(rows[i].type_str, c.names[i]) << c.what;
      EXPECT_EQ(rows[i].value_str, c.values[i]) << c.what;
    }
    EXPECT_EQ(F::FormatAttrContent(c.list, AttrStrColors{"AAAAAA", "BBBBBB"}), c.content) << c.what;
    const AttrListF zero = F::SetZeroAttrList(c.list);
    // Checked first because the loop over zero would also pass on a result that had lost its
    // entries.
    ASSERT_EQ(zero.size(), c.list.size()) << c.what;
    for (const AttrEntryF& a : zero) EXPECT_EQ(a.value, 0) << c.what;
    // The callback gets the bare name and value text, without the colon or colour tags of
    // FormatAttrContent.
    const std::string custom = F::CustomAttrContent(c.list, [](const std::string& n, const std::string& v) { return n + "=" + v; });
    EXPECT_EQ(custom.empty(), c.list.empty()) << c.what;
  }
  // The default colours; a row format that gives nothing gives "".
  EXPECT_EQ(F::FormatAttrContent({A(5, 1)}), "{wordcolor;FFF7D8;生命：}{wordcolor;1CF21C;1}");
  EXPECT_EQ(F::CustomAttrContent({A(5, 1)}, [](const std::string&, const std::string&) { return std::string(); }), "");
  EXPECT_EQ(F::CustomAttrContent({A(5, 1), A(7, 2)}, [](const std::string& n, const std::string& v) { return n + v; }),
            "生命1\n魔法2");
}

TEST_F(AttrServices, ProfessionsRoundingAndGains) {
  // Jobs 1, 2 and 3, one record without a job and one with job 0. Profession 2 drops types 9 and
  // 17 and keeps 13, 5, 7 in list order.
  const AttrListF mixed = {A(9, 10, 1), A(13, 20, 2), A(17, 30, 3), A(5, 40), A(7, 50, 0)};
  struct Case {
    int prof;
    std::vector<int> types;
  } cases[] = {{1, {9, 5, 7}}, {2, {13, 5, 7}}, {3, {17, 5, 7}}};
  for (const Case& c : cases) {
    // GetAttrByJob takes no profession argument and follows the role's, while FormatRoleAttrStr
    // below is given it explicitly.
    role_.SetAttr(OBJ_ATTR::ACTOR_PROF, c.prof);
    std::vector<int> got;
    for (const AttrEntryF& a : CommonDataManager::GetAttrByJob(mixed)) got.push_back(a.type);
    EXPECT_EQ(got, c.types) << c.prof;
    // Without this the second result would be appended to the first and the comparison would fail.
    got.clear();
    for (const AttrShowRow& r : F::FormatRoleAttrStr(mixed, c.prof)) got.push_back(r.type);
    EXPECT_EQ(got, c.types) << c.prof;
  }

  // One decimal place: 1.26 goes up to 1.3, 2.04 down to 2.0, and a whole 7 stays as it is.
  const AttrListF rounded = F::RoundAttrList({A(5, 1.26), A(7, 2.04), A(9, 7)}, 1);
  EXPECT_DOUBLE_EQ(rounded[0].value, 1.3);
  EXPECT_DOUBLE_EQ(rounded[1].value, 2.0);
  EXPECT_DOUBLE_EQ(rounded[2].value, 7);

  // The gain is b minus a as text. In doubles 0.3 - 0.1 is slightly below 0.2, so the text has to
  // be rounded to read 0.2. A percent sign carries over, a loss keeps its minus, and an empty or
  // non-numeric first text gives an empty gain.
  struct Gain {
    const char *a, *b, *gain;
  } gains[] = {{"150", "200", "50"}, {"1.5", "2", "0.5"}, {"0.1", "0.3", "0.2"}, {"10%", "15%", "5%"},
               {"200", "150", "-50"}, {"", "5", ""}, {"abc", "5", ""}};
  for (const Gain& g : gains) EXPECT_EQ(F::GetProSubtraction(g.a, g.b), g.gain) << g.a << " -> " << g.b;
}

TEST_F(AttrServices, CurrentAndNextPairedByType) {
  // The first template takes a name and one value, the second a name, the current and the next
  // value.
  const std::string two = "%s %s", three = "%s %s→%s";
  // Rows follow the current list's order, then types found only in next are added with 0 as their
  // current value: type 23 gives 0→40. A type missing from next falls back to the two-value
  // template. With show_next false that template serves the shared type too, and type 7, present
  // only in next, gets no row. Surplus values are dropped, and a surplus %s stays in the text.
  struct Case {
    const char* what;
    AttrListF cur, next;
    std::string two_format, three_format;
    bool show_next;
    std::string text;
  } cases[] = {
      {"both lists, one type only in the next", {A(5, 100), A(21, 10)}, {A(21, 20), A(5, 150), A(23, 40)}, two, three, true,
       "生命 100→150\n物防下限 10→20\n物防上限 0→40"},
      {"a type only in the current list", {A(5, 100), A(7, 30)}, {A(5, 150)}, two, three, true, "生命 100→150\n魔法 30"},
      {"an empty next list (the top level)", {A(5, 100), A(7, 30)}, {}, two, three, true, "生命 100\n魔法 30"},
      {"an empty current list (level 0)", {}, {A(5, 150), A(7, 40)}, two, three, true, "生命 0→150\n魔法 0→40"},
      {"the next column hidden", {A(5, 100)}, {A(5, 150), A(7, 40)}, two, three, false, "生命 100"},
      {"another profession's record is left out", {A(9, 10, 1), A(13, 20, 2)}, {A(13, 30, 2), A(9, 40, 1)}, two, three, true,
       "魔攻下限 20→30"},
      {"a template with fewer placeholders than values", {A(5, 100)}, {A(5, 150)}, two, "%s：%s", true, "生命：100"},
      {"a template with more placeholders than values", {A(5, 100)}, {}, "%s %s %s", three, true, "生命 100 %s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(F::DifferFormatRoleAttrContent(c.cur, c.next, c.two_format, c.three_format, c.show_next), c.text) << c.what;
}

TEST_F(AttrServices, OneTextPerAttributeAndOneMoreRowAlike) {
  // The last argument is the profession: the type 9 record of job 1 is left out, so two rows
  // remain of three.
  F::AttrTextList list = F::FormatAttrList({A(5, 120), A(9, 10, 1), A(13, 20, 2)}, AttrStrColors{"AAAAAA", "BBBBBB"}, 2);
  EXPECT_EQ(list.rows, (std::vector<std::string>{"{wordcolor;AAAAAA;生命：}{wordcolor;BBBBBB;120}",
                                                 "{wordcolor;AAAAAA;魔攻下限：}{wordcolor;BBBBBB;20}"}));
  F::AddToAttrList(list, "战力", "3500");
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.rows[2], "{wordcolor;AAAAAA;战力：}{wordcolor;BBBBBB;3500}") << "in the colours the list was made with";
  // Without colours and profession: the defaults, every record; the same rows FormatAttrContent joins.
  const F::AttrTextList plain = F::FormatAttrList({A(5, 1), A(9, 2, 1)});
  // The job 1 record stays although the fixture's role is of profession 2, so without the argument
  // the role is not consulted.
  EXPECT_EQ(plain.rows.size(), 2u);
  EXPECT_EQ(plain.rows[0] + "\n" + plain.rows[1], F::FormatAttrContent({A(5, 1), A(9, 2, 1)}));
  EXPECT_TRUE(F::FormatAttrList({}).rows.empty());
}

TEST_F(AttrServices, SumsAndProducts) {
  // Into an empty sum: a copy of a.
  const AttrListF a = {A(5, 100), A(9, 10)};
  // The second argument is the running sum and the result is returned, so the next call passes sum
  // back in.
  AttrListF sum = CommonDataManager::AddAttr(a, {});
  ASSERT_EQ(sum.size(), 2u);
  EXPECT_EQ(sum[0].value, 100);
  // By type: a kind already there adds, a new kind is appended.
  sum = CommonDataManager::AddAttr({A(9, 5), A(21, 7)}, sum);
  // Type 9 grows in place from 10 to 15, type 21 goes to the end, and type 5 keeps the first
  // position.
  ASSERT_EQ(sum.size(), 3u);
  EXPECT_EQ(sum[0].type, 5);
  EXPECT_EQ(sum[1].value, 15);
  EXPECT_EQ(sum[2].type, 21);
  EXPECT_EQ(sum[2].value, 7);
  // Each value is multiplied and positions stay: 100 becomes 200 at index 0, 7 becomes 14 at index
  // 2.
  const AttrListF twice = CommonDataManager::MulAtt(sum, 2);
  EXPECT_EQ(twice[0].value, 200);
  EXPECT_EQ(twice[2].value, 14);
  EXPECT_TRUE(CommonDataManager::MulAtt({}, 3).empty());
}

}  // namespace
