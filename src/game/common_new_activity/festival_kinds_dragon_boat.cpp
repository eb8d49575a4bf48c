// The dragon-boat staking page: its record (the next race's countdown from the server's time of
// day) and its red dot (tokens held).
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_dragon_boat_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"
#include "game/time/time_ctrl.h"

namespace festival_dragon_boat {

namespace {
constexpr int64_t kDaySeconds = 24 * 3600;
int64_t StartOf(const std::vector<int32_t>& pair) {
  const int64_t hour = pair.size() > 0 ? pair[0] : 0;
  const int64_t minute = pair.size() > 1 ? pair[1] : 0;
  return hour * 3600 + minute * 60;
}
}  // namespace

std::optional<int64_t> SecondsToNextStart(const std::vector<std::vector<int32_t>>& starts, int64_t day_seconds) {
  if (starts.empty()) return std::nullopt;
  const std::vector<int32_t>* next = nullptr;
  for (const std::vector<int32_t>& pair : starts)
    if (StartOf(pair) > day_seconds) {
      next = &pair;
      break;
    }
  if (!next || (!next->empty() && (*next)[0] == 0)) next = &starts.front();
  int64_t left = StartOf(*next) - day_seconds;
  // After the day's last race the next one is tomorrow's first: the countdown runs to it rather
  // than going negative and showing nothing.
  if (left <= 0) left += kDaySeconds;
  return left;
}

FestivalPageRecord DragonBattle(const FestivalCall&, const FestivalDragonBattleRecord* r, const DragonBoatConfig* c) {
  DragonBattlePageRecord out;
  if (!r || !c) return KindValuePtr::Make(out);
  out.nMyBoatNum = r->nMyBoatNum;
  out.nTeamIndex = r->nTeamIndex;
  out.nStakeNum = r->nStakeNum;
  out.nLastWinIndex = r->nLastWinIndex;
  out.nMaxStakeNum = c->maxInput.value_or(kDefaultMaxStake);
  out.nSceneId = c->sceneId;
  if (c->coordition.size() >= 2) out.tFlyPos = {c->coordition[0], c->coordition[1]};
  // The time of day on the server's clock, in its zone.
  const TimeCtrl::ServerTimeFormat now = TimeCtrl::GetServerTimeFormat();
  const int64_t day_seconds = int64_t{now.hour} * 3600 + int64_t{now.minute} * 60 + now.second;
  out.nStartEndTime = SecondsToNextStart(c->timeTip, day_seconds).value_or(0);
  return KindValuePtr::Make(out);
}

int DragonBattleCount(const FestivalCall&, const FestivalDragonBattleRecord* r, const DragonBoatConfig* c) {
  // Tokens held, staked or not.
  return r && c && r->nMyBoatNum > 0 ? 1 : 0;
}

}  // namespace festival_dragon_boat

void RegisterDragonBoatKinds(FestivalPageKinds& kinds) {
  FESTIVAL_PAGE_TYPE(kinds, DragonBattle);
  namespace fd = festival_dragon_boat;
  FillFestivalKind<FestivalDragonBattleRecord, DragonBoatConfig>(kinds, CommonNewActivityData::CommonTabType::DragonBattle,
                                                                 {.build = &fd::DragonBattle, .count = &fd::DragonBattleCount});
}
