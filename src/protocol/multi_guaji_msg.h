#pragma once
// Multi-player idle maps: the idle controller's request and the server's idle information.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // idle farming (requests from 15001, server messages from 15051)
  CSMultiGuaJiReq = 15001,
  SCMultiGuaJiInfo = 15051,
};
}  // namespace msg_type

// opType: 1 enter a point (sceneIndex: the configuration's point `index`, bossIndex: its
// `monsterIndex`), 3 change the point, 4 leave the idle map; the two indexes are 0 with 3 and 4.
struct CSMultiGuaJiReq {
  MSG_CLASS(CSMultiGuaJiReq)
  int32_t opType = 0;
  int32_t sceneIndex = 0;
  int32_t bossIndex = 0;
  FIELDS(opType, sceneIndex, bossIndex)
};

// By protoType:
//   1 the idle period: time (its end, in the server's message time unit), guajiState (above 0
//     while idling), experienceSkill (1 shows the skill bar's experience skill icon);
//   2 the experience gained so far: exp;
//   3 the idle period is over: totalExp (its experience), guajiTime (its length in seconds);
//   4 the current point: guajiState, sceneId (the map number, from 1), bossId (the point's
//     monster id).
// monsterId is carried for peers that name the point's monster apart from bossId; the client
// reads bossId.
struct SCMultiGuaJiInfo {
  MSG_CLASS(SCMultiGuaJiInfo)
  int32_t protoType = 0;
  int32_t guajiState = 0;
  int64_t time = 0;
  int64_t exp = 0;
  int32_t experienceSkill = 0;
  int64_t totalExp = 0;
  int64_t guajiTime = 0;
  int32_t sceneId = 0;
  int32_t bossId = 0;
  int32_t monsterId = 0;
  FIELDS(protoType, guajiState, time, exp, experienceSkill, totalExp, guajiTime, sceneId, bossId, monsterId)
};

// The messages of this header, each named once: multi_guaji_msg.cpp registers them and multi_guaji_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MULTI_GUAJI_MESSAGES(X) \
  X(CSMultiGuaJiReq) X(SCMultiGuaJiInfo)
MULTI_GUAJI_MESSAGES(MSG_CODEC_EXTERN)
