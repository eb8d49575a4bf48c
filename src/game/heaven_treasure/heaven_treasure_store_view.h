#pragma once
// HeavenTreasureStoreView: the heaven-treasure storage window: the drawn items of the activity
// storage in a 200-cell paged grid (10 x 5 a page), taking them all out into the bag and
// recycling them. A double tap on a cell opens its tip, which takes the item out.
#include <memory>

#include "game/common/xui_base_view.h"

class BaseGrid;
class BaseRender;
class RadioButton;

class HeavenTreasureStoreView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "heaven_treasure_store_ui_cfg";
  static constexpr int kPages = 4, kToggles = 8;

  HeavenTreasureStoreView();
  ~HeavenTreasureStoreView() override;
  BaseGrid* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnCellClick(BaseRender* cell, int click_kind);
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<RadioButton> radio_;
};
