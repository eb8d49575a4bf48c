#pragma once
// MultiGuaJiCtrl: the multi-player idle maps, as far as the HUD's top-right corner needs them:
// whether the role idles on one (isGuaJi), the requests to leave the map and to change the
// idle point, and the server's idle information, which re-decides the corner's controls,
// counts down the idle's remaining time and shows the experience gained.
//
// The countdown is a one-second quest held by the HUD's small parts (their flush timer), so it
// goes when the HUD goes; it reads the end time from this controller at each tick. The HUD
// installs what reaches its small parts (hud) while it lives; without it nothing is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "game/common/base_controller.h"
#include "runtime/timer_quest.h"

struct SCMultiGuaJiInfo;

namespace ViewName {
inline constexpr const char* MultiGuaJi = "MultiGuaJi";
inline constexpr const char* MultiGuaJiResult = "MultiGuaJiResult";
}  // namespace ViewName

namespace MultiGuaJiOp {
inline constexpr int Enter = 1;
inline constexpr int ChangePoint = 3;
inline constexpr int Back = 4;
}  // namespace MultiGuaJiOp

class MultiGuaJiCtrl : public BaseController, public Singleton<MultiGuaJiCtrl> {
 public:
  // The idle panel of the HUD's top-right corner.
  struct Hud {
    std::function<void(const std::string&)> set_left_time;
    std::function<void(const std::string&)> set_sum_exp;
    std::function<bool()> has_timer;
    std::function<void(ScopedQuest)> set_timer;  // an empty quest cancels the running one
  };
  static inline Hud hud;

  MultiGuaJiCtrl();

  // 0 outside multi-player idle; above 0 while the role is in it (1 on entering, then the
  // server's idle state).
  int isGuaJi = 0;

  // Enters an idle map (isGuaJi becomes 1 at once).
  void sendEnter();
  // Leaves the idle map.
  void sendBack();
  // Changes the idle point.
  void sendChangePointReq();

  // Server Unix seconds at which the idle ends (the last protoType 1).
  int64_t GetEndTime() const { return end_time_; }
  // The remaining-time text at the server time now: "" once the end is reached.
  std::string RemainTimeText() const;

 private:
  void OnMultiGuaJiInfo(const SCMultiGuaJiInfo& msg);
  static void SendReq(int op_type);
  static void FlushHud();

  int64_t end_time_ = 0;
};
