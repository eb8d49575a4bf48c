#pragma once
// The server entries of the operation activities: the record of one sub-activity inside a host
// view's Info message (`tData` [act type]), one FIELDS struct per page kind that reads one,
// shared by the client and the devserver. The Info message carries each entry as its bytes
// (RawRecord); the client decodes them into the entry type of the tab's page kind, and the
// devserver writes them from named fields ({"kind": <page kind id>, "fields": {...}} in a
// scenario or /dev/send) through the encoders this header's list registers.
//
// An entry type lists its wire fields with FIELDS and only ever appends to them. It also has
// `std::optional<int32_t> nGear` outside FIELDS: the client writes the Info message's gear into
// the entries of the geared act types (the kinds table refuses an entry type without it).
//
// OT_ENTRY_KINDS lists (page kind id, entry type) once; the client's kinds table takes a kind's
// entry type from it (OtEntryOf), so the two sides never disagree on a kind's shape. Kinds
// without a line have no entry type yet: their records carry the framework's fields only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

// ---- the reward lists and rankings
// Positional lists are read from 1: `ary [i]` is element i - 1. A list the server leaves out is
// absent, which the builders tell apart from an empty one where it changes the result.

// Daily login awards (kinds 1 and 9): the claim flags by award index, the amount counted (kind 9:
// whether the day's recharge is made) and the day or stage of a geared view.
struct OtLoginEntry {
  std::optional<std::vector<int32_t>> ary;
  std::optional<int64_t> nowValue;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> nGear;
  FIELDS(ary, nowValue, configIndex)
};

// Target lists (kinds 2, 15, 24, 39 and 41): the amount reached, the claim flags by row, the
// sub-activity's day and the day or stage of a geared view.
struct OtTargetEntry {
  std::optional<int64_t> nowValue;
  std::optional<std::vector<int32_t>> ary;
  std::optional<int32_t> open_day;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> nGear;
  FIELDS(nowValue, ary, open_day, configIndex)
};

// A target list whose row states the server gives (kind 14): 3 claimable, 2 claimed.
struct OtStateListEntry {
  std::optional<std::vector<int32_t>> stateAry;
  std::optional<int32_t> open_day;
  std::optional<int32_t> nGear;
  FIELDS(stateAry, open_day)
};

// Day lists (kind 3): the claim flags by row index, the amount reached today, the window day.
struct OtDayListEntry {
  std::optional<std::vector<int32_t>> ary;
  std::optional<int64_t> nowValue;
  std::optional<int32_t> open_day;
  std::optional<int32_t> nGear;
  FIELDS(ary, nowValue, open_day)
};

// Online-time awards (kind 23): the claim flags by row index and the online seconds the server
// counted when it sent the entry. `protocoltime` is the client's: the frame clock at arrival.
struct OtOnlineEntry {
  std::optional<std::vector<int32_t>> ary;
  std::optional<int64_t> nowValue;
  std::optional<int32_t> nGear;
  std::optional<double> protocoltime;
  FIELDS(ary, nowValue)
};

// Continuous recharge (kind 30): the server states by row index, the recharge of each day, the
// sub-activity's day.
struct OtContinueEntry {
  std::optional<std::vector<int32_t>> flags;
  std::optional<std::vector<int64_t>> tRechargeNum;
  std::optional<int32_t> actOpenDay;
  std::optional<int32_t> nGear;
  FIELDS(flags, tRechargeNum, actOpenDay)
};

// Single-recharge blessing (kind 33): the blessings left to take.
struct OtBlessEntry {
  std::optional<int64_t> jinfen;
  std::optional<int32_t> nGear;
  FIELDS(jinfen)
};

// Treasure-hunt milestones (kind 34): the claim flags by milestone and the hunts made.
struct OtMilestoneEntry {
  std::optional<std::vector<int32_t>> ary;
  std::optional<int64_t> num;
  std::optional<int32_t> nGear;
  FIELDS(ary, num)
};

// Daily recharge award (kind 54): the day's server state (flags [1]), today's recharge, the day.
struct OtDailyChargeEntry {
  std::optional<std::vector<int32_t>> flags;
  std::optional<int64_t> nowValue;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> nGear;
  FIELDS(flags, nowValue, configIndex)
};

// Multi-stage recharge (kind 55): per day of the sub-activity its recharge, and the stages the
// server offers with their states (bFlag: 0 below target, 1 claimable, 2 claimed).
struct OtStageDay {
  int64_t chargeNum = 0;
  FIELDS(chargeNum)
};
struct OtStagePick {
  int32_t index = 0;
  int32_t bFlag = 0;
  FIELDS(index, bFlag)
};
struct OtMultiStageEntry {
  std::optional<int32_t> nOpenDay;
  std::optional<std::vector<OtStageDay>> dataInfo;
  std::optional<std::vector<OtStagePick>> cfgInfo;
  std::optional<int32_t> nGear;
  FIELDS(nOpenDay, dataInfo, cfgInfo)
};

// Rankings (kinds 13, 18, 37 and 38): the ranked players in server order, the player's own total
// and place, the sub-activity's day and the day or stage of a geared view.
struct OtRankPlayer {
  std::string name;
  std::optional<int64_t> totalVal;
  FIELDS(name, totalVal)
};
struct OtRankEntry {
  std::optional<std::vector<OtRankPlayer>> rankAry;
  std::optional<int64_t> myRankVal;
  std::optional<int32_t> myRank;
  std::optional<int32_t> open_day;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> nGear;
  FIELDS(rankAry, myRankVal, myRank, open_day, configIndex)
};

// ---- the shops, gifts and exchanges

// Daily shop (kind 6): the sub-activity's day and the purchases by row position.
struct OtDailyShopEntry {
  std::optional<int32_t> open_day;
  std::optional<std::vector<int32_t>> ary;
  std::optional<int32_t> nGear;
  FIELDS(open_day, ary)
};

// Investment plan (kind 10): the days taken (bit i - 1 for day i), whether the plan is bought,
// whether today's free award is taken, today's day of the plan and the gear the plan is of.
struct OtInvestEntry {
  std::optional<int64_t> rewardList;
  std::optional<int32_t> buyFlag;
  std::optional<int32_t> freeList;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> nGear;
  FIELDS(rewardList, buyFlag, freeList, configIndex, nGear)
};

// Gift pack by gear (kind 11): the gear and day of the gift list, the number of the next gift on
// sale (from 1) and the sub-activity's end.
struct OtGearGiftEntry {
  std::optional<int32_t> nGear;
  std::optional<int32_t> configIndex;
  std::optional<int32_t> payIndex;
  std::optional<int64_t> endTime;
  FIELDS(nGear, configIndex, payIndex, endTime)
};

// Special-offer gifts and the refreshing shop (kinds 19 and 20): the purchases by gift or goods
// index (for kind 20 the goods listed are the ones on sale) and, for kind 20, the next free
// refresh.
struct OtIndexedBuyEntry {
  std::optional<std::map<int32_t, int32_t>> ary;
  std::optional<int64_t> time;
  std::optional<int32_t> nGear;
  FIELDS(ary, time)
};

// Word exchange (kind 35): the exchanges made by row position.
struct OtExchangeEntry {
  std::optional<std::vector<int32_t>> ary;
  std::optional<int32_t> nGear;
  FIELDS(ary)
};

// (kind id, entry type) of every kind with an entry type; a kind's entry type adds its line.
#define OT_ENTRY_KINDS(X)                                                                         \
  X(1, OtLoginEntry) X(9, OtLoginEntry) X(2, OtTargetEntry) X(15, OtTargetEntry) X(24, OtTargetEntry) \
  X(39, OtTargetEntry) X(41, OtTargetEntry) X(14, OtStateListEntry) X(3, OtDayListEntry)           \
  X(23, OtOnlineEntry) X(30, OtContinueEntry) X(33, OtBlessEntry) X(34, OtMilestoneEntry)          \
  X(54, OtDailyChargeEntry) X(55, OtMultiStageEntry) X(13, OtRankEntry) X(18, OtRankEntry)         \
  X(37, OtRankEntry) X(38, OtRankEntry) X(6, OtDailyShopEntry) X(10, OtInvestEntry) X(11, OtGearGiftEntry)   \
  X(19, OtIndexedBuyEntry) X(20, OtIndexedBuyEntry) X(35, OtExchangeEntry)

// The entry type of a page kind; void for a kind without one.
template <int Kind>
struct OtEntryOf {
  using type = void;
};
#define OT_ENTRY_OF(kind, T) \
  template <>                \
  struct OtEntryOf<kind> {   \
    using type = T;          \
  };
OT_ENTRY_KINDS(OT_ENTRY_OF)
#undef OT_ENTRY_OF

// Registers the named-field encoder of every listed kind under its id's decimal text (see
// base/raw_record.h); the message registry calls it with the operation messages.
void RegisterOtEntryEncoders();
