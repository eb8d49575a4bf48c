#pragma once
// The camp flag battle: its time and camp scores, the flags' capture points, the result, and the
// player's requests (join and leave).
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSFightFlagActRequest = 6036,
  SCFightFlagActLeft = 6091,
  SCFightFlagActResult = 6092,
  SCFightFlagActScore = 6093,
};
}  // namespace msg_type

// One flag: flagId (the flag's monster id), blueScore (the blue camp's capture points on it),
// owner (the camp that holds it: 0 nobody, 1 blue, 2 red). A field the server leaves out stays
// absent.
struct MsgCampFlagRecord {
  std::optional<int32_t> flagId;
  std::optional<int32_t> blueScore;
  std::optional<int32_t> owner;
  FIELDS(flagId, blueScore, owner)
};

// The battle's seconds left and the two camp scores; each only when sent.
struct SCFightFlagActLeft {
  MSG_CLASS(SCFightFlagActLeft)
  std::optional<int32_t> limitTime;
  std::optional<int32_t> myScore;
  std::optional<int32_t> enemyScore;
  FIELDS(limitTime, myScore, enemyScore)
};

// The battle is over: resultNum (0 draw, 1 won, 2 lost).
struct SCFightFlagActResult {
  MSG_CLASS(SCFightFlagActResult)
  std::optional<int32_t> resultNum;
  FIELDS(resultNum)
};

// The flags as they stand, in the server's order; a message without the list changes nothing.
struct SCFightFlagActScore {
  MSG_CLASS(SCFightFlagActScore)
  std::optional<std::vector<MsgCampFlagRecord>> flagList;
  FIELDS(flagList)
};

// opType: 1 join (the default), 2 leave the battle.
struct CSFightFlagActRequest {
  MSG_CLASS(CSFightFlagActRequest)
  int32_t opType = 1;
  FIELDS(opType)
};

// The messages of this header, each named once: camp_flag_msg.cpp registers them and camp_flag_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CAMP_FLAG_MESSAGES(X) \
  X(SCFightFlagActLeft) X(SCFightFlagActResult) X(SCFightFlagActScore) X(CSFightFlagActRequest)
CAMP_FLAG_MESSAGES(MSG_CODEC_EXTERN)
