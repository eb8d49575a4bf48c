#pragma once
// Guides: the guide the server keeps for the role (resumed at the next login) with the feature
// preview's entry, and the server's asset version.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // guides (from 2301 up, requests first; server messages from 2351)
  CSGetGuideInfo = 2301,
  SCGuideInfoMsg = 2351,
  SCCheckAssetInfo = 2352,
};
}  // namespace msg_type

// op_type 0 asks for SCGuideInfoMsg; op_type 1 saves: flag 0 the running guide's id (0: none),
// flag 1 the feature preview's entry id, in value.
struct CSGetGuideInfo {
  MSG_CLASS(CSGetGuideInfo)
  int32_t op_type = 0;
  int32_t flag = 0;
  int32_t value = 0;
  FIELDS(op_type, flag, value)
};

// guideInfo: bits 0-15 the id of the guide to resume (0: none), bits 16 and up the feature
// preview's entry id.
struct SCGuideInfoMsg {
  MSG_CLASS(SCGuideInfoMsg)
  int64_t guideInfo = 0;
  FIELDS(guideInfo)
};

// nAssetVersion: the asset version the server expects; a greater one than the client's asks
// for a restart.
struct SCCheckAssetInfo {
  MSG_CLASS(SCCheckAssetInfo)
  int32_t nAssetVersion = 0;
  FIELDS(nAssetVersion)
};

// The messages of this header, each named once: guide_msg.cpp registers them and guide_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define GUIDE_MESSAGES(X) \
  X(CSGetGuideInfo) X(SCGuideInfoMsg) X(SCCheckAssetInfo)
GUIDE_MESSAGES(MSG_CODEC_EXTERN)
