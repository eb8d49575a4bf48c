#pragma once
// The boss card manual: the cards on the manual's slots as the server holds them, and the
// player's requests to put a bag card on its slot and to feed a slot's card with other cards.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the card manual's block: requests from 29001, server messages from 29051
  CSBossIllustratedReqInfo = 29001,
  CSBossIllustratedReqPutOn = 29002,
  CSBossIllustratedReqUpgrade = 29003,
  SCBossIllustratedInfo = 29051,
};
}  // namespace msg_type

// Asks for the manual (answered by SCBossIllustratedInfo).
struct CSBossIllustratedReqInfo {
  MSG_CLASS(CSBossIllustratedReqInfo)
  NO_FIELDS()
};

// Puts the bag card of that series on its slot: it activates a locked slot, or replaces the card
// of an activated one.
struct CSBossIllustratedReqPutOn {
  MSG_CLASS(CSBossIllustratedReqPutOn)
  int64_t series = 0;
  FIELDS(series)
};

// A bag card chosen for feeding: its series is its identity; its id and count as the bag holds
// them.
struct MsgBossIllustratedItem {
  int64_t series = 0;
  int32_t item_id = 0;
  int64_t num = 0;
  FIELDS(series, item_id, num)
};

// The slot (group and index) whose card devours the listed bag cards.
struct CSBossIllustratedReqUpgrade {
  MSG_CLASS(CSBossIllustratedReqUpgrade)
  int32_t nGroup = 0;
  int32_t nIndex = 0;
  std::vector<MsgBossIllustratedItem> tBossList;
  FIELDS(nGroup, nIndex, tBossList)
};

// A card on an activated slot. A record without Group or index names no slot; a slot counts as
// activated when its record has both nLevel and nExp.
struct MsgBossIllustratedCard {
  std::optional<int32_t> Group;
  std::optional<int32_t> index;
  int32_t itemId = 0;
  std::optional<int32_t> nLevel;
  std::optional<int64_t> nExp;
  FIELDS(Group, index, itemId, nLevel, nExp)
};

// The whole manual: the cards of every activated slot, and the day's devour figure.
struct SCBossIllustratedInfo {
  MSG_CLASS(SCBossIllustratedInfo)
  std::vector<MsgBossIllustratedCard> tBossList;
  int64_t n_limit_exp = 0;
  FIELDS(tBossList, n_limit_exp)
};

// The messages of this header, each named once: boss_illustrated_msg.cpp registers them and
// boss_illustrated_msg_codec.cpp compiles their codec, which every other user of this header only
// calls.
#define BOSS_ILLUSTRATED_MESSAGES(X) \
  X(CSBossIllustratedReqInfo) X(CSBossIllustratedReqPutOn) X(CSBossIllustratedReqUpgrade) X(SCBossIllustratedInfo)
BOSS_ILLUSTRATED_MESSAGES(MSG_CODEC_EXTERN)
