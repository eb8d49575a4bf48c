// Values that are a number or a text: their reads, their wire form and their JSON form.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/fields_json.h"
#include "base/loose_value.h"
#include "protocol/fuben_msg.h"
#include "runtime/net/msg_codec.h"

namespace {

// One member of each loose kind, so a single record exercises the value, list and map paths. On
// the wire it is an array of three in the order given to FIELDS, and the bodies written by hand
// below rely on that order: 0x93 opens the record, 0xc0 is the nil value, 0x90 the empty list,
// then comes the map.
struct Loose {
  LooseValue one;
  LooseList list;
  LooseMap keyed;
  FIELDS(one, list, keyed)
};

// Accepts any type that declares FIELDS, so the bytes of one type can be handed to the decoder of
// another; the wrong-kind cases below depend on this.
std::string LooseValueBody(const auto& msg) {
  std::string out;
  netcodec::EncodeBody(msg, out);
  return out;
}

}  // namespace

// A result of -99 means the read fell back to its default. Text counts as a number only when all
// of it is an optional sign and digits with at most one point and at least one digit. IsNumber
// does not promise a whole reading: 1e30 is a number, but it does not fit 64 bits, so AsInt gives
// the default while AsNumber still gives 1e30. Fractions are cut toward zero, so -2.75 reads as
// -2.
TEST(LooseValue, ReadsAsNumberOrText) {
  struct Case {
    LooseValue v;
    bool is_number;
    int64_t as_int;     // with default -99
    double as_number;   // with default -99
    std::string as_text;
  } cases[] = {
      {LooseValue(), false, -99, -99, ""},
      {LooseValue(int64_t{-42}), true, -42, -42, "-42"},
      {LooseValue(int64_t{1} << 50), true, int64_t{1} << 50, double(int64_t{1} << 50), "1125899906842624"},
      {LooseValue(2.75), true, 2, 2.75, "2.75"},
      {LooseValue(-2.75), true, -2, -2.75, "-2.75"},
      {LooseValue("120"), true, 120, 120, "120"},
      {LooseValue("-7"), true, -7, -7, "-7"},
      {LooseValue("+8"), true, 8, 8, "+8"},
      {LooseValue("3.5"), true, 3, 3.5, "3.5"},
      {LooseValue(".5"), true, 0, 0.5, ".5"},
      {LooseValue("9223372036854775807"), true, std::numeric_limits<int64_t>::max(), 9223372036854775807.0,
       "9223372036854775807"},
      {LooseValue("99999999999999999999"), true, -99, 1e20, "99999999999999999999"},  // beyond 64 bits
      {LooseValue("屠龙"), false, -99, -99, "屠龙"},
      {LooseValue("1.2.3"), false, -99, -99, "1.2.3"},
      {LooseValue("12a"), false, -99, -99, "12a"},
      {LooseValue(" 12"), false, -99, -99, " 12"},
      {LooseValue("-"), false, -99, -99, "-"},
      {LooseValue("."), false, -99, -99, "."},
      {LooseValue(""), false, -99, -99, ""},
      {LooseValue(1e30), true, -99, 1e30, "1e+30"},
  };
  for (const auto& c : cases) {
    // The nil case and the empty text both print an empty trace, so a failure there does not tell
    // which of the two it was.
    SCOPED_TRACE(c.as_text);
    EXPECT_EQ(c.v.IsNumber(), c.is_number);
    EXPECT_EQ(c.v.AsInt(-99), c.as_int);
    EXPECT_DOUBLE_EQ(c.v.AsNumber(-99), c.as_number);
    EXPECT_EQ(c.v.AsText(), c.as_text);
  }
}

// Position 1 is the first element, so this list has positions 1 to 4, and 0 and 5 both lie
// outside. The default stands in for a nil entry, for text that is no number and for a position
// outside the list.
TEST(LooseValue, ListPositionsCountFromOne) {
  const LooseList list = {LooseValue(int64_t{5}), LooseValue(), LooseValue("名字"), LooseValue("17")};
  EXPECT_EQ(ParamInt(list, 1), 5);
  EXPECT_EQ(ParamInt(list, 2, 3), 3);   // nil
  EXPECT_EQ(ParamInt(list, 3, 4), 4);   // no number
  EXPECT_EQ(ParamInt(list, 4), 17);     // numeric text
  EXPECT_EQ(ParamInt(list, 0, 6), 6);
  EXPECT_EQ(ParamInt(list, 5, 6), 6);
  EXPECT_EQ(ParamText(list, 3), "名字");
  EXPECT_EQ(ParamText(list, 1), "5");
  // A nil entry and a position past the end look the same to the caller: both read as empty text
  // here, and HasParam is false for both.
  EXPECT_EQ(ParamText(list, 2), "");
  EXPECT_EQ(ParamText(list, 9), "");
  EXPECT_TRUE(HasParam(list, 1));
  EXPECT_FALSE(HasParam(list, 2));
  EXPECT_FALSE(HasParam(list, 0));
  EXPECT_FALSE(HasParam(list, 5));
}

TEST(LooseValue, RoundTripsOnTheWire) {
  Loose in;
  in.one = LooseValue("万");
  // The two ends of the 64-bit range must come back exactly. A path through a double would turn
  // the largest value, 2^63 - 1, into 2^63.
  in.list = {LooseValue(), LooseValue(int64_t{-3}), LooseValue(std::numeric_limits<int64_t>::min()),
             LooseValue(std::numeric_limits<int64_t>::max()), LooseValue(0.125), LooseValue("行会·战"), LooseValue("42")};
  // The key "none" holds nil and must still be there after decoding, since the maps are compared
  // with their keys.
  in.keyed = {{"Level", LooseValue(int64_t{3})}, {"left_award_num", LooseValue(1.5)}, {"名", LooseValue("文本")},
              {"none", LooseValue()}};
  Loose out;
  std::string reason;
  // Stops the test on failure, because the checks below index into the decoded list.
  ASSERT_TRUE(netcodec::DecodeBody(LooseValueBody(in), out, reason)) << reason;
  EXPECT_EQ(out.one, in.one);
  EXPECT_EQ(out.list, in.list);
  EXPECT_EQ(out.keyed, in.keyed);
  // The kind has to survive as well as the value: 0.125 stays a fraction, and the text "42" does
  // not turn into the number 42.
  EXPECT_TRUE(out.list[4].IsFraction());
  EXPECT_TRUE(out.list[6].IsText());
}

// A map decoded into a message that already holds one (the pool's reused message) ends as a
// fresh decode would, whichever keys the two share, and keeps the memory of the texts under
// the keys that came again.
TEST(LooseValue, MapDecodedOverAnEarlierOneEndsAsAFreshDecode) {
  // Fifteen characters of three bytes each make 45 bytes, too long for the buffer inside a
  // std::string, so the text lives on the heap and its address can show whether that memory was
  // kept.
  const std::string long_text = "一段放不进短字符串的很长的文本";
  const LooseMap abc = {{"a", LooseValue(int64_t{1})}, {"b", LooseValue(long_text)}, {"c", LooseValue(2.5)}};
  struct Case {
    const char* name;
    LooseMap before, after;
  } cases[] = {
      {"same keys, new values", abc, {{"a", LooseValue("一")}, {"b", LooseValue(long_text + "!")}, {"c", LooseValue()}}},
      {"fewer keys", abc, {{"a", LooseValue(int64_t{7})}}},
      {"more keys", abc, {{"a", LooseValue(int64_t{1})}, {"b", LooseValue("x")}, {"c", LooseValue(2.5)}, {"d", LooseValue("新")}}},
      {"a key between", abc, {{"a", LooseValue(int64_t{1})}, {"aa", LooseValue(int64_t{3})}, {"c", LooseValue(2.5)}}},
      {"other keys", abc, {{"x", LooseValue(long_text)}, {"y", LooseValue(int64_t{-1})}}},
      {"empty after", abc, {}},
      {"empty before", {}, abc},
  };
  // Both bodies go into the same `out`, so what the first one left is what the second must
  // replace. With "fewer keys", for example, b and c have to vanish and a has to become 7.
  for (const auto& c : cases) {
    Loose before, after, out;
    before.keyed = c.before;
    after.keyed = c.after;
    std::string reason;
    ASSERT_TRUE(netcodec::DecodeBody(LooseValueBody(before), out, reason)) << c.name << ": " << reason;
    ASSERT_TRUE(netcodec::DecodeBody(LooseValueBody(after), out, reason)) << c.name << ": " << reason;
    EXPECT_EQ(out.keyed, c.after) << c.name;
  }

  Loose same;
  same.keyed = abc;
  Loose out;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(LooseValueBody(same), out, reason));
  // The pointer is taken before the second decode and only compared afterwards, never read. An
  // equal address means the new text went into the memory already held.
  const char* text = out.keyed.at("b").text().data();
  ASSERT_TRUE(netcodec::DecodeBody(LooseValueBody(same), out, reason));
  EXPECT_EQ(out.keyed.at("b").text().data(), text);

  // Keys out of order and a key twice, as another packer may write them: the later one wins.
  // A record of three fields: nil, [], {"b": 1, "a": 2, "b": 3}.
  const std::string twice("\x93\xc0\x90\x83\xa1" "b\x01\xa1" "a\x02\xa1" "b\x03", 13);
  // The start is an empty map, one with more keys than the body, and one that already holds the
  // repeated key. All must end as a = 2, b = 3, so neither the held 9 nor the body's first b = 1
  // may remain.
  for (const LooseMap& held : {LooseMap{}, abc, LooseMap{{"b", LooseValue(int64_t{9})}}}) {
    Loose into;
    into.keyed = held;
    ASSERT_TRUE(netcodec::DecodeBody(twice, into, reason)) << reason;
    EXPECT_EQ(into.keyed, (LooseMap{{"a", LooseValue(int64_t{2})}, {"b", LooseValue(int64_t{3})}}));
  }
  // A key of the wrong kind where the held map has a text key fails the message with its place.
  const std::string bad_key("\x93\xc0\x90\x82\xa1" "a\x01\x05\x02", 9);
  Loose into;
  into.keyed = abc;
  // The first pair, "a": 1, is well formed; the second key is the number 5. The place {key 1}
  // counts entries from zero.
  EXPECT_FALSE(netcodec::DecodeBody(bad_key, into, reason));
  EXPECT_NE(reason.find("field keyed{key 1}: expected a text, got a whole number"), std::string::npos) << reason;
  // The failure clears the entries held before as well as the good pair read ahead of the bad key.
  EXPECT_TRUE(into.keyed.empty());
}

namespace {

// Its field shares the name `one` with the first field of Loose, so the wrong kind is met at once
// and the reason names that field.
struct BoolFirst {
  bool one = true;
  FIELDS(one)
};
struct ListFirst {
  std::vector<int32_t> one{1};
  FIELDS(one)
};
// 2^64 - 1 is a valid unsigned number on the wire but lies above the largest int64_t, so a loose
// value has to refuse it rather than wrap it to -1.
struct HugeUnsigned {
  uint64_t one = std::numeric_limits<uint64_t>::max();
  FIELDS(one)
};

}  // namespace

TEST(LooseValue, WrongKindsAndHostileSizesDropTheMessage) {
  // A record of three fields whose map announces 2^31 entries.
  std::string hostile_map = std::string("\x93\xc0\x90", 3) + std::string("\xdf\x80\x00\x00\x00", 5);
  // Within the limit but past the bytes: the body is cut.
  std::string cut_map = std::string("\x93\xc0\x90", 3) + std::string("\xde\x10\x00", 3) + "\xa1k\x01";
  // The cut map announces 0x1000 = 4096 entries and carries one pair, so it gets past the size
  // check and fails only when the bytes run out.
  struct Case {
    const char* name;
    std::string body;
    const char* reason_part;
  } cases[] = {
      {"boolean", LooseValueBody(BoolFirst{}), "field one: expected nil, a number or a text, got a boolean"},
      {"list", LooseValueBody(ListFirst{}), "field one: expected nil, a number or a text, got a list"},
      {"beyond 64-bit", LooseValueBody(HugeUnsigned{}), "field one: expected a number in range"},
      {"hostile map length", hostile_map, "size over the limit (map size overflow)"},
      {"map cut short", cut_map, "truncated"},
  };
  for (const auto& c : cases) {
    Loose out;
    // Filled beforehand so that the empty list checked below proves a reset, not just a field that
    // was never reached.
    out.list = {LooseValue(int64_t{1})};
    std::string reason;
    EXPECT_FALSE(netcodec::DecodeBody(c.body, out, reason)) << c.name;
    EXPECT_NE(reason.find(c.reason_part), std::string::npos) << c.name << ": " << reason;
    EXPECT_TRUE(out.list.empty()) << c.name;  // nothing half-decoded stays
  }
}

TEST(LooseValue, JsonFormAsScenariosWriteIt) {
  SCCommonLeftViewInfo msg;
  msg.info.emplace();
  msg.info->viewType = 21;
  // Covers each form in JSON: numbers stay numbers, the text "88" keeps its quotes, and nil
  // becomes null.
  msg.info->params = {LooseValue(int64_t{-5}), LooseValue(0.5), LooseValue("首领·甲"), LooseValue("88"), LooseValue()};
  const nlohmann::json j = refl::ToJson(msg);
  EXPECT_EQ(j["info"]["params"], nlohmann::json::parse(R"([-5, 0.5, "首领·甲", "88", null])"));
  SCCommonLeftViewInfo back;
  refl::FromJson(j, back);
  ASSERT_TRUE(back.info);
  EXPECT_EQ(back.info->params, msg.info->params);

  SCEnterFubenInit init;
  refl::FromJson(nlohmann::json::parse(R"({"fuben_id": 5, "fuben_info": {"Level": 2, "tip": "第二关", "rate": 1.5}})"),
                 init);
  EXPECT_EQ(init.fuben_info.at("Level").AsInt(), 2);
  EXPECT_EQ(init.fuben_info.at("tip").AsText(), "第二关");
  EXPECT_DOUBLE_EQ(init.fuben_info.at("rate").AsNumber(), 1.5);

  // The last text holds 2^64 - 1, which JSON can carry as an unsigned number but a loose value
  // cannot keep.
  for (const char* bad : {R"({"info": {"params": [true]}})", R"({"info": {"params": [[1]]}})",
                          R"({"info": {"params": [18446744073709551615]}})"}) {
    SCCommonLeftViewInfo out;
    EXPECT_THROW(refl::FromJson(nlohmann::json::parse(bad), out), std::runtime_error) << bad;
  }
  try {
    SCCommonLeftViewInfo out;
    // The first element is valid, so the error must point at the second. The index in the path
    // counts from zero, unlike the positions ParamInt takes.
    refl::FromJson(nlohmann::json::parse(R"({"info": {"params": [1, {"a": 1}]}})"), out);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("field info.params[1]: expected nil, a number or a text"), std::string::npos)
        << e.what();
  }
}
