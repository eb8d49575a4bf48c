#pragma once
// MarsCtrl: the fighting companion's controller: its list and updates from the server (each
// then refreshes the HUD's companion button) and the fight switch.
#include <memory>

#include "game/common/base_controller.h"
#include "game/mars/mars_data.h"

class MarsCtrl : public BaseController, public Singleton<MarsCtrl> {
 public:
  MarsCtrl();
  ~MarsCtrl() override;
  MarsData* GetData() const { return data.get(); }
  // Switches the companion between fighting and resting.
  static void SendMarsSatte();

  std::unique_ptr<MarsData> data;

 private:
  void OnMarsList(const SCMarsList& msg);
  void OnMarsUpdate(const SCMarsUpdate& msg);
  static void FlushHud();
};
