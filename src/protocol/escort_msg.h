#pragma once
// The cart escort's messages: quality refreshes, the escorts left today with how the last run
// ended, the escort's handle, and the player's requests. Their numbers sit in the activity range
// (18000 - 18999).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // cart escort
  CSEscortReq = 18030,
  CSStartEscort = 18031,
  CSRefreshQualityReq = 18032,
  SCRefreshQualityResultPost = 18530,
  SCEscortTodayRemainCount = 18531,
  SCEscortMonsterHandle = 18532,
};
}  // namespace msg_type

// The result of a quality refresh: the cart's quality now and the refreshes made today.
struct SCRefreshQualityResultPost {
  MSG_CLASS(SCRefreshQualityResultPost)
  int32_t quality = 0;
  int32_t refr_time = 0;
  FIELDS(quality, refr_time)
};
// Escorts left today and the current cart quality (1 to 5). At the end of a run it also says how
// the run went: `award_index` the delivered cart's quality (its reward, times `multiple`),
// `isOutTime` above 0 when time ran out, `name` the player who robbed the cart.
struct SCEscortTodayRemainCount {
  MSG_CLASS(SCEscortTodayRemainCount)
  int32_t remain_count = 0;
  int32_t escortIdx = 1;
  std::optional<int32_t> award_index;
  std::optional<int32_t> multiple;
  std::optional<int32_t> isOutTime;
  std::optional<std::string> name;
  FIELDS(remain_count, escortIdx, award_index, multiple, isOutTime, name)
};
// The escort's handle: above 0 an escort has started.
struct SCEscortMonsterHandle {
  MSG_CLASS(SCEscortMonsterHandle)
  int64_t escort_handle = 0;
  FIELDS(escort_handle)
};
// request_type 5: a quality refresh (param 0 normal, 1 straight to the best cart); 4: continue
// with the next run.
struct CSEscortReq {
  MSG_CLASS(CSEscortReq)
  int32_t request_type = 0;
  int32_t param = 0;
  FIELDS(request_type, param)
};
// Starts the escort of the cart of that quality.
struct CSStartEscort {
  MSG_CLASS(CSStartEscort)
  int32_t index = 0;
  FIELDS(index)
};
// A quality refresh paid with a token (1) or not (0).
struct CSRefreshQualityReq {
  MSG_CLASS(CSRefreshQualityReq)
  int32_t is_buy_token = 0;
  FIELDS(is_buy_token)
};

// The messages of this header, each named once: escort_msg.cpp registers them and escort_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define ESCORT_MESSAGES(X) \
  X(SCRefreshQualityResultPost) X(SCEscortTodayRemainCount) X(SCEscortMonsterHandle) X(CSEscortReq) \
  X(CSStartEscort) X(CSRefreshQualityReq)
ESCORT_MESSAGES(MSG_CODEC_EXTERN)
