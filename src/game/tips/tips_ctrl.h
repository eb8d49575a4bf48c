#pragma once
// The item tip and the rules window, through the widget kit's tip services that this
// controller owns (`TipsCtrl.Instance:OpenItem`, `DescTip.Instance:SetContent`).
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "runtime/models/scene.h"
#include "runtime/ui/ui_services.h"

struct ItemRecord;

// The actions of the item tip's buttons.
namespace EquipTip {
inline constexpr int HANDLE_USE = 1;
}  // namespace EquipTip

class TipsCtrl : public BaseController, public Singleton<TipsCtrl> {
 public:
  TipsCtrl();
  void OpenItem(const ViewValue& item, int from = 0, const ViewValue& param = ViewValue()) {
    item_tip_.OpenItem(item, from, param);
  }
  // Performs a tip button's action on the bag record; HANDLE_USE uses one of it.
  void UseItem(int handle_type, const ItemRecord& record);

  // The buff tip: the buffs of one group (the HUD's buff panel opens and closes it).
  void OpenBuffTip(std::vector<BuffVo> group) {
    buff_tip_group = std::move(group);
    buff_tip_open = true;
  }
  void CloseBuffTip() {
    buff_tip_open = false;
    buff_tip_group.clear();
  }
  bool buff_tip_open = false;
  std::vector<BuffVo> buff_tip_group;
  // The first-recharge tip over the HUD.
  void OpenFirstChargeTips() {
    first_charge_tip_open = true;
    ++first_charge_tip_opens;
  }
  void CloseFirstChargeTips() { first_charge_tip_open = false; }
  bool first_charge_tip_open = false;
  int first_charge_tip_opens = 0;

 private:
  ItemTipService item_tip_;
  DescTipService desc_tip_;
};
