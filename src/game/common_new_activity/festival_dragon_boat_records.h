#pragma once
// The dragon-boat staking page's data: its config as host window 17's table holds it, the page
// record its builder makes and the builder with its red dot (festival_kinds_dragon_boat.cpp).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "game/common_new_activity/festival_page_kinds.h"
#include "protocol/festival_records.h"

// dragonBoatCfg: the races' start times of a day ({hour, minute} in day order), the largest stake
// of one race (10 when absent), the race course's scene and the position on it.
struct DragonBoatConfig {
  std::vector<std::vector<int32_t>> timeTip;
  std::optional<int64_t> maxInput;
  int32_t sceneId = 0;
  std::vector<int32_t> coordition;
  FIELDS(timeTip, maxInput, sceneId, coordition)
};

struct DragonBattlePageRecord {
  int64_t nMyBoatNum = 0;
  int32_t nTeamIndex = 0;
  int64_t nStakeNum = 0;
  int32_t nLastWinIndex = 0;
  int64_t nMaxStakeNum = 0;
  // Seconds to the next race's start; 0 without start times (no countdown).
  int64_t nStartEndTime = 0;
  int32_t nSceneId = 0;
  std::pair<int32_t, int32_t> tFlyPos{0, 0};
};

namespace festival_dragon_boat {
// The largest stake when the config names none.
inline constexpr int64_t kDefaultMaxStake = 10;
// Seconds from `day_seconds` (the server's time of day) to the next start of `starts`: the first
// start after now, or the day's first when none is or the one found is at hour 0; a start that is
// not after now is tomorrow's. Nothing without starts.
std::optional<int64_t> SecondsToNextStart(const std::vector<std::vector<int32_t>>& starts, int64_t day_seconds);
FestivalPageRecord DragonBattle(const FestivalCall& call, const FestivalDragonBattleRecord* r, const DragonBoatConfig* c);
int DragonBattleCount(const FestivalCall& call, const FestivalDragonBattleRecord* r, const DragonBoatConfig* c);
}  // namespace festival_dragon_boat
