// Mixed tables: named fields beside a list part numbered from 1.
#include <gtest/gtest.h>

#include "config/server/mixed_table.h"

namespace {

// Feeds short JSON texts to the mixed-table reader, which fills a struct from the named keys and a
// vector from the numbered ones. The helper opens the text with simdjson and hands back the
// reader's verdict and fault text, and the two tests cover good and bad input.
struct Named {
  int32_t a = 0;
  std::string b;
  FIELDS(a, b)
};
struct Row {
  int32_t v = 0;
  FIELDS(v)
};

// Text that simdjson cannot open returns false with error left untouched; otherwise error receives
// the reader's description, whether it succeeded or not.
bool ReadMixedText(const std::string& text, Named& named, std::vector<Row>& list, std::string& error) {
  simdjson::padded_string json(text);
  table_reader::od::parser parser;
  table_reader::od::document doc;
  table_reader::od::value root;
  if (parser.iterate(json).get(doc) || doc.get_value().get(root)) return false;
  table_reader::Failure f;
  bool ok = table_reader::ReadMixed(root, named, list, f);
  error = f.Describe();
  return ok;
}

// Rows come in the order 2, 1, 3 but land by number, the unknown key "other" is skipped, and the
// empty row 3 keeps its default of 0.
TEST(MixedTable, NamedFieldsAndRowsInKeyOrder) {
  Named named;
  std::vector<Row> list;
  std::string error;
  ASSERT_TRUE(ReadMixedText(R"({"2": {"v": 20}, "a": 7, "other": [1], "1": {"v": 10}, "b": "x", "3": {}})", named,
                            list, error))
      << error;
  EXPECT_EQ(named.a, 7);
  EXPECT_EQ(named.b, "x");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].v, 10);
  EXPECT_EQ(list[1].v, 20);
  EXPECT_EQ(list[2].v, 0);
}

// Numbering must start at 1 without gaps: keys 1 and 3 lack row 2, and a lone key 0 lacks row 1. A
// bad value inside a row is reported with its path, such as 1.v.
TEST(MixedTable, BadListPartsFail) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"1": {"v": 1}, "3": {"v": 3}})", "the list part has no row 2"},
      {R"({"0": {"v": 1}})", "the list part has no row 1"},
      {R"({"1": {"v": "x"}})", "1.v"},
      {R"({"a": "seven"})", "a"},
      {R"([1, 2])", "an object"},
  };
  for (const Case& c : cases) {
    Named named;
    std::vector<Row> list;
    std::string error;
    EXPECT_FALSE(ReadMixedText(c.json, named, list, error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
  }
}

}  // namespace
