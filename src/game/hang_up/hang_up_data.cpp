/*
 * Stores the hang-up values and derives one state from them, the area taking precedence over the
 * reward flag.
 */
#include "game/hang_up/hang_up_data.h"

HangUpData::HangUpData() : Singleton(this, "[HangUpData] attempt to create singleton twice!") {}
HangUpData::~HangUpData() = default;

void HangUpData::SetIsHasReward(bool has) {
  isHasReard = has;
  if (!has) baseReward = std::vector<MsgHangUpReward>{};
}

const std::vector<MsgHangUpReward>& HangUpData::GetReward() const {
  // A shared empty list keeps the returned reference valid before the first preview.
  static const std::vector<MsgHangUpReward> kNone;
  return baseReward ? *baseReward : kNone;
}

void HangUpData::ChangeState() {
  if (hangUpMapId > 0) state = kHangingUp;
  else state = GetIsHasReward() ? kRewardToTake : kIdle;
}

// An empty preview replaces the list but leaves an earlier true flag standing.
void HangUpData::SetShowReward(const SCShowRewadHangUp& msg) {
  baseReward = msg.baseReward;
  rewardCount = msg.count;
  for (const MsgHangUpReward& r : msg.baseReward)
    if (r.count > 0 || r.num > 0) {
      isHasReard = true;
      break;
    }
}
