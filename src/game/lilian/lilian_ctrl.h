#pragma once
// LilianCtrl: the experience trial's controller. It owns the model and the trial's windows: the
// trial window (LiLianView), the layer tips, the stage pass window that the myth tower opens too
// (lilian_pass_view) and, until the guide's own feature comes, the equipment-grade guide. It
// sends the trial's requests (CSReqLilian), keeps the model from the trial's three messages,
// counts the full-accrual reminder under Lilian and asks for a refresh 300 s after the last
// rewards message. On each new open-server day it opens the trial window (never on a cross
// server, and only where the function-opening gate lets it show); a day count that arrives
// before the main role's information (the time message answers the first heartbeat) waits for
// it, so the gate judges the role that entered.
#include <memory>
#include <string>

#include "game/common/base_controller.h"
#include "game/lilian/lilian_data.h"
#include "runtime/timer_quest.h"

class EquipGuideView;
class LiLianView;
class LilianPassView;
class LilianTipsView;

namespace RemindName {
// The experience trial's accrual is full.
inline constexpr const char* Lilian = "Lilian";
}  // namespace RemindName
namespace RemindGroupName {
// The trial's HUD icon (row "72").
inline constexpr const char* LilianGroup = "LilianGroup";
}  // namespace RemindGroupName

class LilianCtrl : public BaseController, public Singleton<LilianCtrl> {
 public:
  static constexpr double kRefreshSeconds = 300;
  enum ReqType { kChallenge = 1, kRefresh = 2, kTake = 3 };

  LilianCtrl();
  ~LilianCtrl() override;
  LilianData* GetData() const { return data_.get(); }

  // CSReqLilian with the type (1 challenge, 2 refresh, 3 take).
  static void LilianReq(int type);
  // Shows the layer in the tips window.
  void OpenTips(int layer);
  int GetRemindNum(const std::string& remind_name) const;
  // Recounts the reminder; for Lilian also restarts the 300 s refresh.
  void DoRemind(const std::string& remind_name);

  void OnSCLilianInfo(const SCLilianInfo& msg);
  void OnSCLilianRewardsInfo(const SCLilianRewardsInfo& msg);
  void OnSCLilianWin(const SCLilianWin& msg);

  LiLianView* GetView() const { return view_.get(); }
  LilianTipsView* GetTipsView() const { return tips_view_.get(); }
  EquipGuideView* GetEquipGuideView() const { return equip_guide_view_.get(); }
  bool IsRefreshPending() const { return refresh_timer_.pending(); }

  // The stage pass window: the trial, the myth tower and the moon-spirit tower open it after a
  // won fight, with the pass state set in YueLingData.
  std::unique_ptr<LilianPassView> lilian_pass_view;

 private:
  void OnOpenServerDay();

  std::unique_ptr<LiLianView> view_;
  std::unique_ptr<LilianTipsView> tips_view_;
  std::unique_ptr<EquipGuideView> equip_guide_view_;
  std::unique_ptr<LilianData> data_;
  ScopedQuest refresh_timer_;
  bool main_role_known_ = false;
  bool open_pending_ = false;
};
