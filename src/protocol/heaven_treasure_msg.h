#pragma once
// The heaven-treasure draw's messages: the block 20200 of the treasure hunts' area (requests from
// 20201, server messages from 20251). Its state message, SCTreasureState, is offer_state_msg.h's.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSTreasureReq = 20201,
  CSCommonActivStoreRecycle = 20202,
  SCTreasureData = 20251,
};
}  // namespace msg_type

// The draw's request: `nActType` 0 the data, 1 a draw of kind `nIndex` (1 to 3), 2 the claim of
// reward row `nIndex` (from 1).
struct CSTreasureReq {
  MSG_CLASS(CSTreasureReq)
  int32_t nActType = 0;
  int32_t nIndex = 0;
  FIELDS(nActType, nIndex)
};

// Recycles every activity-storage record of store class `n_type` for gold.
struct CSCommonActivStoreRecycle {
  MSG_CLASS(CSCommonActivStoreRecycle)
  int32_t n_type = 0;
  FIELDS(n_type)
};

// The draw's data: `bIsPlayEffect` 1 after a draw (the particles fly), `nActorCount` the player's
// draws, `tAwardsTag` per reward row from 1 its status (2 claimed), `tRareAwards` the rare item
// ids drawn lately.
struct SCTreasureData {
  MSG_CLASS(SCTreasureData)
  int32_t bIsPlayEffect = 0;
  int32_t nActorCount = 0;
  std::vector<int32_t> tAwardsTag;
  std::vector<int32_t> tRareAwards;
  FIELDS(bIsPlayEffect, nActorCount, tAwardsTag, tRareAwards)
};

// The messages of this header, each named once: heaven_treasure_msg.cpp registers them and
// heaven_treasure_msg_codec.cpp compiles their codec, which every other user only calls.
#define HEAVEN_TREASURE_MESSAGES(X) X(CSTreasureReq) X(CSCommonActivStoreRecycle) X(SCTreasureData)
HEAVEN_TREASURE_MESSAGES(MSG_CODEC_EXTERN)
