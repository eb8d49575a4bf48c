#pragma once
// GridScrollEx: a vertical scrolling grid of cells over a fixed number of slots. The cells are
// built a few per frame (a bag of hundreds of slots never stalls a frame) and the owner hears
// once all are built. Data is a list by position (from 0); a position without data shows an
// empty cell. A click reaches the select callback with its kind: a second click on the same
// cell within kDoubleClickGap seconds is a double click.
//
// In multi-select mode a click does not move a single selection: the owner decides what the
// click means and marks the cells it holds selected with SetSelected (the select callback fires
// as usual).
//
// With step 0 every cell is built at once; that is how small fixed grids (a column of tick
// boxes) use it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_value.h"

struct CLICK_TYPE {
  enum : int { SINGLE = 1, DOUBLE = 2 };
};

class GridScrollEx {
 public:
  static constexpr double kDoubleClickGap = 0.3;
  static constexpr int kDefaultStep = 12;
  using RenderFactory = std::function<std::unique_ptr<BaseRender>()>;
  using SelectCallback = std::function<void(BaseRender* cell, int click_kind)>;

  struct Param {
    float w = 0, h = 0;        // the view's size
    int columns = 1;
    float row_height = BaseCell::kSize;
    float cell_width = 0;      // 0: the view's width divided by the columns
    int max_count = 0;         // slots
    int step = kDefaultStep;   // cells built per frame; 0: all at once
    bool multi_select = false;
    RenderFactory itemRender;  // empty: BaseCell
  };

  GridScrollEx() = default;
  GridScrollEx(const GridScrollEx&) = delete;
  GridScrollEx& operator=(const GridScrollEx&) = delete;
  ~GridScrollEx();

  // Makes the view; a second call does nothing. `on_built` runs once all cells exist.
  void Create(const Param& param, std::function<void()> on_built = nullptr);
  void AddTo(Node* parent, float x, float y, int z = 0);
  ScrollView* GetView() const { return view_.as<ScrollView>(); }

  void SetSelectCallBack(SelectCallback fn) { select_cb_ = std::move(fn); }
  void SetDataList(std::vector<ViewValue> list);
  const std::vector<ViewValue>& GetDataList() const { return data_; }
  std::vector<ViewValue>& MutableDataList() { return data_; }
  // The cell at a position (from 0) once built, else null.
  BaseRender* GetCell(int index) const;
  std::vector<BaseRender*> GetAllCell() const;
  int GetBuiltCount() const { return static_cast<int>(cells_.size()); }
  bool IsAllBuilt() const { return built_all_; }
  int GetMaxCount() const { return param_.max_count; }
  int GetRowCount() const;
  // Grows or shrinks the slot count (cells beyond it are removed; new ones built at once).
  void SetMaxCount(int count);
  void JumpToTop();
  // Multi-select mode: positions selected now.
  bool IsSelected(int index) const;
  void SetSelected(int index, bool on);

 private:
  void BuildSome(int n);
  void BuildCell(int index);
  void Place(BaseRender& cell, int index) const;
  void LayoutInner();
  float RowPitch() const;
  void OnCellClick(BaseRender* cell);
  void Draw(BaseRender& cell, int index);

  std::unique_ptr<ScrollView> own_view_;
  NodeRef view_;
  Param param_;
  std::vector<std::unique_ptr<BaseRender>> cells_;
  std::vector<ViewValue> data_;
  std::vector<bool> selected_;
  float cell_height_ = 0;  // the tallest cell built
  ScopedQuest build_quest_;
  std::function<void()> on_built_;
  bool built_all_ = false;
  bool jump_top_when_built_ = false;
  SelectCallback select_cb_;
  int last_click_index_ = -1;
  double last_click_time_ = -1;
};
