#pragma once
// LilianData: the experience trial's model: the layers passed, the start of the current accrual
// (server message time units, 0 before the first trial information), the accrued rewards and the
// seconds left of the yield boost; the condition texts, the challenge gate and the reminder
// count over the trial's table (ExperienceConfig). The HUD head bar and the dungeon controller
// read the layer being fought inside the trial dungeon.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/lilian_tables.h"
#include "protocol/lilian_msg.h"

class LilianData : public Singleton<LilianData> {
 public:
  LilianData();
  ~LilianData();

  int GetCurCheckIndex() const { return cleck_level; }
  void SetCheckLevel(int level) { cleck_level = level; }
  void SetStarTime(int64_t time) { starTime = time; }
  int64_t GetStarTime() const { return starTime; }
  void SetRewardList(std::vector<MsgLilianAward> list) { rewardList = std::move(list); }
  const std::vector<MsgLilianAward>& GetRewardsList() const { return rewardList; }
  void SetHangUpTriTime(int seconds) { hangUpTriTime = seconds; }
  int GetHangUpTriTime() const { return hangUpTriTime; }

  // Whether the accrual is full: it started and is older than the table's hangUpTime.
  bool IsAccrualFull() const;
  // 1 while the accrual is full, else 0.
  int GetRemindNum() const { return IsAccrualFull() ? 1 : 0; }
  // The condition text of a layer's challenge condition; "" for a type without a tip text.
  static std::string GetConditionStr(int type, int value);
  // The (rank, star) a packed value stands for: 0 is (1, 0); v is rank ceil(v / 10) with stars
  // 1 to 10 within the rank.
  static std::pair<int, int> DecodeRankStar(int value);
  // Whether to send the challenge for the row (the next layer's when none is given). False after
  // the last layer; false, with the equipment-grade guide opened at the needed grade, when the
  // row asks a higher total equipment grade than the role has; the server judges the rest.
  bool CanFight(const ExperienceLayerRow* row = nullptr) const;
  // Whether the dungeon is the trial's (ExperienceConfig.fubenId).
  static bool IsInLilianFuben(std::optional<int> fuben_id);

  int cleck_level = 0;
  int64_t starTime = 0;
  std::vector<MsgLilianAward> rewardList;
  int hangUpTriTime = 0;
};
