#pragma once
// Bosses: the boss-bounty state, the world, divine-beast, cross-server and rebirth bosses'
// states and rankings, and the divine-beast and rebirth boss requests (leaving the boss area is a
// scene-map request, map_msg.h).
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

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

// The boss bounty: boss_reward_list, one record per page in page order.
struct SCGetBossRewardResponse {
  MSG_CLASS(SCGetBossRewardResponse)
  std::vector<MsgBossRewardPage> boss_reward_list;
  FIELDS(boss_reward_list)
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

// The divine-beast bosses, by msgType: 2 refreshTimeList (per area in scene-list order, per boss
// kind: its refresh in server mini time); 6 myHurt, myRank and rankList. (1 reminders, 3 popup,
// 4 result rewards, 5 kill and buy counts, 7 kill record come with the boss window.)
struct SCShenShouBossInfo {
  MSG_CLASS(SCShenShouBossInfo)
  int32_t msgType = 0;
  std::vector<std::vector<double>> refreshTimeList;
  int64_t myHurt = 0;
  int32_t myRank = 0;
  std::vector<MsgBossHurtRow> rankList;
  FIELDS(msgType, refreshTimeList, myHurt, myRank, rankList)
};

// A cross-server boss's state: bossId, refreshTime (server mini time; 0 alive).
struct MsgCrossBossState {
  int32_t bossId = 0;
  double refreshTime = 0;
  FIELDS(bossId, refreshTime)
};

// The cross-server bosses the message names (the others keep their last state).
struct SCCrossBossInfo {
  MSG_CLASS(SCCrossBossInfo)
  std::vector<MsgCrossBossState> bossList;
  FIELDS(bossList)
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
