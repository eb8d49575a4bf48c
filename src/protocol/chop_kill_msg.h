#pragma once
// Character growth tracks: the chop-kill tracks (eliminate, star palace, inner demon) that the
// server keeps and pushes by itself, their level-up requests, and the server's result of an
// upgrade or state operation of any feature, which the chop-kill controller receives for the
// whole client.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // character growth tracks: requests from 28001, server messages from 28051
  CSEliminateDataReq = 28001,
  CSChopXingGongReq = 28002,
  CSChopXinMoReq = 28003,
  SCOpResult = 28051,
  SCEliminateInfo = 28052,
  SCXingGongInfo = 28053,
  SCInnerDemonInfo = 28054,
};
}  // namespace msg_type

// opType: the operation's kind (OpTypeResult, config/server/common_def.h); nResult: its outcome
// (1 success for the upgrade kinds; a count or a value for the others).
struct SCOpResult {
  MSG_CLASS(SCOpResult)
  int32_t opType = 0;
  int32_t nResult = 0;
  FIELDS(opType, nResult)
};

// Raises the eliminate level by one; the server answers SCEliminateInfo and SCOpResult
// {EliminateUpLevel, outcome}.
struct CSEliminateDataReq {
  MSG_CLASS(CSEliminateDataReq)
  NO_FIELDS()
};

// nOpType 1: raises the star palace level, nType the chapter of the next level (from 1);
// nOpType 2: raises a star palace skill, nType the skill (1 to 4). Answered by SCXingGongInfo.
struct CSChopXingGongReq {
  MSG_CLASS(CSChopXingGongReq)
  int32_t nOpType = 0;
  int32_t nType = 0;
  FIELDS(nOpType, nType)
};

// Raises the inner demon level by one; answered by SCInnerDemonInfo.
struct CSChopXinMoReq {
  MSG_CLASS(CSChopXinMoReq)
  NO_FIELDS()
};

// curLevel: the eliminate level (0 before the first level).
struct SCEliminateInfo {
  MSG_CLASS(SCEliminateInfo)
  int32_t curLevel = 0;
  FIELDS(curLevel)
};

// levelInfo: the level reached inside each star palace chapter, chapter 1 first; the star palace
// level is their sum. skillInfo: the four star palace skills' levels, skill 1 first.
struct SCXingGongInfo {
  MSG_CLASS(SCXingGongInfo)
  std::vector<int32_t> levelInfo;
  std::vector<int32_t> skillInfo;
  FIELDS(levelInfo, skillInfo)
};

// nlevel: the inner demon level (0 before the first level).
struct SCInnerDemonInfo {
  MSG_CLASS(SCInnerDemonInfo)
  int32_t nlevel = 0;
  FIELDS(nlevel)
};

// The messages of this header, each named once: chop_kill_msg.cpp registers them and
// chop_kill_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define CHOP_KILL_MESSAGES(X) \
  X(CSEliminateDataReq) X(CSChopXingGongReq) X(CSChopXinMoReq) X(SCOpResult) X(SCEliminateInfo) \
  X(SCXingGongInfo) X(SCInnerDemonInfo)
CHOP_KILL_MESSAGES(MSG_CODEC_EXTERN)
