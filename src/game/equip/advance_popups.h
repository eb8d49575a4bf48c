#pragma once
// The advance tab's four popups, each made once by the refinement controller and opened by it
// with its parameters (view_param):
// - AdvanceEquipSelectView (view name): a check-box grid of the bag pieces that may be
//   sacrificed; every tick writes the choice into the model's advanceAddRateItems and redraws
//   the advance tab, so the rates behind follow at once. Closing keeps what was written.
// - AdvancePreviewView (no view name): the position's soul attributes, those got first.
// - AdvanceTipsView (no view name): asks before an advance below 100 %, with a tick that stops
//   the question for the rest of the run.
// - AdvanceSuccessView (view name): the worn piece, the soul attributes now held, the one just
//   gained and the attribute changes of the new level.
// All four are modal, share the refinement atlas and are released 5 s after closing.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;
class GridScrollEx;
class ListView;

namespace NodeName {
// The first cell of the sacrifice picker's grid, for the guides.
inline constexpr const char* EquipSysSelectEquipCell = "EquipSysSelectEquipCell";
}  // namespace NodeName

// The record of a row placeholder of equip_sys_ui_cfg as a row layout: a placeholder's children
// are the row's widgets (the window never builds them itself). An empty layout when missing.
LayoutRecord AdvanceRowLayout(int record, const char* ph_name);

class AdvanceEquipSelectView : public XuiBaseView {
 public:
  static constexpr int kColumns = 5;
  static constexpr float kRowHeight = 70;
  AdvanceEquipSelectView();
  ~AdvanceEquipSelectView() override;
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override;

  // The cell at a grid place (from 0) and a tick press on it, as a touch does.
  GridScrollEx* GetGrid() const { return grid_.get(); }
  void OnClickCell(int place);
  void OnClickSure();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  void FillGrid();
  void SetTicks();
  void UpdateRate();
  void WriteChoice();
  int Slot() const;
  std::unique_ptr<GridScrollEx> grid_;
};

class AdvancePreviewView : public XuiBaseView {
 public:
  AdvancePreviewView();
  ~AdvancePreviewView() override;
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class AdvanceTipsView : public XuiBaseView {
 public:
  AdvanceTipsView();
  ~AdvanceTipsView() override;
  void OnClickSure();
  void OnClickWatch();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

 private:
  void Draw();
};

class AdvanceSuccessView : public XuiBaseView {
 public:
  AdvanceSuccessView();
  ~AdvanceSuccessView() override;
  // Plays a UI effect once at (x, y) on the popup.
  void SetShowPlayEff(int effect_id, float x, float y);
  BaseCell* GetCell() const { return cell_.get(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::unique_ptr<BaseCell> cell_;
  std::unique_ptr<ListView> list_;
};
