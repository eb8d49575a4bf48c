/*
 * Feeds JSON text to the reader and checks the tree that comes back, mostly through path lookups.
 * Lists are stored under the indexes 1, 2, 3, so a list and an object with the keys "1", "2", "3"
 * are looked up and counted the same way. Lookups that miss, or that go through a value which is
 * not a table, give a null node instead of an error. Bad input gives a null root together with an
 * error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/text/text_node.h"
#include "config/text/text_reader.h"

namespace {

// A failed parse is recorded with the reader's error, but the test goes on and gets the null root,
// since EXPECT does not stop it. Pass only JSON that must parse, as callers dereference the result
// directly.
TextNode::Ptr Read(std::string_view json) {
  TextReadResult r = ReadTextJson(json);
  EXPECT_TRUE(r.root) << r.error;
  return r.root;
}

TEST(TextReader, RepeatedKeysTakeTheLaterValueWhole) {
  auto root = Read(R"({
    "G": {"MinValue": "plain", "MinValue": "at least %d"},
    "H": {"a": "1", "b": "2"},
    "H": {"a": "3"}
  })");
  EXPECT_EQ(root->Find({"G", "MinValue"})->text(), "at least %d");
  // A group given twice is the second group, not a merge of the two.
  EXPECT_EQ(root->Find({"H", "a"})->text(), "3");
  // "b" was given only by the first "H", so finding it would mean that the two groups had been
  // merged.
  EXPECT_EQ(root->Find({"H", "b"}), nullptr);
}

TEST(TextReader, KindsAndListsFromOne) {
  auto root = Read(R"({"n": 200, "f": 1.5, "t": true, "list": ["a", null, "c"], "pair": [3, -4], "nested": {"1": {"x": "y"}}})");
  EXPECT_EQ(root->Child("n")->Int(), 200);
  EXPECT_DOUBLE_EQ(root->Child("f")->Number(), 1.5);
  EXPECT_TRUE(root->Child("t")->Flag());
  // null leaves a hole: index 2 is absent and the list counts only up to it.
  auto list = root->Child("list");
  EXPECT_EQ(list->Find({1})->text(), "a");
  EXPECT_EQ(list->Find({2}), nullptr);
  EXPECT_EQ(list->Find({3})->text(), "c");
  EXPECT_EQ(list->Count(), 1u);
  // Paths count list entries from 1, so 2 is the second entry, -4.
  EXPECT_EQ(root->Find({"pair", 2})->Int(), -4);
  // The number 1 and the text "1" make the same key, so both spellings reach the same node.
  EXPECT_EQ(root->Find({"nested", 1, "x"})->text(), "y");
  EXPECT_EQ(root->Find({"nested", "1", "x"})->text(), "y");
}

TEST(TextReader, TextsAndNumbersAsWritten) {
  auto root = Read("\xEF\xBB\xBF" R"({"esc": "a\"b\\c\/d\n\t\u4e2d\ud83d\ude00", "fmt": "%s得到%d个%%",
    "max": 9223372036854775807, "min": -9223372036854775808, "past": 9223372036854775808,
    "exp": 1e2, "frac": -0.5, "off": false})");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Child("esc")->text(), "a\"b\\c/d\n\t\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_EQ(root->Child("fmt")->text(), "%s得到%d个%%");
  EXPECT_EQ(root->Child("max")->Int(), INT64_MAX);
  EXPECT_EQ(root->Child("min")->Int(), INT64_MIN);
  // Past int64 a whole number is a fraction's double, as the text tables always read it.
  EXPECT_DOUBLE_EQ(root->Child("past")->Number(), 9223372036854775808.0);
  EXPECT_EQ(root->Child("exp")->Int(), 100);
  EXPECT_DOUBLE_EQ(root->Child("frac")->Number(), -0.5);
  // The fallback is true, so a false result can only come from the stored value.
  EXPECT_FALSE(root->Child("off")->Flag(true));
  // A document of one value is that value; a lone null is an empty table.
  EXPECT_EQ(Read(R"("only")")->text(), "only");
  EXPECT_EQ(Read("null")->Size(), 0u);
}

TEST(TextReader, BadInputIsAnErrorNotATree) {
  const char* bad[] = {"",     "{",          R"({"a": })", R"({"a": "b"} trailing)", "\xff\xfe",
                       "[1,]", "{\"a\": \"x\ny\"}", R"(["\ud800"])", R"("a" "b")",  "[1] 2"};
  // Each entry breaks one rule: among them a trailing comma, a raw line break inside a string,
  // half of a surrogate pair, and a second value after the first.
  for (const char* b : bad) {
    TextReadResult r = ReadTextJson(b);
    EXPECT_EQ(r.root, nullptr) << b;
    EXPECT_FALSE(r.error.empty()) << b;
  }
  // The brackets are balanced, 200 open and 200 closed, so depth is the only reason left to refuse
  // this text.
  std::string deep(200, '[');
  deep += std::string(200, ']');
  TextReadResult r = ReadTextJson(deep);
  EXPECT_EQ(r.root, nullptr);
  EXPECT_NE(r.error.find("nested deeper"), std::string::npos);
  EXPECT_EQ(ReadTextFile("/nonexistent/table.json").error, "file not found");
}

TEST(TextNode, IndexKeysAndNames) {
  struct Case {
    const char* key;
    bool is_index;
    int64_t index;
  };
  // A key is an index only when it is spelled exactly as the number would be printed. "030" and
  // "-0" fail that, and the twenty nines do not fit in int64.
  const Case cases[] = {
      {"30", true, 30}, {"0", true, 0}, {"-1", true, -1}, {"10000", true, 10000},
      {"030", false, 0}, {"-0", false, 0}, {"1a", false, 0}, {"", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    TextKey k(c.key);
    EXPECT_EQ(k.is_index, c.is_index) << c.key;
    // For names the index column is only a filler and is not compared.
    if (c.is_index) {
      EXPECT_EQ(k.index, c.index) << c.key;
    }
  }
  // Zero-padded ids stay names, so "fname0001" style keys and "0001" never collide with 1.
  auto root = Read(R"({"0001": "padded", "1": "one"})");
  EXPECT_EQ(root->Child("0001")->text(), "padded");
  EXPECT_EQ(root->Child(1)->text(), "one");
}

TEST(TextNode, CountCoversOneToTheLastConsecutiveIndex) {
  struct Case {
    const char* json;
    size_t count;
  };
  const Case cases[] = {
      {R"({"0": "default", "1": "a", "2": "b"})", 2},
      {R"({"1": "a", "2": "b", "10000": "far"})", 2},
      {R"({"1": "a", "3": "c"})", 1},
      {R"({"2": "b"})", 0},
      {R"({"name": "x"})", 0},
      {R"([])", 0},
  };
  // Texts() must stop at the same gap as Count(), so its size is checked against the same number.
  for (const Case& c : cases) {
    auto n = Read(c.json);
    EXPECT_EQ(n->Count(), c.count) << c.json;
    EXPECT_EQ(n->Texts().size(), c.count) << c.json;
  }
  // Order in the file does not matter: entry 1 comes first though it is written last, and 10000 is
  // left out because 3 is absent.
  auto channel = Read(R"({"10000": "战场", "2": "附近", "1": "世界"})");
  EXPECT_EQ(channel->Texts(), (std::vector<std::string>{"世界", "附近"}));
}

TEST(TextNode, LookupsOnTheWrongKindFindNothing) {
  auto root = Read(R"({"t": "text", "n": 5})");
  EXPECT_EQ(root->Find({"t", "x"}), nullptr);
  EXPECT_EQ(root->Find({"n", 1}), nullptr);
  EXPECT_EQ(root->Find({"missing", "deeper", 3}), nullptr);
  EXPECT_EQ(root->Child("n")->text(), "");
  // A text node read as a number gives the caller's fallback, 7, and does not try to convert the
  // text.
  EXPECT_EQ(root->Child("t")->Int(7), 7);
  EXPECT_EQ(TextFind(nullptr, {"a"}), nullptr);
}

}  // namespace
