#pragma once
// Daily activities: the server's notice that an activity has opened, which the client shows as
// the activity tips popup; the legend road's chapter records and its claim request.
//
// Their range (msg_types.h) gives requests from 18001 and server messages from 18501.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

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
