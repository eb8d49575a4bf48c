#pragma once
// Daily activities: the server's notice that an activity has opened, which the client shows as
// the activity tips popup; the legend road's chapter records and its claim request.
//
// Their range (the 18000s) gives requests from 18001 and server messages from 18501.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/loose_value.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // daily activities
  SCActivityCallBack = 18501,
  // legend road
  CSReqLegendRoad = 18001,
  SCLegendRoadInfo = 18502,
  // in-activity guide
  CSExitActivity = 18002,
  CSQuitEscortReq = 18003,
  CSContinueEscortReq = 18004,
  SCParticipateActivity = 18503,
  SCRefreActivityData = 18504,
  SCExitActivity = 18505,
  SCMoveToEsCarNear = 18506,
  SCQuitEscortResultPost = 18507,
};
}  // namespace msg_type

// nIsOpenId: the id of the activity that opened (its StdActivityCfg row); 0 or an id without a
// row opens the popup on an empty record, a negative id closes it.
struct SCActivityCallBack {
  MSG_CLASS(SCActivityCallBack)
  int32_t nIsOpenId = 0;
  FIELDS(nIsOpenId)
};

// One task of a legend road chapter record, in the chapter's task order: the progress toward the
// target and the claim flag (0 while the task reward is not claimed).
struct MsgLegendRoadTask {
  int32_t value = 0;
  int32_t isGetReward = 0;
  FIELDS(value, isGetReward)
};
// One chapter's record. A record without a chapter number is dropped by the client.
struct MsgLegendRoadChapter {
  std::optional<int32_t> chapter;
  int32_t isGetReward = 0;  // the chapter reward: 0 not taken, 1 taken
  int32_t doTaskNum = 0;    // tasks done
  std::vector<MsgLegendRoadTask> taskList;
  FIELDS(chapter, isGetReward, doTaskNum, taskList)
};
// Pushed by the server: records of some chapters; the chapters it leaves out keep their record.
struct SCLegendRoadInfo {
  MSG_CLASS(SCLegendRoadInfo)
  std::optional<std::vector<MsgLegendRoadChapter>> map;
  FIELDS(map)
};
// A claim: opType 1 a task reward (taskIndex: the task row's index), 2 a chapter reward
// (taskIndex 0).
struct CSReqLegendRoad {
  MSG_CLASS(CSReqLegendRoad)
  int32_t opType = 0;
  int32_t chapter = 0;
  int32_t taskIndex = 0;
  FIELDS(opType, chapter, taskIndex)
};

// ---- the in-activity guide

// The server's note that the role joined an activity; the client takes its progress reports.
struct SCParticipateActivity {
  MSG_CLASS(SCParticipateActivity)
  int32_t act_id = 0;
  FIELDS(act_id)
};

// One progress report of an activity the role takes part in. Which fields an activity carries:
//   BI_GUAN (1)         total_exp and material gained since the last report, act_left_time
//   JU_MO (3)           act_left_time
//   YA_SONG (4)         act_left_time (the double-reward time left), esc_left_time (the car's time
//                       left), is_double, is_buy_insure, car_name (server text)
//   MO_BAI (6)          paodian_exp, cur_times, max_times, worship_exp, total_exp, act_left_time
//   WULIN_ZHENG_BA (7)  params [1] time left
//   YUAN_BAO (9)        params [1] current wave, [2] time to the next wave; act_left_time
//   ZHEN_YING (10)      params [1]..[3] the scores of ranks 1 to 3, [4] the role's score, [5] time left
//   WANG_CHENG (11)     params [1] current wave, [2] time to the next wave, [3] time left
//   HANG_HUI (12)       params [1] level, [2] time left
//   GONG_CHENG (13)     params [1] the current owner's name (player text), [2] time to the ownership
//                       confirmation; act_left_time
// params are read from 1 (ParamInt / ParamText of base/loose_value.h); a missing entry, or a text
// where a number is wanted, reads the guide's default. Times are seconds.
struct MsgActData {
  int32_t act_id = 0;
  std::optional<int64_t> total_exp;
  std::optional<int64_t> material;
  std::optional<int64_t> act_left_time;
  std::optional<int64_t> esc_left_time;
  std::optional<int32_t> is_double;
  std::optional<int32_t> is_buy_insure;
  std::optional<std::string> car_name;
  std::optional<int64_t> paodian_exp;
  std::optional<int32_t> cur_times;
  std::optional<int32_t> max_times;
  std::optional<int64_t> worship_exp;
  std::vector<LooseValue> params;
  // Not on the wire: the frame clock (Status::NowTime) when the report arrived, stamped by the
  // handler; the two left times count from it.
  double set_act_left_time = 0;
  double set_esc_left_time = 0;
  FIELDS(act_id, total_exp, material, act_left_time, esc_left_time, is_double, is_buy_insure, car_name, paodian_exp,
         cur_times, max_times, worship_exp, params)
};
struct SCRefreActivityData {
  MSG_CLASS(SCRefreActivityData)
  MsgActData act_data_t;
  FIELDS(act_data_t)
};
// The role left the activity.
struct SCExitActivity {
  MSG_CLASS(SCExitActivity)
  int32_t act_id = 0;
  FIELDS(act_id)
};
// The server asks the client to walk the role back to its escort car (scene and tile).
struct SCMoveToEsCarNear {
  MSG_CLASS(SCMoveToEsCarNear)
  int32_t scene_id = 0;
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  FIELDS(scene_id, pos_x, pos_y)
};
// The answer to giving up the escort: 1 given up; anything else changes nothing.
struct SCQuitEscortResultPost {
  MSG_CLASS(SCQuitEscortResultPost)
  int32_t result = 0;
  FIELDS(result)
};
struct CSExitActivity {
  MSG_CLASS(CSExitActivity)
  int32_t act_id = 0;
  FIELDS(act_id)
};
struct CSQuitEscortReq {
  MSG_CLASS(CSQuitEscortReq)
  NO_FIELDS()
};
struct CSContinueEscortReq {
  MSG_CLASS(CSContinueEscortReq)
  NO_FIELDS()
};

// The messages of this header, each named once: activity_msg.cpp registers them and activity_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define ACTIVITY_MESSAGES(X) \
  X(SCActivityCallBack) X(SCLegendRoadInfo) X(CSReqLegendRoad) X(SCParticipateActivity) X(SCRefreActivityData) \
  X(SCExitActivity) X(SCMoveToEsCarNear) X(SCQuitEscortResultPost) X(CSExitActivity) X(CSQuitEscortReq) \
  X(CSContinueEscortReq)
ACTIVITY_MESSAGES(MSG_CODEC_EXTERN)
