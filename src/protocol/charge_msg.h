#pragma once
// Recharge, offers and gift packs: the heaven gift offer and the first recharge (its day awards,
// the two further recharge gears and the charge-again offer).
#include <cstdint>
#include <optional>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // recharge, offers and gift packs (requests from 7001, server messages from 7051; the server
  // messages of this header go on from 7064, after offer_state_msg.h's 7052 - 7063)
  CSRefreshHeavenGoodGift = 7001,
  CSGetFirstChargeGiftReq = 7002,
  CSReqGetOne = 7003,
  CSSendSetChargeMode = 7004,
  SCHeavenGoodGiftInfo = 7051,
  SCFirstChargeInformation = 7064,
  SCChargeState = 7065,
};
}  // namespace msg_type

// The products bought with real money through the channel kit, by number: the order names one,
// and the store prices it from its own list. The numbers are ours and lie apart from the ids of
// the charge page's offers (ChargeConfig, 1 to 6).
enum class ChargeRmbId : int32_t {
  FestivalsGift = 1001,  // the open-server celebration's investment plan
};

// The gift offer now: flag 1 while it is open; expireTime, when it ends, in the server's time
// unit; giftSub and giftGear, which offer and which of its tiers is shown.
struct SCHeavenGoodGiftInfo {
  MSG_CLASS(SCHeavenGoodGiftInfo)
  int32_t flag = 0;
  int64_t expireTime = 0;
  int32_t giftSub = 0;
  int32_t giftGear = 0;
  FIELDS(flag, expireTime, giftSub, giftGear)
};

// A fresh offer for that offer and tier.
struct CSRefreshHeavenGoodGift {
  MSG_CLASS(CSRefreshHeavenGoodGift)
  int32_t giftSub = 0;
  int32_t giftGear = 0;
  FIELDS(giftSub, giftGear)
};

// The whole first-recharge offer, sent after the main role's information and after every change:
// - nChargeFlags: 0 no first recharge yet, 1 recharged and the day awards being claimed, 2 the
//   offer is over;
// - nChargeClicked: the charge mode the server last recorded (CSSendSetChargeMode);
// - nChargeIndexFlags: the claimed day awards, day d on bit d - 1;
// - nChargeOpenDay: the open-server day (from 1) of the first recharge;
// - firstChargeTipsTime: the end of the first-recharge countdown tip, in the server's message
//   time unit; 0 without a tip;
// - nIsOpenView: 1 while that countdown tip is switched on; absent when the server says nothing;
// - bIsTodayFirstLogin: 1 on the role's first login of the day; absent when the server says
//   nothing;
// - charge_count: what the further gears count as recharged, compared with a day's needValue;
// - getState: the claimed day awards of the further gears, gear g's day d on bit (g - 1) * 3 + d - 1;
// - secondStateTime, thirdStageTime: the open-server day on which further gear 1 (2) began
//   counting its days; 0 while it has not begun.
struct SCFirstChargeInformation {
  MSG_CLASS(SCFirstChargeInformation)
  int32_t nChargeFlags = 0;
  int32_t nChargeClicked = 0;
  uint32_t nChargeIndexFlags = 0;
  int32_t nChargeOpenDay = 0;
  int64_t firstChargeTipsTime = 0;
  std::optional<int32_t> nIsOpenView;
  std::optional<int32_t> bIsTodayFirstLogin;
  int64_t charge_count = 0;
  uint32_t getState = 0;
  int32_t secondStateTime = 0;
  int32_t thirdStageTime = 0;
  FIELDS(nChargeFlags, nChargeClicked, nChargeIndexFlags, nChargeOpenDay, firstChargeTipsTime, nIsOpenView,
         bIsTodayFirstLogin, charge_count, getState, secondStateTime, thirdStageTime)
};

// The charge-again offer: nEndTime, when it ends, in the server's message time unit; nState 0
// when it is not running, any other value while it runs.
struct SCChargeState {
  MSG_CLASS(SCChargeState)
  int64_t nEndTime = 0;
  int32_t nState = 0;
  FIELDS(nEndTime, nState)
};

// Claims the first-recharge award of day nIndex (1 to 3).
struct CSGetFirstChargeGiftReq {
  MSG_CLASS(CSGetFirstChargeGiftReq)
  int32_t nIndex = 0;
  FIELDS(nIndex)
};

// Claims the award of day `day` (1 to 3) of further gear `index` (1 or 2).
struct CSReqGetOne {
  MSG_CLASS(CSReqGetOne)
  int32_t index = 0;
  int32_t day = 0;
  FIELDS(index, day)
};

// The charge mode nType for the server to record (its meaning is the server's).
struct CSSendSetChargeMode {
  MSG_CLASS(CSSendSetChargeMode)
  int32_t nType = 1;
  FIELDS(nType)
};

// The messages of this header, each named once: charge_msg.cpp registers them and charge_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CHARGE_MESSAGES(X)                                                                                      \
  X(SCHeavenGoodGiftInfo) X(CSRefreshHeavenGoodGift) X(SCFirstChargeInformation) X(SCChargeState)              \
      X(CSGetFirstChargeGiftReq) X(CSReqGetOne) X(CSSendSetChargeMode)
CHARGE_MESSAGES(MSG_CODEC_EXTERN)
