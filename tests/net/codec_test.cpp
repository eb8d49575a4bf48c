/*
 * Checks the way a message takes between a struct and the wire: the codec turns fields into a
 * body, the frame layer puts a length and a type number before it, and the registry finds a
 * message class by name or number. Small local structs play peers with fewer, more or wrong
 * fields, since a body holds values by position and the order in FIELDS decides which member gets
 * which value. Bad input has to end in a false result or an error with a reason. The decoder and
 * the reused messages keep state between calls, so several tests feed the same object more than
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/login_msg.h"
#include "protocol/msg_registry.h"
#include "protocol/net_msg.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "runtime/net/protocol_pool.h"

namespace {

// Fills the integer fields with the ends of their ranges, so a lost sign or a narrowed type
// changes the value. 1LL << 40 does not fit in 32 bits, the second record has an empty text and an
// empty list, and one map key is negative. 0.25 is exact in binary.
SCTestAllKinds FullMessage() {
  SCTestAllKinds m;
  m.i8 = -128;
  m.i16 = -32768;
  m.i32 = std::numeric_limits<int32_t>::min();
  m.i64 = std::numeric_limits<int64_t>::min();
  m.u8 = 255;
  m.u16 = 65535;
  m.u32 = std::numeric_limits<uint32_t>::max();
  m.u64 = std::numeric_limits<uint64_t>::max();
  m.flag = true;
  m.ratio = 0.25f;
  m.fraction = -1234.5678;
  m.text = "传送到跨服：测试 ok";
  m.numbers = {0, -1, 1LL << 40};
  m.records = {{1, "屠龙刀", {1, 2, 3}}, {2, "", {}}};
  m.names = {{-5, "负"}, {9, "九"}};
  m.appended = 42;
  return m;
}

// Gives the bare body without length or type number. It takes any encodable value, which lets a
// test build a body that is no record, such as a lone int64_t.
std::string Body(const auto& msg) {
  std::string out;
  netcodec::EncodeBody(msg, out);
  return out;
}

// The first fields of TestAllKinds only, as an older peer sends them.
struct OlderPeer {
  // These must stay the leading fields of TestAllKinds in the same order, because the values are
  // matched by position.
  int8_t i8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  FIELDS(i8, i16, i32)
};
// Every field plus one more, as a newer peer sends them.
struct NewerPeer : TestAllKinds {
  // The extra field has a non-empty value and stands last in FIELDS. The inherited fields are
  // listed again because the list here has to hold the whole record, and anywhere but at the end
  // the new field would shift the ones after it.
  std::string later = "x";
  FIELDS(i8, i16, i32, i64, u8, u16, u32, u64, flag, ratio, fraction, text, numbers, records, names, appended, later)
};

}  // namespace

// The empty second record is checked by its item_id, which shows that decoding goes on correctly
// after the list in the first one.
TEST(MsgCodec, RoundTripOfEveryFieldKind) {
  const SCTestAllKinds in = FullMessage();
  SCTestAllKinds out;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(Body(in), out, reason)) << reason;
  EXPECT_EQ(out.i8, in.i8);
  EXPECT_EQ(out.i16, in.i16);
  EXPECT_EQ(out.i32, in.i32);
  EXPECT_EQ(out.i64, in.i64);
  EXPECT_EQ(out.u8, in.u8);
  EXPECT_EQ(out.u16, in.u16);
  EXPECT_EQ(out.u32, in.u32);
  EXPECT_EQ(out.u64, in.u64);
  EXPECT_TRUE(out.flag);
  EXPECT_FLOAT_EQ(out.ratio, in.ratio);
  EXPECT_DOUBLE_EQ(out.fraction, in.fraction);
  EXPECT_EQ(out.text, in.text);
  EXPECT_EQ(out.numbers, in.numbers);
  ASSERT_EQ(out.records.size(), 2u);
  EXPECT_EQ(out.records[0].name, "屠龙刀");
  EXPECT_EQ(out.records[0].counts, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(out.records[1].item_id, 2);
  EXPECT_EQ(out.names, in.names);
  EXPECT_EQ(out.appended, 42);
}

// Both directions of version skew: a body that ends early leaves the remaining members at their
// defaults, and values beyond the last known field are skipped. This holds only while new fields
// are added at the end.
TEST(MsgCodec, OlderPeerLeavesTrailingDefaultsAndNewerPeerExtrasAreIgnored) {
  OlderPeer old{-1, 300, 70000};
  SCTestAllKinds out;
  out.appended = 99;  // decoding must reset to the struct's defaults, not keep stale values
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(Body(old), out, reason)) << reason;
  EXPECT_EQ(out.i8, -1);
  EXPECT_EQ(out.i16, 300);
  EXPECT_EQ(out.i32, 70000);
  // 7 is the struct's own default for this member, so neither the stale 99 nor a plain 0 would
  // pass.
  EXPECT_EQ(out.appended, 7);
  EXPECT_TRUE(out.text.empty());

  NewerPeer newer;
  // Assigns only the base part, so the newer peer keeps its own "x" in later and the body really
  // carries one value too many.
  static_cast<TestAllKinds&>(newer) = FullMessage();
  ASSERT_TRUE(netcodec::DecodeBody(Body(newer), out, reason)) << reason;
  EXPECT_EQ(out.appended, 42);
  EXPECT_EQ(out.text, FullMessage().text);
}

namespace {

// Sends whole numbers at the two positions where Fractions has a double and a float.
struct IntsOnly {
  int64_t a = 0, b = 0;
  FIELDS(a, b)
};
struct Fractions {
  double a = 0;
  float b = 0;
  FIELDS(a, b)
};

}  // namespace

// A whole number is a valid value for a fraction: 3 arrives as 3.0 and -2 as -2.0f. A sender may
// therefore write a fraction without a fractional part as an integer.
TEST(MsgCodec, FractionFieldAcceptsWholeNumbers) {
  Fractions out;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(Body(IntsOnly{3, -2}), out, reason)) << reason;
  EXPECT_EQ(out.a, 3.0);
  EXPECT_EQ(out.b, -2.0f);
}

namespace {

struct Inner {
  int32_t id = 0;
  FIELDS(id)
};
// One optional of each shape: a number, a text and a nested record.
struct WithOptional {
  std::optional<int64_t> time;
  std::optional<std::string> text;
  std::optional<Inner> inner;
  FIELDS(time, text, inner)
};
// Puts a text at the position where WithOptional has a number. The two fields after it are simply
// not sent, which is allowed, so the refusal can only come from the wrong kind.
struct TextTime {
  std::string time = "x";
  FIELDS(time)
};

}  // namespace

// An optional member travels as nil while absent; a reused message decoded over a present value
// drops it again, and a wrong kind inside is refused like the bare member.
TEST(MsgCodec, OptionalMembersAreNilWhileAbsent) {
  WithOptional full;
  full.time = -7;
  full.text = "信";
  full.inner = Inner{3};
  WithOptional out;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(Body(full), out, reason)) << reason;
  EXPECT_EQ(out.time, -7);
  EXPECT_EQ(out.text, "信");
  ASSERT_TRUE(out.inner);
  EXPECT_EQ(out.inner->id, 3);
  // The message still holds the three values from the decode above, so this shows that nil clears
  // a member rather than leaving it alone.
  ASSERT_TRUE(netcodec::DecodeBody(Body(WithOptional{}), out, reason)) << reason;
  EXPECT_FALSE(out.time);
  EXPECT_FALSE(out.text);
  EXPECT_FALSE(out.inner);

  EXPECT_FALSE(netcodec::DecodeBody(Body(TextTime{}), out, reason));
  // The reason has to name the field, even though the wrong value sits inside an optional.
  EXPECT_NE(reason.find("time"), std::string::npos) << reason;
}

namespace {

// A text at the first position, where the receiver has an int8_t.
struct TextFirst {
  std::string i8 = "x";
  FIELDS(i8)
};
// The right kind but too large: an int8_t ends at 127, so 300 has to be refused and not cut down
// to 44.
struct BigFirst {
  int64_t i8 = 300;
  FIELDS(i8)
};
// Four valid zeros lead up to the fifth position, so the decoder gets as far as u8 before it meets
// the -1.
struct NegativeU8 {
  int8_t i8 = 0; int16_t i16 = 0; int32_t i32 = 0; int64_t i64 = 0; int32_t u8 = -1;
  FIELDS(i8, i16, i32, i64, u8)
};
// Valid up to the last field. The braces make a list with the single element 5, not five zeros, so
// the number stands where the first record should be and the reason names records[0].
struct BadRecord {
  int8_t i8 = 0; int16_t i16 = 0; int32_t i32 = 0; int64_t i64 = 0; uint8_t u8 = 0; uint16_t u16 = 0;
  uint32_t u32 = 0; uint64_t u64 = 0; bool flag = false; float ratio = 0; double fraction = 0;
  std::string text; std::vector<int64_t> numbers;
  std::vector<int32_t> records{5};
  FIELDS(i8, i16, i32, i64, u8, u16, u32, u64, flag, ratio, fraction, text, numbers, records)
};

}  // namespace

// Bodies that must be refused with a reason naming the place; none may crash.
TEST(MsgCodec, BadBodiesAreRefusedWithAReason) {
  // A valid body, which the truncated and the trailing case change by a few bytes, so nothing else
  // in it can be the cause of the refusal.
  std::string complete = Body(FullMessage());
  std::string huge_array("\xdd\x00\x01\x11\x70", 5);  // 70 000 elements, over the 65 536 limit
  // The announced elements are really there, one byte each, so the body is not truncated and only
  // the size limit can refuse it. The count in the header is 0x00011170 = 65536 + 4464 = 70000.
  huge_array.append(70000, '\x01');
  std::string deep(40, '\x91');                      // 40 nested one-element arrays
  deep += '\x01';

  struct Case {
    const char* name;
    std::string body;
    const char* reason_part;
  } cases[] = {
      {"text in a number field", Body(TextFirst{}), "field i8: expected a whole number, got a text"},
      {"number out of the member's range", Body(BigFirst{}), "field i8: expected a number in range"},
      {"negative into unsigned", Body(NegativeU8{}), "field u8: expected a number in range"},
      {"wrong kind inside a nested record", Body(BadRecord{}), "field records[0]: expected a record"},
      {"truncated", complete.substr(0, complete.size() - 3), "truncated"},
      {"trailing bytes", complete + "\x01", "trailing bytes"},
      {"not a record", Body(int64_t{5}), "expected a record (array), got a whole number"},
      {"empty", "", "empty body"},
      {"list size over the limit", huge_array, "size over the limit"},
      {"nested too deep", deep, "nested too deep"},
  };
  for (const auto& c : cases) {
    // A fresh message and reason for each case, so a text left by the case before cannot satisfy
    // the check.
    SCTestAllKinds out;
    std::string reason;
    EXPECT_FALSE(netcodec::DecodeBody(c.body, out, reason)) << c.name;
    EXPECT_NE(reason.find(c.reason_part), std::string::npos) << c.name << ": " << reason;
  }
}

// Two frames are joined and fed byte by byte, so each length, type number and body is split at
// every possible place. The decoder must hold back until a frame is complete and then hand out
// exactly that one.
TEST(FrameDecoder, ReassemblesFramesSplitAnywhere) {
  std::string stream;
  SCServerTime t;
  t.server_time = 1700000000;
  std::string f;
  ProtocolPool::EncodeFrame(t, f);
  stream += f;
  // The same string is used again, and the encoder has to replace its content: if it appended, the
  // stream would hold the first frame twice and three types would come out.
  ProtocolPool::EncodeFrame(CSRoleListReq{}, f);
  stream += f;

  netframe::FrameDecoder d;
  std::vector<uint16_t> types;
  std::vector<std::string> bodies;
  for (char c : stream) {  // one byte at a time
    d.Append(&c, 1);
    uint16_t type;
    std::string_view body;
    // Ends on any other result, such as a frame still incomplete, and the next byte is then
    // appended.
    while (d.Next(type, body) == netframe::FrameDecoder::Result::kFrame) {
      types.push_back(type);
      // The body is a view that owns no bytes, so it is copied before the next Append can change
      // what it points at.
      bodies.emplace_back(body);
    }
  }
  EXPECT_EQ(types, (std::vector<uint16_t>{SCServerTime::kMsgType, CSRoleListReq::kMsgType}));
  SCServerTime back;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(bodies[0], back, reason)) << reason;
  EXPECT_EQ(back.server_time, 1700000000);
  // Nothing may stay behind, or the next frame would start in the wrong place.
  EXPECT_EQ(d.buffered(), 0u);
}

// The length is four bytes, high byte first, and counts the two bytes of the type number plus the
// body. 0x00100001 is therefore one byte over 1 MiB, and a length of 1 has no room for the type
// number. After such a length the start of the next frame is unknown, so the error has to last.
TEST(FrameDecoder, LengthsThatLoseTheFramingAreErrors) {
  struct Case {
    std::string header;
    const char* part;
  } cases[] = {
      {std::string("\x00\x10\x00\x01", 4), "over the limit"},  // 1 MiB + 1
      {std::string("\xff\xff\xff\xff", 4), "over the limit"},
      {std::string("\x00\x00\x00\x01", 4), "cannot hold a message type"},
  };
  for (const auto& c : cases) {
    netframe::FrameDecoder d;
    // The header is four length bytes and nothing more: the error must come from the length alone,
    // without waiting for the announced bytes.
    d.Append(c.header);
    uint16_t type;
    std::string_view body;
    EXPECT_EQ(d.Next(type, body), netframe::FrameDecoder::Result::kError);
    EXPECT_NE(d.error().find(c.part), std::string::npos) << d.error();
    d.Append("\x00\x00\x00\x02\x00\x01", 6);  // later input does not resume a broken stream
    EXPECT_EQ(d.Next(type, body), netframe::FrameDecoder::Result::kError);
  }
  // Exactly the limit is still a frame (once it has arrived).
  netframe::FrameDecoder d;
  std::string big;
  // The body is 2 bytes shorter than the limit because the type number counts too: 2 + (limit - 2)
  // is exactly the limit.
  netframe::AppendHeader(big, 7, netframe::kMaxFrameLength - 2);
  big.resize(big.size() + netframe::kMaxFrameLength - 2, '\0');
  d.Append(big);
  uint16_t type;
  std::string_view body;
  EXPECT_EQ(d.Next(type, body), netframe::FrameDecoder::Result::kFrame);
  EXPECT_EQ(body.size(), netframe::kMaxFrameLength - 2);
}

// Registers every known class in a fresh pool and compares the number it reports with its registry
// entry, then looks the entry up both ways.
TEST(ProtocolPoolRegistry, EveryMessageRegistersUnderItsOwnNumber) {
  const protocol::MsgRegistry& messages = protocol::Messages();
  ProtocolPool pool;
  std::vector<int> types;
  for (const protocol::MsgInfo& m : messages.All()) {
    types.push_back(m.register_in(pool));
    EXPECT_EQ(types.back(), m.type) << m.name;
    EXPECT_EQ(pool.NameOf(m.type), m.name);
    // Addresses are compared, so both lookups must lead to the same stored entry and not merely to
    // an equal one.
    EXPECT_EQ(messages.ByName(m.name), &m);
    EXPECT_EQ(messages.ByType(m.type), &m);
  }
  // Sorting brings equal numbers next to each other, which is the only place where adjacent_find
  // looks.
  std::sort(types.begin(), types.end());
  EXPECT_EQ(std::adjacent_find(types.begin(), types.end()), types.end()) << "two classes share a type number";
  EXPECT_EQ(pool.RegisteredCount(), messages.size());
  // Every header registers: one class of the first and one of the last header by name.
  EXPECT_NE(messages.ByName("CSUseItemReq"), nullptr);
  EXPECT_NE(messages.ByName("SCTaskChange"), nullptr);
  EXPECT_EQ(messages.ByName("NoSuchMessage"), nullptr);
  // The cross-server area: the arena's requests from 14001, its server messages after the two of
  // the cross-server bosses' header.
  const std::pair<const char*, int> cross[] = {{"CSCrossKingBattleReq", 14001},         {"CSBattlefieldReq", 14002},
                                               {"SCDemonBossHandleResp", 14051},        {"SCCrossTotemInfo", 14052},
                                               {"SCCrossKingBattleRankingInfo", 14053}, {"SCCrossKingBattleOfflineTime", 14058},
                                               {"SCBattlefieldActState", 14059},        {"SCCreatorBattleResultInfo", 14062},
                                               {"SCMartialConventionData", 14063},      {"SCWudaoHuiShopBuyData", 14064},
                                               // the expedition hub's block: requests from 14101, server messages from 14151
                                               {"CSDemonBossMatchInfoReq", 14101},      {"CSEnterCrossVillageReq", 14106},
                                               {"SCDemonBossMatchInfoResp", 14151},     {"SCCrossVillageState", 14156},
                                               // the military track's block: requests from 14201, server messages from 14251
                                               {"CSMilitaryAllReq", 14201},             {"CSJunLingEqReq", 14202},
                                               {"SCMilitaryShopInfo", 14251},           {"SCJunLingEqInfo", 14253},
                                               {"CSMilitrayTurntableReq", 14203},       {"SCMilitaryTurntableInfo", 14254},
                                               // the myth store's request in the myth's own block, and the growth tracks' area
                                               {"SCMythBattleCallBack", 15052},         {"CSBuyItemMythShop", 15202},
                                               {"SCOpResult", 28051},                   {"CSEliminateDataReq", 28001},
                                               {"CSChopXingGongReq", 28002},            {"CSChopXinMoReq", 28003},
                                               {"SCEliminateInfo", 28052},              {"SCXingGongInfo", 28053},
                                               {"SCInnerDemonInfo", 28054}};
  // The loop over the registry compares each class with itself and would still pass if a whole
  // block of numbers moved. This list pins the numbers themselves, which both ends of a connection
  // must agree on.
  for (const auto& [name, type] : cross) {
    ASSERT_NE(messages.ByName(name), nullptr) << name;
    EXPECT_EQ(messages.ByName(name)->type, type) << name;
  }
}

// The registry refuses a second class under a taken number or a taken name, naming both.
TEST(ProtocolPoolRegistry, DuplicateNumberOrNameIsRefusedWithBothNames) {
  struct Case {
    protocol::MsgInfo second;
    std::string error;
  };
  // Only the number and the name are given; the conversion functions stay unset, as adding and
  // looking up do not call them.
  const protocol::MsgInfo first{1001, "CSLoginReq"};
  // The second case takes the free number 1099, so the check of the number passes and the name
  // alone is the conflict.
  const Case cases[] = {
      {{1001, "CSImpostor"}, "message CSImpostor: type 1001 is already CSLoginReq"},
      {{1099, "CSLoginReq"}, "message CSLoginReq (type 1099): the name is already type 1001 CSLoginReq"},
  };
  for (const Case& c : cases) {
    protocol::MsgRegistry r;
    r.Add(first);
    try {
      r.Add(c.second);
      // Reached only when Add returns without throwing; without this line an accepted duplicate
      // would skip the check of the message.
      ADD_FAILURE() << c.second.name << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
    // A refused class must leave no trace: the count stays at 1 and the number still leads to the
    // first name.
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r.ByType(1001)->name, "CSLoginReq");
  }
}

// A registered class's JSON form and codec meet: named fields -> frame -> body -> named fields.
TEST(ProtocolPoolRegistry, RegisteredJsonFormRoundTripsThroughTheCodec) {
  const protocol::MsgInfo* m = protocol::Messages().ByName("CSLoginRoleReq");
  ASSERT_NE(m, nullptr);
  const nlohmann::json fields = {{"account_id", 77}};
  const std::string frame = m->to_frame(fields);
  // Six bytes are the header, four of length and two of type number, so a larger frame has a body.
  ASSERT_GT(frame.size(), 6u);
  // The type number has its high byte first. The casts matter where char is signed, since a byte
  // from 0x80 up would otherwise turn negative before the shift.
  EXPECT_EQ((uint8_t(frame[4]) << 8) | uint8_t(frame[5]), m->type);
  std::string reason;
  auto back = m->from_body(std::string_view(frame).substr(6), reason);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ((*back)["account_id"], 77);
  // The two directions fail differently: a wrong kind in the JSON throws, while a bad body gives
  // an empty result and fills the reason.
  EXPECT_THROW(m->to_frame({{"account_id", "seventy"}}), std::runtime_error);
  // 0xc1 is the one lead byte that MessagePack never uses.
  EXPECT_FALSE(m->from_body("\xc1", reason));
}

namespace {

struct Lists {
  std::vector<SCTestAllKinds> many;
  FIELDS(many)
};

}  // namespace

// A message decoded again into the same object reuses its list and texts; a list count that
// the remaining bytes cannot hold is refused before anything is sized for it.
TEST(MsgCodec, ReusedMessageKeepsItsMemoryAndHostileCountsAreRefused) {
  SCTestAllKinds in = FullMessage();
  // The name is 12 characters of 3 bytes each, 36 in all, too long for the buffer that common
  // libraries keep inside a std::string. Its address then belongs to a heap block and tells
  // whether that block was reused.
  in.records.push_back({3, "一把很长很长的名字的武器", {7}});
  const std::string body = Body(in);
  SCTestAllKinds out;
  std::string reason;
  ASSERT_TRUE(netcodec::DecodeBody(body, out, reason)) << reason;
  // The addresses after the first decode; the second decode of the same body must leave both the
  // list and the long text where they are.
  const auto* records = out.records.data();
  const char* long_name = out.records[2].name.data();
  ASSERT_TRUE(netcodec::DecodeBody(body, out, reason)) << reason;
  EXPECT_EQ(out.records.data(), records);
  EXPECT_EQ(out.records[2].name.data(), long_name);
  EXPECT_EQ(out.records[2].name, "一把很长很长的名字的武器");
  // A map keyed by number decoded over one with other keys ends as the new one.
  for (const std::map<int32_t, std::string>& names :
       {std::map<int32_t, std::string>{{-5, "负"}, {3, "三"}}, {{9, "九"}}, {{-7, "七"}, {-5, "五"}, {9, "九"}, {10, "十"}}, {}}) {
    // Each round decodes over the map of the round before, so keys have to be dropped, kept with a
    // new text and added. From {9} to {-7, -5, 9, 10} new keys come in on both sides of an old
    // one, and the last round empties the map.
    in.names = names;
    ASSERT_TRUE(netcodec::DecodeBody(Body(in), out, reason)) << reason;
    EXPECT_EQ(out.names, names);
  }

  // One record field announcing 60 000 elements, followed by three bytes.
  std::string hostile("\x91\xdc\xea\x60\x01\x02\x03", 7);
  Lists lists;
  // 0xea60 is 60000, below the limit of 65536, so the size limit lets it pass. An element takes at
  // least one byte, and three bytes cannot hold 60000 of them, which is why the body counts as
  // truncated.
  EXPECT_FALSE(netcodec::DecodeBody(hostile, lists, reason));
  EXPECT_EQ(reason, "truncated body");
  // The list must not have been sized for the announced count before the refusal.
  EXPECT_TRUE(lists.many.empty());
}
