#pragma once
// The two library hunts' messages: the block 20300 of the treasure hunts' area (requests from
// 20301, server messages from 20351). Their state messages, SCLingLongExploreState and
// SCLingLongExploreTwoState, are offer_state_msg.h's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSLingLongExploreAct = 20301,
  CSLingLongExploreTwoAct = 20302,
  SCLingLongExploreInfo = 20351,
  SCLingLongExploreTwoInfo = 20352,
};
}  // namespace msg_type

// A hunt's information record. `treasure_count_list` per prize row (numbered from 1 across the
// library's groups) the server's count of it; `my_has_count` the player's own draws; `flag_list`
// per cumulative award row 0 unclaimed, else claimed; `cur_find_count` the server's draws so far;
// `server_record` lines "name|item id" of what players won; `lib_index` (second hunt only) the
// prize library. An absent member counts as an empty list or 0.
struct MsgLingLongExploreRecord {
  std::optional<std::vector<int32_t>> treasure_count_list;
  std::optional<int32_t> my_has_count;
  std::optional<std::vector<int32_t>> flag_list;
  std::optional<int32_t> cur_find_count;
  std::optional<std::vector<std::string>> server_record;
  std::optional<int32_t> lib_index;
  FIELDS(treasure_count_list, my_has_count, flag_list, cur_find_count, server_record, lib_index)
};

// A request of the first hunt: `n_type` a LingLongExploreReqType, `n_index` the draw button
// (1 to 3), the award row (from 1), the recycle row's index, or 0.
struct CSLingLongExploreAct {
  MSG_CLASS(CSLingLongExploreAct)
  int32_t n_type = 0;
  int32_t n_index = 0;
  FIELDS(n_type, n_index)
};

// The same request of the second hunt.
struct CSLingLongExploreTwoAct {
  MSG_CLASS(CSLingLongExploreTwoAct)
  int32_t n_type = 0;
  int32_t n_index = 0;
  FIELDS(n_type, n_index)
};

// The first hunt's information, kept whole by its model.
struct SCLingLongExploreInfo {
  MSG_CLASS(SCLingLongExploreInfo)
  MsgLingLongExploreRecord data_list;
  FIELDS(data_list)
};

// The second hunt's information; its record also carries `lib_index`.
struct SCLingLongExploreTwoInfo {
  MSG_CLASS(SCLingLongExploreTwoInfo)
  MsgLingLongExploreRecord data_list;
  FIELDS(data_list)
};

// The messages of this header, each named once: ling_long_explore_msg.cpp registers them and
// ling_long_explore_msg_codec.cpp compiles their codec, which every other user only calls.
#define LING_LONG_EXPLORE_MESSAGES(X) \
  X(CSLingLongExploreAct) X(CSLingLongExploreTwoAct) X(SCLingLongExploreInfo) X(SCLingLongExploreTwoInfo)
LING_LONG_EXPLORE_MESSAGES(MSG_CODEC_EXTERN)
