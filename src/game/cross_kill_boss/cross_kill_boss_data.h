#pragma once
// CrossKillBossData: the cross-server demon-boss instance. Its scenes are the rows of
// DemonBossConfig's bossList, one per layer; it keeps what the server last sent for them: the
// inspire counts bought with gold (zsInspireCount) and with coin (ybInspireCount), the side-panel
// record and the last result record. Nothing resets them on a scene change or a reconnection: the
// windows show the last reported counts until the server reports new ones.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "config/server/fuben_activity_tables.h"
#include "protocol/cross_boss_msg.h"

class CrossKillBossData : public Singleton<CrossKillBossData> {
 public:
  // The effects played over the layer doors, in layer order; a door past the fourth plays none.
  static constexpr std::array<int, 4> DoorEffect{525, 526, 527, 528};
  // Rows of the gold inspire the inspire window describes at most.
  static constexpr int kInspireDescRows = 5;

  CrossKillBossData();

  // Some boss row has the scene (the current scene when none is given).
  bool IsCrossKillBossFuBen(std::optional<int> scene_id = std::nullopt) const;
  // The current scene's position (from 1) in the boss list; 1 when it has none.
  int GetMapLayer() const;

  // ---- the side panel
  // Index 1 the player's part, any other the server's part; nothing before any data arrived.
  using LeftViewPart = std::variant<std::monostate, const MsgDemonBossPersonal*, const MsgDemonBossServer*>;
  LeftViewPart GetLeftViewData(int index) const;
  const MsgDemonBossPersonal* GetPersonalLeftViewData() const { return leftViewInfo ? &leftViewInfo->personal : nullptr; }
  const MsgDemonBossServer* GetServerLeftViewData() const { return leftViewInfo ? &leftViewInfo->server : nullptr; }
  bool HasLeftViewData() const { return leftViewInfo.has_value(); }
  void SetLeftViewData(MsgDemonBossLeftInfo info) { leftViewInfo = std::move(info); }

  // ---- layers and inspires
  // The layer rows (empty without a table).
  static const std::vector<DemonBossRow>& GetFubenList();
  void SetComeOnInfo(int count1, int count2) {
    zsInspireCount = count1;
    ybInspireCount = count2;
  }
  std::pair<int, int> GetComeOnInfo() const { return {zsInspireCount, ybInspireCount}; }
  // The rows (from 1) of the next gold and coin purchases.
  std::pair<int, int> GetInspireIndex() const { return {zsInspireCount + 1, ybInspireCount + 1}; }
  // The prices (gold, coin) of the next purchases; 0 once a table's rows are all bought.
  std::pair<int, int> GetInspireCost() const;
  // The damage bonus of every purchase so far; counts past a table's end add nothing.
  int GetTotalAttack() const;
  // The guild contribution and the damage bonus texts of the next gold inspire (row
  // min(count + 1, 5), and at most the table's last row); two empty texts without rows.
  std::pair<std::string, std::string> GetCurInspireDesc() const;

  // ---- the result
  void SetResultInfo(MsgDemonBossLeftInfo info) { resultViewData = std::move(info); }
  const MsgDemonBossLeftInfo* GetResultInfo() const { return resultViewData ? &*resultViewData : nullptr; }
  // The awards of row awardSubIndex of group awardIndex (each 1 when absent); empty when the
  // table has no such row.
  AwardList GetResultReward() const;

  int zsInspireCount = 0;
  int ybInspireCount = 0;
  std::optional<MsgDemonBossLeftInfo> leftViewInfo;
  std::optional<MsgDemonBossLeftInfo> resultViewData;
};
