#pragma once
// The card book: the activation and upgrade request of one card and the card levels the server
// pushes (after the role enters the world and after every request it grants).
#include <cstdint>
#include <map>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the card book block of the cards and avatars: requests from 29201, server messages from 29251
  CSHandBookUpgradeReq = 29201,
  SCHandBookInfo = 29251,
};
}  // namespace msg_type

// Activates card `nIndex` of card type `nType` at level 0, else raises it one level. The server
// takes the next level's costs; a refused request changes nothing.
struct CSHandBookUpgradeReq {
  MSG_CLASS(CSHandBookUpgradeReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  FIELDS(nType, nIndex)
};

// The card levels by card type: element i of a type's list is the level of card index i + 1
// (0: not activated). A type the message leaves out keeps the levels the client holds.
struct SCHandBookInfo {
  MSG_CLASS(SCHandBookInfo)
  std::map<int32_t, std::vector<int32_t>> cardList;
  FIELDS(cardList)
};

// The messages of this header, each named once: hand_book_msg.cpp registers them and
// hand_book_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define HAND_BOOK_MESSAGES(X) X(CSHandBookUpgradeReq) X(SCHandBookInfo)
HAND_BOOK_MESSAGES(MSG_CODEC_EXTERN)
