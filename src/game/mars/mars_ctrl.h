#pragma once
// MarsCtrl: the fighting companion's controller: its list and updates from the server (each
// then refreshes the HUD's companion button), the fight switch and the companion requests other
// features send (activation, the fighting companion, the war-spirit skill).
#include <memory>

#include "game/common/base_controller.h"
#include "game/mars/mars_data.h"

class MarsCtrl : public BaseController, public Singleton<MarsCtrl> {
 public:
  MarsCtrl();
  ~MarsCtrl() override;
  MarsData* GetData() const { return data.get(); }
  // Switches the first companion between fighting and resting.
  static void SendMarsSatte();
  // CSMarsOperate with the operation (0 when none is given).
  static void SendMarsOperate(int op_type = 0);
  // CSSetMarsState for the companion (ids count from 1, the request from 0); the state is not
  // part of the request.
  static void SetMarsState(int mars_id, int state);
  // CSMarsSkillUse: the war-spirit skill.
  static void SendZhanlingSkillUse();

  std::unique_ptr<MarsData> data;

 private:
  void OnMarsList(const SCMarsList& msg);
  void OnMarsUpdate(const SCMarsUpdate& msg);
  static void FlushHud();
};
