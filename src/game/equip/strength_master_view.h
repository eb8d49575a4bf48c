#pragma once
// StrengthMaster: the strengthening suit popup of the controller's current group
// (EquipSysCtrl::curZhuang): the group's ten positions with their levels, the group's
// description, its suit steps (lit ones in their colours, the others grey) and, once the next
// step can be lit, the light-up button in place of the close button. Made once by the controller
// and flushed by it after each suit message; every close releases it at once, so each opening
// loads it anew.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class ListView;

class StrengthMaster : public XuiBaseView {
 public:
  static constexpr int SpecialFive = 5;  // the god-field group
  static constexpr int kCells = 10;

  StrengthMaster();
  ~StrengthMaster() override;

  void Close() override;
  void OnClickLightUp();

  // What tests and the gallery read.
  ListView* GetStepList() const { return step_list_.get(); }
  BaseCell* GetCell(int k) const;  // k from 0

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::vector<std::unique_ptr<BaseCell>> cells_;
  std::unique_ptr<ListView> step_list_;
};
