/*
 * Exercises the field lists that FIELDS attaches to plain structs: their names and count, writing
 * them to JSON and reading them back, and the deep copy built on them. Award is the nested record
 * and Everything holds the wider range of field kinds, so most cases read JSON into a fresh
 * Everything and look at what changed. Bad input must throw an error that names the path to the
 * offending value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/deep_copy.h"
#include "base/fields.h"
#include "base/fields_json.h"

namespace {

struct Award {
  int32_t item_id = 0;
  int32_t num = 0;
  bool is_bind = false;
  FIELDS(item_id, num, is_bind)
};

// The last field has a nonzero default, so a reader that zeroes absent keys would show.
struct Everything {
  int8_t i8 = 0;
  uint8_t u8 = 0;
  int16_t i16 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  double rate = 0;
  std::string name;
  std::vector<Award> awards;
  std::optional<int32_t> limit;
  std::map<int32_t, std::string> by_id;
  std::map<std::string, int32_t> by_name;
  Award main{};
  int32_t untouched = 42;
  FIELDS(i8, u8, i16, u16, i32, u32, i64, u64, rate, name, awards, limit, by_id, by_name, main, untouched)
};

TEST(Fields, NamesAreListedOnceInOrder) {
  constexpr auto names = Award::field_names();
  static_assert(names.size() == 3);
  EXPECT_EQ(names[0], "item_id");
  EXPECT_EQ(names[2], "is_bind");
  // Counts the names in the FIELDS list of Everything, so a field added there must raise this
  // number too.
  EXPECT_EQ(refl::FieldCount<Everything>(), 16u);
}

TEST(Fields, JsonRoundTripKeepsEveryKind) {
  Everything e;
  e.i8 = -8; e.u8 = 200; e.i16 = -30000; e.u16 = 60000; e.i32 = -2000000000; e.u32 = 4000000000u;
  e.i64 = -9000000000000000000LL; e.u64 = 18000000000000000000ULL; e.rate = 0.25;
  e.name = "屠龙刀";
  e.awards = {{101, 2, true}, {102, 1, false}};
  e.limit = 7;
  e.by_id = {{1, "一"}, {2, "二"}};
  e.by_name = {{"a", 1}};
  e.main = {5, 6, true};
  e.untouched = 9;
  Everything back;
  refl::FromJson(refl::ToJson(e), back);
  // Equal dumps alone would miss a field lost by the writer, as both sides would lack it; the
  // checks below compare values directly.
  EXPECT_EQ(refl::DumpJson(back), refl::DumpJson(e));
  EXPECT_EQ(back.awards[1].item_id, 102);
  EXPECT_EQ(*back.limit, 7);
  // 18000000000000000000 is above the signed 64-bit maximum, so it survives only if read as
  // unsigned.
  EXPECT_EQ(back.u64, e.u64);
}

TEST(Fields, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Everything e;
  refl::FromJson(nlohmann::json::parse(R"({"name":"x","whatever":[1,2]})"), e);
  EXPECT_EQ(e.name, "x");
  EXPECT_EQ(e.untouched, 42);
  EXPECT_FALSE(e.limit.has_value());
}

TEST(Fields, WrongKindsNameTheField) {
  // The field's path and what it should have been.
  struct Case { const char* json; const char* field; const char* want; };
  const Case cases[] = {
      {R"({"i8": 300})", "field i8", "a number in range"},
      {R"({"u8": -1})", "field u8", "a number in range"},
      {R"({"u64": -1})", "field u64", "a number in range"},
      {R"({"name": 5})", "field name", "a text"},
      {R"({"awards": [{"num": "many"}]})", "field awards[0].num", "a whole number"},
      {R"({"awards": [{}, {"is_bind": 1}]})", "field awards[1].is_bind", "a boolean"},
      {R"({"awards": 5})", "field awards", "a list"},
      {R"({"main": [1]})", "field main", "an object"},
      {R"({"by_id": {"x": "y"}})", "field by_id.x", "a numeric key"},
      {R"({"by_id": {"1": 2}})", "field by_id.1", "a text"},
      {R"({"by_name": {"a": "b"}})", "field by_name.a", "a whole number"},
      {R"({"i32": 1.5})", "field i32", "a whole number"},
      {R"({"rate": "x"})", "field rate", "a number"},
      {R"([1])", "field <root>", "an object"},
  };
  for (const auto& c : cases) {
    Everything e;
    try {
      refl::FromJson(nlohmann::json::parse(c.json), e);
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const std::runtime_error& err) {
      // The match is a substring, for example "field awards[0].num: expected a whole number", so
      // the message may carry more text around it.
      EXPECT_NE(std::string(err.what()).find(std::string(c.field) + ": expected " + c.want), std::string::npos)
          << err.what();
    }
  }
}

namespace {

struct Holder {
  std::shared_ptr<Award> award;
  FIELDS(award)
};

}  // namespace

// A plain copy of Holder would share one Award, and writing 99 through b would change a as well.
TEST(Fields, TableCopyFollowsSharedPointers) {
  Holder a{std::make_shared<Award>(Award{1, 2, false})};
  Holder b = TableCopy(a);
  b.award->num = 99;
  EXPECT_EQ(a.award->num, 2);
}

}  // namespace
