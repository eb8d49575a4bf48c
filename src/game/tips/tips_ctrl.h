#pragma once
// The item tip and the rules window, through the widget kit's tip services that this
// controller owns (`TipsCtrl.Instance:OpenItem`, `DescTip.Instance:SetContent`).
#include "game/common/base_controller.h"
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

 private:
  ItemTipService item_tip_;
  DescTipService desc_tip_;
};
