#pragma once
// Gem inlay: the inlay list of the role's eleven equipment positions, the inlay (pick), take-off
// (take) and upgrade requests and their answers. A position is counted from 0 (location), a
// hole from 0 (trench) in requests; `llid` is the series of the bag gem to inlay.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // gem inlay (requests from 16031, server messages from 16071)
  CSSetWraithstonListReq = 16031,
  CSSetWraithstonTakeReq = 16032,
  CSSetWraithstonPickReq = 16033,
  CSSetWraithstonUpgrade = 16034,
  SCGetWraithstonList = 16071,
  SCGetWraithstonTake = 16072,
  SCGetWraithstonPick = 16073,
  SCGetWraithstonUpgrade = 16074,
  SCGetWraithstonUpgradeHint = 16075,
};
}  // namespace msg_type

// One position's inlay: the eight gem item ids in hole order (0: empty) and the position's total
// gem level as the server counts it (holes 7 and 8 open against it).
struct MsgWraithstonPos {
  int32_t location = 0;
  std::vector<int32_t> smith;
  int32_t total_level = 0;
  FIELDS(location, smith, total_level)
};

// ---- requests ----

struct CSSetWraithstonListReq {
  MSG_CLASS(CSSetWraithstonListReq)
  int32_t owner_type = 0;
  FIELDS(owner_type)
};

struct CSSetWraithstonTakeReq {
  MSG_CLASS(CSSetWraithstonTakeReq)
  int32_t owner_type = 0;
  int32_t location = 0;
  int32_t trench = 0;
  FIELDS(owner_type, location, trench)
};

struct CSSetWraithstonPickReq {
  MSG_CLASS(CSSetWraithstonPickReq)
  int32_t owner_type = 0;
  int32_t location = 0;
  int32_t trench = 0;
  int64_t llid = 0;
  FIELDS(owner_type, location, trench, llid)
};

// The upgrade carries no owner and no kind: only the hole.
struct CSSetWraithstonUpgrade {
  MSG_CLASS(CSSetWraithstonUpgrade)
  int32_t location = 0;
  int32_t trench = 0;
  FIELDS(location, trench)
};

// ---- server messages ----

struct SCGetWraithstonList {
  MSG_CLASS(SCGetWraithstonList)
  std::vector<MsgWraithstonPos> wraithston_list;
  FIELDS(wraithston_list)
};

// The answers of a take, a pick and an upgrade: the position's eight ids and its total level.
struct MsgWraithstonPosAnswer {
  int32_t posIndex = 0;
  std::vector<int32_t> stone_solt;
  int32_t total_level = 0;
};

struct SCGetWraithstonTake : MsgWraithstonPosAnswer {
  MSG_CLASS(SCGetWraithstonTake)
  FIELDS(posIndex, stone_solt, total_level)
};

struct SCGetWraithstonPick : MsgWraithstonPosAnswer {
  MSG_CLASS(SCGetWraithstonPick)
  FIELDS(posIndex, stone_solt, total_level)
};

struct SCGetWraithstonUpgrade : MsgWraithstonPosAnswer {
  MSG_CLASS(SCGetWraithstonUpgrade)
  FIELDS(posIndex, stone_solt, total_level)
};

// An upgrade hint; nothing of it is read.
struct SCGetWraithstonUpgradeHint {
  MSG_CLASS(SCGetWraithstonUpgradeHint)
  NO_FIELDS()
};

// The messages of this header, each named once: wraithstone_msg.cpp registers them and wraithstone_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define WRAITHSTONE_MESSAGES(X) \
  X(CSSetWraithstonListReq) X(CSSetWraithstonTakeReq) X(CSSetWraithstonPickReq) X(CSSetWraithstonUpgrade) \
  X(SCGetWraithstonList) X(SCGetWraithstonTake) X(SCGetWraithstonPick) X(SCGetWraithstonUpgrade) \
  X(SCGetWraithstonUpgradeHint)
WRAITHSTONE_MESSAGES(MSG_CODEC_EXTERN)
