#pragma once
// The military rank track, in a block of its own of the cross-server area (requests from 14201,
// server messages from 14251): the track's requests, the rank shop's purchase counts, the
// amplify levels of the ten military slots, the command-token levels and the points wheel.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSMilitaryAllReq = 14201,
  CSJunLingEqReq = 14202,
  CSMilitrayTurntableReq = 14203,
  SCMilitaryShopInfo = 14251,
  SCMilitaryZzLevelInfo = 14252,
  SCJunLingEqInfo = 14253,
  SCMilitaryTurntableInfo = 14254,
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

// The points wheel's operations: the request's nType, the answer's nOpType and the wheel's
// turning state share them. REQ_INFO asks for the full state (as a state: idle); REQ_TURNING
// spins nParam1 (1 or 10) times (as a state: the pointer turns); REQ_REWARD claims the played
// spin's reward, nParam1 the spin's count (as a state: still turning, until the answer);
// REQ_GIFT claims the total-spins gift of row nParam1 (from 1).
namespace TURNTABLE_OP_TYPE {
enum : int32_t { REQ_INFO = 0, REQ_TURNING = 1, REQ_REWARD = 2, REQ_GIFT = 3 };
}  // namespace TURNTABLE_OP_TYPE

struct CSMilitrayTurntableReq {
  MSG_CLASS(CSMilitrayTurntableReq)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  FIELDS(nType, nParam1)
};
// A military task of the wheel: its progress and nStatus 1 once done.
struct MsgMilitaryTurntableTask {
  int32_t nCurFinish = 0;
  int32_t nStatus = 0;
  FIELDS(nCurFinish, nStatus)
};
// A total-spins gift: nFlag 1 once claimed.
struct MsgMilitaryTurntableGift {
  int32_t nFlag = 0;
  FIELDS(nFlag)
};
// A reward a claimed spin brought.
struct MsgMilitaryTurntableReward {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  FIELDS(type, id, count)
};
// The wheel's answer. nOpType 0, the full state: spins used today, spins made in total, the
// points, the tasks in task order, the gifts in the gift table's order, and the rewards of the
// claim it answers (empty when it answers no claim). nOpType 1, a spin result: the reward
// library and the won position (1..8; 0 nothing to play). The members of the other kind are
// left out.
struct SCMilitaryTurntableInfo {
  MSG_CLASS(SCMilitaryTurntableInfo)
  int32_t nOpType = 0;
  std::optional<int32_t> nTurnTimes;
  std::optional<int32_t> nTotalTimes;
  std::optional<int64_t> nMilitaryPoints;
  std::optional<std::vector<MsgMilitaryTurntableTask>> tMilitaryTaskList;
  std::optional<std::vector<MsgMilitaryTurntableGift>> tTotalGiftList;
  std::optional<std::vector<MsgMilitaryTurntableReward>> tRewardList;
  std::optional<int32_t> nRewardLibID;
  std::optional<int32_t> nRewardPos;
  FIELDS(nOpType, nTurnTimes, nTotalTimes, nMilitaryPoints, tMilitaryTaskList, tTotalGiftList, tRewardList, nRewardLibID,
         nRewardPos)
};

#define MILITARY_MESSAGES(X)                                                                                        \
  X(CSMilitaryAllReq) X(CSJunLingEqReq) X(CSMilitrayTurntableReq) X(SCMilitaryShopInfo) X(SCMilitaryZzLevelInfo) \
  X(SCJunLingEqInfo) X(SCMilitaryTurntableInfo)
MILITARY_MESSAGES(MSG_CODEC_EXTERN)
