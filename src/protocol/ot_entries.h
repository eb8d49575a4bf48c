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
  std::optional<int32_t> job;  // the podium's head picture
  std::optional<int32_t> sex;
  FIELDS(name, totalVal, job, sex)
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

// ---- the draws
// A draw record text (`record`, each of `records`) holds its fields joined by "|"; `awardString`
// holds the player's won award indexes joined by "|", the most recent last.

// Points dial (kind 4): the dial's points, today's draws, the refreshes made, the slots drawn and
// the award of the last draw, the sub-activity's day.
struct OtDialEntry {
  std::optional<int64_t> schedule;
  std::optional<int32_t> curDrawTimes;
  std::optional<int32_t> refreshTimes;
  std::optional<std::vector<int32_t>> drawStatusAry;
  std::optional<int32_t> drawAwardsID;
  std::optional<int32_t> open_day;
  std::optional<int32_t> nGear;
  FIELDS(schedule, curDrawTimes, refreshTimes, drawStatusAry, drawAwardsID, open_day)
};

// Tiered draw (kind 5): the refreshes made (the tier is one more), the current tier's drawn rows
// (bit index - 1), today's draws of the tier, the sub-activity's day.
struct OtTieredDrawEntry {
  std::optional<int32_t> refreshTimes;
  std::optional<int64_t> drawStatus;
  std::optional<int32_t> drawTimes;
  std::optional<int32_t> open_day;
  std::optional<int32_t> nGear;
  FIELDS(refreshTimes, drawStatus, drawTimes, open_day)
};

// Wish draw (kind 17): the wishes made and the progress they gave, the server's record text, the
// progress awards' claim flags by index, the points toward draws and the amount counted.
struct OtWishEntry {
  std::optional<int32_t> drawTimes;
  std::optional<int64_t> hasDrawTime;
  std::optional<std::string> record;
  std::optional<std::vector<int32_t>> ary;
  std::optional<int64_t> jinfen;
  std::optional<int64_t> nowValue;
  std::optional<int32_t> nGear;
  FIELDS(drawTimes, hasDrawTime, record, ary, jinfen, nowValue)
};

// Draws paid with points (kinds 21, 25 and 36): the points gathered and the sub-activity's day.
struct OtPointsDrawEntry {
  std::optional<int64_t> jinfen;
  std::optional<int32_t> open_day;
  std::optional<int32_t> nGear;
  FIELDS(jinfen, open_day)
};

// Yuanbao rebate wheel (kind 26): the grade reached, the slot won and whether the entry answers a
// draw (rebate_type 1), the slots drawn, the server's records of wins (who drew, at which grade,
// on which slot).
struct OtRebateWin {
  std::optional<std::string> name;
  std::optional<int32_t> grade;
  std::optional<int32_t> index;
  FIELDS(name, grade, index)
};
struct OtYbRebateEntry {
  std::optional<int32_t> grade;
  std::optional<int32_t> index;
  std::optional<int32_t> rebate_type;
  std::optional<std::vector<int32_t>> drawStatusAry;
  std::optional<std::vector<OtRebateWin>> record_list;
  std::optional<int32_t> nGear;
  FIELDS(grade, index, rebate_type, drawStatusAry, record_list, nGear)
};

// Conditional turntable (kind 40): the points, the draws left, the server-wide wins and the
// player's won indexes.
struct OtCondTurntableEntry {
  std::optional<int64_t> jinfen;
  std::optional<int32_t> surplusCount;
  std::optional<std::vector<std::string>> records;
  std::optional<std::string> awardString;
  std::optional<int32_t> nGear;
  FIELDS(jinfen, surplusCount, records, awardString)
};

// Festival turntable (kind 42): the day, the slot won by the last draw, the points, the slots
// won (bit i - 1 for slot i) and the recharge counted; the gold wheel's own wins (who drew, the
// item won) and the sub-activity's end in server mini time.
struct OtFestWin {
  std::optional<std::string> name;
  std::optional<int32_t> itemId;
  FIELDS(name, itemId)
};
struct OtFestTurntableEntry {
  std::optional<int32_t> configIndex;
  std::optional<int32_t> awardIndex;
  std::optional<int64_t> jifen;
  std::optional<int64_t> awardFlag;
  std::optional<int64_t> nCharge;
  std::optional<std::vector<OtFestWin>> recordList;
  std::optional<int64_t> endTime;
  std::optional<int32_t> nGear;
  FIELDS(configIndex, awardIndex, jifen, awardFlag, nCharge, recordList, endTime)
};

// Fishing draw (kind 49): its values in the sub-record `data`.
struct OtFishingData {
  std::optional<int32_t> surplusCount;
  std::optional<int32_t> nFishTimes;
  std::optional<std::string> sDaRenOwner;
  std::optional<std::vector<std::string>> records;
  std::optional<std::string> awardString;
  FIELDS(surplusCount, nFishTimes, sDaRenOwner, records, awardString)
};
struct OtFishingEntry {
  std::optional<OtFishingData> data;
  std::optional<int32_t> nGear;
  FIELDS(data)
};

// Marble board (kind 51): the draws left; a draw's answer names the won slot by library id
// (`m_nIndex`) and place (`m_nPos`); a collect's answer the count of awards just granted
// (`type`: the last `type` indexes of `awardString`); the server-wide wins.
struct OtMarbleEntry {
  std::optional<int32_t> surplusCount;
  std::optional<int32_t> m_nIndex;
  std::optional<int32_t> m_nPos;
  std::optional<int32_t> type;
  std::optional<std::string> awardString;
  std::optional<std::vector<std::string>> records;
  std::optional<int32_t> nGear;
  FIELDS(surplusCount, m_nIndex, m_nPos, type, awardString, records)
};

// Dice board (kind 52): the cell the player stands on, the dice thrown, the luck flags.
struct OtDiceEntry {
  std::optional<int32_t> nCellNum;
  std::optional<int32_t> nDiceNum;
  std::optional<std::vector<int32_t>> tLuckFlag;
  std::optional<int32_t> nGear;
  FIELDS(nCellNum, nDiceNum, tLuckFlag)
};

// Lantern draw (kind 53): the joy value and the lanterns lit.
struct OtLanternEntry {
  std::optional<int64_t> xi_qi_zhi;
  std::optional<std::vector<int32_t>> lantern_list;
  std::optional<int32_t> nGear;
  FIELDS(xi_qi_zhi, lantern_list)
};

// ---- the kinds with a red dot and no builder

// Online red packet (kind 12): the gear, the end of the cooldown (message time), the slots taken
// (bit i - 1 for slot i) and the slot of the last draw.
struct OtRedPacketEntry {
  std::optional<int64_t> cdTime;
  std::optional<int64_t> awardFlag;
  std::optional<int32_t> awardIndex;
  std::optional<int32_t> nGear;
  FIELDS(cdTime, awardFlag, awardIndex, nGear)
};

// Tree planting (kind 27): the points, the amount counted, the milestones' claim flags, the
// record text.
struct OtPlantingEntry {
  std::optional<int64_t> jinfen;
  std::optional<int64_t> nowValue;
  std::optional<std::vector<int32_t>> ary;
  std::optional<std::string> record;
  std::optional<int32_t> nGear;
  FIELDS(jinfen, nowValue, ary, record)
};

// Happy achievement (kind 28): the tasks finished, whether the award is taken, the task flags.
struct OtAchievementEntry {
  std::optional<int64_t> finish_task_time;
  std::optional<int32_t> is_Receive;
  std::optional<std::vector<int32_t>> ary;
  std::optional<int32_t> nGear;
  FIELDS(finish_task_time, is_Receive, ary)
};

// Boss kill (kind 47): whether the boss or the monsters of the sub-activity are up.
struct OtBossKillEntry {
  std::optional<int32_t> monsterFlag;
  std::optional<int32_t> flag;
  std::optional<int32_t> nGear;
  FIELDS(monsterFlag, flag)
};

// (kind id, entry type) of every kind with an entry type; a kind's entry type adds its line.
#define OT_ENTRY_KINDS(X)                                                                         \
  X(1, OtLoginEntry) X(9, OtLoginEntry) X(2, OtTargetEntry) X(15, OtTargetEntry) X(24, OtTargetEntry) \
  X(39, OtTargetEntry) X(41, OtTargetEntry) X(14, OtStateListEntry) X(3, OtDayListEntry)           \
  X(23, OtOnlineEntry) X(30, OtContinueEntry) X(33, OtBlessEntry) X(34, OtMilestoneEntry)          \
  X(54, OtDailyChargeEntry) X(55, OtMultiStageEntry) X(13, OtRankEntry) X(18, OtRankEntry)         \
  X(37, OtRankEntry) X(38, OtRankEntry) X(6, OtDailyShopEntry) X(10, OtInvestEntry) X(11, OtGearGiftEntry)   \
  X(19, OtIndexedBuyEntry) X(20, OtIndexedBuyEntry) X(35, OtExchangeEntry)             \
  X(4, OtDialEntry) X(5, OtTieredDrawEntry) X(17, OtWishEntry) X(21, OtPointsDrawEntry)            \
  X(25, OtPointsDrawEntry) X(36, OtPointsDrawEntry) X(26, OtYbRebateEntry) X(40, OtCondTurntableEntry) \
  X(42, OtFestTurntableEntry) X(49, OtFishingEntry) X(51, OtMarbleEntry) X(52, OtDiceEntry)        \
  X(53, OtLanternEntry) X(12, OtRedPacketEntry) X(27, OtPlantingEntry) X(28, OtAchievementEntry)   \
  X(47, OtBossKillEntry)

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
