#pragma once
// The profession transfer's messages: the offer flag, the main tasks done toward the transfer,
// and the chosen profession. Their numbers sit in the activity range (18000 - 18999).
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // profession transfer
  CSChangeProfessionReq = 18020,
  SCChangeProfessionIconInfo = 18520,
  SCChangeProfessionInfo = 18521,
};
}  // namespace msg_type

// Pushed by the server: 1 while the transfer is offered.
struct SCChangeProfessionIconInfo {
  MSG_CLASS(SCChangeProfessionIconInfo)
  int32_t isOpen = 0;
  FIELDS(isOpen)
};
// Pushed by the server: the main tasks done toward the transfer (may be left out).
struct SCChangeProfessionInfo {
  MSG_CLASS(SCChangeProfessionInfo)
  std::optional<int32_t> curTaskNum;
  FIELDS(curTaskNum)
};
// The chosen profession, 1 to 3.
struct CSChangeProfessionReq {
  MSG_CLASS(CSChangeProfessionReq)
  int32_t choseProfession = 0;
  FIELDS(choseProfession)
};

// The messages of this header, each named once: change_prof_msg.cpp registers them and change_prof_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CHANGE_PROF_MESSAGES(X) \
  X(SCChangeProfessionIconInfo) X(SCChangeProfessionInfo) X(CSChangeProfessionReq)
CHANGE_PROF_MESSAGES(MSG_CODEC_EXTERN)
