#pragma once
// BaseGrid: a paged grid of cells (BaseCell unless another render is given). Pages stand side
// by side in a horizontal scroll view, `col` x `row` cells a page, cells counted from 0 across
// the page, row by row from the top. SetDataList fills cells by index (from 0); cells without
// data are emptied. A RadioButton set with SetRadioBtn follows the page shown.
//
// A grid may carry a grid name (which grid a clicked cell belongs to), a rule for which cells
// are open (a locked cell shows grey and still takes clicks, so its owner can offer to open
// it) and a click callback with the click kind (single or double, CLICK_TYPE). The grid's own
// page turns (TurnPage) ask the page-change callback first, which may refuse the turn with
// SetIsCanChangePage (false); ChangeToPage always goes.
//
// A grid of many cells may make them a batch at a time (`cells_per_step`): the first batch on
// the call, the rest through the step pool on the following frames, in index order, so no frame
// makes them all. Until a cell is made GetCell gives null for it and GetCellCount counts the cells
// made; what SetDataList and the open rule said before it is applied when it is made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_value.h"

class RadioButton;

class BaseGrid {
 public:
  using RenderFactory = std::function<std::unique_ptr<BaseRender>()>;
  using SelectCallback = std::function<void(BaseRender* cell, int index)>;
  using ClickCallback = std::function<void(BaseRender* cell, int click_kind)>;
  using PageChangeCallback = std::function<void(BaseGrid* grid, int page, int prev_page)>;
  struct CellsParam {
    int cell_count = 0;
    int col = 1;
    int row = 1;
    float w = BaseCell::kSize;  // a cell's size
    float h = BaseCell::kSize;
    bool is_show_tips = true;
    RenderFactory itemRender;  // empty: BaseCell
    // The data key of the first cell (0 or 1): SetDataList puts key start_index + k in cell k.
    int start_index = 0;
    // True: cells without data are hidden; false: every cell shows, empty or not.
    bool show_has_data_cell = false;
    // Cells made at once and then at each step of the step pool; 0: every cell at once.
    int cells_per_step = 0;
  };
  BaseGrid() = default;
  BaseGrid(const BaseGrid&) = delete;
  BaseGrid& operator=(const BaseGrid&) = delete;
  ~BaseGrid();

  // Makes the grid's view (placed with AddTo) and its cells; a second call does nothing.
  void CreateCells(const CellsParam& param);
  // A one-page grid of w x h whose cells stand at given places (lower-left corners in the grid),
  // one cell per place, counted from 0 in the order given; each is built from `cell_layout`
  // when given (its size) and made by `factory` (BaseCell when empty). A second call does
  // nothing.
  void CreateCellsByPos(float w, float h, const std::vector<Vec2>& places, RenderFactory factory,
                        const LayoutRecord* cell_layout = nullptr);
  void AddTo(Node* parent, float x, float y, int z = 0);
  ScrollView* GetView() const { return view_.as<ScrollView>(); }

  void SetDataList(const std::map<int, ViewValue>& list);
  void SetDataList(const std::vector<ViewValue>& list);  // element k at cell k
  void SetSelectCallBack(SelectCallback fn) { select_cb_ = std::move(fn); }
  void SelectCellByIndex(int index);
  int GetSelectIndex() const { return select_; }
  BaseRender* GetCell(int index) const;
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  // Whether every cell of the grid is made.
  bool IsAllCellsMade() const { return next_cell_ >= param_.cell_count; }
  int GetPageCount() const { return pages_; }
  // Pages are counted from 1.
  void ChangeToPage(int page);
  int GetCurPageIndex() const;
  void SetRadioBtn(RadioButton* radio);

  void SetGridName(std::string name) { grid_name_ = std::move(name); }
  const std::string& GetGridName() const { return grid_name_; }
  // Which positions are open; unset: all. RefreshOpenCells redraws the grey of locked cells.
  void SetIsOpenFn(std::function<bool(int index)> fn) {
    is_open_ = std::move(fn);
    RefreshOpenCells();
  }
  bool IsCellOpen(int index) const { return !is_open_ || is_open_(index); }
  void RefreshOpenCells();
  void SetDoubleClickCallBack(ClickCallback fn) { click_cb_ = std::move(fn); }
  // Asked before a click moves the selection to another cell; false keeps the selection and
  // drops the click.
  void SetSelectGuard(std::function<bool()> fn) { select_guard_ = std::move(fn); }
  void SetPageChangeCallBack(PageChangeCallback fn) { page_cb_ = std::move(fn); }
  void SetIsCanChangePage(bool can) { can_change_page_ = can; }
  // The grid's own turn to a page (a swipe): the page-change callback may refuse it.
  void TurnPage(int page);

 private:
  void OnCellClick(BaseRender* cell);
  // Makes the next `n` cells (all that are left when n <= 0) and gives each what the grid holds
  // for it.
  void MakeCells(int n);
  // Queues the next batch while cells are left to make; false when the pool cannot take it.
  bool QueueCells();
  void ApplyData(BaseRender& cell) const;
  std::unique_ptr<ScrollView> own_view_;
  NodeRef view_;
  std::vector<std::unique_ptr<BaseRender>> cells_;
  CellsParam param_;
  // The last data list, while cells are left to make.
  std::map<int, ViewValue> pending_data_;
  bool has_pending_data_ = false;
  int next_cell_ = 0;  // the index of the next cell to make
  int pages_ = 0;
  int select_ = -1;
  SelectCallback select_cb_;
  RadioButton* radio_ = nullptr;
  std::string grid_name_;
  std::function<bool(int)> is_open_;
  std::function<bool()> select_guard_;
  ClickCallback click_cb_;
  PageChangeCallback page_cb_;
  bool can_change_page_ = true;
  int last_click_index_ = -1;
  double last_click_time_ = -1;
};
