#pragma once
// FourInagesCtrl: the four symbols. It owns the model (FourInagesData) and the window
// (FourInagesView, reached by that view name) for the whole run and keeps the levels of
// SCFourInagesInfo. Every change of the levels, of four-symbols items or materials in the bag, or of
// worn equipment (the worn-equipment model's changes and ITEM_EQUIP_CHANGE) recounts the
// FourInages reminder and redraws the window's tab (the redraw waits while it is closed). An
// info that raises a system plays the upgrade effect on the open window; the first info after
// start never does. Every subscription is a scoped handle, so a destroyed controller is called
// by none.
#include <memory>
#include <optional>
#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/four_inages/four_inages_data.h"
#include "runtime/event_system.h"

struct SCFourInagesInfo;
class FourInagesView;

class FourInagesCtrl : public BaseController, public Singleton<FourInagesCtrl> {
 public:
  // The upgrade effect and where it plays in the window.
  static constexpr int kUpgradeEffect = 1000;
  static constexpr float kUpgradeEffectX = 300, kUpgradeEffectY = 250;

  FourInagesCtrl();
  ~FourInagesCtrl() override;
  FourInagesCtrl(const FourInagesCtrl&) = delete;
  FourInagesCtrl& operator=(const FourInagesCtrl&) = delete;

  // CSFourInages {param_1}: raises that system a level (0 when none is given).
  static void SendCSFourInagesReq(std::optional<int> param_1 = std::nullopt);
  void OnSCFourInagesInfo(const SCFourInagesInfo& protocol);
  // The FourInages count; 0 for any other name.
  int GetRemind(const std::string& remind_name) const;
  void OnItemChangeCallBack(int change_type, std::optional<int> item_id);
  void EquipmentDataChangeCallback();

  std::unique_ptr<FourInagesData> data;
  std::unique_ptr<FourInagesView> view;

 private:
  void RegisterAllProtocls();
  void FlushTab() const;
  void RegisterRemind() const;

  // Held here only: the models hold them weakly, so none outlives the controller.
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  std::shared_ptr<EquipData::ChangeFn> equip_fn_;
  ScopedEvent item_equip_event_;
};
