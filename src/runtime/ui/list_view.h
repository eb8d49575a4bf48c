#pragma once
// ListView: a scrolling list of renders over a data list (positions counted from 1). Only the
// rows in view (and one row either side) have a render; scrolling hands the renders of rows
// that leave the view to the rows that enter it, so a list of thousands of records keeps a
// screenful of widgets. Every item has the size of the item layout (or of the first render).
//
// GetItemAt (index) answers for rows that have a render; ChangeToIndex brings a row into view
// first, so guides and features reach the row they scrolled to. An item thicker than the list
// (across its direction) is scaled down to the list's thickness, so every item shows whole.
//
// GridScroll: the same with several renders per row.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/view/view_value.h"

class ListView {
 public:
  // Keep: the rows stay where they stood, counted from the top (a list whose data the server
  // replaces or grows while the player reads it).
  enum JumpDirection { Top = 1, Bottom = 2, Keep = 3 };
  using RenderFactory = std::function<std::unique_ptr<BaseRender>()>;
  using SelectCallback = std::function<void(BaseRender* render, int index)>;

  // `item_config`: the item layout each render is built from (may be null).
  static std::unique_ptr<ListView> Create(float x, float y, float w, float h, ScrollDirection dir,
                                          RenderFactory factory, const LayoutRecord* item_config = nullptr);
  ListView(ScrollDirection dir, RenderFactory factory, const LayoutRecord* item_config, int columns);
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;
  virtual ~ListView();

  ScrollView* GetView() const { return view_.as<ScrollView>(); }
  // Places the list under `parent` (the parent owns the widget from then on).
  void AddTo(Node* parent, int z = 0);
  std::unique_ptr<ScrollView> TakeView();

  void SetDataList(std::vector<ViewValue> list);
  const std::vector<ViewValue>& GetDataList() const { return data_; }
  // Redraws one row with new data (index from 1).
  void UpdateOneItem(int index, ViewValue data);
  int GetCount() const { return static_cast<int>(data_.size()); }
  // The gap between items; a negative gap overlaps them.
  void SetItemsInterval(float interval);
  void SetMargin(float margin);
  // Centred: a list whose items take less than its view stands in the view's middle (along its
  // direction); off, the default, it starts at the view's start.
  void SetCentred(bool on);
  // Where a fill leaves the view: the first rows (Top), the last (Bottom) or where it was (Keep).
  void SetJumpDirection(JumpDirection d) { jump_ = d; }
  void SetSelectCallBack(SelectCallback fn);
  // Asked before a row's click moves the selection to another row; false drops the click.
  void SetSelectGuard(std::function<bool()> fn);
  // Selects the row and calls the select callback.
  void SelectIndex(int index);
  // Scrolls the row into view and selects it without calling back.
  void ChangeToIndex(int index);
  int GetSelectIndex() const { return select_index_; }
  void CancelSelect();
  BaseRender* GetItemAt(int index) const;
  std::vector<BaseRender*> GetAllItems() const;
  // Renders made so far (shown or waiting for a row).
  size_t GetRenderCount() const { return shown_.size() + pool_.size(); }
  void JumpToTop();
  void JumpToBottom();
  // Scrolls so that the row stands at the start of the view.
  void JumpToIndex(int index);
  // The two jumps of a horizontal strip of cards. Their number `n` counts the view's left edge
  // as place 1, so the row n - 1 (rows from 1) ends at the left edge: a caller that wants row r
  // there passes r + 1. n of 2 or less brings the first row, n past the rows the last one (the
  // scroll range still holds the strip's end at the view's right edge). SetSelectItemToLeft
  // also makes that row the selected one (without calling back).
  void SetSelectItemToLeft(int n);
  void jumpToPercentHorizontalByIndex(int n);
  // Re-lays the renders for the current scroll position (the view does this every frame).
  void Refresh();
  // Rows of their own heights (vertical lists): every row gets a render (no recycling, so for
  // short lists) and the rows stack by their renders' heights. A render whose height changed
  // after its flush calls RequestLayout.
  void SetVariableHeight(bool on);
  // At most n new renders a frame (0: no limit, the default): a long first fill spreads its
  // builds over several frames; rows still waiting for a render show nothing until then.
  void SetDelayCreateCount(int n) { delay_create_count_ = n > 0 ? n : 0; }
  int GetDelayCreateCount() const { return delay_create_count_; }
  // Drops every row and every render made so far (the next fill builds fresh renders).
  void RemoveAllItems();
  // Called after the inner container moved (a drag, a jump).
  void SetScrollCallBack(std::function<void()> fn);
  void RequestLayout();
  // A row's top edge below the top of the inner container (variable heights; else by index).
  float GetItemTop(int index) const;
  Size GetItemSize() const { return item_size_; }

  // Run once after each fill (SetDataList), on the next frame: later than the call that gave
  // the array, so whatever that caller does after the fill has happened when it runs.
  std::function<void()> fresh_view_end_callback;

 protected:
  class Scroller;
  int columns_ = 1;

 private:
  void Relayout();
  void RunFreshEnd();
  Vec2 ItemPos(int index) const;
  void Assign(int index);
  void Release(int index);
  std::pair<int, int> VisibleRange() const;
  void MeasureItem();
  // A new item from the factory with the list's item layout and its click wired to the
  // selection; every item the list shows is made here, the one made to measure the size too.
  std::unique_ptr<BaseRender> MakeItem();

  std::unique_ptr<ScrollView> own_view_;
  NodeRef view_;
  ScrollDirection dir_;
  RenderFactory factory_;
  std::optional<LayoutRecord> item_config_;
  std::vector<ViewValue> data_;
  std::map<int, std::unique_ptr<BaseRender>> shown_;  // by data index
  std::vector<std::unique_ptr<BaseRender>> pool_;
  Size item_size_;  // as placed: scaled by fit_
  float fit_ = 1;   // the scale of items thicker than the list
  float interval_ = 0, margin_ = 0;
  bool centred_ = false;
  float lead_ = 0;  // the centred list's offset from the view's start
  JumpDirection jump_ = Top;
  SelectCallback select_cb_;
  std::function<bool()> select_guard_;
  int select_index_ = 0;
  Vec2 last_inner_{-1e9f, -1e9f};
  bool in_refresh_ = false;
  bool fresh_end_pending_ = false;
  bool variable_ = false;
  std::function<void()> scroll_cb_;
  bool in_layout_ = false;
  int delay_create_count_ = 0;
  int created_this_frame_ = 0;
  std::vector<float> tops_, heights_;
  void RelayoutVariable();
};

class GridScroll : public ListView {
 public:
  static std::unique_ptr<GridScroll> Create(float x, float y, float w, float h, int columns, RenderFactory factory,
                                            const LayoutRecord* item_config = nullptr);
  GridScroll(int columns, RenderFactory factory, const LayoutRecord* item_config);
  ~GridScroll() override;
  int GetColumns() const { return columns_; }
};
