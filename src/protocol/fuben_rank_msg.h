#pragma once
// Dungeon and activity rankings: the requests for them and the rankings the server sends (world
// boss damage, camp war, guild dungeons, creator battle, sky city, heaven lords).
// Values the server sends as numbers or texts are LooseValue (see runtime/net/msg_codec.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/loose_value.h"

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  CSFactionBattleList = 6020,
  CSGetXLHJRankInfo = 6021,
  CSShengYuRankingReq = 6023,
  CSReqFkcRank = 6024,
  CSTianYuLordsReq = 6030,
  SCWorldBossHurtInfo = 6064,
  SCFactionBattleList = 6065,
  SCXLHJRankList = 6066,
  SCShengYuRanking = 6067,
  SCGuildSpeedRankInfo = 6074,
  SCGuildtreasureInfo = 6075,
  SCGuildDefenseInfo = 6076,
  SCCreatorBattleRankInfo = 6080,
  SCFkcRankInfo = 6082,
  SCTianYuLordsRankInfo = 6084,
};
}  // namespace msg_type

// Ask for the camp-war ranking.
struct CSFactionBattleList {
  MSG_CLASS(CSFactionBattleList)
  NO_FIELDS()
};

// Ask for the xi-ling dungeon's ranking.
struct CSGetXLHJRankInfo {
  MSG_CLASS(CSGetXLHJRankInfo)
  NO_FIELDS()
};

// Ask for the holy-land ranking.
struct CSShengYuRankingReq {
  MSG_CLASS(CSShengYuRankingReq)
  NO_FIELDS()
};

// Ask for the sky-city ranking.
struct CSReqFkcRank {
  MSG_CLASS(CSReqFkcRank)
  NO_FIELDS()
};

// The heaven-lords contest: n_type (1 a ranking), n_parm_1 (1 personal, 2 guild).
struct CSTianYuLordsReq {
  MSG_CLASS(CSTianYuLordsReq)
  int32_t n_type = 0;
  int32_t n_parm_1 = 0;
  FIELDS(n_type, n_parm_1)
};

// A ranking row of the world boss and the guild rankings, stored as it came: txt_rank_1 (place),
// txt_rank_2 (name; for the guild defence the pass time in seconds, 0 not passed), txt_rank_3
// (the ranked value), funben_id (the guild defence's rows: the dungeon).
struct MsgFubenRankRow {
  LooseValue txt_rank_1;
  LooseValue txt_rank_2;
  LooseValue txt_rank_3;
  int32_t funben_id = 0;
  FIELDS(txt_rank_1, txt_rank_2, txt_rank_3, funben_id)
};

// The activity world boss's damage ranking: hurt_info (rows), myIndex (my place, 0 not ranked),
// remainTime (seconds left), myHurt (my damage), scTime (the frame clock at arrival, seconds: the
// client writes it when the message arrives, whatever the server sent).
struct SCWorldBossHurtInfo {
  MSG_CLASS(SCWorldBossHurtInfo)
  std::vector<MsgFubenRankRow> hurt_info;
  int32_t myIndex = 0;
  int32_t remainTime = 0;
  int64_t myHurt = 0;
  double scTime = 0;
  FIELDS(hurt_info, myIndex, remainTime, myHurt, scTime)
};

// The camp-war ranking: my_rank, my_point, faction_battle_list (positional rows {rank, name,
// points, ...}, numbers or texts).
struct SCFactionBattleList {
  MSG_CLASS(SCFactionBattleList)
  int32_t my_rank = 0;
  int64_t my_point = 0;
  std::vector<LooseList> faction_battle_list;
  FIELDS(my_rank, my_point, faction_battle_list)
};

// The xi-ling dungeon's ranking: my_rank, my_point, rank_list (positional rows).
struct SCXLHJRankList {
  MSG_CLASS(SCXLHJRankList)
  int32_t my_rank = 0;
  int64_t my_point = 0;
  std::vector<LooseList> rank_list;
  FIELDS(my_rank, my_point, rank_list)
};

// The holy-land ranking: ranking_list (positional rows).
struct SCShengYuRanking {
  MSG_CLASS(SCShengYuRanking)
  std::vector<LooseList> ranking_list;
  FIELDS(ranking_list)
};

// The guild speed ranking: all_rank_info (rows), my_rank, my_kill, scTime (the frame clock at
// arrival, written by the client).
struct SCGuildSpeedRankInfo {
  MSG_CLASS(SCGuildSpeedRankInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_kill = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_kill, scTime)
};

// The guild treasure ranking: all_rank_info, my_rank, my_jifen (my points), scTime (as above).
struct SCGuildtreasureInfo {
  MSG_CLASS(SCGuildtreasureInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_jifen = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_jifen, scTime)
};

// The guild defence ranking: all_rank_info, my_rank, my_jifen, scTime (as above).
struct SCGuildDefenseInfo {
  MSG_CLASS(SCGuildDefenseInfo)
  std::vector<MsgFubenRankRow> all_rank_info;
  int32_t my_rank = 0;
  int64_t my_jifen = 0;
  double scTime = 0;
  FIELDS(all_rank_info, my_rank, my_jifen, scTime)
};

// A creator-battle participant: sUserName, nCampID (CREATOR_CAMP_ID), nKillCount, nPower.
struct MsgCreatorBattleRankRow {
  std::string sUserName;
  int32_t nCampID = 0;
  int32_t nKillCount = 0;
  int64_t nPower = 0;
  FIELDS(sUserName, nCampID, nKillCount, nPower)
};

// The creator battle's participants, in the server's order.
struct SCCreatorBattleRankInfo {
  MSG_CLASS(SCCreatorBattleRankInfo)
  std::vector<MsgCreatorBattleRankRow> tRankList;
  FIELDS(tRankList)
};

// A sky-city ranking row: name, jf (points).
struct MsgFkcRankRow {
  std::string name;
  int64_t jf = 0;
  FIELDS(name, jf)
};

// The sky-city ranking, in ranking order.
struct SCFkcRankInfo {
  MSG_CLASS(SCFkcRankInfo)
  std::vector<MsgFkcRankRow> info;
  FIELDS(info)
};

// The heaven-lords contest: my place and points.
struct MsgTianYuLordsMyRank {
  int32_t myRank = 0;
  int64_t myPoint = 0;
  FIELDS(myRank, myPoint)
};

// A heaven-lords ranking row: name, point.
struct MsgTianYuLordsRankRow {
  std::string name;
  int64_t point = 0;
  FIELDS(name, point)
};

// A heaven-lords ranking: nRankType (1 personal, 2 guild), myRankInfo, tRankList.
struct SCTianYuLordsRankInfo {
  MSG_CLASS(SCTianYuLordsRankInfo)
  int32_t nRankType = 0;
  MsgTianYuLordsMyRank myRankInfo;
  std::vector<MsgTianYuLordsRankRow> tRankList;
  FIELDS(nRankType, myRankInfo, tRankList)
};

// The messages of this header, each named once: fuben_rank_msg.cpp registers them and fuben_rank_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define FUBEN_RANK_MESSAGES(X) \
  X(CSFactionBattleList) X(CSGetXLHJRankInfo) X(CSShengYuRankingReq) X(CSReqFkcRank) X(CSTianYuLordsReq) \
  X(SCWorldBossHurtInfo) X(SCFactionBattleList) X(SCXLHJRankList) X(SCShengYuRanking) X(SCGuildSpeedRankInfo) \
  X(SCGuildtreasureInfo) X(SCGuildDefenseInfo) X(SCCreatorBattleRankInfo) X(SCFkcRankInfo) \
  X(SCTianYuLordsRankInfo)
FUBEN_RANK_MESSAGES(MSG_CODEC_EXTERN)
