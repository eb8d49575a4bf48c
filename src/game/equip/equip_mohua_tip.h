#pragma once
// EquipMoHuaTip: the demonizing suit tip (view name EquipMoHuaTipView), made once by the
// refinement controller and opened by the demonizing tab's suit button. It shows the suit of the
// piece the demonizing tab last showed: the QunXiong suit for a slot up to QXMaxSlot, the
// ShenBing suit above; the suit's positions by name and demonizing level (green for a worn
// piece, light grey with +0 otherwise) and the country's suit rows, grey above the country's
// suit level. Modal, closes on any click; filled from the model each time it is shown and not
// redrawn while open; released 5 s after closing.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class ListView;
class RichText;

class EquipMoHuaTip : public XuiBaseView {
 public:
  static constexpr int QXMaxSlot = 10;
  static constexpr int kNames = 10;

  EquipMoHuaTip();
  ~EquipMoHuaTip() override;

  // What tests and the gallery read.
  ListView* GetRowList() const { return row_list_.get(); }
  RichText* GetName(int k) const;  // k from 1 to 10

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> row_list_;
  std::vector<RichText*> names_;
};
