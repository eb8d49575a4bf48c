#pragma once
// ActiveDegreeCtrl: the daily vitality controller. It makes the vitality window
// (ViewName::ActiveDegree) and the model, counts RemindName::ActiveDegree (the claimable reward
// rows, 0 while the gate refuses the window) and takes the player to a task's NPC.
//
// The system defines no vitality message: the vitality request sends nothing, no record is ever
// stored, and the claim buttons change nothing. Its call points (kinds 1 and 3 when the main
// role's information arrives, 1 when the window loads, 2 with a reward row's position on a
// claim) are kept so that a request can be put in one place.
#include <memory>
#include <string>

#include "game/active_degree/active_degree_data.h"
#include "game/common/base_controller.h"

class ActiveDegreeView;

namespace RemindName {
inline constexpr const char* ActiveDegree = "ActiveDegree";
}  // namespace RemindName

class ActiveDegreeCtrl : public BaseController, public Singleton<ActiveDegreeCtrl> {
 public:
  ActiveDegreeCtrl();
  ~ActiveDegreeCtrl() override;

  // Sends nothing: the system has no vitality request.
  static void SendActivenessActivityReq(int kind, int grade = 0);
  int GetRemindNum(const std::string& remind_name) const;
  // The quick transport to the point where that NPC stands; nothing without one.
  void TransportToNpc(int32_t npc_id);
  void CloseMyView();

  ActiveDegreeView* GetView() const { return view_.get(); }

  std::unique_ptr<ActiveDegreeData> data;

 private:
  std::unique_ptr<ActiveDegreeView> view_;
};
