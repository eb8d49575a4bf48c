#pragma once
// The sub-records of the festival pages: what a host window's info message carries for one
// sub-activity, under its server type. Each page kind reads its own record type (the festival
// page kinds table names it); the client and the devserver share them. A record is the server's
// answer as it came: the client never writes into one.
//
// Absent fields read as their defaults (0, empty) unless the page tells absence apart, where the
// field is optional.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/raw_record.h"

// An info message's record of one sub-activity as it came: its bytes, decoded by the client into
// the record type of the page kind that the host window's table names for its server type.
using FestivalSubRecord = RawRecord;

// A reward as the server lists it: `type` the reward kind (an item, a currency), `id` the item,
// `count`, `bind` 1 for a bound item.
struct FestivalRewardItem {
  int32_t type = 0;
  int32_t id = 0;
  int64_t count = 0;
  int32_t bind = 0;
  FIELDS(type, id, count, bind)
};

// A wheel's record (the recharge wheel, the bento wheel, the marble board):
// - `surplusCount` draws left; `awardString` the won slot indexes joined by "|" in the order
//   won, the latest draw's last; `records` the server-wide log, each "name|reward text|quality";
// - `val` above 0 when the record answers a draw: `m_nIndex` (library id) and `m_nPos` (place in
//   the library) name the won slot;
// - `type` above 0 when the record answers a collect: the rewards just granted, which are the
//   last `type` entries of `awardString`.
struct FestivalWheelRecord {
  int32_t surplusCount = 0;
  std::optional<std::string> awardString;
  std::vector<std::string> records;
  int32_t val = 0;
  int32_t m_nIndex = 0;
  int32_t m_nPos = 0;
  std::optional<int32_t> type;
  FIELDS(surplusCount, awardString, records, val, m_nIndex, m_nPos, type)
};

// The bento wheel's record: the wheel's fields, then the day's recharge quest: `nQuestVal` the
// amount recharged today, `nQuestCfg` the amount the quest asks (absent: the quest line is left
// as it was).
struct FestivalBentoRecord {
  int32_t surplusCount = 0;
  std::optional<std::string> awardString;
  std::vector<std::string> records;
  int32_t val = 0;
  int32_t m_nIndex = 0;
  int32_t m_nPos = 0;
  std::optional<int32_t> type;
  std::optional<int64_t> nQuestVal;
  std::optional<int64_t> nQuestCfg;
  FIELDS(surplusCount, awardString, records, val, m_nIndex, m_nPos, type, nQuestVal, nQuestCfg)
};

// One line of the consumption wheel's server log.
struct FestivalConsumeWheelLog {
  std::string role_name;
  int32_t item_id = 0;
  int64_t count = 0;
  FIELDS(role_name, item_id, count)
};
// The consumption wheel's record: `surplusCount` draws left, `m_nIndex` above 0 the won slot of
// a draw (the slot index itself), `roleAry` the server log. Its rewards come in a message of
// their own.
struct FestivalConsumeWheelRecord {
  int32_t surplusCount = 0;
  int32_t m_nIndex = 0;
  std::vector<FestivalConsumeWheelLog> roleAry;
  FIELDS(surplusCount, m_nIndex, roleAry)
};

// The lantern draw's record: `xi_qi_zhi` the joy value, `lantern_list` the lanterns lit (only
// whether there are any counts), `type` above 0 on a collect answer with `awardString` as on
// the wheels.
struct FestivalLanternRecord {
  int64_t xi_qi_zhi = 0;
  std::vector<int32_t> lantern_list;
  std::optional<int32_t> type;
  std::optional<std::string> awardString;
  FIELDS(xi_qi_zhi, lantern_list, type, awardString)
};

// The fishing page's record: the wheel's fields that it reads (casts left, won slots, log,
// collect count) plus `nFishTimes` (a cast count) and `sDaRenOwner` (the best angler's name).
struct FestivalFishingRecord {
  int32_t surplusCount = 0;
  std::optional<std::string> awardString;
  std::vector<std::string> records;
  std::optional<int32_t> type;
  int32_t nFishTimes = 0;
  std::string sDaRenOwner;
  FIELDS(surplusCount, awardString, records, type, nFishTimes, sDaRenOwner)
};

// One line of the limited hunt's server records.
struct FestivalXunbaoLog {
  std::string sName;
  int32_t nItemID = 0;
  int64_t nItemNum = 0;
  FIELDS(sName, nItemID, nItemNum)
};
// The limited hunt wheel's record: `tFlagLists` per slot (2: drawn), `nResetTimes` the board
// resets used, `nIndex` above 0 the won slot of a draw, `tServerRecords` the server's draws.
struct FestivalLimitXunbaoRecord {
  std::vector<int32_t> tFlagLists;
  int32_t nResetTimes = 0;
  int32_t nIndex = 0;
  std::vector<FestivalXunbaoLog> tServerRecords;
  FIELDS(tFlagLists, nResetTimes, nIndex, tServerRecords)
};

// A draw of the rebate wheel: the grade and the slot in it, and for the server's list the
// player's name.
struct FestivalRebateDraw {
  int32_t grade = 0;
  int32_t index = 0;
  std::string name;
  FIELDS(grade, index, name)
};
// The rebate wheel's record: `nGrade` the player's grade (from 1), `tFlagLists` per slot of the
// grade, `tMyRecords` the player's draws, `tRecords` the server's; `val` above 0 on a draw
// answer, with `m_nIndex` the won slot.
struct FestivalYuanbaoRebateRecord {
  int32_t nGrade = 0;
  std::vector<int32_t> tFlagLists;
  std::vector<FestivalRebateDraw> tMyRecords;
  std::vector<FestivalRebateDraw> tRecords;
  int32_t val = 0;
  int32_t m_nIndex = 0;
  FIELDS(nGrade, tFlagLists, tMyRecords, tRecords, val, m_nIndex)
};

// One line of the egg page's server log, "name|egg|reward".
struct FestivalEggLog {
  std::string content;
  FIELDS(content)
};
// The egg smashing record: the hammers held (`nGoldCount`, `nRedCount`, `nColorCount`), the
// server log `serverInfo`; on a smash answer `type` above 0, `chooseIndex` the hammer kind of
// the smash and `showReward` the rewards won.
struct FestivalSmashedTggRecord {
  int32_t nGoldCount = 0;
  int32_t nRedCount = 0;
  int32_t nColorCount = 0;
  std::vector<FestivalEggLog> serverInfo;
  std::optional<int32_t> type;
  int32_t chooseIndex = 0;
  std::vector<FestivalRewardItem> showReward;
  FIELDS(nGoldCount, nRedCount, nColorCount, serverInfo, type, chooseIndex, showReward)
};

// The fireworks page's record: `nIsFireworks` above 0 when the fireworks go off over the city;
// `nGiftBoxNum` the gift boxes set off.
struct FestivalFireworksRecord {
  std::optional<int32_t> nIsFireworks;
  int64_t nGiftBoxNum = 0;
  FIELDS(nIsFireworks, nGiftBoxNum)
};

// A rare reward of the moon-tree chop, as the reward tips show it: `item_id`, `num`, `is_bind`.
struct FestivalRareAward {
  int32_t item_id = 0;
  int64_t num = 1;
  int32_t is_bind = 0;
  FIELDS(item_id, num, is_bind)
};
// The moon-tree chop's record (host window 2): `tRareAwards` the rare rewards of the last chop,
// shown in the reward tips when it arrives; `bIsPlayEffect` 1 when the chop's particles fly.
// `min_blood` the tree's HP left and `hwe_num` the player's chops, which the page shows.
struct FestivalHewTreeRecord {
  std::vector<FestivalRareAward> tRareAwards;
  int32_t bIsPlayEffect = 0;
  int64_t min_blood = 0;
  int64_t hwe_num = 0;
  FIELDS(tRareAwards, bIsPlayEffect, min_blood, hwe_num)
};

// The card flip: flips made so far, the turned cards' numbers (from 1) and beside each the index
// of the reward under it.
struct FestivalFlopRecord {
  int32_t nTimes = 0;
  std::vector<int32_t> tFlopIndex;
  std::vector<int32_t> tRewardIndex;
  FIELDS(nTimes, tFlopIndex, tRewardIndex)
};
// The Christmas treasure search's record (host window 9): `tRareAwards` the item ids of the last
// search's rare rewards, `bIsPlayEffect` 1 when the search's particles fly, `nActorCount` the
// searches counted for the milestones and `tAwardsTag` per milestone its claim state (1 not
// taken, 2 taken).
struct FestivalRareDrawRecord {
  std::vector<int32_t> tRareAwards;
  int32_t bIsPlayEffect = 0;
  int64_t nActorCount = 0;
  std::vector<int32_t> tAwardsTag;
  FIELDS(tRareAwards, bIsPlayEffect, nActorCount, tAwardsTag)
};
// The Halloween dungeon's record (host window 26): the gold consumed during the event, the
// dungeon entries used, the clears and `nFlag` 0 while the clears' reward is not taken.
struct FestivalHalloweenRecord {
  int64_t nConsumeYB = 0;
  int32_t nEnterTimes = 0;
  int32_t nPassTimes = 0;
  int32_t nFlag = 0;
  FIELDS(nConsumeYB, nEnterTimes, nPassTimes, nFlag)
};
// The New Year fireworks ceremony's record (host window 10): `bIsFire` 1 when the fireworks burst
// over the screen on its arrival; the player's purchases (`myBuyCount`) and rank (`myRankNum`, 0
// unranked), and the buyers in the server's order.
struct FestivalCeremonyBuyer {
  std::optional<std::string> name;
  int64_t buyCount = 0;
  std::optional<int32_t> job;
  std::optional<int32_t> sex;
  FIELDS(name, buyCount, job, sex)
};
struct FestivalFireworksCeremonyRecord {
  int32_t bIsFire = 0;
  std::optional<int64_t> myBuyCount;
  std::optional<int32_t> myRankNum;
  std::vector<FestivalCeremonyBuyer> tRank;
  FIELDS(bIsFire, myBuyCount, myRankNum, tRank)
};
// The river lamp (host window 22): the buyers' names in rank order, the player's purchases and
// rank (0 or absent: unranked).
struct FestivalRiverLampRecord {
  std::vector<std::string> rank;
  int64_t my_buy_count = 0;
  std::optional<int32_t> my_rank;
  FIELDS(rank, my_buy_count, my_rank)
};
// The treasure competition's gift purchase (host window 27): `open_day` the activity's day, which
// the client sets from the info message that brought the record (1 when it names none);
// `gift_list` by activity day (from 1) the levels of that day's pack bought so far.
struct FestivalGiftBuyRecord {
  int32_t open_day = 0;
  std::vector<int32_t> gift_list;
  FIELDS(open_day, gift_list)
};

// The hunt milestones' record (host windows 7 and 27): `nXunbaoTimes` the hunts made while the
// festival runs, `tXunbaoFlags` per milestone row (0 not claimed, 1 claimed).
struct FestivalAllXunbaoRecord {
  int64_t nXunbaoTimes = 0;
  std::vector<int32_t> tXunbaoFlags;
  FIELDS(nXunbaoTimes, tXunbaoFlags)
};
// The Qixi hunt's record (host window 20): `nActorCount` the draws made, `tAwardsTag` per count
// gift (2 claimed), and the last draw's rare rewards `tRareAwards` (item ids) with
// `bIsPlayEffect` 1 when the draw's particles fly.
struct FestivalQixiXunbaoRecord {
  int64_t nActorCount = 0;
  std::vector<int32_t> tAwardsTag;
  std::vector<int32_t> tRareAwards;
  int32_t bIsPlayEffect = 0;
  FIELDS(nActorCount, tAwardsTag, tRareAwards, bIsPlayEffect)
};
// A dice board's record (the dragon treasure of host window 16, the happy chessboard of 15):
// `nCellIndex` the figure's cell (from 1; 0 before the first roll), `nDiceNum` the face of the
// roll whose reward is not taken yet (0 none), `nLeftTimes` the rolls left; the dragon
// treasure's `nRound` (the lap, from 1) and `tStatusList` (the indexes of the lap's big rewards
// taken).
struct FestivalDiceRecord {
  int32_t nCellIndex = 0;
  int32_t nDiceNum = 0;
  int32_t nLeftTimes = 0;
  int32_t nRound = 0;
  std::vector<int32_t> tStatusList;
  FIELDS(nCellIndex, nDiceNum, nLeftTimes, nRound, tStatusList)
};

// A target list's progress (the accumulated recharge and the daily consumption): the amount the
// activity counted (`total_recharge`: recharged, or consumed today) and one claim flag per
// config row of the day (`flag_list`, by row position).
struct FestivalTargetListRecord {
  int64_t total_recharge = 0;
  std::vector<int32_t> flag_list;
  FIELDS(total_recharge, flag_list)
};

// The daily recharge: one claim flag per configured day, and today's recharge.
struct FestivalDailyChargeRecord {
  std::vector<int32_t> tFlagList;
  int64_t nTodayRecharge = 0;
  FIELDS(tFlagList, nTodayRecharge)
};

// The recharge gift: the own and the spouse's recharge with their claim status (1 not claimed,
// 2 claimed).
struct FestivalRechargeGiftRecord {
  int64_t nMyRechargeNum = 0;
  int32_t nMyStatus = 0;
  int64_t nPartnerReNum = 0;
  int32_t nPartnerStatus = 0;
  FIELDS(nMyRechargeNum, nMyStatus, nPartnerReNum, nPartnerStatus)
};

// The koi blessing: blessings ready to claim, and the recharge the activity counted.
struct FestivalKoiBlessRecord {
  int32_t nGetCount = 0;
  int64_t nRechargeNum = 0;
  FIELDS(nGetCount, nRechargeNum)
};

// The consecutive consumption (and the consecutive recharge): gold consumed (recharged) per
// activity day, and per tier the claim flag of each day.
struct FestivalContinueConsumeRecord {
  std::vector<int64_t> tChargeList;
  std::vector<std::vector<int32_t>> tFlagList;
  FIELDS(tChargeList, tFlagList)
};

// A buy-gift page (the consumption and the recharge buy-gift): purchases per config row, and the
// activity's total (the gold consumed, or recharged). A consumption pack without an entry is
// not on sale; a recharge pack without one is bought 0 times.
struct FestivalBuyGiftRecord {
  std::vector<int32_t> tBuyTimeList;
  std::optional<int64_t> nConsumeNum;
  FIELDS(tBuyTimeList, nConsumeNum)
};

// The single recharge: by config row (from 1), the single recharges of that amount completed and
// the times its award was claimed; a row without an entry is not on offer.
struct FestivalSingleRechargeEntry {
  int32_t nCompleteNum = 0;
  int32_t nReceiveNum = 0;
  FIELDS(nCompleteNum, nReceiveNum)
};
struct FestivalSingleRechargeRecord {
  std::map<int32_t, FestivalSingleRechargeEntry> tChargeData;
  FIELDS(tChargeData)
};

// The daily login: today's gift state (unreceived while it is still to be claimed).
struct FestivalLoginAwardRecord {
  int32_t nStatus = 0;
  FIELDS(nStatus)
};

// The accumulated login: one claim state per config row (by row position).
struct FestivalContinueLoginRecord {
  std::vector<int32_t> flag_list;
  FIELDS(flag_list)
};

// The online time: today's online seconds when the server sent the record, and one flag per
// config row (0 not claimed). `nOnLineTimeSever` is no wire field: the client stamps it with its
// frame clock when the record arrives, so the online time counts on from that moment.
struct FestivalOnlineAwardRecord {
  int64_t nOnLineTime = 0;
  std::vector<int32_t> tOnlineFlags;
  double nOnLineTimeSever = 0;
  FIELDS(nOnLineTime, tOnlineFlags)
};

// The baby achievement: per task list (config order) its progress and the state of each task
// (0 not claimed, 1 claimed).
struct FestivalAchievementList {
  int64_t value = 0;
  std::vector<int32_t> stateAry;
  FIELDS(value, stateAry)
};
struct FestivalAchievementRecord {
  std::vector<FestivalAchievementList> tTaskList;
  FIELDS(tTaskList)
};

// The liveness reward: the player's count for each aim (aim order) and the reward's claim flag.
struct FestivalLivenessRecord {
  std::vector<int64_t> tCurrentAmisList;
  int32_t nFlag = 0;
  FIELDS(tCurrentAmisList, nFlag)
};

// The repeatable task reward: times the task was done and rewards taken.
struct FestivalTaskRewardRecord {
  int64_t nFinishTimes = 0;
  int32_t nGetCount = 0;
  FIELDS(nFinishTimes, nGetCount)
};

// The daily task aims: monsters killed and the recharge sum.
struct FestivalDailyTaskRecord {
  int64_t nkillCount = 0;
  int64_t nRechargeNum = 0;
  FIELDS(nkillCount, nRechargeNum)
};

// The happy achievement: the three aims' counts and the achievement points.
struct FestivalHappyAchievementRecord {
  int64_t nkillCount = 0;
  int64_t nRechargeNum = 0;
  int64_t nXunbaoTimes = 0;
  int64_t nAchievePoint = 0;
  FIELDS(nkillCount, nRechargeNum, nXunbaoTimes, nAchievePoint)
};

// The thanking award: its claim flag and the counts of its two quests (turntable, harvest).
struct FestivalThankMotherRecord {
  int32_t nStatus = 0;
  std::vector<int64_t> tQuestData;
  FIELDS(nStatus, tQuestData)
};

// A treasure competition's ranking (host window 27): the player's own total (`consumeVal`) and
// the leading players in the server's order. A name may be absent.
struct FestivalCompeteEntry {
  std::optional<std::string> name;
  FIELDS(name)
};
struct FestivalCompeteRankRecord {
  int64_t consumeVal = 0;
  std::vector<FestivalCompeteEntry> rank;
  FIELDS(consumeVal, rank)
};

// A ranking of the festival (the consumption and the recharge ranking): the participation
// reward's claim state (`paFlag`), the player's own total (`myReCount`), the own rank the server
// gives (`myRankNum`, the recharge ranking's) and the leading players in the server's order.
struct FestivalRankEntry {
  std::optional<std::string> name;
  int64_t totalRe = 0;
  std::optional<int32_t> job;
  std::optional<int32_t> sex;
  // The ranked role's id (appended by us): two players of one name, as merged servers have,
  // stay apart by it. Absent in an entry of a server that does not send it.
  std::optional<int64_t> roleId;
  FIELDS(name, totalRe, job, sex, roleId)
};
struct FestivalRankRecord {
  int32_t paFlag = 0;
  int64_t myReCount = 0;
  std::optional<int32_t> myRankNum;
  std::vector<FestivalRankEntry> tRankData;
  FIELDS(paFlag, myReCount, myRankNum, tRankData)
};

// The level rewards (host view 18's transformation level, host view 25's baby level and
// aptitude): one flag per level row (host view 25 sends raw flags: 0 not claimed, 1 claimed; the
// others claim states) and the player's level of the kind the page tracks.
struct FestivalLevelRewardRecord {
  std::vector<int32_t> tFlagList;
  int64_t nCurLevel = 0;
  FIELDS(tFlagList, nCurLevel)
};
// The baby fairyland: the monsters killed and one raw flag per kill milestone.
struct FestivalFairylandRecord {
  int64_t kill_number = 0;
  std::vector<int32_t> stateAry;
  FIELDS(kill_number, stateAry)
};
// The Qixi charm: the player's charm points and one flag per milestone (0 not claimed, 1
// claimed); a record without the list shows no milestone rows.
struct FestivalCharmRecord {
  int64_t nPoint = 0;
  std::optional<std::vector<int32_t>> tGiftStatusList;
  FIELDS(nPoint, tGiftStatusList)
};

// A limited shop's offer on sale, under the index (from 1) of its row in the shop's config list:
// `nCount` the purchases made, `nNum` the number by which the server knows the offer.
struct FestivalShopBuyEntry {
  int32_t nCount = 0;
  int32_t nNum = 0;
  FIELDS(nCount, nNum)
};
// The flash sale: the offers on sale and `nextTime`, when the server next puts new ones on sale
// (in the time unit of its messages).
struct FestivalShopDiscountRecord {
  std::map<int32_t, FestivalShopBuyEntry> tBuyData;
  int64_t nextTime = 0;
  FIELDS(tBuyData, nextTime)
};
// The points exchanges (the brocade shop and the festival exchange): the player's exchange points
// (absent: the shop counts no red dot) and the offers on sale.
struct FestivalShopDiscountThreeRecord {
  std::optional<int64_t> nMycount;
  std::map<int32_t, FestivalShopBuyEntry> tBuyData;
  FIELDS(nMycount, tBuyData)
};
// A staged gift page (the discount, food-box and give-flower packs): by pack position (from 1) the
// stages bought. The give-flower record also carries the flower quest's progress and target,
// which the window's special list keeps (absent: the list keeps what it had).
struct FestivalGiftDiscountRecord {
  std::vector<int32_t> gift_list;
  std::optional<int64_t> nQuestVal;
  std::optional<int64_t> nQuestCfg;
  FIELDS(gift_list, nQuestVal, nQuestCfg)
};
// The New-Year shopping: per good of today's list (by position) the purchases made and those made
// at the special price.
struct FestivalNewYearBuyEntry {
  int32_t buyCount = 0;
  int32_t discountBuyCount = 0;
  FIELDS(buyCount, discountBuyCount)
};
struct FestivalNewYearShoppingRecord {
  std::vector<FestivalNewYearBuyEntry> tBuyList;
  FIELDS(tBuyList)
};
// The daily red envelopes (host windows 4 and 10): per envelope `isGet` its claim state, and the
// player's recharge today.
struct FestivalEnvelopeState {
  int32_t isGet = 0;
  FIELDS(isGet)
};
struct FestivalRedEnvelopeRecord {
  std::vector<FestivalEnvelopeState> serverInfo;
  int64_t myDayChargeCount = 0;
  FIELDS(serverInfo, myDayChargeCount)
};
// The envelope per event day (host window 11): per envelope its claim state (2 opened) and the
// player's recharge in the event.
struct FestivalRedEnvelopeTwoRecord {
  std::vector<int32_t> flag_list;
  int64_t total_recharge = 0;
  FIELDS(flag_list, total_recharge)
};
// The question-bank draw (host window 23): the draws left.
struct FestivalQuestionBankRecord {
  int32_t surplusCount = 0;
  FIELDS(surplusCount)
};
// The recharge rebate wheel (host window 5): the spins left, `nParam` the request the record
// answers (the spin's answer carries the won slot `nSelectIndex`), the players' rebates.
struct FestivalRebateLog {
  std::string name;
  int32_t times = 0;
  int64_t yuanbao = 0;
  FIELDS(name, times, yuanbao)
};
struct FestivalChargeRebateRecord {
  int32_t nLeftTimes = 0;
  int32_t nParam = 0;
  int32_t nSelectIndex = 0;
  std::vector<FestivalRebateLog> tYBRebateLog;
  FIELDS(nLeftTimes, nParam, nSelectIndex, tYBRebateLog)
};
// The monster invasion entry: `nFlag` (entries used in host window 18; elsewhere 1 while the
// player may enter) and, in host window 18 only, the monsters killed (`nKillCount`).
struct FestivalMonsterComeRecord {
  int32_t nFlag = 0;
  std::optional<int64_t> nKillCount;
  FIELDS(nFlag, nKillCount)
};
// A city invasion (the ghosts' night, the farm pests, the many monsters): `nDustNum` a count the
// page shows, its go button acting while it is above 0.
struct FestivalMonsterDustRecord {
  int64_t nDustNum = 0;
  FIELDS(nDustNum)
};
// The ghost night's monsters (host window 22): kills toward an award, a count the page shows and
// the awards taken.
struct FestivalQmlwMonsterRecord {
  int64_t nKillNum = 0;
  int64_t sy_monster_num = 0;
  int64_t getAwardsNum = 0;
  FIELDS(nKillNum, sy_monster_num, getAwardsNum)
};
// The cold dungeon: its value (`ly_val`) against the entry cost, and the value gained in all
// (`get_val`).
struct FestivalColdnessRecord {
  std::optional<int64_t> ly_val;
  std::optional<int64_t> get_val;
  FIELDS(ly_val, get_val)
};
// The Teachers' Day flag: the award's state (0 not claimed, 1 claimed), flowers given and
// treasures found.
struct FestivalTeacherDayRecord {
  int32_t awards_state = 0;
  int64_t flower_num = 0;
  int64_t treasure_num = 0;
  FIELDS(awards_state, flower_num, treasure_num)
};
// The dragon-boat staking (host window 17): the boat tokens held, the team staked on in the
// coming race (0 none, 1 or 2) with the tokens staked, and the last race's winner (0 none).
struct FestivalDragonBattleRecord {
  int64_t nMyBoatNum = 0;
  int32_t nTeamIndex = 0;
  int64_t nStakeNum = 0;
  int32_t nLastWinIndex = 0;
  FIELDS(nMyBoatNum, nTeamIndex, nStakeNum, nLastWinIndex)
};
// The cloud purchases: the purchases made today, the player's numbers ("|" between them; a text
// holding "-" when they have none) and the last draw's winning numbers, tier after tier.
struct FestivalCloudPurchaseRecord {
  int32_t nCurBuyCount = 0;
  std::string nMyBuyNumber;
  std::string nWinNumber;
  FIELDS(nCurBuyCount, nMyBuyNumber, nWinNumber)
};
// The treasure arrival: hunts made on the whole server, the player's hunts left (absent: none
// counted) and gold spent, the prizes left (by place in the flattened prize lists), the server's
// hunt records ("name|item id") and the player's prizes (item ids).
struct FestivalZhenBaoComeRecord {
  int64_t cur_find_count = 0;
  std::optional<int64_t> my_has_count;
  int64_t my_consume = 0;
  std::vector<int32_t> treasure_count_list;
  std::vector<std::string> server_record;
  std::vector<int32_t> my_record;
  FIELDS(cur_find_count, my_has_count, my_consume, treasure_count_list, server_record, my_record)
};
// The snowflakes given in all.
struct FestivalXuehuaRecord {
  std::optional<int64_t> nXuehuaCount;
  FIELDS(nXuehuaCount)
};

// The record type of every page kind that has one, by page type name: the client's kinds table
// decodes a kind's sub-record into it, and the devserver writes a scenario's {"kind": name,
// "fields": {...}} with it.
#define FESTIVAL_RECORD_KINDS(X)                                                                    \
  X(ChargeTurnTable, FestivalWheelRecord) X(LoveBento, FestivalBentoRecord) X(Marble, FestivalWheelRecord) \
  X(ConsumeTurnTable, FestivalConsumeWheelRecord) X(Lantern, FestivalLanternRecord)                 \
  X(GoFishing, FestivalFishingRecord) X(LimitXunbao, FestivalLimitXunbaoRecord)                     \
  X(YuanbaoRebate, FestivalYuanbaoRebateRecord) X(SmashedTgg, FestivalSmashedTggRecord)             \
  X(Fireworks, FestivalFireworksRecord) X(HewTree, FestivalHewTreeRecord)                           \
  X(QiXiXunbao, FestivalQixiXunbaoRecord) X(Christmas, FestivalRareDrawRecord)                      \
  X(AllXunbao, FestivalAllXunbaoRecord) X(DragonTreasure, FestivalDiceRecord)                       \
  X(HappyChessboard, FestivalDiceRecord)                                                            \
  X(FireworksCeremony, FestivalFireworksCeremonyRecord) X(GiftBuy, FestivalGiftBuyRecord)                \
  X(DailyTotalRecharge, FestivalTargetListRecord) X(DailyConsume, FestivalTargetListRecord)         \
  X(DailyRecharge, FestivalDailyChargeRecord) X(RechargeGift, FestivalRechargeGiftRecord)           \
  X(KoiSendBless, FestivalKoiBlessRecord) X(ContinueConsume, FestivalContinueConsumeRecord)         \
  X(ContinueCharge, FestivalContinueConsumeRecord)                                                  \
  X(TotalConsumeBuyGift, FestivalBuyGiftRecord) X(TotalRechargeBuyGift, FestivalBuyGiftRecord)    \
  X(SingleRecharge, FestivalSingleRechargeRecord)                                                  \
  X(LoginAward, FestivalLoginAwardRecord) X(ContinueLogin, FestivalContinueLoginRecord)           \
  X(OnlineAward, FestivalOnlineAwardRecord) X(babyAchievement, FestivalAchievementRecord)             \
  X(Liveness, FestivalLivenessRecord) X(TaskReward, FestivalTaskRewardRecord)                      \
  X(DailyTask, FestivalDailyTaskRecord) X(HappyAchievement, FestivalHappyAchievementRecord)         \
  X(ThankMother, FestivalThankMotherRecord) X(Flop, FestivalFlopRecord)                            \
  X(JingJi_sp, FestivalCompeteRankRecord) X(JingJi_mj, FestivalCompeteRankRecord)                   \
  X(JingJi_sp_tz, FestivalTargetListRecord) X(JingJi_mj_tz, FestivalTargetListRecord)             \
  X(ConsumeRank, FestivalRankRecord) X(TotalRechargeRank, FestivalRankRecord) \
  X(HuaShenLevelReward, FestivalLevelRewardRecord) X(babyLevel, FestivalLevelRewardRecord)          \
  X(babyZiZhi, FestivalLevelRewardRecord) X(babyFairyland, FestivalFairylandRecord)                 \
  X(QiXiCharming, FestivalCharmRecord)                                                              \
  X(ShopDiscount, FestivalShopDiscountRecord) X(ShopDiscountThree, FestivalShopDiscountThreeRecord) \
  X(ShopDiscountTwo, FestivalShopDiscountThreeRecord) X(MidAutumnFoodBox, FestivalGiftDiscountRecord) \
  X(GiftDiscount, FestivalGiftDiscountRecord) X(GiveFlower, FestivalGiftDiscountRecord)             \
  X(NewYearShopping, FestivalNewYearShoppingRecord) X(Halloween, FestivalHalloweenRecord)          \
  X(RedEnvelope, FestivalRedEnvelopeRecord) X(RedEnvelopeTwo, FestivalRedEnvelopeTwoRecord)         \
  X(QuestionBankLucky, FestivalQuestionBankRecord) X(ChargeRebate, FestivalChargeRebateRecord)  \
  X(RiverLamp, FestivalRiverLampRecord)                      \
  X(MonsterCome, FestivalMonsterComeRecord) X(MonsterComeTwo, FestivalMonsterDustRecord)           \
  X(FarmPest, FestivalMonsterDustRecord) X(VeryManyMonster, FestivalMonsterDustRecord)             \
  X(VeryQmlwMonster, FestivalQmlwMonsterRecord) X(Coldness, FestivalColdnessRecord)                \
  X(TeacherDayFlag, FestivalTeacherDayRecord) X(Xuehua, FestivalXuehuaRecord)                    \
  X(DragonBattle, FestivalDragonBattleRecord) X(CloudPurchase, FestivalCloudPurchaseRecord)          \
  X(CloudPurchaseTwo, FestivalCloudPurchaseRecord) X(ZhenBaoCome, FestivalZhenBaoComeRecord)

// Registers the named-field encoder of every listed kind under its page type name (see
// base/raw_record.h); the message registry calls it with the festival messages.
void RegisterFestivalRecordEncoders();
