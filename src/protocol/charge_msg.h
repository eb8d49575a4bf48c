#pragma once
// Recharge, offers and gift packs: the heaven gift offer, the first recharge (its day awards,
// the two further recharge gears and the charge-again offer), the director gifts' bought words,
// the daily recharge families and the products bought with real money.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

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
  CSBuyDirectorGiftReq = 7005,
  CSEveryDayChargeDrawAwardReq = 7006,
  CSRechargeGiftReq = 7007,
  CSNewRechargeGiftReq = 7008,
  CSMultiStageRechargeReq = 7009,
  CSEveryDayChargeDataReq = 7010,
  CSDirectBuyGiftStateReq = 7011,
  SCHeavenGoodGiftInfo = 7051,
  SCFirstChargeInformation = 7064,
  SCChargeState = 7065,
  SCDirectorGiftInfo = 7066,
  SCEveryDayChargeDataRet = 7067,
  SCRechargeGiftInfo = 7068,
  SCNewRechargeGiftInfo = 7069,
  SCMultiStageChargeInfo = 7070,
};
}  // namespace msg_type

// The products bought with real money through the channel kit, by number: the order names one,
// and the store prices it from its own list. The numbers are ours and lie apart from the ids of
// the charge page's offers (ChargeConfig, 1 to 6).
enum class ChargeRmbId : int32_t {
  FestivalsGift = 1001,        // the open-server celebration's investment plan
  ChangeNameGift = 1002,       // the change-name gift
  HandBookInvest = 1003,       // the investment funds
  BreakShieldGift = 1004,      // a stage of the break-shield gift
  ChargeRmbIdOpenGift = 1005,  // a stage of the open-server must-buy gift
  DirectBuyGiftDay = 1006,     // a daily row of the direct purchases
  DirectBuyGiftWeek = 1007,    // a weekly row of the direct purchases
  HeavenGoodGift = 1008,       // the time-limited heaven gift
};

// The director gifts the server keeps one bought word for, by type: bit i - 1 of a word set
// means that gift's stage i was bought.
namespace DirectGiftType {
enum : int32_t {
  GodLuxury = 1,    // the first luxury gift (one stage)
  GodLuxury2 = 2,   // the second luxury gift (one stage)
  BreakShield = 3,  // the staged break-shield gift
  OpenGift = 4,     // the open-server must-buy gift
};
}  // namespace DirectGiftType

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

// The director gifts' bought words. receiveType above 0: one type changed, nType, whose word is
// now buy_state; otherwise gift_info is the whole table from type to word (nType may still name
// a type, whose window is then flushed). Words are 32-bit; a larger buy_state is refused.
struct SCDirectorGiftInfo {
  MSG_CLASS(SCDirectorGiftInfo)
  int32_t receiveType = 0;
  int32_t nType = 0;
  int64_t buy_state = 0;
  std::map<int32_t, int64_t> gift_info;
  FIELDS(receiveType, nType, buy_state, gift_info)
};

// Buys the director gift of that type with game gold (the server charges it and answers with
// the type's new word).
struct CSBuyDirectorGiftReq {
  MSG_CLASS(CSBuyDirectorGiftReq)
  int32_t onType = 0;
  FIELDS(onType)
};

// The daily grades: the current grade, the configuration set and grade list the grades come
// from, today's recharge (in the unit of the grades' yb) and each grade's state (0 not claimed,
// 1 or more claimed), grade i at position i.
struct SCEveryDayChargeDataRet {
  MSG_CLASS(SCEveryDayChargeDataRet)
  int32_t every_day_cur_grade = 1;
  int32_t every_day_type = 1;
  int32_t every_day_index = 1;
  int64_t every_day_charge_count = 0;
  std::vector<int32_t> every_day_grade_list;
  FIELDS(every_day_cur_grade, every_day_type, every_day_index, every_day_charge_count, every_day_grade_list)
};

// The recharge gifts: statsAry, per gift grade (1 to 12), 0 not claimed, any other value claimed;
// now_val, the accumulated recharge in game-currency units.
struct RechargeGiftRecord {
  std::vector<int32_t> statsAry;
  int64_t now_val = 0;
  FIELDS(statsAry, now_val)
};
struct SCRechargeGiftInfo {
  MSG_CLASS(SCRechargeGiftInfo)
  RechargeGiftRecord ary;
  FIELDS(ary)
};

// The three-day or the single gear recharge, by actType (the three-day id of the recharge table,
// else single gear): isOpen 1 while it runs; three-day: nChargeDayCount days recharged, day d
// claimed on bit d of nGetFlag (bit 0 unused), nTodayCharge and nDayCount kept; single gear: the
// gear list of day nDayCount, gear g reached on bit g of nChargeFlag and claimed on bit g of
// nGetFlag.
struct SCNewRechargeGiftInfo {
  MSG_CLASS(SCNewRechargeGiftInfo)
  int32_t actType = 0;
  int32_t isOpen = 0;
  int32_t nChargeDayCount = 0;
  uint32_t nGetFlag = 0;
  int64_t nTodayCharge = 0;
  int32_t nDayCount = 0;
  uint32_t nChargeFlag = 0;
  FIELDS(actType, isOpen, nChargeDayCount, nGetFlag, nTodayCharge, nDayCount, nChargeFlag)
};

// The multi-stage recharge: remainTime, the seconds it runs on (0: not running); award_index,
// the award column of the day rows; today_charge, today's recharge; today_state, stage i
// recharged today on bit i - 1; reward_flag, per stage a word whose bit k - 1 marks its day row k
// claimed; continue_charge, per stage the consecutive days recharged at its amount.
struct SCMultiStageChargeInfo {
  MSG_CLASS(SCMultiStageChargeInfo)
  int64_t remainTime = 0;
  int32_t award_index = 1;
  int64_t today_charge = 0;
  uint32_t today_state = 0;
  std::vector<uint32_t> reward_flag;
  std::vector<int32_t> continue_charge;
  FIELDS(remainTime, award_index, today_charge, today_state, reward_flag, continue_charge)
};

// Claims daily grade `index` (its position in the configured grade list).
struct CSEveryDayChargeDrawAwardReq {
  MSG_CLASS(CSEveryDayChargeDrawAwardReq)
  int32_t index = 0;
  FIELDS(index)
};

// Claims recharge gift grade `index` (1 to 12).
struct CSRechargeGiftReq {
  MSG_CLASS(CSRechargeGiftReq)
  int32_t index = 0;
  FIELDS(index)
};

// Claims a three-day day or a single gear (`index`: its position in its configured list).
struct CSNewRechargeGiftReq {
  MSG_CLASS(CSNewRechargeGiftReq)
  int32_t actType = 0;
  int32_t index = 0;
  FIELDS(actType, index)
};

// Claims day onDay (the row's index) of multi-stage stage onType.
struct CSMultiStageRechargeReq {
  MSG_CLASS(CSMultiStageRechargeReq)
  int32_t onType = 0;
  int32_t onDay = 0;
  FIELDS(onType, onDay)
};

// Asks for the daily grades' state.
struct CSEveryDayChargeDataReq {
  MSG_CLASS(CSEveryDayChargeDataReq)
  NO_FIELDS()
};

// Claims the direct-purchase free gift; the server answers with SCDirectBuyGiftState.
struct CSDirectBuyGiftStateReq {
  MSG_CLASS(CSDirectBuyGiftStateReq)
  NO_FIELDS()
};

// The messages of this header, each named once: charge_msg.cpp registers them and charge_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CHARGE_MESSAGES(X)                                                                                      \
  X(SCHeavenGoodGiftInfo) X(CSRefreshHeavenGoodGift) X(SCFirstChargeInformation) X(SCChargeState)              \
      X(CSGetFirstChargeGiftReq) X(CSReqGetOne) X(CSSendSetChargeMode) X(SCDirectorGiftInfo)                   \
      X(CSBuyDirectorGiftReq) X(SCEveryDayChargeDataRet) X(SCRechargeGiftInfo) X(SCNewRechargeGiftInfo)         \
      X(SCMultiStageChargeInfo) X(CSEveryDayChargeDrawAwardReq) X(CSRechargeGiftReq) X(CSNewRechargeGiftReq)    \
      X(CSMultiStageRechargeReq) X(CSEveryDayChargeDataReq) X(CSDirectBuyGiftStateReq)
CHARGE_MESSAGES(MSG_CODEC_EXTERN)
