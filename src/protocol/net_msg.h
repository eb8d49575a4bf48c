#pragma once
// Connection messages: heartbeat and the server's clock, and the codec test pair that carries
// one field of every kind the codec supports.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // connection
  CSHeartBeat = 1,
  SCServerTime = 2,
  CSTestAllKinds = 900,
  SCTestAllKinds = 901,
};
}  // namespace msg_type

// Client heartbeat; the server answers with SCServerTime.
// client_time: the client's frame clock in seconds when sent.
struct CSHeartBeat {
  MSG_CLASS(CSHeartBeat)
  double client_time = 0;
  FIELDS(client_time)
};

// The server's clock, sent after the main role's information and then every minute.
// server_time: Unix seconds; open_server_time: Unix seconds when the server opened;
// logic_short_time: a server value the help feature keeps as received; gm_level: the role's GM
// level. Appended (an older server leaves them at their defaults):
// server_time_ms: the server's Unix time in milliseconds at sending (0: take server_time);
// zone_offset: the server's time zone, seconds east of UTC; mini_time_epoch and
// mini_time_scale: the unit of the time fields of the other messages, message time =
// (Unix seconds - mini_time_epoch) * mini_time_scale; combind_server_time: Unix seconds of the
// last merge, 0 when the server was never merged.
struct SCServerTime {
  MSG_CLASS(SCServerTime)
  int64_t server_time = 0;
  int64_t open_server_time = 0;
  int64_t logic_short_time = 0;
  int32_t gm_level = 0;
  int64_t server_time_ms = 0;
  int32_t zone_offset = 8 * 3600;
  int64_t mini_time_epoch = 0;
  double mini_time_scale = 1;
  int64_t combind_server_time = 0;
  FIELDS(server_time, open_server_time, logic_short_time, gm_level, server_time_ms, zone_offset, mini_time_epoch,
         mini_time_scale, combind_server_time)
};

// A record nested in the test messages.
struct TestItemRecord {
  int32_t item_id = 0;
  std::string name;
  std::vector<int32_t> counts;
  FIELDS(item_id, name, counts)
};

// One member of each kind: signed and unsigned integers of every width, a flag, fractions, a
// text, a list of numbers, a list of nested records, a map, and a trailing field with a default
// that an older peer does not send.
struct TestAllKinds {
  int8_t i8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  bool flag = false;
  float ratio = 0;
  double fraction = 0;
  std::string text;
  std::vector<int64_t> numbers;
  std::vector<TestItemRecord> records;
  std::map<int32_t, std::string> names;
  int32_t appended = 7;
  FIELDS(i8, i16, i32, i64, u8, u16, u32, u64, flag, ratio, fraction, text, numbers, records, names, appended)
};

struct CSTestAllKinds : TestAllKinds {
  MSG_CLASS(CSTestAllKinds)
};
struct SCTestAllKinds : TestAllKinds {
  MSG_CLASS(SCTestAllKinds)
};

// The messages of this header, each named once: net_msg.cpp registers them and net_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define NET_MESSAGES(X) \
  X(CSHeartBeat) X(SCServerTime) X(CSTestAllKinds) X(SCTestAllKinds)
NET_MESSAGES(MSG_CODEC_EXTERN)
