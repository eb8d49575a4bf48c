#pragma once
// EquipChooseView: the equipment choose popup (view name "EquipmentChooseView"), made once by
// EquipSysCtrl. It shows the bag records a caller hands to EquipSysCtrl::OpenChooseEquipView in
// a grid as large as the bag (8 columns, the bag's cell count read at the first load); a touch
// on a filled cell opens the item tip with the caller's origin (the view parameter's `fromView`,
// else the bag's) and the caller's parameter table, to which the popup adds `func`, a closure
// that closes the popup: the tip runs it after the player's action on the item. Modal, closes
// on a touch outside; layout equip_sys_ui_cfg 11; released 5 s after closing.
//
// A list longer than the grid shows the first cells' worth (the rest is logged); an empty list
// shows empty cells.
#include <functional>
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class GridScrollEx;

class EquipChooseView : public XuiBaseView {
 public:
  static constexpr int kColumns = 8;
  static constexpr float kCellSize = 68;

  EquipChooseView();
  ~EquipChooseView() override;

  // A cell touched (the grid's select callback).
  void OnClickCell(BaseRender* cell);
  GridScrollEx* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<GridScrollEx> grid_;
};

// The popup's cell: an item cell on the common background that opens no tip of its own.
class EquipChooseCell : public BaseCell {
 public:
  static constexpr float kSelectSize = 65;
  EquipChooseCell();

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override;
};
