#pragma once
// Dungeons: the generic dungeon entry requests, the experience dungeon's summon and monster-flush
// requests, the request to enter a task's dungeon, the creator battle's and the dungeon stories' requests, the camp battle's boss
// states and the creator battle's return-to-city state.
#include <cstdint>

#include "base/fields.h"
#include "protocol/msg_types.h"

// request_type: 0 buy a summon, 1 summon the mage, 3 flush the monsters; index: the entry the
// request is for (1 for the experience dungeon's buttons).
struct CSExpFbReq {
  MSG_CLASS(CSExpFbReq)
  int32_t request_type = 1;
  int32_t index = 1;
  FIELDS(request_type, index)
};

// taskId: the task whose dungeon the role enters.
struct CSEnterTaskFubenReq {
  MSG_CLASS(CSEnterTaskFubenReq)
  int32_t taskId = 0;
  FIELDS(taskId)
};

// nType: the creator battle's request (CREATOR_RRQ_TYPE); nParam1: its parameter, 0 none.
struct CSAncientCreatorBattleReq {
  MSG_CLASS(CSAncientCreatorBattleReq)
  int32_t nType = 0;
  int32_t nParam1 = 0;
  FIELDS(nType, nParam1)
};

// storyType: the dungeon story's kind; operType: what the client did with it; param: the
// operation's parameter (0 none).
struct CSFubenStoryOperReq {
  MSG_CLASS(CSFubenStoryOperReq)
  int32_t storyType = 0;
  int32_t operType = 0;
  int32_t param = 0;
  FIELDS(storyType, operType, param)
};

// One boss of the cross camp battle: monsterId (its config id), bIsLife (1 alive), curHp, maxHp.
struct SCBattleBossInfo {
  MSG_CLASS(SCBattleBossInfo)
  int32_t monsterId = 0;
  int32_t bIsLife = 0;
  int64_t curHp = 0;
  int64_t maxHp = 0;
  FIELDS(monsterId, bIsLife, curHp, maxHp)
};

// n_type: the creator battle's return-to-city state (1: a return cast runs, 0 none).
struct SCCreatorBattleHuiChengType {
  MSG_CLASS(SCCreatorBattleHuiChengType)
  int32_t n_type = 0;
  FIELDS(n_type)
};

// The generic dungeon entry: fuben_id, the dungeon; index, the entry of a dungeon that has several
// (0 when the caller names none). The server answers with the scene change.
struct CSGEnterFubenReq {
  static constexpr uint16_t kMsgType = 6005;  // the next free numbers of the dungeon range
  static constexpr std::string_view kMsgName = "CSGEnterFubenReq";
  int32_t index = 0;
  int32_t fuben_id = 0;
  FIELDS(index, fuben_id)
};

// Entering the guild treasure dungeon (dungeon 69); no fields.
struct CSGuildTreasureReq {
  static constexpr uint16_t kMsgType = 6006;  // the next free numbers of the dungeon range
  static constexpr std::string_view kMsgName = "CSGuildTreasureReq";
  NO_FIELDS()
};

// Entering the guild defence dungeon (dungeon 70); no fields.
struct CSGuildDefenseReq {
  static constexpr uint16_t kMsgType = 6007;  // the next free numbers of the dungeon range
  static constexpr std::string_view kMsgName = "CSGuildDefenseReq";
  NO_FIELDS()
};
