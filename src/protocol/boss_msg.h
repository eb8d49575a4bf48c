#pragma once
// Bosses: the state of every boss kind the server runs (counts, refresh times, the day's counts,
// rankings, kill records, results), the boss requests, the boss bounty and the first-kill lists
// (leaving a boss area and the NPC teleport are scene-map requests, map_msg.h).
//
// A message with sub-messages carries msgType (or kind) and the fields of all of them; each
// field is read only for its own type. Times are server mini time unless said otherwise.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // bosses (requests from 13001, server messages from 13051)
  CSShenShouBossReq = 13001,
  CSZhuanShengBossReq = 13002,
  SCGetBossRewardResponse = 13051,
  SCWorldBossInfo = 13052,
  SCShenShouBossInfo = 13053,
  SCCrossBossInfo = 13054,
  SCZhuanShengBossInfo = 13055,
  CSWildBossReq = 13003,
  CSPersonalBossReq = 13004,
  CSShanHaiBossReq = 13005,
  CSWorldBossReq = 13006,
  CSTreasureBossReq = 13007,
  CSCrossBossReq = 13008,
  CSHistoryBossReq = 13009,
  CSGetBossRewardAwardReq = 13010,
  CSKillBossActivityReq = 13011,
  SCPersonalBossInfo = 13056,
  SCWildBossBossCountInfo = 13057,
  SCPersonalBossRefreshInfo = 13058,
  SCShanHaiBossCountInfo = 13059,
  SCShanHaiBossInfo = 13060,
  SCPersonalBossFirstEnterInfo = 13061,
  SCShanHaiBossKillRecord = 13062,
  SCTreasureBossInfo = 13063,
  SCTreasureBossKillRecord = 13064,
  SCFuBenBossReward = 13065,
  SCQunXiongBossInfo = 13066,
  SCHistoryBossInfo = 13067,
  SCBossFirstKillInfo = 13068,
  SCBossFirstBurstInfo = 13069,
};
}  // namespace msg_type

// One bounty boss: boss_id, killed (0 while not killed).
struct MsgBossRewardState {
  int32_t boss_id = 0;
  int32_t killed = 0;
  FIELDS(boss_id, killed)
};

// One bounty page: its bosses in order and award_flag (0, 1: not yet taken).
struct MsgBossRewardPage {
  std::vector<MsgBossRewardState> boss_states;
  int32_t award_flag = 0;
  FIELDS(boss_states, award_flag)
};

// The boss bounty: boss_reward_list, one record per page in page order; finish_count, the pages
// the server counts as finished.
struct SCGetBossRewardResponse {
  MSG_CLASS(SCGetBossRewardResponse)
  std::vector<MsgBossRewardPage> boss_reward_list;
  int32_t finish_count = 0;
  FIELDS(boss_reward_list, finish_count)
};

// Claims a bounty page's reward: boss_type, the page number.
struct CSGetBossRewardAwardReq {
  MSG_CLASS(CSGetBossRewardAwardReq)
  int32_t boss_type = 0;
  FIELDS(boss_type)
};

// A damage ranking row of a boss fight: name, hurt.
struct MsgBossHurtRow {
  std::string name;
  int64_t hurt = 0;
  FIELDS(name, hurt)
};

// The world bosses, by msgType: 1 bossRefreshTimeList (per world boss in table order, its next
// refresh in server mini time); 2 killNum and takeNum (kill and participation chances left),
// recoverNum, recoverTime (server mini time); 3 takeRewardIndex and killRewardIndex (indexes of
// the rewards taken); 4 myHurt, myRank (0 not ranked) and rankList (in ranking order). The
// fields of the other types keep their defaults.
struct SCWorldBossInfo {
  MSG_CLASS(SCWorldBossInfo)
  int32_t msgType = 0;
  std::vector<double> bossRefreshTimeList;
  int32_t killNum = 0;
  int32_t takeNum = 0;
  int32_t recoverNum = 0;
  double recoverTime = 0;
  std::vector<int32_t> takeRewardIndex;
  std::vector<int32_t> killRewardIndex;
  int64_t myHurt = 0;
  int32_t myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
  FIELDS(msgType, bossRefreshTimeList, killNum, takeNum, recoverNum, recoverTime, takeRewardIndex, killRewardIndex,
         myHurt, myRank, rankList)
};

// One kill of a boss in a kill record: time (server mini time), actorName (the killer),
// sceneName, monName (the boss) and itemId (the item it dropped).
struct MsgBossKillRecord {
  double time = 0;
  std::string actorName;
  std::string sceneName;
  std::string monName;
  int32_t itemId = 0;
  FIELDS(time, actorName, sceneName, monName, itemId)
};

// The divine-beast boss the refresh popup offers: bossId, sceneIdx (its area's position in the
// scene list) and bossIdx (its position in the area's bossIds).
struct MsgShenShouPopup {
  int32_t bossId = 0;
  int32_t sceneIdx = 0;
  int32_t bossIdx = 0;
  FIELDS(bossId, sceneIdx, bossIdx)
};

// The divine-beast bosses, by msgType: 1 remindBossList (boss id -> 1 while its refresh reminder
// is on); 2 refreshTimeList (per area in scene-list order, per boss position: its refresh in
// server mini time); 3 popupInfo; 4 rewardIndex (indexes of GodBeastBossConfig.awardLib won);
// 5 killCount and buyCount (the day's kills and bought chances); 6 myHurt, myRank and rankList;
// 7 killBossRecord. Each field is read only for its own type.
struct SCShenShouBossInfo {
  MSG_CLASS(SCShenShouBossInfo)
  int32_t msgType = 0;
  std::map<int32_t, int32_t> remindBossList;
  std::vector<std::vector<double>> refreshTimeList;
  MsgShenShouPopup popupInfo;
  std::vector<int32_t> rewardIndex;
  int32_t killCount = 0;
  int32_t buyCount = 0;
  int64_t myHurt = 0;
  int32_t myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
  std::vector<MsgBossKillRecord> killBossRecord;
  FIELDS(msgType, remindBossList, refreshTimeList, popupInfo, rewardIndex, killCount, buyCount, myHurt, myRank,
         rankList, killBossRecord)
};

// A cross-server boss's state: bossId (absent: the record is dropped), refreshTime (server mini
// time; alive once the clock has reached it), fightNum (fights left), isRemind (1 while the
// refresh reminder is on).
struct MsgCrossBossState {
  std::optional<int32_t> bossId;
  double refreshTime = 0;
  int32_t fightNum = 0;
  int32_t isRemind = 0;
  FIELDS(bossId, refreshTime, fightNum, isRemind)
};

// The cross-server bosses of one kind (crossBossType, BossData::CrossBossType) the message names;
// the others keep their last state.
struct SCCrossBossInfo {
  MSG_CLASS(SCCrossBossInfo)
  int32_t crossBossType = 0;
  std::vector<MsgCrossBossState> bossList;
  FIELDS(crossBossType, bossList)
};

// A rebirth boss of the current layer: bossId, resSpawnTime (server mini time).
struct MsgZhuanShengBossState {
  int32_t bossId = 0;
  double resSpawnTime = 0;
  FIELDS(bossId, resSpawnTime)
};

// The rebirth bosses, by kind: 0 nothing; 1 killCount and buyCount (the day's kills and bought
// chances); 2 boss_info (the bosses of the current layer).
struct SCZhuanShengBossInfo {
  MSG_CLASS(SCZhuanShengBossInfo)
  int32_t kind = 0;
  int32_t killCount = 0;
  int32_t buyCount = 0;
  std::vector<MsgZhuanShengBossState> boss_info;
  FIELDS(kind, killCount, buyCount, boss_info)
};

// A divine-beast boss request: opType (ShenShouBossOp), param1 (the boss kind for a ranking),
// param2.
struct CSShenShouBossReq {
  MSG_CLASS(CSShenShouBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  FIELDS(opType, param1, param2)
};

// A rebirth boss request: opType (ZhuanShengBossOpType), param1.
struct CSZhuanShengBossReq {
  MSG_CLASS(CSZhuanShengBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  FIELDS(opType, param1)
};

// Requests: opType (the kind's op codes in BossData) and its parameters, 0 where not given.
struct CSWildBossReq {
  MSG_CLASS(CSWildBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;  // enter: the group's position
  int32_t param2 = 0;  // enter: the area's position in the group's sceneIds
  FIELDS(opType, param1, param2)
};
struct CSPersonalBossReq {
  MSG_CLASS(CSPersonalBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  FIELDS(opType, param1)
};
struct CSShanHaiBossReq {
  MSG_CLASS(CSShanHaiBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  FIELDS(opType, param1, param2)
};
struct CSWorldBossReq {
  MSG_CLASS(CSWorldBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  FIELDS(opType, param1, param2)
};
struct CSTreasureBossReq {
  MSG_CLASS(CSTreasureBossReq)
  int32_t opType = 0;
  int32_t param = 1;  // 1 unless the op names a scene
  FIELDS(opType, param)
};
struct CSCrossBossReq {
  MSG_CLASS(CSCrossBossReq)
  int32_t opType = 0;
  int32_t param = 0;   // the kind, or the boss id
  int32_t param2 = 0;  // reminder on (1) or off (0)
  FIELDS(opType, param, param2)
};
struct CSHistoryBossReq {
  MSG_CLASS(CSHistoryBossReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  FIELDS(opType, param1, param2)
};

// The day's personal boss entries used and bought, and the day's wing and YueLing kills.
struct SCPersonalBossInfo {
  MSG_CLASS(SCPersonalBossInfo)
  int32_t enterCount = 0;
  int32_t buyCount = 0;
  int32_t todayKillWingBoss = 0;
  int32_t todayKillYueLingBoss = 0;
  FIELDS(enterCount, buyCount, todayKillWingBoss, todayKillYueLingBoss)
};

// Live bosses per wild group (in group order), per area position.
struct SCWildBossBossCountInfo {
  MSG_CLASS(SCWildBossBossCountInfo)
  std::vector<std::vector<int32_t>> bossCountList;
  FIELDS(bossCountList)
};

// Per personal boss (list order), the remaining seconds until it can be fought again (0: now).
struct SCPersonalBossRefreshInfo {
  MSG_CLASS(SCPersonalBossRefreshInfo)
  std::vector<double> refreshTimestamp;
  FIELDS(refreshTimestamp)
};

// Per personal boss (list order), 0 while its free first entry is open.
struct SCPersonalBossFirstEnterInfo {
  MSG_CLASS(SCPersonalBossFirstEnterInfo)
  std::vector<int32_t> flagList;
  FIELDS(flagList)
};

// Live bosses per ShanHai group, per area position.
struct SCShanHaiBossCountInfo {
  MSG_CLASS(SCShanHaiBossCountInfo)
  std::vector<std::vector<int32_t>> bossCountList;
  FIELDS(bossCountList)
};

// The ShanHai bosses, by msgType: 1 killCount (the day's kills), recoverTime (when the next used
// chance comes back), recoverCount (chances given back so far); 2 bossIndex and time (the kill
// countdown of the group's boss: seconds gone).
struct SCShanHaiBossInfo {
  MSG_CLASS(SCShanHaiBossInfo)
  int32_t msgType = 0;
  int32_t killCount = 0;
  double recoverTime = 0;
  int32_t recoverCount = 0;
  int32_t bossIndex = 0;
  double time = 0;
  FIELDS(msgType, killCount, recoverTime, recoverCount, bossIndex, time)
};

struct SCShanHaiBossKillRecord {
  MSG_CLASS(SCShanHaiBossKillRecord)
  std::vector<MsgBossKillRecord> killBossRecord;
  FIELDS(killBossRecord)
};

// A treasure boss (list order): challengeCount (challenges left) and refreshTime.
struct MsgTreasureBossState {
  int32_t challengeCount = 0;
  double refreshTime = 0;
  FIELDS(challengeCount, refreshTime)
};
struct SCTreasureBossInfo {
  MSG_CLASS(SCTreasureBossInfo)
  std::vector<MsgTreasureBossState> bossList;
  FIELDS(bossList)
};

struct SCTreasureBossKillRecord {
  MSG_CLASS(SCTreasureBossKillRecord)
  std::vector<MsgBossKillRecord> killBossRecord;
  FIELDS(killBossRecord)
};

// An award record of a boss reward: type (the award type), id, count, bind (1 given bound).
struct MsgBossAward {
  int32_t type = 0;
  int32_t id = 0;
  int32_t count = 0;
  int32_t bind = 0;
  FIELDS(type, id, count, bind)
};

// The rewards of a boss dungeon just won: fubenId and rewardList in the order given.
struct SCFuBenBossReward {
  MSG_CLASS(SCFuBenBossReward)
  int32_t fubenId = 0;
  std::vector<MsgBossAward> rewardList;
  FIELDS(fubenId, rewardList)
};

// A QunXiong or XianYu boss type: the day's entries used and bought.
struct MsgQunXiongBossState {
  int32_t enterCount = 0;
  int32_t buyCount = 0;
  FIELDS(enterCount, buyCount)
};
// bossInfo: per server boss type, from 1 to 7 in order.
struct SCQunXiongBossInfo {
  MSG_CLASS(SCQunXiongBossInfo)
  std::vector<MsgQunXiongBossState> bossInfo;
  FIELDS(bossInfo)
};

struct MsgHistoryBossTip {
  int32_t bossId = 0;
  FIELDS(bossId)
};

// The history bosses, by msgType: 1 bossRefreshTimeList (per history boss in list order);
// 2 remindList (boss ids whose refresh reminder is on); 3 tipInfo (a reminded boss is back);
// 4 killBossRecord; 5 needFindBossIndex (the list position of a boss to walk to).
struct SCHistoryBossInfo {
  MSG_CLASS(SCHistoryBossInfo)
  int32_t msgType = 0;
  std::vector<double> bossRefreshTimeList;
  std::vector<int32_t> remindList;
  MsgHistoryBossTip tipInfo;
  std::vector<MsgBossKillRecord> killBossRecord;
  int32_t needFindBossIndex = 0;
  FIELDS(msgType, bossRefreshTimeList, remindList, tipInfo, killBossRecord, needFindBossIndex)
};

// The first-kill and first-drop lists: player_data, per entry key (the boss's monster id, or the
// dropped item's id) the names of the players who took a place.
struct SCBossFirstKillInfo {
  MSG_CLASS(SCBossFirstKillInfo)
  std::map<int32_t, std::vector<std::string>> player_data;
  FIELDS(player_data)
};
struct SCBossFirstBurstInfo {
  MSG_CLASS(SCBossFirstBurstInfo)
  std::map<int32_t, std::vector<std::string>> player_data;
  FIELDS(player_data)
};
// Asks for one of the lists: bType, the page.
struct CSKillBossActivityReq {
  MSG_CLASS(CSKillBossActivityReq)
  int32_t bType = 0;
  FIELDS(bType)
};

// The messages of this header, each named once, in 2 parts: part k is registered by
// boss_msg.cpp, boss_msg_2.cpp, ... and its codec compiled in boss_msg_codec.cpp, boss_msg_codec_2.cpp, ...;
// every other user of this header only calls the codec.
#define BOSS_MESSAGES_1(X) \
  X(SCGetBossRewardResponse) X(CSGetBossRewardAwardReq) X(SCWorldBossInfo) X(SCShenShouBossInfo) \
  X(SCCrossBossInfo) X(SCZhuanShengBossInfo) X(CSShenShouBossReq) X(CSZhuanShengBossReq) X(CSWildBossReq) \
  X(CSPersonalBossReq) X(CSShanHaiBossReq) X(CSWorldBossReq) X(CSTreasureBossReq) X(CSCrossBossReq) \
  X(CSHistoryBossReq)
#define BOSS_MESSAGES_2(X) \
  X(SCPersonalBossInfo) X(SCWildBossBossCountInfo) X(SCPersonalBossRefreshInfo) X(SCPersonalBossFirstEnterInfo) \
  X(SCShanHaiBossCountInfo) X(SCShanHaiBossInfo) X(SCShanHaiBossKillRecord) X(SCTreasureBossInfo) \
  X(SCTreasureBossKillRecord) X(SCFuBenBossReward) X(SCQunXiongBossInfo) X(SCHistoryBossInfo) \
  X(SCBossFirstKillInfo) X(SCBossFirstBurstInfo) X(CSKillBossActivityReq)
#define BOSS_MESSAGES(X) BOSS_MESSAGES_1(X) BOSS_MESSAGES_2(X)
BOSS_MESSAGES(MSG_CODEC_EXTERN)
