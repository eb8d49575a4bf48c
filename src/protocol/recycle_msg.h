#pragma once
// Equipment recycling: the recycle request, the settings words and the automatic-recycle word,
// and the recycle task progress.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSEquipRecycle = 3025,
  CSReqSetAutoRecycleData = 3027,
  CSRecycleSettingInfo = 3028,
  SCRecycleTaskInfo = 3115,
  SCRecycleSettingInfo = 3116,
};
}  // namespace msg_type

// Recycles the items of equip_t (series); recycle_count: the number of them.
struct CSEquipRecycle {
  MSG_CLASS(CSEquipRecycle)
  int32_t recycle_count = 0;
  std::vector<int64_t> equip_t;
  FIELDS(recycle_count, equip_t)
};

// The automatic-recycle word: bits 0-15 and 16-29 two selection indexes minus 1, bit 30 the
// switch.
struct CSReqSetAutoRecycleData {
  MSG_CLASS(CSReqSetAutoRecycleData)
  int64_t value = 0;
  FIELDS(value)
};

// The recycle settings: one word per settings page, page 1 first; bit i-1 is box i.
struct CSRecycleSettingInfo {
  MSG_CLASS(CSRecycleSettingInfo)
  int32_t setting_count = 0;
  std::vector<uint64_t> setting_data;
  FIELDS(setting_count, setting_data)
};

struct SCRecycleSettingInfo {
  MSG_CLASS(SCRecycleSettingInfo)
  std::vector<uint64_t> setting_list;
  FIELDS(setting_list)
};

// task_list: the progress of each recycle task, in task table order; nYbCount: gold just won.
struct SCRecycleTaskInfo {
  MSG_CLASS(SCRecycleTaskInfo)
  std::vector<int64_t> task_list;
  int64_t nYbCount = 0;
  FIELDS(task_list, nYbCount)
};

// The messages of this header, each named once: recycle_msg.cpp registers them and recycle_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define RECYCLE_MESSAGES(X) \
  X(CSEquipRecycle) X(CSReqSetAutoRecycleData) X(CSRecycleSettingInfo) X(SCRecycleSettingInfo) \
  X(SCRecycleTaskInfo)
RECYCLE_MESSAGES(MSG_CODEC_EXTERN)
