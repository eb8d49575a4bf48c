#pragma once
// Cross-server play: the one-on-one arena's requests and messages, the cross-server battlefield's
// state, its request, the creator battle's result and the elimination tournament's bracket and
// shop buy counts.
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
  // cross-server play: requests from 14001, server messages from 14053 (14051 and 14052 are
  // cross_boss_msg.h's)
  CSCrossKingBattleReq = 14001,
  CSBattlefieldReq = 14002,
  SCCrossKingBattleRankingInfo = 14053,
  SCCrossKingBattlePersonalInfo = 14054,
  SCCrossKingBattleMatchInfo = 14055,
  SCCrossKingBattleMatchRivalInfo = 14056,
  SCCrossKingBattleStateInfo = 14057,
  SCCrossKingBattleOfflineTime = 14058,
  SCBattlefieldActState = 14059,
  SCBattlefieldActInfo = 14060,
  SCBattlefieldAlert = 14061,
  SCCreatorBattleResultInfo = 14062,
  SCMartialConventionData = 14063,
  SCWudaoHuiShopBuyData = 14064,
};
}  // namespace msg_type

// The arena's requests (and the tournament's, which ride on them): opType is a code of
// CrossKingBattleReqType (1 ranking of area `index`, 2 own record, 3 leave the arena scene, 4 queue
// for area `index`, 5 leave the queue, 6 tournament state, 7 tournament match); an unused index
// is 0.
struct CSCrossKingBattleReq {
  MSG_CLASS(CSCrossKingBattleReq)
  int32_t opType = 0;
  int32_t index = 0;
  FIELDS(opType, index)
};

// The battlefield's request: opType 0 go to the battlefield, 1 the arena window was opened,
// 2 leave the battlefield.
struct CSBattlefieldReq {
  MSG_CLASS(CSBattlefieldReq)
  int32_t opType = 0;
  FIELDS(opType)
};

// One place of an area's ranking: the player's name (player text) and score.
struct MsgKingBattleRankEntry {
  std::string name;
  int32_t integral = 0;
  FIELDS(name, integral)
};
// The ranking of one area (ranking_index, from 1): its places, position 1 first; absent when the
// server has none to tell.
struct SCCrossKingBattleRankingInfo {
  MSG_CLASS(SCCrossKingBattleRankingInfo)
  int32_t ranking_index = 0;
  std::optional<std::vector<MsgKingBattleRankEntry>> ranking_info;
  FIELDS(ranking_index, ranking_info)
};

// The player's score and rank (0: not ranked) in one area.
struct MsgKingBattleMyRank {
  int32_t my_integral = 0;
  int32_t my_rank = 0;
  FIELDS(my_integral, my_rank)
};
// One fight of the match history: result 0 lost, 1 won; nMatchIndex the area fought in.
struct MsgKingBattleHistory {
  int32_t result = 0;
  int32_t nMatchIndex = 0;
  FIELDS(result, nMatchIndex)
};
// The player's own record: one entry per area in area order, the fights fought today and the
// recent fights; each list absent when not told.
struct SCCrossKingBattlePersonalInfo {
  MSG_CLASS(SCCrossKingBattlePersonalInfo)
  std::optional<std::vector<MsgKingBattleMyRank>> my_ranking_info;
  int32_t dailyCount = 0;
  std::optional<std::vector<MsgKingBattleHistory>> my_history_list;
  FIELDS(my_ranking_info, dailyCount, my_history_list)
};

// sctype (CrossKingBattleMatchTag): 1 answer to a match request, 2 answer to a cancel, 3 a fight
// ended. result: for 1, 0 queued or the refusal 1 to 6; for 2, 0 left the queue; for 3, 0 lost,
// 1 won. job and targetName: the rival's profession and name (with sctype 3).
struct MsgKingBattleMatch {
  int32_t sctype = 0;
  int32_t result = 0;
  int32_t job = 0;
  std::string targetName;
  FIELDS(sctype, result, job, targetName)
};
struct SCCrossKingBattleMatchInfo {
  MSG_CLASS(SCCrossKingBattleMatchInfo)
  std::optional<MsgKingBattleMatch> match_info;
  FIELDS(match_info)
};

// The current rival's fight: pk_end_time, the fight's end in the server's message time unit
// (TimeCtrl::GetServerMiniTime); 0 or absent when not told.
struct MsgKingBattleRival {
  std::optional<int64_t> pk_end_time;
  FIELDS(pk_end_time)
};
struct SCCrossKingBattleMatchRivalInfo {
  MSG_CLASS(SCCrossKingBattleMatchRivalInfo)
  std::optional<MsgKingBattleRival> rival_info;
  FIELDS(rival_info)
};

// Whether the arena is open: isOpen 1 open, any other value closed; absent keeps what the client
// knew.
struct SCCrossKingBattleStateInfo {
  MSG_CLASS(SCCrossKingBattleStateInfo)
  std::optional<int32_t> isOpen;
  FIELDS(isOpen)
};

// The rival went offline: off_line_time, the moment its seat is given up, in the server's message
// time unit.
struct SCCrossKingBattleOfflineTime {
  MSG_CLASS(SCCrossKingBattleOfflineTime)
  std::optional<int64_t> off_line_time;
  FIELDS(off_line_time)
};

// The battlefield activity's state: nState 1 open, anything else closed.
struct SCBattlefieldActState {
  MSG_CLASS(SCBattlefieldActState)
  int32_t nState = 0;
  FIELDS(nState)
};

// Where the player stands in cross-server play (nCrossServerState of CrossServerState: 0 none,
// 1 battlefield, 2 arena, 3 cross tower) and a number per cross-server activity place
// (boss_state_list, place 1 first).
struct SCBattlefieldActInfo {
  MSG_CLASS(SCBattlefieldActInfo)
  int32_t nCrossServerState = 0;
  std::vector<int32_t> boss_state_list;
  FIELDS(nCrossServerState, boss_state_list)
};

// The battlefield's prompt: nState, the kind of prompt the arena window shows.
struct SCBattlefieldAlert {
  MSG_CLASS(SCBattlefieldAlert)
  int32_t nState = 0;
  FIELDS(nState)
};

// The creator battle's end: the player's camp and the winning camp.
struct SCCreatorBattleResultInfo {
  MSG_CLASS(SCCreatorBattleResultInfo)
  int32_t nMyCamp = 0;
  int32_t nWinCamp = 0;
  FIELDS(nMyCamp, nWinCamp)
};

// One participant of the tournament, in slot order: role id, name (player text of another
// server; empty for an empty slot), home server number, matches won so far (absent: none),
// isGameOver 1 once out, and the number whose parity picks the head picture.
struct MsgMartialConventionPlayer {
  int64_t id = 0;
  std::string name;
  std::optional<int32_t> serverId;
  std::optional<int32_t> round;
  int32_t isGameOver = 0;
  int32_t index = 0;
  FIELDS(id, name, serverId, round, isGameOver, index)
};
// The tournament's bracket: the current round and the 2^maxRound participants of the first
// round (answers code 6 of CSCrossKingBattleReq; the server also sends it by itself).
struct SCMartialConventionData {
  MSG_CLASS(SCMartialConventionData)
  int32_t round = 0;
  std::vector<MsgMartialConventionPlayer> mcData;
  FIELDS(round, mcData)
};

// How many the player has bought of a score shop row in its limit period.
struct MsgWudaoHuiShopBuy {
  int32_t buyCount = 0;
  FIELDS(buyCount)
};
// The tournament shop's buy counts, keyed by the shop row's index.
struct SCWudaoHuiShopBuyData {
  MSG_CLASS(SCWudaoHuiShopBuyData)
  std::map<int32_t, MsgWudaoHuiShopBuy> shopBuyData;
  FIELDS(shopBuyData)
};

// The messages of this header, each named once: cross_msg.cpp registers them and cross_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CROSS_MESSAGES(X)                                                                                          \
  X(CSCrossKingBattleReq) X(CSBattlefieldReq) X(SCCrossKingBattleRankingInfo) X(SCCrossKingBattlePersonalInfo)   \
  X(SCCrossKingBattleMatchInfo) X(SCCrossKingBattleMatchRivalInfo) X(SCCrossKingBattleStateInfo)                 \
  X(SCCrossKingBattleOfflineTime) X(SCBattlefieldActState) X(SCBattlefieldActInfo) X(SCBattlefieldAlert)         \
  X(SCCreatorBattleResultInfo) X(SCMartialConventionData) X(SCWudaoHuiShopBuyData)
CROSS_MESSAGES(MSG_CODEC_EXTERN)
