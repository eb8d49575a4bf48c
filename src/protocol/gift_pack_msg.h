#pragma once
// The gold-bought and free gift packs: the month cards, the level reward packs and the
// open-server limited offers. Requests from 7201, server messages from
// 7251 (the 7200 block of the recharge area, README.md).
#include <cstdint>
#include <map>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

namespace msg_type {
enum : uint16_t {
  CSMonthCardOp = 7201,
  CSGetGodPacketReward = 7202,
  CSKFHDSpecialReq = 7203,
  CSSpecialDiscountMoneyReq = 7204,
  CSReqLimitBuyShop = 7205,
  CSLevelGiftAward = 7206,
  // The gold-bought packs' buy requests (numbered after the recharge activities).
  CSFaBaoGiftBuyReq = 7580,
  CSFeiShengGiftBuyReq = 7581,
  CSReqBuyBloodPackage = 7582,

  SCMonthCardState = 7251,
  SCMonthCardGift = 7252,
  SCGodPacketInfo = 7253,
  SCKFHDSpecialData = 7254,
  SCSpecialDiscountMoneyData = 7255,
  SCLimitBuyShopInfo = 7256,
  SCFetchLevelGiftSucc = 7257,
};
}  // namespace msg_type

// The month cards' state: per card type (1 to 3) 0 not bought, 1 bought (a missing card reads
// 0); isBuyAllConcVip 1 once the bundle of all three is bought.
struct SCMonthCardState {
  MSG_CLASS(SCMonthCardState)
  std::map<int32_t, int32_t> cardState;
  int32_t isBuyAllConcVip = 0;
  FIELDS(cardState, isBuyAllConcVip)
};

// Today's gift of one card: receiveType 0 while unclaimed, above 0 once claimed.
struct MonthCardGiftRecord {
  int32_t receiveType = 0;
  FIELDS(receiveType)
  friend bool operator==(const MonthCardGiftRecord&, const MonthCardGiftRecord&) = default;
};

// Today's gift record per card type (1 to 3).
struct SCMonthCardGift {
  MSG_CLASS(SCMonthCardGift)
  std::map<int32_t, MonthCardGiftRecord> cardGift;
  FIELDS(cardGift)
};

// A month-card operation: opType 1 buys card monthType, 2 renews it, 3 claims its gift of today;
// 4 (monthType 0) buys the bundle. The answer is the two state messages and the expiry attributes.
struct CSMonthCardOp {
  MSG_CLASS(CSMonthCardOp)
  int32_t monthType = 0;
  int32_t opType = 0;
  FIELDS(monthType, opType)
};

// The level reward packs: count as the server keeps it, and info, the claimed flag of each pack
// by index from 1 (1 claimed, anything else not).
struct SCGodPacketInfo {
  MSG_CLASS(SCGodPacketInfo)
  int32_t count = 0;
  std::vector<int32_t> info;
  FIELDS(count, info)
};

// Claims the level pack of that index; the answer is a new SCGodPacketInfo.
struct CSGetGodPacketReward {
  MSG_CLASS(CSGetGodPacketReward)
  int32_t index = 0;
  FIELDS(index)
};

// An offered row of the limited offers: its table row's index and how many were bought.
struct KFHDShopRecord {
  int32_t index = 0;
  int32_t count = 0;
  FIELDS(index, count)
  friend bool operator==(const KFHDShopRecord&, const KFHDShopRecord&) = default;
};

// The limit gifts: the gift set offered ("list" + shopItemsFromDay of LimitedTimeGiftConfig),
// the seconds left (0: not running), the server's open time and the rows in the server's order.
struct SCKFHDSpecialData {
  MSG_CLASS(SCKFHDSpecialData)
  int32_t shopItemsFromDay = 1;
  int64_t activity_remain_time = 0;
  int64_t openTime = 0;
  std::vector<KFHDShopRecord> limit_shop_list;
  FIELDS(shopItemsFromDay, activity_remain_time, openTime, limit_shop_list)
};

// The discount treasure: the seconds left and the rows in the server's order.
struct SCSpecialDiscountMoneyData {
  MSG_CLASS(SCSpecialDiscountMoneyData)
  int64_t activity_remain_time = 0;
  std::vector<KFHDShopRecord> discount_money_list;
  FIELDS(activity_remain_time, discount_money_list)
};

// The limit-buy shop: its end in the message time unit (0: closed), the shop table's number,
// whether it is the merged-server table (1) or the normal one (0), and the counts bought by
// table row index.
struct SCLimitBuyShopInfo {
  MSG_CLASS(SCLimitBuyShopInfo)
  int64_t shop_time = 0;
  int32_t shop_id = 0;
  int32_t is_combine = 0;
  std::map<int32_t, int32_t> info;
  FIELDS(shop_time, shop_id, is_combine, info)
};

// A limit gift bought: index is the row's position in the server's list, from 1.
struct CSKFHDSpecialReq {
  MSG_CLASS(CSKFHDSpecialReq)
  int32_t index = 0;
  FIELDS(index)
};

// A discount row bought: index is the row's position in the server's list, from 1.
struct CSSpecialDiscountMoneyReq {
  MSG_CLASS(CSSpecialDiscountMoneyReq)
  int32_t index = 0;
  FIELDS(index)
};

// A limit-buy shop row bought: index is the table row's index.
struct CSReqLimitBuyShop {
  MSG_CLASS(CSReqLimitBuyShop)
  int32_t index = 0;
  FIELDS(index)
};

// The pop-up level gift's claim states, one a row of the level-gift table in row order: 0 not
// yet claimed, any other value claimed.
struct SCFetchLevelGiftSucc {
  MSG_CLASS(SCFetchLevelGiftSucc)
  std::vector<int32_t> award_flag;
  FIELDS(award_flag)
};

// The level gift claimed: the server decides which row it gives.
struct CSLevelGiftAward {
  MSG_CLASS(CSLevelGiftAward)
  NO_FIELDS()
};

// The gold-bought packs bought: the magic-key and ascension packs buy the row on offer, the blood
// pack its one pack; the server takes the gold and answers with the pack's state message.
struct CSFaBaoGiftBuyReq {
  MSG_CLASS(CSFaBaoGiftBuyReq)
  NO_FIELDS()
};
struct CSFeiShengGiftBuyReq {
  MSG_CLASS(CSFeiShengGiftBuyReq)
  NO_FIELDS()
};
struct CSReqBuyBloodPackage {
  MSG_CLASS(CSReqBuyBloodPackage)
  NO_FIELDS()
};

// The messages of this header, each named once: gift_pack_msg.cpp registers them and
// gift_pack_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define GIFT_PACK_MESSAGES(X) \
  X(SCMonthCardState) X(SCMonthCardGift) X(CSMonthCardOp) X(SCGodPacketInfo) X(CSGetGodPacketReward) \
  X(SCKFHDSpecialData) X(SCSpecialDiscountMoneyData) X(SCLimitBuyShopInfo) X(CSKFHDSpecialReq) \
  X(CSSpecialDiscountMoneyReq) X(CSReqLimitBuyShop) X(SCFetchLevelGiftSucc) X(CSLevelGiftAward) \
  X(CSFaBaoGiftBuyReq) X(CSFeiShengGiftBuyReq) X(CSReqBuyBloodPackage)
GIFT_PACK_MESSAGES(MSG_CODEC_EXTERN)
