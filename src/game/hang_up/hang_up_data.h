#pragma once
// HangUpData: the client's copy of the idle hang-up. The server accrues the rewards; the model
// keeps the area hung up in, its start, the last preview's rewards and whether any preview of
// this hang-up showed a reward, and derives the state from them: 0 idle, 1 hanging up, 2
// stopped with a reward to take.
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "protocol/hang_up_msg.h"

class HangUpData : public Singleton<HangUpData> {
 public:
  enum State : int { kIdle = 0, kHangingUp = 1, kRewardToTake = 2 };

  HangUpData();
  ~HangUpData();

  void SetHangTime(double time) { hangUpTime = time; }
  double GetHangTime() const { return hangUpTime; }
  void SetNowHangUpId(int area_id) { hangUpMapId = area_id; }
  int GetNowHangUpId() const { return hangUpMapId; }
  void SetHangUpState(int s) { state = s; }
  int GetHangUpState() const { return state; }
  bool GetIsHasReward() const { return isHasReard.value_or(false); }
  // False also drops the last preview's rewards; true touches only the flag.
  void SetIsHasReward(bool has);
  // The last preview's rewards; empty when none.
  const std::vector<MsgHangUpReward>& GetReward() const;
  // Hanging up while an area is set; else a reward to take when a preview showed one; else idle.
  void ChangeState();
  // Keeps the preview's rewards and count; the first reward with an amount sets the flag, which
  // a preview never clears.
  void SetShowReward(const SCShowRewadHangUp& msg);

  int hangUpMapId = 0;
  int state = kIdle;
  double hangUpTime = 0;
  std::optional<bool> isHasReard;
  std::optional<std::vector<MsgHangUpReward>> baseReward;
  std::optional<int> rewardCount;
};
