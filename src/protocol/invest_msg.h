#pragma once
// The investment funds: the card-book fund's gears, the QunXiong fund's state and the turn-back
// fund's state and rewards, with the requests that claim and buy them.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers: the 7100 block of the recharge area (requests from 7101, server
// messages from 7151).
namespace msg_type {
enum : uint16_t {
  CSHandBookInvestReq = 7101,
  CSQunXiongInvestReq = 7102,
  CSGetJijinData = 7103,
  CSGetJijinDataReward = 7104,
  CSBuyJijinType = 7105,
  SCHandBookInvestState = 7151,
  SCHandBookInvestInfo = 7152,
  SCQunXiongInvestInfo = 7153,
  SCGetInvestment = 7154,
  SCJiJinOpenSdk = 7155,
};
}  // namespace msg_type

// The gear states of the card-book fund as the server keeps them (nothing reads them yet).
struct SCHandBookInvestState {
  MSG_CLASS(SCHandBookInvestState)
  std::vector<int32_t> nGearStateList;
  FIELDS(nGearStateList)
};

// One open gear of the card-book fund:
// - nOpenDay: the gear's day of today's free reward (from 1; 0: no free reward today);
// - rewardList: bit i - 1 set = the paid reward of day i was claimed;
// - freeList: bit i - 1 set = the free reward of day i was claimed;
// - buyFlag: 0 not bought; n > 0 bought, the paid rewards of days 1 to n unlocked.
struct HandBookGearInfo {
  int32_t nOpenDay = 0;
  int64_t rewardList = 0;
  int64_t freeList = 0;
  int32_t buyFlag = 0;
  FIELDS(nOpenDay, rewardList, freeList, buyFlag)
};

// The open gears of the card-book fund by gear number (1 - 4); a gear without a record is not
// open for the player. Sent after CSGetJijinData and after every claim or purchase.
struct SCHandBookInvestInfo {
  MSG_CLASS(SCHandBookInvestInfo)
  std::map<int32_t, HandBookGearInfo> nInfo;
  FIELDS(nInfo)
};

// The QunXiong fund: gift_flag its claimed rewards' word, activity_leftTime the seconds the
// activity has left, is_buy whether it was bought, open_server_day the server's open day and
// investType the active kind (0 none, 1 QunXiong, 2 DongWu, 3 ShuHan, 4 WeiJin). Any field may be
// missing.
struct SCQunXiongInvestInfo {
  MSG_CLASS(SCQunXiongInvestInfo)
  std::optional<int64_t> gift_flag;
  std::optional<int64_t> activity_leftTime;
  std::optional<int32_t> is_buy;
  std::optional<int32_t> open_server_day;
  std::optional<int32_t> investType;
  FIELDS(gift_flag, activity_leftTime, is_buy, open_server_day, investType)
};

// The turn-back fund's purchase of one award rule: investmentType the rule (1 by day, 2 by
// level), flat 1 once that rule's purchase is done.
struct InvestmentRuleState {
  int32_t investmentType = 0;
  int32_t flat = 0;
  FIELDS(investmentType, flat)
};
// One reward of the turn-back fund: investmentType its rule, index its number in the rule's
// table (sent back in the claim), status 0 not reached yet, 1 claimable, 2 claimed.
struct InvestmentRewardState {
  int32_t investmentType = 0;
  int32_t index = 0;
  int32_t status = 0;
  FIELDS(investmentType, index, status)
};
// The turn-back fund: isOpen whether it is open for the player, isBuy above 0 once bought, the
// purchase per rule and the state of every reward.
struct SCGetInvestment {
  MSG_CLASS(SCGetInvestment)
  int32_t isOpen = 0;
  int32_t isBuy = 0;
  std::vector<InvestmentRuleState> ruleList;
  std::vector<InvestmentRewardState> rewardList;
  FIELDS(isOpen, isBuy, ruleList, rewardList)
};

// The channel kit's fund products are on sale (nothing follows it in this client).
struct SCJiJinOpenSdk {
  MSG_CLASS(SCJiJinOpenSdk)
  NO_FIELDS()
};

// Claims a card-book reward: nType 1 the free reward, 2 the paid one; nIndex the day; nGear the
// gear.
struct CSHandBookInvestReq {
  MSG_CLASS(CSHandBookInvestReq)
  int32_t nType = 0;
  int32_t nIndex = 0;
  int32_t nGear = 0;
  FIELDS(nType, nIndex, nGear)
};

// Claims the QunXiong fund's reward of that index.
struct CSQunXiongInvestReq {
  MSG_CLASS(CSQunXiongInvestReq)
  int32_t index = 0;
  FIELDS(index)
};

// Asks for the three funds' states (buyType 0: all of them).
struct CSGetJijinData {
  MSG_CLASS(CSGetJijinData)
  int32_t buyType = 0;
  FIELDS(buyType)
};

// Claims the turn-back reward of that rule (buyType) and index.
struct CSGetJijinDataReward {
  MSG_CLASS(CSGetJijinDataReward)
  int32_t buyType = 0;
  int32_t index = 0;
  FIELDS(buyType, index)
};

// Buys the turn-back fund under that rule, for gold.
struct CSBuyJijinType {
  MSG_CLASS(CSBuyJijinType)
  int32_t buyType = 0;
  FIELDS(buyType)
};

// The messages of this header, each named once: invest_msg.cpp registers them and
// invest_msg_codec.cpp compiles their codec, which every other user of this header only calls.
#define INVEST_MESSAGES(X)                                                                         \
  X(CSHandBookInvestReq) X(CSQunXiongInvestReq) X(CSGetJijinData) X(CSGetJijinDataReward) X(CSBuyJijinType) \
  X(SCHandBookInvestState) X(SCHandBookInvestInfo) X(SCQunXiongInvestInfo) X(SCGetInvestment) X(SCJiJinOpenSdk)
INVEST_MESSAGES(MSG_CODEC_EXTERN)
