#pragma once
// Chat cosmetics: the head frames, bubbles, emoji level and login entrance effects the server
// holds for the player, the requests that change them, and another player's entrance banner.
// The client never asks for this state: it arrives as pushes, after the login and after each
// request.
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // chat cosmetics
  CSCoolChatReq = 4141,
  CSLoginEffectReq = 4142,
  SCCoolChatInfo = 4191,
  SCLoginEffectInfo = 4192,
  SCLoginOtherEffectInfo = 4193,
};
}  // namespace msg_type

// n_type: 1 activate or raise head frame row n_parm_1; 2 the same for bubble row n_parm_1;
// 3 raise the emoji level; 4 wear row n_parm_2 of kind n_parm_1 (1 head frame, 2 bubble);
// 5 take off the worn one of kind n_parm_1. Unused parameters are 0.
struct CSCoolChatReq {
  MSG_CLASS(CSCoolChatReq)
  int32_t n_type = 0;
  int32_t n_parm_1 = 0;
  int32_t n_parm_2 = 0;
  FIELDS(n_type, n_parm_1, n_parm_2)
};

// nType: 1 activate or raise entrance effect type nParam; 2 wear type nParam (0 takes off).
struct CSLoginEffectReq {
  MSG_CLASS(CSLoginEffectReq)
  int32_t nType = 0;
  int32_t nParam = 0;
  FIELDS(nType, nParam)
};

// The worn head frame and bubble rows (0 none), the level of each row in row order (a row
// past the list's end is level 0), the emoji level and the bit set of unlocked emoji groups
// (bit g - 1 for group g).
struct SCCoolChatInfo {
  MSG_CLASS(SCCoolChatInfo)
  int32_t nCoodChatHeadIndex = 0;
  int32_t nCoodChatBubbleIndex = 0;
  std::vector<int32_t> tCoodChatHeadLevels;
  std::vector<int32_t> tCoodChatBubbleLevels;
  int32_t nCoodChatEmojiLevel = 0;
  uint32_t nCoodChatEmojiGroupData = 0;
  FIELDS(nCoodChatHeadIndex, nCoodChatBubbleIndex, tCoodChatHeadLevels, tCoodChatBubbleLevels, nCoodChatEmojiLevel,
         nCoodChatEmojiGroupData)
};

// The worn entrance effect type (0 none) and the level of each effect type in type order.
struct SCLoginEffectInfo {
  MSG_CLASS(SCLoginEffectInfo)
  int32_t nEffectWearIndex = 0;
  std::vector<int32_t> tEffectLevelList;
  FIELDS(nEffectWearIndex, tEffectLevelList)
};

// Another player came online wearing entrance effect nEffectWearIndex: who, with the battle
// power, job and sex the banner shows. nActorName is the player's own text.
struct SCLoginOtherEffectInfo {
  MSG_CLASS(SCLoginOtherEffectInfo)
  int32_t nEffectWearIndex = 0;
  int64_t nActorId = 0;
  std::string nActorName;
  int64_t nActorBattle = 0;
  int32_t nActorJob = 0;
  int32_t nActorSex = 0;
  FIELDS(nEffectWearIndex, nActorId, nActorName, nActorBattle, nActorJob, nActorSex)
};

// The messages of this header, each named once: cool_chat_msg.cpp registers them and cool_chat_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define COOL_CHAT_MESSAGES(X) \
  X(CSCoolChatReq) X(CSLoginEffectReq) X(SCCoolChatInfo) X(SCLoginEffectInfo) X(SCLoginOtherEffectInfo)
COOL_CHAT_MESSAGES(MSG_CODEC_EXTERN)
