#pragma once
// Cross-server boss scenes: the kill-boss scenes' side-panel data and the totem activity's
// rankings and end time.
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
};
}  // namespace msg_type

// op_type of SCDemonBossHandleResp: the kind of data infoList carries.
namespace DemonBossHandleReqType {
inline constexpr int LeftView = 5;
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
struct MsgDemonBossLeftInfo {
  MsgDemonBossPersonal personal;
  MsgDemonBossServer server;
  FIELDS(personal, server)
};
// The kill-boss scenes' answers: op_type (DemonBossHandleReqType); for LeftView, infoList holds the
// side panel's data. The other kinds carry nothing the client reads yet.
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
// The totem activity: msgType 1 its end (actEndStamp, server time), 2 its rankings; 3 and 4 (the
// hold progress and notice) are not read yet.
struct SCCrossTotemInfo {
  MSG_CLASS(SCCrossTotemInfo)
  int32_t msgType = 0;
  int64_t actEndStamp = 0;
  MsgTotemServerRank serverRankInfo;
  MsgTotemPersonalRank personalRankInfo;
  FIELDS(msgType, actEndStamp, serverRankInfo, personalRankInfo)
};

// The messages of this header, each named once: cross_boss_msg.cpp registers them and cross_boss_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CROSS_BOSS_MESSAGES(X) \
  X(SCDemonBossHandleResp) X(SCCrossTotemInfo)
CROSS_BOSS_MESSAGES(MSG_CODEC_EXTERN)
