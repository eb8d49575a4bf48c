#pragma once
// ActivityData: the daily activities the player takes part in now (the activity guide state,
// one entry per activity id), and the camp battle's death countdown.
#include <set>

#include "base/singleton.h"

namespace DAILY_ACTIVITY_TYPE {
inline constexpr int ZHEN_YING = 5;  // the camp battle
}  // namespace DAILY_ACTIVITY_TYPE

class ActivityData : public Singleton<ActivityData> {
 public:
  // The countdown's overlay key and its seconds; the back-home revive goes out after kReviveDelay.
  static constexpr const char* kZhenyingMiddle = "zhenying_middle";
  static constexpr int kCountdownSeconds = 5;
  static constexpr double kReviveDelay = 3;

  ActivityData();
  ActivityData(const ActivityData&) = delete;
  ActivityData& operator=(const ActivityData&) = delete;

  bool IsOnActivity(int act_id) const { return guide_.count(act_id) > 0; }
  void SetActivityGuide(int act_id, bool on) {
    if (on) guide_.insert(act_id);
    else guide_.erase(act_id);
  }
  // The camp battle's death screen: a centred countdown, and the back-home revive 3 s later.
  static void ShowZhenyingFuhuoCountdown();

 private:
  std::set<int> guide_;
};
