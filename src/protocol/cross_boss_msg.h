#pragma once
// The cross-server expedition hub: the demon-boss scenes' answers (side panel, inspire counts,
// rankings, result), the totem fight, and in a block of its own (requests from 14101, server
// messages from 14151) the hub's match list, scene transmit, totem entry, the storm-city siege and
// the cross-server village.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  SCDemonBossHandleResp = 14051,
  SCCrossTotemInfo = 14052,
  // The hub's own block.
  CSDemonBossMatchInfoReq = 14101,
  CSDemonBossHandleReq = 14102,
  CSTransmitSceneReq = 14103,
  CSCrossTotemReq = 14104,
  CSCrossGuildHcWarReq = 14105,
  CSEnterCrossVillageReq = 14106,
  SCDemonBossMatchInfoResp = 14151,
  SCCrossGuildHcWarViewInfo = 14152,
  SCCrossGuildHcWarState = 14153,
  SCCrossGuildHcWarInfo = 14154,
  SCCrossGuildHcWarLeftViewInfo = 14155,
  SCCrossVillageState = 14156,
};
}  // namespace msg_type

// opType of CSDemonBossHandleReq and op_type of SCDemonBossHandleResp: 1 enter a layer, 2 inspire,
// 3 the personal ranking, 4 the server ranking, 5 the side panel; the answer also carries 6, the
// instance's result, which no request asks for.
namespace DemonBossHandleReqType {
inline constexpr int EnterScene = 1;
inline constexpr int Inspire = 2;
inline constexpr int ActorRank = 3;
inline constexpr int ServerRank = 4;
inline constexpr int LeftView = 5;
inline constexpr int Result = 6;
}  // namespace DemonBossHandleReqType

// A personal row of a kill-boss scene's ranking: the player's server, name, damage and stars.
struct MsgDemonBossPersonalRow {
  int32_t serverId = 0;
  std::string name;
  int64_t hurt = 0;
  int32_t star = 0;
  FIELDS(serverId, name, hurt, star)
};
// A server row: the server and its stars.
struct MsgDemonBossServerRow {
  int32_t serverId = 0;
  int32_t star = 0;
  FIELDS(serverId, star)
};
// The player's part: own place and damage, and the rows.
struct MsgDemonBossPersonal {
  int32_t rank = 0;
  int64_t myHurt = 0;
  std::vector<MsgDemonBossPersonalRow> list;
  FIELDS(rank, myHurt, list)
};
// The server's part: its place and stars, and the rows.
struct MsgDemonBossServer {
  int32_t rank = 0;
  int32_t myStar = 0;
  std::vector<MsgDemonBossServerRow> list;
  FIELDS(rank, myStar, list)
};
// A row of a demon-boss weekly ranking: the server, the player's name on personal rows, the points.
struct MsgDemonBossRankRow {
  int32_t serverId = 0;
  std::optional<std::string> playerName;
  int64_t point = 0;
  FIELDS(serverId, playerName, point)
};
// infoList of SCDemonBossHandleResp, one record for every op: op 5 the side panel (personal,
// server); op 2 the inspire counts (count1, count2); ops 3 and 4 a ranking (rankList); op 6 the
// result (awardIndex, awardSubIndex, totalStar, serverRank). Members an op does not carry stay
// absent.
struct MsgDemonBossLeftInfo {
  MsgDemonBossPersonal personal;
  MsgDemonBossServer server;
  std::optional<int32_t> count1;
  std::optional<int32_t> count2;
  std::optional<std::vector<MsgDemonBossRankRow>> rankList;
  std::optional<int32_t> awardIndex;
  std::optional<int32_t> awardSubIndex;
  std::optional<int32_t> totalStar;
  std::optional<int32_t> serverRank;
  FIELDS(personal, server, count1, count2, rankList, awardIndex, awardSubIndex, totalStar, serverRank)
};
// The demon-boss scenes' answers: op_type (DemonBossHandleReqType) and its infoList.
struct SCDemonBossHandleResp {
  MSG_CLASS(SCDemonBossHandleResp)
  int32_t op_type = 0;
  std::optional<MsgDemonBossLeftInfo> infoList;
  FIELDS(op_type, infoList)
};

// A server row of the totem ranking: the server and its score.
struct MsgTotemServerRow {
  int32_t serverId = 0;
  int64_t score = 0;
  FIELDS(serverId, score)
};
// A personal row: the player's server, name and score.
struct MsgTotemPersonalRow {
  int32_t serverId = 0;
  std::string name;
  int64_t score = 0;
  FIELDS(serverId, name, score)
};
struct MsgTotemServerRank {
  int32_t rank = 0;
  std::vector<MsgTotemServerRow> rankList;
  FIELDS(rank, rankList)
};
struct MsgTotemPersonalRank {
  int32_t rank = 0;
  std::vector<MsgTotemPersonalRow> rankList;
  FIELDS(rank, rankList)
};
// A totem's area: the server attacking it (0 none), the time it has held it so far (the unit of
// ZLTotemTime of the totem table) and the server owning it (0 none).
struct MsgTotemAreaInfo {
  int32_t attacker = 0;
  int32_t percent = 0;
  int32_t server = 0;
  FIELDS(attacker, percent, server)
};
// A totem taken: the server that took it and how many it holds now.
struct MsgHoldTotemInfo {
  int32_t server = 0;
  int32_t count = 0;
  FIELDS(server, count)
};
// The totem fight: msgType 1 its end (actEndStamp, in the unit of the server's message times),
// 2 its rankings, 3 a totem's area (totemAreaInfo), 4 a totem taken (holdTotemInfo).
struct SCCrossTotemInfo {
  MSG_CLASS(SCCrossTotemInfo)
  int32_t msgType = 0;
  int64_t actEndStamp = 0;
  MsgTotemServerRank serverRankInfo;
  MsgTotemPersonalRank personalRankInfo;
  std::optional<MsgTotemAreaInfo> totemAreaInfo;
  std::optional<MsgHoldTotemInfo> holdTotemInfo;
  FIELDS(msgType, actEndStamp, serverRankInfo, personalRankInfo, totemAreaInfo, holdTotemInfo)
};

// ---------------------------------------------------------------- the hub's block (14101 on)

// Asks for the servers grouped with this one for the hub's activities; no fields.
struct CSDemonBossMatchInfoReq {
  MSG_CLASS(CSDemonBossMatchInfoReq)
  NO_FIELDS()
};
// A demon-boss action: opType (DemonBossHandleReqType 1 to 4), param1 the layer (1) or the
// inspire kind (2), else 0.
struct CSDemonBossHandleReq {
  MSG_CLASS(CSDemonBossHandleReq)
  int32_t opType = 0;
  int32_t param1 = 0;
  FIELDS(opType, param1)
};
// Transmit into a scene of the hub's continent map (the main city).
struct CSTransmitSceneReq {
  MSG_CLASS(CSTransmitSceneReq)
  int32_t sceneId = 0;
  FIELDS(sceneId)
};
// The totem fight: nType 1 enter its scene.
struct CSCrossTotemReq {
  MSG_CLASS(CSCrossTotemReq)
  int32_t nType = 0;
  FIELDS(nType)
};
// The storm-city siege: nType 1 the city's view record, 2 claim the point award of row nParam1
// (from 1); nParam1 0 when unused.
struct CSCrossGuildHcWarReq {
  MSG_CLASS(CSCrossGuildHcWarReq)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  FIELDS(nType, nParam1)
};
// opType 0 enter the cross-server village, 1 enter the weekend boss.
struct CSEnterCrossVillageReq {
  MSG_CLASS(CSEnterCrossVillageReq)
  int32_t opType = 0;
  FIELDS(opType)
};
// The server ids grouped with this server for the hub's activities, in the server's order.
struct SCDemonBossMatchInfoResp {
  MSG_CLASS(SCDemonBossMatchInfoResp)
  std::vector<int32_t> mathInfoList;
  FIELDS(mathInfoList)
};
// The storm city: the occupying server (0 none) and its guild's name, and the siege's opening
// time as a text the server words.
struct SCCrossGuildHcWarViewInfo {
  MSG_CLASS(SCCrossGuildHcWarViewInfo)
  int32_t serverId = 0;
  std::string guildName;
  std::string openTime;
  FIELDS(serverId, guildName, openTime)
};
// The siege's state: openFlag 1 while it runs, else 0.
struct SCCrossGuildHcWarState {
  MSG_CLASS(SCCrossGuildHcWarState)
  int32_t openFlag = 0;
  FIELDS(openFlag)
};
// The player's siege points and the claimed point awards (bit i set: row i claimed; bit 0 unused).
struct SCCrossGuildHcWarInfo {
  MSG_CLASS(SCCrossGuildHcWarInfo)
  int64_t nAwardFlag = 0;
  int64_t nPoint = 0;
  FIELDS(nAwardFlag, nPoint)
};
// The siege side panel inside the siege scenes: the guild holding the palace (empty none) with its
// server, the player's points and the siege's end (in the unit of the server's message times).
struct SCCrossGuildHcWarLeftViewInfo {
  MSG_CLASS(SCCrossGuildHcWarLeftViewInfo)
  std::string guildName;
  int32_t serverId = 0;
  int64_t point = 0;
  int64_t endTime = 0;
  FIELDS(guildName, serverId, point, endTime)
};
// The cross-server village: state above 0 while it is open.
struct SCCrossVillageState {
  MSG_CLASS(SCCrossVillageState)
  int32_t state = 0;
  FIELDS(state)
};

// The messages of this header, each named once: cross_boss_msg.cpp registers them and cross_boss_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CROSS_BOSS_MESSAGES(X) \
  X(SCDemonBossHandleResp) X(SCCrossTotemInfo) X(CSDemonBossMatchInfoReq) X(CSDemonBossHandleReq)                 \
  X(CSTransmitSceneReq) X(CSCrossTotemReq) X(CSCrossGuildHcWarReq) X(CSEnterCrossVillageReq)                     \
  X(SCDemonBossMatchInfoResp) X(SCCrossGuildHcWarViewInfo) X(SCCrossGuildHcWarState) X(SCCrossGuildHcWarInfo)    \
  X(SCCrossGuildHcWarLeftViewInfo) X(SCCrossVillageState)
CROSS_BOSS_MESSAGES(MSG_CODEC_EXTERN)
