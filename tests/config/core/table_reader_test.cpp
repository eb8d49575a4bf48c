/*
 * Checks how table_reader::ReadText turns JSON into typed records, lists and keyed tables, and
 * what it reports when the text does not fit. The records name their members through FIELDS, and a
 * member whose key is absent keeps its initializer. Each test reads through ReadJson, whose copy
 * of the text is freed before the caller looks at the result, so tables of views must hold their
 * texts themselves. Bad input is judged by the error text, which gives a field path and a reason.
 * The last test reads the same bad input into view rows and string rows and expects identical
 * errors.
 */
#include "config/core/table_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/core/text_rows.h"

namespace {

// count starts at 1, not 0, so that a test can tell an absent key from a member that was merely
// zeroed.
struct Award {
  int32_t id = 0;
  int32_t count = 1;
  bool bind = false;
  FIELDS(id, count, bind)
};

// One member for each kind of value the reader handles. The defaults of name and scale are not
// empty or zero, which lets the nearly empty row -5 show that they survive reading.
struct Row {
  int32_t id = 0;
  std::string name = "none";
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  double rate = 0;
  float scale = 1;
  bool show = false;
  std::vector<Award> awards;
  std::optional<int32_t> limit;
  Award main_award;
  std::map<int32_t, std::string> tips;
  std::unordered_map<std::string, int32_t> by_name;
  std::vector<std::vector<int32_t>> grid;
  FIELDS(id, name, i8, u8, i16, u16, u32, i64, u64, rate, scale, show, awards, limit, main_award, tips, by_name, grid)
};

// simdjson needs spare bytes after the end of its input, which padded_string adds while copying
// the text. The copy dies on return, so nothing in out may point into it.
template <class T>
bool ReadJson(const std::string& json, T& out, std::string& error) {
  simdjson::padded_string text(json);
  return table_reader::ReadText(text, out, error);
}

TEST(TableReader, ReadsEveryMemberKind) {
  std::map<int32_t, Row> table;
  std::string error;
  // The integers sit at the edge of their types, such as -128 for int8_t and 18446744073709551615
  // for uint64_t, so a detour through a narrower or signed type would show. The key "unknown"
  // matches no member and must be skipped along with all it nests. Row -5 gives only a null, which
  // leaves the optional empty.
  ASSERT_TRUE(ReadJson(R"({
    "101": {"id": 101, "name": "屠龙刀", "i8": -128, "u8": 255, "i16": -32768, "u16": 65535,
            "u32": 4294967295, "i64": -9223372036854775808, "u64": 18446744073709551615,
            "rate": 0.25, "scale": 2, "show": true,
            "awards": [{"id": 7, "count": 3}, {"id": 8, "bind": true}],
            "limit": 30, "main_award": {"id": 9}, "tips": {"1": "a", "20": "b\n\"c\""},
            "by_name": {"金币": 5}, "grid": [[1, 2], [], [3]], "unknown": {"deep": [1, {"x": 2}]}},
    "-5": {"limit": null}
  })", table, error)) << error;
  ASSERT_EQ(table.size(), 2u);
  const Row& r = table.at(101);
  EXPECT_EQ(r.name, "屠龙刀");
  EXPECT_EQ(r.i8, -128);
  EXPECT_EQ(r.u8, 255);
  EXPECT_EQ(r.i16, -32768);
  EXPECT_EQ(r.u16, 65535);
  EXPECT_EQ(r.u32, 4294967295u);
  EXPECT_EQ(r.i64, INT64_MIN);
  EXPECT_EQ(r.u64, UINT64_MAX);
  EXPECT_DOUBLE_EQ(r.rate, 0.25);
  EXPECT_FLOAT_EQ(r.scale, 2.0f);  // a whole number is a fine fraction
  EXPECT_TRUE(r.show);
  ASSERT_EQ(r.awards.size(), 2u);
  // Nth counts from one: in this list of two, 1 and 2 are the records, while 0 and 3 give null.
  EXPECT_EQ(Nth(r.awards, 1)->count, 3);
  EXPECT_EQ(Nth(r.awards, 2)->count, 1);  // absent key keeps the default
  EXPECT_TRUE(Nth(r.awards, 2)->bind);
  EXPECT_EQ(Nth(r.awards, 0), nullptr);
  EXPECT_EQ(Nth(r.awards, 3), nullptr);
  EXPECT_EQ(r.limit, 30);
  EXPECT_EQ(r.main_award.id, 9);
  EXPECT_EQ(r.tips.at(20), "b\n\"c\"");
  EXPECT_EQ(r.by_name.at("金币"), 5);
  EXPECT_EQ(r.grid, (std::vector<std::vector<int32_t>>{{1, 2}, {}, {3}}));

  const Row& defaults = table.at(-5);
  EXPECT_EQ(defaults.name, "none");
  EXPECT_FALSE(defaults.limit.has_value());
  EXPECT_FLOAT_EQ(defaults.scale, 1.0f);
}

// Member names that share their first 8 or 16 bytes (the reader compares keys by words of 8):
// a key matches a member only as a whole, in any order, and near misses are unknown keys.
struct SharedPrefixes {
  // The names are 1, 2, 8, 9, 16 and 17 characters long, so they end just at a word of 8, just
  // past one, or inside the first.
  int32_t a = 0, ab = 0, abcdefgh = 0, abcdefghi = 0, abcdefghijklmnop = 0, abcdefghijklmnopq = 0;
  FIELDS(a, ab, abcdefgh, abcdefghi, abcdefghijklmnop, abcdefghijklmnopq)
};

TEST(TableReader, KeysMatchWholeMemberNames) {
  SharedPrefixes row;
  std::string error;
  // The near misses carry 90 to 95, values no member should end up with. The 18-character key
  // comes after the 17-character one, so matching it by its first 17 characters would overwrite 6
  // with 93.
  ASSERT_TRUE(ReadJson(R"({"abcdefghijklmnopq": 6, "abcdefghijklmno": 90, "abcdefghi": 4, "abc": 91, "ab": 2,
                           "abcdefghijklmnop": 5, "abcdefg": 92, "abcdefgh": 3, "a": 1,
                           "abcdefghijklmnopqr": 93, "b": 94, "": 95})",
                       row, error))
      << error;
  EXPECT_EQ(row.a, 1);
  EXPECT_EQ(row.ab, 2);
  EXPECT_EQ(row.abcdefgh, 3);
  EXPECT_EQ(row.abcdefghi, 4);
  EXPECT_EQ(row.abcdefghijklmnop, 5);
  EXPECT_EQ(row.abcdefghijklmnopq, 6);
}

TEST(TableReader, ListsCountFromOne) {
  TableList<Award> list;
  std::string error;
  ASSERT_TRUE(ReadJson(R"([{"id": 1}, {"id": 2}, {"id": 3}])", list, error)) << error;
  EXPECT_EQ(list.Nth(1)->id, 1);
  EXPECT_EQ(list.Nth(3)->id, 3);
  EXPECT_EQ(list.Nth(0), nullptr);
  EXPECT_EQ(list.Nth(-1), nullptr);
  EXPECT_EQ(list.Nth(4), nullptr);

  // A list read into a map keyed by integers gets the keys 1..n.
  std::map<int, Award> keyed;
  ASSERT_TRUE(ReadJson(R"([{"id": 10}, {"id": 20}])", keyed, error)) << error;
  EXPECT_EQ(keyed.at(1).id, 10);
  EXPECT_EQ(keyed.at(2).id, 20);
  EXPECT_EQ(keyed.count(0), 0u);
}

// An empty field or reason is found in any text, so such a case leaves that part of the error
// open; the error must still not be empty.
struct BadCase {
  const char* json;
  const char* field;   // expected field path in the error
  const char* reason;  // part of the expected reason
};

TEST(TableReader, BadValuesNameTheFieldAndTheReason) {
  // Several numbers lie just outside their type: 128 for int8_t, 65536 for uint16_t, 2147483648
  // for int32_t. 1e300 fits a double but not the float it is read into. Paths count list items
  // from one, so awards[2].count is in the second award. A bad key is reported at the object that
  // holds it, with no path at the top level. [1, 2] fails on its first item, not for being a list,
  // because a map with integer keys accepts lists.
  const BadCase cases[] = {
      {R"({"1": {"id": "x"}})", "field 1.id:", "expected a whole number, found a text"},
      {R"({"1": {"id": 1.5}})", "field 1.id:", "found a fraction"},
      {R"({"1": {"i8": 128}})", "field 1.i8:", "number 128 out of range"},
      {R"({"1": {"u8": -1}})", "field 1.u8:", "out of range"},
      {R"({"1": {"u16": 65536}})", "field 1.u16:", "out of range"},
      {R"({"1": {"id": 2147483648}})", "field 1.id:", "out of range"},
      {R"({"1": {"i64": 9223372036854775808}})", "field 1.i64:", "out of range"},
      {R"({"1": {"show": 1}})", "field 1.show:", "expected true or false"},
      {R"({"1": {"name": 5}})", "field 1.name:", "expected a text, found a number"},
      {R"({"1": {"rate": "0.5"}})", "field 1.rate:", "expected a number"},
      {R"({"1": {"scale": 1e300}})", "field 1.scale:", "out of range"},
      {R"({"1": {"awards": [{"id": 1}, {"count": "3"}]}})", "field 1.awards[2].count:", "expected a whole number"},
      {R"({"1": {"awards": {"id": 1}}})", "field 1.awards:", "expected a list, found an object"},
      {R"({"1": {"main_award": []}})", "field 1.main_award:", "expected an object, found a list"},
      {R"({"1": {"tips": {"x": "a"}}})", "field 1.tips:", "key \"x\" is not a whole number"},
      {R"({"1": {"grid": [[1], [2, "z"]]}})", "field 1.grid[2][2]:", "expected a whole number"},
      {R"({"1": {"limit": true}})", "field 1.limit:", "expected a whole number"},
      {R"({"12a": {}})", "", "key \"12a\" is not a whole number"},
      {R"({"99999999999": {}})", "", "key 99999999999 out of range"},
      {R"([1, 2])", "", "expected an object, found a number"},
      {R"({"1": {"id": 1},)", "", ""},
      {R"({"1": {"id": 1}} {})", "", "unexpected content after the table"},
  };
  for (const auto& c : cases) {
    // Table and error are new for each case, so a message left by an earlier one cannot satisfy
    // the checks.
    std::map<int32_t, Row> table;
    std::string error;
    EXPECT_FALSE(ReadJson(c.json, table, error)) << c.json;
    EXPECT_FALSE(error.empty()) << c.json;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.json << " -> " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
  }
}

// Rows that keep their texts as views into the table's text store.
struct Note {
  // A default view points at a string literal, which lives as long as the program, so it needs no
  // room in the store.
  int32_t id = 0;
  std::string_view text = "none";
  FIELDS(id, text)
};
struct TextRow {
  int32_t id = 0;
  std::string_view name;
  std::string_view title = "untitled";
  std::optional<std::string_view> tip;
  std::vector<Note> notes;
  std::string owned;
  std::span<const Award> picks;  // a plain list, kept in the store too
  FIELDS(id, name, title, tip, notes, owned, picks)
};
using TextRows = KeyedTextRows<int32_t, TextRow>;

struct FileOfTextRows {
  TextRows rows;
  FIELDS(rows)
};

static_assert(!std::is_copy_constructible_v<TextRows> && !std::is_copy_assignable_v<TextRows>,
              "a copy's views would point into the other table's texts");

TEST(TableReader, TextViewsLiveInTheTablesStore) {
  TextRows table;
  std::string error;
  std::string many_picks;  // more than the reader holds on its stack
  for (int i = 1; i <= 40; ++i) many_picks += (i > 1 ? ", " : "") + ("{\"id\": " + std::to_string(i) + "}");
  // The parser and its copy of the text are gone once ReadText returns: a view into either
  // reads freed memory, which the sanitized build reports.
  ASSERT_TRUE(ReadJson(R"({
    "1": {"id": 1, "name": "屠龙刀", "title": "", "tip": "a\"b\\c\n\u4e00\ud83d\ude00", "owned": "x",
          "notes": [{"id": 7, "text": "第一"}, {"id": 8}, {"text": "tab\there"}],
          "picks": [{"id": 5, "count": 2}, {"id": 6, "bind": true}]},
    "2": {"id": 2, "tip": null, "picks": []},
    "3": {"id": 3, "name": "}]{[", "tip": "", "picks": [)" + many_picks + R"(]}
  })", table, error)) << error;
  ASSERT_EQ(table.size(), 3u);
  const TextRow& r = table.at(1);
  EXPECT_EQ(r.name, "屠龙刀");
  EXPECT_EQ(r.title, "");  // an empty text is a text, not the default
  EXPECT_EQ(r.tip, "a\"b\\c\n一😀");
  EXPECT_EQ(r.owned, "x");
  ASSERT_EQ(r.notes.size(), 3u);
  EXPECT_EQ(r.notes[0].text, "第一");
  EXPECT_EQ(r.notes[1].text, "none");  // absent keys keep the default
  EXPECT_EQ(r.notes[2].text, "tab\there");
  EXPECT_EQ(table.at(2).name, "");
  EXPECT_EQ(table.at(2).title, "untitled");
  EXPECT_FALSE(table.at(2).tip.has_value());
  // Brackets inside a text are plain characters; counting them as structure would lose the place
  // before the 40 picks that follow.
  EXPECT_EQ(table.at(3).name, "}]{[");
  // An empty text still fills the optional, unlike the null in row 2.
  EXPECT_EQ(table.at(3).tip, "");
  ASSERT_EQ(r.picks.size(), 2u);
  EXPECT_EQ(r.picks[0].count, 2);
  EXPECT_EQ(r.picks[1].count, 1);  // the record's default
  EXPECT_TRUE(r.picks[1].bind);
  EXPECT_TRUE(table.at(2).picks.empty());
  ASSERT_EQ(table.at(3).picks.size(), 40u);
  EXPECT_EQ(table.at(3).picks[39].id, 40);

  // Moved, the rows keep reading the texts: the store's blocks stay where they are.
  TextRows moved;
  {
    // Covers both move construction and move assignment. source is destroyed at the closing brace,
    // before the views are read again through moved.
    TextRows source = std::move(table);
    moved = std::move(source);
  }
  EXPECT_EQ(moved.at(1).name, "屠龙刀");
  EXPECT_EQ(moved.at(1).notes[2].text, "tab\there");
  EXPECT_EQ(moved.at(3).picks[20].id, 21);

  TextRowList<Note> list;
  ASSERT_TRUE(ReadJson(R"([{"id": 1, "text": "一"}, {"id": 2}])", list, error)) << error;
  EXPECT_EQ(list.Nth(1)->text, "一");
  EXPECT_EQ(list.Nth(2)->text, "none");

  // A table of views inside an ordinary value keeps its own texts.
  FileOfTextRows file;
  ASSERT_TRUE(ReadJson(R"({"rows": {"5": {"name": "五"}}})", file, error)) << error;
  EXPECT_EQ(file.rows.at(5).name, "五");
}

// The same row with a std::string per text: bad input fails both alike, with the same text.
struct StringNote {
  int32_t id = 0;
  std::string text = "none";
  FIELDS(id, text)
};
// Mirrors TextRow in member names, order and defaults, with owning types in place of views and the
// span. Keep the two in step: a renamed member would change the field paths that the next test
// compares.
struct StringRow {
  int32_t id = 0;
  std::string name;
  std::string title = "untitled";
  std::optional<std::string> tip;
  std::vector<StringNote> notes;
  std::string owned;
  std::vector<Award> picks;
  FIELDS(id, name, title, tip, notes, owned, picks)
};

TEST(TableReader, BadTextViewsFailAsStringsDo) {
  const char* cases[] = {
      R"({"1": {"name": 5}})",
      R"({"1": {"tip": []}})",
      R"({"1": {"notes": [{}, {"text": true}]}})",
      R"({"1": {"picks": [{}, {"count": "3"}]}})",
      R"({"1": {"picks": {"id": 1}}})",
      R"({"1": {"name": "\x"}})",       // an unknown escape
      R"({"1": {"name": "\ud800"}})",   // half a surrogate pair
      R"({"1": {"name": "a})",
      R"({"1": {"name": "a"}} "b")",
  };
  for (const char* json : cases) {
    TextRows views;
    std::map<int32_t, StringRow> strings;
    std::string view_error, string_error;
    EXPECT_FALSE(ReadJson(json, views, view_error)) << json;
    EXPECT_FALSE(ReadJson(json, strings, string_error)) << json;
    // Checked first because two empty errors would also compare equal.
    EXPECT_FALSE(view_error.empty()) << json;
    EXPECT_EQ(view_error, string_error) << json;
  }
}

}  // namespace
