#pragma once
// LuckyTurntableCtrl: the lucky turntable's controller. It owns the model, the turntable window
// (view name LuckyTurntableView, opened from its HUD icon) and one record window, counts the red
// dot RemindName::LuckyTurntable and handles SCLuckyTurntableInfo by its kind:
// - 1, the state: a changed openFlag first asks the HUD to re-lay its icons (the gate shows the
//   icon only while the activity is open); the seven fields are stored, the window flushed with
//   "turntable", the red dot recounted and the draw gate opened;
// - 2, the server-wide records: stored, the window flushed with "server_record";
// - 3, the player's records: stored and handed to the record window, which opens;
// - any other kind is ignored.
//
// A draw goes through a paid-request gate: a double tap, or taps between the draw and the state
// it brings, send one draw.
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/lucky_turntable/lucky_turntable_data.h"

struct SCLuckyTurntableInfo;
class LuckyTurntableView;
class LuckyTurntableRecordView;

namespace RemindName {
inline constexpr const char* LuckyTurntable = "LuckyTurntable";
}  // namespace RemindName
namespace RemindGroupName {
// The remind group of the turntable's HUD icon (its icon row names it).
inline constexpr const char* LuckyTurntableGroup = "LuckyTurntableGroup";
}  // namespace RemindGroupName

class LuckyTurntableCtrl : public BaseController, public Singleton<LuckyTurntableCtrl> {
 public:
  LuckyTurntableCtrl();
  ~LuckyTurntableCtrl() override;

  void OnSCLuckyTurntableInfo(const SCLuckyTurntableInfo& msg);
  // Sends CSLuckyTurntableReq with the kind (LuckyTurntableData::ReqType).
  static void LuckyTurntableReq(int reqType);
  // A draw through the gate; false when one is still awaiting its state.
  bool SendDraw();
  int GetRemindNum() const { return data ? data->GetRemindNum() : 0; }

  LuckyTurntableView* GetView() const { return view.get(); }
  LuckyTurntableRecordView* GetRecordView() const { return personalRecordView.get(); }

  std::unique_ptr<LuckyTurntableData> data;
  std::unique_ptr<LuckyTurntableView> view;
  std::unique_ptr<LuckyTurntableRecordView> personalRecordView;

 private:
  PaidRequestGate draw_gate_{"[LuckyTurntableCtrl] draw"};
};
