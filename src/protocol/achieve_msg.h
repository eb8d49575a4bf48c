#pragma once
// Achievements, badges and the experience challenge.
//
// Their range (the daily activities' 18000s) gives requests from 18070 and server
// messages from 18570.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // achievements, badges and the experience challenge
  CSAchieveInfoReq = 18070,
  CSAchieveRewardReq = 18071,
  CSAchieveBadgeInfoReq = 18072,
  CSAchieveUpgradeMedal = 18073,
  CSExperimentReq = 18074,
  SCAchieveInfo = 18570,
  SCFinishOneAchieve = 18571,
  SCAchieveFinishEventtRigger = 18572,
  SCAchieveRewardResult = 18573,
  SCAchieveBadgeList = 18574,
  SCExperimentPassInfo = 18575,
  SCExperimentInfo = 18576,
};
}  // namespace msg_type

// One event's progress count.
struct MsgAchieveEventCount {
  int32_t eventid = 0;
  int64_t counts = 0;
  FIELDS(eventid, counts)
};
// The full achievement state. reward_flag_t element k (from 1) packs achievements 4(k - 1) + j
// (j 0..3) in its low eight bits: finished in bit 2j, claimed in bit 2j + 1. type_flag_t holds
// the counts of the events it names. An absent list changes nothing.
struct SCAchieveInfo {
  MSG_CLASS(SCAchieveInfo)
  std::optional<std::vector<uint32_t>> reward_flag_t;
  std::optional<std::vector<MsgAchieveEventCount>> type_flag_t;
  FIELDS(reward_flag_t, type_flag_t)
};
// One achievement (or liveness row) finished; badge_id is kept and read by nothing.
struct SCFinishOneAchieve {
  MSG_CLASS(SCFinishOneAchieve)
  int32_t achieve_id = 0;
  int32_t badge_id = 0;
  FIELDS(achieve_id, badge_id)
};
// An event's new progress count.
struct SCAchieveFinishEventtRigger {
  MSG_CLASS(SCAchieveFinishEventtRigger)
  int32_t eventid = 0;
  int64_t achieve_count = 0;
  FIELDS(eventid, achieve_count)
};
// A claim's answer: result 0 refused, else the claimed flag the achievement takes.
struct SCAchieveRewardResult {
  MSG_CLASS(SCAchieveRewardResult)
  int32_t result = 0;
  int32_t achieve_id = 0;
  FIELDS(result, achieve_id)
};
// The badges, as the server lists them (no window reads them).
struct SCAchieveBadgeList {
  MSG_CLASS(SCAchieveBadgeList)
  std::vector<int32_t> badge_list;
  FIELDS(badge_list)
};
// The experience challenge's highest passed level, after a pass.
struct SCExperimentPassInfo {
  MSG_CLASS(SCExperimentPassInfo)
  int32_t nPassLevel = 0;
  FIELDS(nPassLevel)
};
// The experience challenge's state: the highest passed level, the highest level whose pass reward
// was claimed, the server time (message time unit) from which rewards accumulate, and what the
// client does next (1 open the page, 2 open it when rewards wait, 4 the reward particles).
struct SCExperimentInfo {
  MSG_CLASS(SCExperimentInfo)
  int32_t nPassLevel = 0;
  int32_t nRewardLevel = 0;
  int64_t nLastRewardTime = 0;
  int32_t nCloseType = 0;
  FIELDS(nPassLevel, nRewardLevel, nLastRewardTime, nCloseType)
};

struct CSAchieveInfoReq {
  MSG_CLASS(CSAchieveInfoReq)
  NO_FIELDS()
};
struct CSAchieveRewardReq {
  MSG_CLASS(CSAchieveRewardReq)
  int32_t achieve_id = 0;
  FIELDS(achieve_id)
};
struct CSAchieveBadgeInfoReq {
  MSG_CLASS(CSAchieveBadgeInfoReq)
  NO_FIELDS()
};
struct CSAchieveUpgradeMedal {
  MSG_CLASS(CSAchieveUpgradeMedal)
  NO_FIELDS()
};
// nType: AchieveData::Exp_OpType; nParam1 its parameter (0 when it takes none).
struct CSExperimentReq {
  MSG_CLASS(CSExperimentReq)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  FIELDS(nType, nParam1)
};

// The messages of this header, each named once: achieve_msg.cpp registers them and achieve_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define ACHIEVE_MESSAGES(X) \
  X(SCAchieveInfo) X(SCFinishOneAchieve) X(SCAchieveFinishEventtRigger) X(SCAchieveRewardResult) \
  X(SCAchieveBadgeList) X(SCExperimentPassInfo) X(SCExperimentInfo) X(CSAchieveInfoReq) X(CSAchieveRewardReq) \
  X(CSAchieveBadgeInfoReq) X(CSAchieveUpgradeMedal) X(CSExperimentReq)
ACHIEVE_MESSAGES(MSG_CODEC_EXTERN)
