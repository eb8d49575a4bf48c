#pragma once
// The hundred-server celebration's messages. Its numbers are the block 7900 - 7999 of the
// recharge, offers and gift packs area: requests from 7901, server messages from 7951.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSHunRedActReq = 7901,
  CSReqHunRedActInfo = 7902,
  SCHunRedActInfo = 7951,
  SCHunRedActState = 7952,
};
}  // namespace msg_type

// An action of the hundred-server activity: `actType` the sub-activity (0: all of them),
// `index` the row it is about and `grade` its tier (0 when not given). The festival host window
// of the same celebration sends it too, with its server type, action and count in these three
// places: the same three numbers on the wire.
struct CSHunRedActReq {
  int32_t actType = 0;
  int32_t index = 0;
  int32_t grade = 0;
  FIELDS(actType, index, grade)
  MSG_CLASS(CSHunRedActReq)
};

// Asks for the state of the activity's sub-activity `actType` (0: every sub-activity).
struct CSReqHunRedActInfo {
  int32_t actType = 0;
  FIELDS(actType)
  MSG_CLASS(CSReqHunRedActInfo)
};

// The records of the sub-activities the server keeps state for, as SCHunRedActInfo carries them.
// The login gift: its claim state (0 not yet, 1 claimable, 2 claimed).
struct HunRedLoginGiftRecord {
  std::optional<int32_t> canGet;
  FIELDS(canGet)
};
// The surprise gift: the amount recharged today.
struct HunRedSurprisedGiftRecord {
  int64_t today_charge_count = 0;
  FIELDS(today_charge_count)
};
// An entry of the consumption ranking, in rank order; `name` is a player's text.
struct HunRedRankEntry {
  std::string name;
  int64_t totalCount = 0;  // consumption
  FIELDS(name, totalCount)
};
// The consumption ranking: its entries, the participation award's claim state and the
// player's own consumption.
struct HunRedConsumeRankRecord {
  std::vector<HunRedRankEntry> flat_list;
  std::optional<int32_t> canGet;
  int64_t countNum = 0;
  FIELDS(flat_list, canGet, countNum)
};
// The fashion shop: the purchases left by shop row (from 1).
struct HunRedFashionShopRecord {
  std::vector<int32_t> fashionList;
  FIELDS(fashionList)
};
// The records by sub-activity, each member named after its type key of HundredSerActConfig; an
// absent member is a sub-activity the message carries no record of. The continuous recharge is
// a list by grade (from 1) of day claim states by day (from 1); the bundle shop a list by bundle
// (from 1) of the step the player can buy next (past the bundle's last step: sold out).
struct HunRedActDataList {
  std::optional<HunRedLoginGiftRecord> LoginGiftType;
  std::optional<HunRedSurprisedGiftRecord> SurprisedGiftType;
  std::optional<std::vector<std::vector<int32_t>>> ConRechargeType;
  std::optional<HunRedConsumeRankRecord> ConsumeRankType;
  std::optional<HunRedFashionShopRecord> FashionShopType;
  std::optional<std::vector<int32_t>> GiftShopType;
  FIELDS(LoginGiftType, SurprisedGiftType, ConRechargeType, ConsumeRankType, FashionShopType, GiftShopType)
};

// The records of sub-activity `actType` (0: of every sub-activity) and the continuous
// recharge's amount.
struct SCHunRedActInfo {
  int32_t actType = 0;
  HunRedActDataList data_list;
  int64_t charge_count = 0;
  FIELDS(actType, data_list, charge_count)
  MSG_CLASS(SCHunRedActInfo)
};

// The activity opened or closed: `endTime` its end in the unit of the messages' time fields,
// `state` 0 closed, any other value open.
struct SCHunRedActState {
  int64_t endTime = 0;
  int32_t state = 0;
  FIELDS(endTime, state)
  MSG_CLASS(SCHunRedActState)
};

// The messages of this header, each named once: hund_red_activity_msg.cpp registers them and
// hund_red_activity_msg_codec.cpp compiles their codec, which every other user of this header
// only calls.
#define HUND_RED_ACTIVITY_MESSAGES(X) X(CSHunRedActReq) X(CSReqHunRedActInfo) X(SCHunRedActInfo) X(SCHunRedActState)
HUND_RED_ACTIVITY_MESSAGES(MSG_CODEC_EXTERN)
