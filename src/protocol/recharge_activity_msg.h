#pragma once
// Recharge activities: the cross-server charge ranking carnival's state of its nine
// sub-activities and its one request; the continuous recharge activity's state and requests; the
// first-charge red packet's state and the red-packet request that claims it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // recharge activities (requests from 7501, server messages from 7551)
  CSCrossRanKingAct = 7501,
  SCCrossRanKingInfo = 7551,
  // the continuous recharge activity and the first-charge red packet
  CSReqContinuRechargeInfo = 7570,
  CSReqContinuRechargeDraw = 7571,
  CSRedPacketReq = 7572,
  SCContinuReChargeInfo = 7575,
  SCConscienceCharge = 7576,
};
}  // namespace msg_type

// The cumulative recharge: nowValue the amount recharged during the carnival; ary one entry per
// cumulative row by position (0 or absent: not claimed, any other value: claimed).
struct CrossRanKingRecharge {
  int64_t nowValue = 0;
  std::vector<int32_t> ary;
  FIELDS(nowValue, ary)
};

// One ranked player: roleId, name (player text), totalVal the amount recharged, sex, job.
struct CrossRanKingRankEntry {
  int64_t roleId = 0;
  std::string name;
  int64_t totalVal = 0;
  int32_t sex = 0;
  int32_t job = 0;
  FIELDS(roleId, name, totalVal, sex, job)
};

// The recharge ranking: rankAry in rank order, myRankVal the player's own amount, flag the
// player's participation-award claim flag.
struct CrossRanKingRankList {
  std::vector<CrossRanKingRankEntry> rankAry;
  int64_t myRankVal = 0;
  int32_t flag = 0;
  FIELDS(rankAry, myRankVal, flag)
};

// The wishing tree: nActorCount the draws the milestones are measured against, tAwardsTag one
// entry per milestone by position (1 claimed, 0 not), nRestCnt the draws left to the player,
// nStoreFlag above 0 while the draw warehouse holds items.
struct CrossRanKingChristmas {
  int64_t nActorCount = 0;
  std::vector<int32_t> tAwardsTag;
  int64_t nRestCnt = 0;
  int32_t nStoreFlag = 0;
  FIELDS(nActorCount, tAwardsTag, nRestCnt, nStoreFlag)
};

// A bought count: index the shop row (mystery shop) or the gift slot (daily discounts, the
// 1-based position in the day's gift list), count how many bought so far.
struct CrossRanKingBought {
  int32_t index = 0;
  int32_t count = 0;
  FIELDS(index, count)
};

// A liveness task in table order: type the task type, value the progress, flag 0 not claimed,
// 1 claimed.
struct CrossRanKingLivenessTask {
  int32_t type = 0;
  int64_t value = 0;
  int32_t flag = 0;
  FIELDS(type, value, flag)
};

// The carnival's state: nType the sub-activity carried (1 login, 2 daily recharge, 3 continuous
// recharge, 4 cumulative recharge, 5 ranking, 6 wishing tree, 7 mystery shop, 8 daily discounts,
// 9 liveness; 0 all of them); nOpenDay the carnival's day, in every message. The fields of the
// types carried:
// - login_gift_fetch_flag: 0 the login gift not claimed, 1 claimed;
// - daily_recharge_fetch_flag: 0 not earned, 1 claimable, 2 claimed;
// - cur_get_day: the continuous-recharge day up to which awards are claimed; cur_charge_day the
//   day reached by recharging;
// - data_recharge, consume_rank_list: above;
// - christmas_list and data_liveness: absent when the message does not carry them, which keeps
//   what the client holds (an empty list is a list);
// - limit_shop_list: the mystery shop's bought counts in the order the page shows them;
//   discounts_count_list: the daily discounts' tiers bought per slot.
struct SCCrossRanKingInfo {
  MSG_CLASS(SCCrossRanKingInfo)
  int32_t nType = 0;
  int32_t nOpenDay = 0;
  int32_t login_gift_fetch_flag = 0;
  int32_t daily_recharge_fetch_flag = 0;
  int32_t cur_get_day = 0;
  int32_t cur_charge_day = 0;
  CrossRanKingRecharge data_recharge;
  CrossRanKingRankList consume_rank_list;
  std::optional<CrossRanKingChristmas> christmas_list;
  std::vector<CrossRanKingBought> limit_shop_list;
  std::vector<CrossRanKingBought> discounts_count_list;
  std::optional<std::vector<CrossRanKingLivenessTask>> data_liveness;
  FIELDS(nType, nOpenDay, login_gift_fetch_flag, daily_recharge_fetch_flag, cur_get_day, cur_charge_day,
         data_recharge, consume_rank_list, christmas_list, limit_shop_list, discounts_count_list, data_liveness)
};

// An action of the carnival's sub-activity n_type (a claim, the ranking's query, a draw, a
// purchase): n_index and n_parm by type, 0 where the type takes none.
struct CSCrossRanKingAct {
  MSG_CLASS(CSCrossRanKingAct)
  int32_t n_type = 0;
  int32_t n_index = 0;
  int32_t n_parm = 0;
  FIELDS(n_type, n_index, n_parm)
};

// The messages of this header, each named once: recharge_activity_msg.cpp registers them and
// recharge_activity_msg_codec.cpp compiles their codec, which every other user of this header
// only calls.
// The continuous recharge activity's state: draw_flag one list per grade (from 1), each one draw
// state per day entry of that grade (0 not yet claimable, 1 claimable, 2 claimed); remain_time
// the activity's seconds left; today_charge_count the role's recharge of the day.
struct SCContinuReChargeInfo {
  MSG_CLASS(SCContinuReChargeInfo)
  std::vector<std::vector<int32_t>> draw_flag;
  int64_t remain_time = 0;
  int64_t today_charge_count = 0;
  FIELDS(draw_flag, remain_time, today_charge_count)
};

// Asks for the continuous recharge's state.
struct CSReqContinuRechargeInfo {
  MSG_CLASS(CSReqContinuRechargeInfo)
  NO_FIELDS()
};

// Claims day entry day_index of grade grade_index (both from 1).
struct CSReqContinuRechargeDraw {
  MSG_CLASS(CSReqContinuRechargeDraw)
  int32_t grade_index = 0;
  int32_t day_index = 0;
  FIELDS(grade_index, day_index)
};

// The first-charge red packet: awardFlag 1 claimable, 2 claimed, else not yet earned; icon the
// server's icon state; conscienceCharge the amount the packet holds. Each is absent until the
// server has one.
struct SCConscienceCharge {
  MSG_CLASS(SCConscienceCharge)
  std::optional<int32_t> awardFlag;
  std::optional<int32_t> icon;
  std::optional<int64_t> conscienceCharge;
  FIELDS(awardFlag, icon, conscienceCharge)
};

// A red-packet operation: opType 2 claims the first-charge red packet.
struct CSRedPacketReq {
  MSG_CLASS(CSRedPacketReq)
  int32_t opType = 0;
  FIELDS(opType)
};

#define RECHARGE_ACTIVITY_MESSAGES(X)                                                                              \
  X(SCCrossRanKingInfo) X(CSCrossRanKingAct) X(SCContinuReChargeInfo) X(CSReqContinuRechargeInfo)                  \
  X(CSReqContinuRechargeDraw) X(SCConscienceCharge) X(CSRedPacketReq)
RECHARGE_ACTIVITY_MESSAGES(MSG_CODEC_EXTERN)
