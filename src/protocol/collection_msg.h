#pragma once
// Character growth tracks: the collection feature (the collection suit, the six dragon souls with
// their appearance and exchange shop, and the identify treasures). The server pushes the dragon
// souls by itself; the identify treasures are asked for each time their tab is shown.
#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // the collection block of the growth tracks: requests from 28101, server messages from 28151
  CSGragonSoulReq = 28101,
  CSReqIdentifyTreasure = 28102,
  SCEquipCollectionInfo = 28151,
  SCGragonSoulInfo = 28152,
  SCGrangonSoulAppearInfo = 28153,
  SCGrangonSoulExchange = 28154,
  SCIdentifyTreasureInfo = 28155,
};
}  // namespace msg_type

// nType 1 (UPGRADE): activates or raises soul nIndex (1-6); 2 (APPREARANCE): shows (bIsShow
// true) or hides the appearance nIndex (1 weapon, 2 clothes); 3 (EXCHANGE_INFO): asks for the
// shop's exchange counts (nIndex 0); 4 (EXCHANGE): exchanges at the shop position nIndex.
struct CSGragonSoulReq {
  MSG_CLASS(CSGragonSoulReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  bool bIsShow = false;
  FIELDS(nType, nIndex, bIsShow)
};

// nType 0 (INFO): asks for SCIdentifyTreasureInfo (both params 0); 1 (UPGRADE): raises position
// nParam2 of treasure nParam1; 2 (CARRY): carries treasure nParam1 (nParam2 0).
struct CSReqIdentifyTreasure {
  MSG_CLASS(CSReqIdentifyTreasure)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  int32_t nParam2 = 0;
  FIELDS(nType, nParam1, nParam2)
};

// The collection equipment's state: carries nothing the client reads.
struct SCEquipCollectionInfo {
  MSG_CLASS(SCEquipCollectionInfo)
  NO_FIELDS()
};

// tGragonSoulList: the level of each soul, soul 1 first (0: not activated).
struct SCGragonSoulInfo {
  MSG_CLASS(SCGragonSoulInfo)
  std::vector<int32_t> tGragonSoulList;
  FIELDS(tGragonSoulList)
};

// tMondelType: the role's appearance choice, entry 1 the weapon and entry 2 the clothes
// (0 hidden, 1 shown).
struct SCGrangonSoulAppearInfo {
  MSG_CLASS(SCGrangonSoulAppearInfo)
  std::vector<int32_t> tMondelType;
  FIELDS(tMondelType)
};

// tExchangeFlags: the exchanges done at each shop position, position 1 first.
struct SCGrangonSoulExchange {
  MSG_CLASS(SCGrangonSoulExchange)
  std::vector<int32_t> tExchangeFlags;
  FIELDS(tExchangeFlags)
};

// One position of a treasure: its level (0: not activated).
struct IdentifyTreasurePos {
  int32_t level = 0;
  FIELDS(level)
};

// nModelIndex: the carried treasure (0: none); tTreasureLevelList: per treasure (treasure 1
// first) the list of its positions (position 1 first).
struct SCIdentifyTreasureInfo {
  MSG_CLASS(SCIdentifyTreasureInfo)
  int32_t nModelIndex = 0;
  std::vector<std::vector<IdentifyTreasurePos>> tTreasureLevelList;
  FIELDS(nModelIndex, tTreasureLevelList)
};

// The messages of this header, each named once: collection_msg.cpp registers them and
// collection_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define COLLECTION_MESSAGES(X)                                                                    \
  X(CSGragonSoulReq) X(CSReqIdentifyTreasure) X(SCEquipCollectionInfo) X(SCGragonSoulInfo)        \
  X(SCGrangonSoulAppearInfo) X(SCGrangonSoulExchange) X(SCIdentifyTreasureInfo)
COLLECTION_MESSAGES(MSG_CODEC_EXTERN)
