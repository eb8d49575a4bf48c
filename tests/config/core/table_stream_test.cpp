// Files of rows are read member by member; the result and every error must be exactly those of
// reading the whole text, and the member-by-member path must really be taken for good files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/core/table_reader.h"
#include "config/core/text_rows.h"
#include "temp_assets.h"

namespace {

struct StreamRow {
  int32_t id = 0;
  std::string name;
  std::vector<int32_t> list;
  std::optional<std::string> note;
  FIELDS(id, name, list, note)
};

bool operator==(const StreamRow& a, const StreamRow& b) {
  return a.id == b.id && a.name == b.name && a.list == b.list && a.note == b.note;
}

// The same row keeping its texts and its list in the table's store.
struct StreamTextRow {
  int32_t id = 0;
  std::string_view name;
  std::span<const int32_t> list;
  std::optional<std::string_view> note;
  FIELDS(id, name, list, note)
};

bool operator==(const StreamTextRow& a, const StreamTextRow& b) {
  return a.id == b.id && a.name == b.name && std::ranges::equal(a.list, b.list) && a.note == b.note;
}

template <class T>
const auto& Rows(const T& t) {
  if constexpr (requires { t.rows; }) return t.rows;
  else return t;
}

template <class T>
void ExpectSameAsWhole(const std::string& json, bool streamed) {
  TempAssets dir;
  dir.Write("t", json);
  const std::string file = dir.root() + "/t.json";
  T by_file{}, by_text{};
  std::string file_error, text_error;
  const bool file_ok = table_reader::ReadFile(file, by_file, file_error);
  EXPECT_EQ(table_reader::LastReadPath(),
            streamed ? table_reader::ReadPath::Streamed : table_reader::ReadPath::StreamedFellBack)
      << json.substr(0, 200);
  simdjson::padded_string text(json);
  const bool text_ok = table_reader::ReadText(text, by_text, text_error);
  ASSERT_EQ(file_ok, text_ok) << json.substr(0, 200) << " -> " << file_error;
  if (text_ok) {
    EXPECT_TRUE(Rows(by_file) == Rows(by_text)) << json.substr(0, 200);
  } else {
    EXPECT_EQ(file_error, file + ": " + text_error);
  }
}

TEST(TableStream, GoodFilesReadAsTheWholeTextDoes) {
  const char* cases[] = {
      R"({})",
      R"(  {"1": {"id": 1, "name": "a"}}  )",
      // Brackets, quotes and backslashes inside texts do not end a row.
      R"({"7": {"name": "}]{[\"\\", "note": "\\\"}"}, "3": {"name": "屠龙刀{", "list": [1, 2], "x": [[2], {}]}})",
      R"({"2": {"id": 1}, "2": {"id": 2}, "-4": {"unknown": {"deep": [1, {"x": "]"}]}}})",  // the last repeat wins
      R"([{"id": 10}, {"id": 20, "note": null}])",  // a list gets the keys 1..n
  };
  for (const char* c : cases) {
    ExpectSameAsWhole<KeyedRows<int32_t, StreamRow>>(c, true);
    ExpectSameAsWhole<std::map<int32_t, StreamRow>>(c, true);
    ExpectSameAsWhole<KeyedTextRows<int32_t, StreamTextRow>>(c, true);
  }
  ExpectSameAsWhole<TableList<StreamRow>>(R"([{"id": 1}, {"name": "\u4e00"}])", true);
  ExpectSameAsWhole<TextRowList<StreamTextRow>>(R"([{"id": 1}, {"name": "\u4e00"}])", true);
  ExpectSameAsWhole<KeyedRows<std::string, StreamRow>>(R"({"金币": {"id": 5}, "a b": {}})", true);

  // Rows across the file's pieces, and one row larger than a piece.
  std::string many = "{";
  for (int i = 1; i <= 30000; ++i) many += (i > 1 ? ",\n" : "") + ("\"" + std::to_string(i) + "\": {\"id\": " +
                                                                    std::to_string(i) + ", \"name\": \"名字名字名字\"}");
  many += ", \"0\": {\"name\": \"" + std::string(3 << 20, 'x') + "\"}}";
  ExpectSameAsWhole<KeyedRows<int32_t, StreamRow>>(many, true);
  ExpectSameAsWhole<KeyedTextRows<int32_t, StreamTextRow>>(many, true);

  // Runs of backslashes before a quote, and brackets in texts, at every place of the 64 bytes the
  // member scan takes a step: an escaped quote does not end a text, an escaped backslash does not
  // escape the quote after it.
  std::string runs = "{";
  for (int i = 0; i < 140; ++i)
    runs += (i ? ", " : "") + ("\"" + std::to_string(i) + "\": {\"name\": \"" + std::string(i % 67, 'x') +
                               std::string(2 * (i % 4), '\\') + (i % 2 ? "\\\"}]" : "]}") + "\", \"list\": [" +
                               std::to_string(i) + "], \"note\": \"" + std::string(i % 5, '\\') + std::string(i % 5, '\\') + "{\"}");
  runs += "}";
  ExpectSameAsWhole<KeyedRows<int32_t, StreamRow>>(runs, true);
  ExpectSameAsWhole<KeyedTextRows<int32_t, StreamTextRow>>(runs, true);

  // A backslash as the last byte of a piece read from the file: the quote it escapes comes
  // with the next piece and must not end the text.
  const std::string head = R"({"1": {"name": ")";
  std::string edge = head + std::string((1 << 20) - 1 - head.size(), 'x') + R"(\"}", "note": "}"}})";
  ASSERT_EQ(edge[(1 << 20) - 1], '\\');
  ExpectSameAsWhole<KeyedRows<int32_t, StreamRow>>(edge, true);
}

TEST(TableStream, AnythingUnexpectedGivesTheWholeTextsAnswer) {
  const char* cases[] = {
      R"({"1": {"id": "x"}})",                    // a bad value names its field
      R"({"1": {"id": 1},)",                      // cut short
      R"({"1": {"id": 1}} {})",                   // something after the table
      R"({"1": {"id": 1}, "2": [1, 2)",           // an unclosed row
      R"({"1x": {}})",                            // a key that is no number
      R"({"\u0031": {"id": 1}})",                 // an escaped key: fine, read whole
      R"({"1": 5})",                              // a scalar row
      R"({"1": {"id": 1} "2": {}})",              // no comma
      R"("text")",
  };
  for (const char* c : cases) {
    ExpectSameAsWhole<KeyedRows<int32_t, StreamRow>>(c, false);
    ExpectSameAsWhole<KeyedTextRows<int32_t, StreamTextRow>>(c, false);
  }
}

}  // namespace
