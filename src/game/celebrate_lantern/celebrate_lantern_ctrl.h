#pragma once
// CelebrateLanternCtrl: the lantern celebration. It keeps the model from the server's pushed
// State and Info, owns the celebration's window, counts the three tab reminders (the remind
// group that the HUD icon shows), sends the feature's one request, and asks the HUD to re-lay
// its icons after every state, so that the icon follows the celebration's open state.
//
// It is not reset on a reconnection: the model keeps its values until the server sends new ones.
#include <memory>
#include <optional>
#include <string>

#include "base/raw_record.h"
#include "game/celebrate_lantern/celebrate_lantern_data.h"
#include "game/common/base_controller.h"
#include "runtime/timer_quest.h"

struct SCOTCommonNewActivityView35_State;
struct SCOTCommonNewActivityView35_Info;
class CelebrateLanternView;

namespace RemindName {
inline constexpr const char* CelebrateLanternLoginReward = "CelebrateLanternLoginReward";
inline constexpr const char* CelebrateLanternDailyCharge = "CelebrateLanternDailyCharge";
inline constexpr const char* CelebrateLanternTurnTable = "CelebrateLanternTurnTable";
}  // namespace RemindName

namespace RemindGroupName {
inline constexpr const char* CelebrateLanternView = "CelebrateLanternView";
}  // namespace RemindGroupName

class CelebrateLanternCtrl : public BaseController, public Singleton<CelebrateLanternCtrl> {
 public:
  CelebrateLanternCtrl();
  ~CelebrateLanternCtrl() override;

  int GetRemindNum(const std::string& remind_name) const;
  // The celebration's request (act_type, param1, param2); every tab sends through it.
  static void SendReqDragonBoatUse(int nType, int param1 = 0, int param2 = 0);

  // The handlers; a missing message is ignored.
  void OnSCCelebrateLanternStates(const SCOTCommonNewActivityView35_State* protocol);
  void OnSCCelebrateLanternInfos(const SCOTCommonNewActivityView35_Info* protocol);

  CelebrateLanternView* GetView() const { return view_.get(); }

  std::unique_ptr<CelebrateLanternData> data;

 private:
  void RegisterAllProtocols();
  void RegisterAllEvents();
  void OnState(const SCOTCommonNewActivityView35_State& msg) { OnSCCelebrateLanternStates(&msg); }
  void OnInfo(const SCOTCommonNewActivityView35_Info& msg) { OnSCCelebrateLanternInfos(&msg); }
  // The record of server type `type` read into `out`; false (the sub-activity then keeps what it
  // had) when the message lacks it or it does not decode, each with a log line.
  template <class Record>
  bool Read(const SCOTCommonNewActivityView35_Info& info, const char* what, int type, Record& out) const;
  void FlushTab(int tab) const;
  // The award popup opens once per frame, with the last list a draw answer brought.
  void OpenAwardsNextFrame(WheelAwardList awards);

  std::unique_ptr<CelebrateLanternView> view_;
  std::optional<WheelAwardList> pending_awards_;
  ScopedQuest awards_quest_;
};
