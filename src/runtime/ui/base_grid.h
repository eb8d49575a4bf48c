#pragma once
// BaseGrid: a paged grid of cells (BaseCell unless another render is given). Pages stand side
// by side in a horizontal scroll view, `col` x `row` cells a page, cells counted from 0 across
// the page, row by row from the top. SetDataList fills cells by index (from 0); cells without
// data are emptied. A RadioButton set with SetRadioBtn follows the page shown.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_value.h"

class RadioButton;

class BaseGrid {
 public:
  using RenderFactory = std::function<std::unique_ptr<BaseRender>()>;
  using SelectCallback = std::function<void(BaseRender* cell, int index)>;
  struct CellsParam {
    int cell_count = 0;
    int col = 1;
    int row = 1;
    float w = BaseCell::kSize;  // a cell's size
    float h = BaseCell::kSize;
    bool is_show_tips = true;
    RenderFactory itemRender;  // empty: BaseCell
  };
  BaseGrid() = default;
  BaseGrid(const BaseGrid&) = delete;
  BaseGrid& operator=(const BaseGrid&) = delete;
  ~BaseGrid();

  // Makes the grid's view (placed with AddTo) and its cells; a second call does nothing.
  void CreateCells(const CellsParam& param);
  void AddTo(Node* parent, float x, float y, int z = 0);
  ScrollView* GetView() const { return view_.as<ScrollView>(); }

  void SetDataList(const std::map<int, ViewValue>& list);
  void SetDataList(const std::vector<ViewValue>& list);  // element k at cell k
  void SetSelectCallBack(SelectCallback fn) { select_cb_ = std::move(fn); }
  void SelectCellByIndex(int index);
  int GetSelectIndex() const { return select_; }
  BaseRender* GetCell(int index) const;
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  int GetPageCount() const { return pages_; }
  // Pages are counted from 1.
  void ChangeToPage(int page);
  int GetCurPageIndex() const;
  void SetRadioBtn(RadioButton* radio);

 private:
  std::unique_ptr<ScrollView> own_view_;
  NodeRef view_;
  std::vector<std::unique_ptr<BaseRender>> cells_;
  CellsParam param_;
  int pages_ = 0;
  int select_ = -1;
  SelectCallback select_cb_;
  RadioButton* radio_ = nullptr;
};
