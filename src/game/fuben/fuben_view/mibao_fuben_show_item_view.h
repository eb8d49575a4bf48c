#pragma once
// MibaoFuBenShowItemView: the secret-treasure dungeon's chest preview, a modal grid of the
// current chest library (4 columns; 3 rows, or as many as a longer library needs, scrolling),
// taken chests greyed and marked with their quality frame off, the keys needed for the next
// chest and a buy button for keys. It has no view name: only FubenCtrl opens, flushes and closes
// it. While it is open the panel's opener is hidden.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

class BaseGrid;

// A chest of the preview: an item cell whose quality frame can be switched off and which carries
// the taken mark once it has been taken.
class MibaoShowItemCell : public BaseCell {
 public:
  void SetTaken(bool taken);
  bool IsTaken() const { return taken_; }
  Node* GetTakenMark() const { return mark_.get(); }
  bool IsQualityEffectOn() const { return quality_on_; }

 protected:
  void FlushCallBack() override;

 private:
  bool taken_ = false;
  bool quality_on_ = true;
  NodeRef mark_;
};

class MibaoFuBenShowItemView : public XuiBaseView {
 public:
  MibaoFuBenShowItemView();
  ~MibaoFuBenShowItemView() override;

  static constexpr int kCols = 4;
  static constexpr int kRows = 3;
  BaseGrid* GetGrid() const { return grid_.get(); }
  MibaoShowItemCell* GetChest(int slot) const;
  void OnClickBuy();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void MakeGrid(int rows);
  std::unique_ptr<BaseGrid> grid_;
  int grid_rows_ = 0;
};
