// A message member that keeps one value's bytes for a later decode: copied whole within the
// body's limits, written back unchanged, decoded later into a record type or checked for the
// shape of a record, and its JSON form (the hex of the bytes, or a kind's named fields).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "base/fields_json.h"
#include "base/raw_record.h"
#include "runtime/net/msg_codec.h"

namespace {

// The kept values sit between two plain numbers, so taking one byte too many or too few from an
// entry would spoil `after` or fail the decode.
struct RawHolder {
  int32_t before = 0;
  std::map<int32_t, RawRecord> entries;
  int32_t after = 0;
  FIELDS(before, entries, after)
};
// The type the kept bytes are read into later. On the wire it is an array of two: {3, "x"} becomes
// 92 03 a1 78.
struct RawLater {
  int32_t a = 0;
  std::string b;
  FIELDS(a, b)
};

std::string RawBody(const auto& v) {
  std::string out;
  netcodec::EncodeBody(v, out);
  return out;
}
// The check does not stop the caller: on bad hex the test is marked as failed and goes on with
// whatever bytes are there.
RawRecord RawOf(const std::string& hex) {
  RawRecord r;
  EXPECT_TRUE(raw_record::FromHex(hex, r.bytes));
  return r;
}

// Turns named JSON fields into the packed record. On failure it fills `error`, returns false and
// leaves `bytes` untouched, because the packing comes after the only step that can throw here on
// bad fields. Fields that are not named keep their defaults.
bool EncodeRawLater(const nlohmann::json& fields, std::string& bytes, std::string& error) {
  RawLater l;
  try {
    refl::FromJson(fields, l);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  bytes = RawBody(l);
  return true;
}

}  // namespace

TEST(RawRecord, KeepsEachValueWholeAndWritesItBackUnchanged) {
  RawHolder h;
  h.before = 7;
  h.entries[1] = RawRecord{RawBody(RawLater{3, "x"})};
  h.entries[2] = RawOf("05");            // a bare number is a value too
  h.entries[3] = RawOf("92c0a3616263");  // [nil, "abc"]
  h.after = 9;
  const std::string body = RawBody(h);
  RawHolder back;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(body, back, reason)) << reason;
  EXPECT_EQ(back.before, 7);
  EXPECT_EQ(back.after, 9) << "the reading goes on after the kept values";
  EXPECT_EQ(back.entries, h.entries);
  EXPECT_EQ(RawBody(back), body);

  RawLater later;
  ASSERT_TRUE(netcodec::DecodeRecord(back.entries[1], later, reason)) << reason;
  EXPECT_EQ(later.a, 3);
  EXPECT_EQ(later.b, "x");
  // `later` still holds 3 and "x" from the good decode, so the zero checked below shows that a
  // failed decode resets its target.
  EXPECT_FALSE(netcodec::DecodeRecord(back.entries[2], later, reason));
  EXPECT_EQ(reason, "expected a record (array), got a whole number");
  EXPECT_EQ(later.a, 0) << "left at its defaults";
  // This entry does have the shape of a record, so the failure comes one level further in, at the
  // field whose nil is not accepted as a whole number.
  EXPECT_FALSE(netcodec::DecodeRecord(back.entries[3], later, reason));
  EXPECT_EQ(reason, "field a: expected a whole number, got nil");

  struct Shape {
    const char* hex;
    bool record;
    const char* reason;
  } shapes[] = {{"90", true, ""},
                {"93010203", true, ""},
                {"05", false, "expected a record (array), got a whole number"},
                {"81a17801", false, "expected a record (array), got a map"},
                {"92", false, "truncated body"},
                {"9001", false, "trailing bytes after the record (1)"}};
  // The shape is judged without a record type, so what the elements are does not matter. "92"
  // promises two elements and brings none, while "9001" is a whole empty record with one byte
  // after it. On success the reason stays empty.
  for (const Shape& s : shapes) {
    std::string why;
    EXPECT_EQ(netcodec::IsRecordShape(RawOf(s.hex).bytes, why), s.record) << s.hex;
    EXPECT_EQ(why, s.reason) << s.hex;
  }
}

TEST(RawRecord, AValuePastTheBodysLimitsFailsTheWholeBody) {
  // Sixteen arrays inside the entries map go past the depth of 16 counted from the body's top.
  std::string deep;
  for (int i = 0; i < 16; ++i) deep += "91";
  RawHolder h;
  // The closing 05 is the one element of the innermost array, so the body is complete and depth is
  // the only thing wrong with it.
  h.entries[1] = RawOf(deep + "05");
  RawHolder back;
  std::string reason;
  EXPECT_FALSE(netcodec::DecodeBody(RawBody(h), back, reason));
  EXPECT_EQ(reason, "nested too deep");
  // A text past the size limit inside a kept value.
  h.entries[1] = RawRecord{RawBody(RawLater{1, std::string(100, 'x')})};
  netcodec::UnpackLimits small;
  small.max_str = 10;
  // The limit belongs to this call. It has to reach inside the kept value, whose text of 100 bytes
  // exceeds the 10 allowed even though it is not decoded into a field here.
  EXPECT_FALSE(netcodec::DecodeBody(RawBody(h), back, reason, small));
  EXPECT_EQ(reason, "size over the limit (str size overflow)");
  EXPECT_TRUE(back.entries.empty()) << "nothing half-decoded is kept";
}

TEST(RawRecord, ItsJsonFormIsTheHexOrAKindsNamedFields) {
  // Has to come before the reads below, which find the encoder by the name given in "kind".
  ASSERT_TRUE(raw_record::RegisterEncoder("later", &EncodeRawLater));
  EXPECT_TRUE(raw_record::RegisterEncoder("later", &EncodeRawLater)) << "the same encoder again is no conflict";
  RawHolder h;
  // The three ways to write an entry: the bytes as hex, a kind with some of its fields, and a kind
  // with none, which gives a record of defaults.
  refl::FromJson(nlohmann::json::parse(R"({"entries": {"1": {"raw_hex": "05"}, "2": {"kind": "later", "fields": {"a": 4}},
                                                     "3": {"kind": "later"}}})"),
                 h);
  EXPECT_EQ(h.entries[1], RawOf("05"));
  RawLater l;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeRecord(h.entries[2], l, reason)) << reason;
  EXPECT_EQ(l.a, 4);
  ASSERT_TRUE(netcodec::DecodeRecord(h.entries[3], l, reason)) << reason;
  EXPECT_EQ(l.a, 0);
  EXPECT_EQ(refl::ToJson(h)["entries"]["1"], (nlohmann::json{{"raw_hex", "05"}}));

  struct Bad {
    const char* json;
    const char* error;
  } bad[] = {
      {R"({"entries": {"1": {"raw_hex": "0"}}})", "field entries.1.raw_hex: expected a text of hex digit pairs"},
      {R"({"entries": {"1": {"raw_hex": "zz"}}})", "field entries.1.raw_hex: expected a text of hex digit pairs"},
      {R"({"entries": {"1": {"kind": "nobody"}}})", "field entries.1.kind: expected a kind with a record type"},
      {R"({"entries": {"1": {"kind": "later", "fields": {"a": "x"}}}})", "field entries.1.fields: field a: expected a whole number"},
      {R"({"entries": {"1": 5}})", "field entries.1: expected an object with raw_hex or kind"},
  };
  // "0" fails for its odd number of digits and "zz" for its characters. When the encoder itself
  // refuses, its message, "field a: ...", follows the path of the entry, so both places can be
  // read from one error.
  for (const Bad& b : bad) {
    try {
      refl::FromJson(nlohmann::json::parse(b.json), h);
      // Does not end the test, so the remaining cases still run after one was wrongly accepted.
      ADD_FAILURE() << b.json << " was read";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
    }
  }
}
