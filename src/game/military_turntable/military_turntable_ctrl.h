#pragma once
// MilitaryTurntableCtrl: the military points wheel. It owns the wheel's model and window, sends
// the wheel's request and handles its answer: a full state is stored and redraws the window; a
// spin result is stored and plays on the window. After every answer the arena's military
// reminder is recounted and the arena window's military-rank page, when open, redrawn.
//
// The turning state ends with the full state that answers the claim: the one whose reward list
// is not empty, or the first full state after the claim went out whatever its list (a reply
// without rewards must not lock the wheel for good). A full state while the pointer still turns,
// before its claim, leaves it turning.
#include <memory>

#include "game/common/base_controller.h"
#include "game/military_turntable/military_turntable_data.h"

class MilitaryTurntableView;

class MilitaryTurntableCtrl : public BaseController, public Singleton<MilitaryTurntableCtrl> {
 public:
  MilitaryTurntableCtrl();
  ~MilitaryTurntableCtrl() override;
  MilitaryTurntableData* GetData() const { return data.get(); }
  MilitaryTurntableView* GetView() const { return view_.get(); }

  // Sends nType with nParam1 (0 when not given).
  static void CSMilitrayTurntableReq(int n_type, int n_param = 0);
  void OnSCMilitaryTurntableInfo(const SCMilitaryTurntableInfo& msg);

  std::unique_ptr<MilitaryTurntableData> data;

 private:
  std::unique_ptr<MilitaryTurntableView> view_;
};
