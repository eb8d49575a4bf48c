#pragma once
// The military rank track, in a block of its own of the cross-server area (requests from 14201,
// server messages from 14251): the track's requests, the rank shop's purchase counts, the
// amplify levels of the ten military slots and the command-token levels.
#include <cstdint>
#include <map>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSMilitaryAllReq = 14201,
  CSJunLingEqReq = 14202,
  SCMilitaryShopInfo = 14251,
  SCMilitaryZzLevelInfo = 14252,
  SCJunLingEqInfo = 14253,
};
}  // namespace msg_type

// The track's actions: nType 1 the shop's purchase counts, 2 the track's state, 3 buy nCount of
// shop position nIndex, 4 advance slot nIndex (1..10), 5 amplify slot nIndex with isProtect 1
// when the protection is ticked. A field an action leaves out is 0.
struct CSMilitaryAllReq {
  MSG_CLASS(CSMilitaryAllReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  int32_t isProtect = 0;
  int32_t nCount = 0;
  FIELDS(nType, nIndex, isProtect, nCount)
};
// The command tokens: nType 1 activate or raise token nIndex (1..4), 2 the tokens' levels
// (nIndex 0).
struct CSJunLingEqReq {
  MSG_CLASS(CSJunLingEqReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// The rank shop's purchase counts by shop position (posIdx); a position it leaves out is 0.
struct SCMilitaryShopInfo {
  MSG_CLASS(SCMilitaryShopInfo)
  std::map<int32_t, int32_t> tShopList;
  FIELDS(tShopList)
};
// The amplify level of each military slot (1..10); a slot it leaves out is 0.
struct SCMilitaryZzLevelInfo {
  MSG_CLASS(SCMilitaryZzLevelInfo)
  std::map<int32_t, int32_t> tLevelList;
  FIELDS(tLevelList)
};
// A command token's level (0 not yet activated).
struct MsgJunLingEq {
  int32_t level = 0;
  FIELDS(level)
};
// The command tokens in token order (record i is the token of the table's item i).
struct SCJunLingEqInfo {
  MSG_CLASS(SCJunLingEqInfo)
  std::vector<MsgJunLingEq> tJunLingEqList;
  FIELDS(tJunLingEqList)
};

#define MILITARY_MESSAGES(X) X(CSMilitaryAllReq) X(CSJunLingEqReq) X(SCMilitaryShopInfo) X(SCMilitaryZzLevelInfo) X(SCJunLingEqInfo)
MILITARY_MESSAGES(MSG_CODEC_EXTERN)
