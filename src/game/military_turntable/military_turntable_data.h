#pragma once
// MilitaryTurntableData: the military points wheel as the server last told it: the spins left
// today and made in total, the points, the tasks and the gifts of the last full state, the last
// spin result and the wheel's turning state. Until the first full state arrives (`has_state`)
// nothing of it counts for the arena's military reminder.
//
// The task rows follow the server's task records in their order, each joined with the task
// table's row of the same position (its first reward, its target) and the task text of that
// position; records beyond the table's rows are not shown. The gift rows follow the gift table,
// each with its position (`index`, from 1) and the claim flag of the record of that position (0
// when the state carries fewer records).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/military_tables.h"
#include "protocol/military_msg.h"

struct MilitaryTurntableTaskRow {
  int32_t nCurFinish = 0;
  int32_t nStatus = 0;  // 1 done
  std::optional<AwardEntry> tReward;
  int32_t nTargetVal = 0;
  std::string sDesc;
};

// A gift of the wheel: claimable once `count` spins are made in total; status 1 claimed.
struct MilitaryTurntableGift {
  int32_t count = 0;
  AwardList awards;
  int32_t index = 0;
  int32_t status = 0;
};

class MilitaryTurntableData : public Singleton<MilitaryTurntableData> {
 public:
  // The positions on the wheel.
  static constexpr int kWheelPositions = 8;

  MilitaryTurntableData();

  static const BattleTurntableTable* GetConfig() { return BattleTurntableConfig.get(); }
  // The rows of library 1 this player sees (sex and profession absent, 0 or the player's), in
  // table order: row i stands on the wheel's position i.
  static std::vector<TurntableLibRow> GetTurnTableReward();
  static const std::vector<TurntableQuestRow>* GetMilitaryTaskConfig();
  static const std::vector<TurntableDrawRow>* GetTotalGiftConfig();
  static int64_t GetOnceTurnConsume();
  static int32_t GetDailyTurnTimes();

  // Stores a full state (nOpType 0). A negative count of spins used reads as none used.
  void SetMilitaryInfo(const SCMilitaryTurntableInfo& msg);
  void SetRewardLibID(int32_t id) { nRewardLibID = id; }
  void SetRewardPos(int32_t pos) { nRewardPos = pos; }

  int32_t GetRemineTimes() const { return nRemineTimes; }
  int32_t GetTotalTimes() const { return nTotalTimes; }
  int64_t GetMilitaryPoints() const { return nMilitaryPoints; }
  int32_t GetRewardLibID() const { return nRewardLibID; }
  int32_t GetRewardPos() const { return nRewardPos; }
  const std::vector<MsgMilitaryTurntableReward>& GetRewardList() const { return tRewardList; }
  const std::vector<MilitaryTurntableTaskRow>& GetSortMilitaryTaskList() const { return tSortMilitaryTaskList; }
  const std::vector<MilitaryTurntableGift>& GetSortGiftList() const { return tSortGitList; }
  bool HasState() const { return has_state; }

  // The turning state: a TURNTABLE_OP_TYPE value (REQ_INFO idle, REQ_TURNING the pointer turns,
  // REQ_REWARD its claim is out).
  void SetTurntableOpTyep(int32_t op) { nTurntableOpType = op; }
  int32_t GetTurntableOpType() const { return nTurntableOpType; }
  bool IsActTurning() const {
    return nTurntableOpType == TURNTABLE_OP_TYPE::REQ_TURNING || nTurntableOpType == TURNTABLE_OP_TYPE::REQ_REWARD;
  }

  bool has_state = false;
  int32_t nRemineTimes = 0;
  int32_t nTotalTimes = 0;
  int64_t nMilitaryPoints = 0;
  std::vector<MsgMilitaryTurntableTask> tMilitaryTaskList;
  std::vector<MsgMilitaryTurntableGift> tTotalGiftList;
  std::vector<MsgMilitaryTurntableReward> tRewardList;
  int32_t nRewardLibID = 0;
  int32_t nRewardPos = 0;
  int32_t nTurntableOpType = TURNTABLE_OP_TYPE::REQ_INFO;
  std::vector<MilitaryTurntableTaskRow> tSortMilitaryTaskList;
  std::vector<MilitaryTurntableGift> tSortGitList;

 private:
  void RebuildTaskRows();
  void RebuildGiftRows();
};
