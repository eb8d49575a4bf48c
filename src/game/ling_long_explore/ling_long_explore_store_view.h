#pragma once
// LingLongExploreStoreView: the library hunts' window of the treasure hunt's draw warehouse: the
// whole warehouse (up to 520 items) in a paged grid of 9 x 6 a page over ten pages, taking every
// item out into the bag and using the experience items at once. A tap on a filled cell opens its
// tip from the warehouse.
#include <memory>

#include "game/common/xui_base_view.h"

class BaseGrid;
class BaseRender;
class RadioButton;

class LingLongExploreStoreView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "ling_long_explore";
  static constexpr int kStoreLayout = 2;
  static constexpr int kCols = 9, kRows = 6, kPages = 10;
  static constexpr int kCells = kCols * kRows * kPages;

  LingLongExploreStoreView();
  ~LingLongExploreStoreView() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  RadioButton* GetRadio() const { return radio_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void OnCellClick(BaseRender* cell, int click_kind);
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<RadioButton> radio_;
};
