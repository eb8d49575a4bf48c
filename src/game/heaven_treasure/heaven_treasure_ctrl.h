#pragma once
// HeavenTreasureCtrl: the heaven-treasure draw's controller. It owns the model, the draw window
// (HeavenTreasureView) and the storage window (HeavenTreasureStoreView); it handles the state and
// data messages, sends the draw's requests and counts the HeavenTreasure reminder of the HUD
// icon. A draw waits for its data message and a recycle for the next storage message, so a double
// tap spends once.
#include <memory>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "game/heaven_treasure/heaven_treasure_data.h"

struct SCTreasureState;
struct SCTreasureData;
class HeavenTreasureView;
class HeavenTreasureStoreView;

namespace RemindName {
// The HUD icon's count: a draw item held, a reward row to claim or the storage holding a drawn
// item. Its count redraws both heaven windows.
inline constexpr const char* HeavenTreasure = "HeavenTreasure";
// The draw window's own name: recounted by its redraw, with no counter of its own.
inline constexpr const char* HeavenTreasureView = "HeavenTreasureView";
}  // namespace RemindName

namespace RemindGroupName {
inline constexpr const char* HeavenTreasureGroup = "HeavenTreasureGroup";
}  // namespace RemindGroupName

class HeavenTreasureCtrl : public BaseController, public Singleton<HeavenTreasureCtrl> {
 public:
  HeavenTreasureCtrl();
  ~HeavenTreasureCtrl() override;
  HeavenTreasureCtrl(const HeavenTreasureCtrl&) = delete;
  HeavenTreasureCtrl& operator=(const HeavenTreasureCtrl&) = delete;

  // `actType` 0 the data, 1 a draw of kind `index` (through the draw gate), 2 the claim of row
  // `index`.
  void CSTreasureReq(int actType, int index = 0);
  // Recycles the storage's records of store class `type` (through the recycle gate).
  void CommonActivStoreRecycle(int type = 0);
  int GetRemindNum(const std::string& remind_name) const;

  // Keeps the state, closes the window of an ended draw, re-lays the HUD icons and asks for the
  // data.
  void OnTreasureState(const SCTreasureState& msg);
  void OnTreasureData(const SCTreasureData& msg);

  PaidRequestGate& DrawGate() { return draw_gate_; }
  PaidRequestGate& StoreGate() { return store_gate_; }

  std::unique_ptr<HeavenTreasureData> data;
  std::unique_ptr<HeavenTreasureView> view;
  std::unique_ptr<HeavenTreasureStoreView> store_view;

 private:
  void OnItemChange(int change_type, std::optional<int> item_id);
  // The draw's particles for the draw button stored last: 1, 3 or 5.
  void FlyDrawEffect();

  PaidRequestGate draw_gate_{"[HeavenTreasureCtrl] draw", PaidRequestGate::Wait::kAnswer};
  PaidRequestGate store_gate_{"[HeavenTreasureCtrl] recycle", PaidRequestGate::Wait::kAnswer};
  std::shared_ptr<ItemData::ChangeFn> item_change_;
  bool remind_registered_ = false;
  bool tip_buttons_registered_ = false;
};
