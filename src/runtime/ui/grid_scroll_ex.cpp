/*
 * Fills a scroll view with cells, in batches from a timer or all at once, and keeps cells_ in slot
 * order so that a cell's place in the vector is its slot. Create sizes the inner container,
 * BuildSome adds cells through BuildCell up to max_count and then runs the built callback, and
 * Draw fills a cell from data_. Data and cells are separate lists matched by index, so data set
 * early is picked up as the cells appear. Rows count from the top while node coordinates count
 * from the bottom, so a change of inner height means placing the cells again.
 */
#include "runtime/ui/grid_scroll_ex.h"

#include <algorithm>

#include "runtime/status.h"
#include "runtime/ui/xui.h"

GridScrollEx::~GridScrollEx() {
  // The timer's callback uses this object, so it stops before the cells go.
  build_quest_.Reset();
  cells_.clear();
  // While own_view_ is set the view was never placed and is freed with the grid; once placed it
  // belongs to its parent and is taken out there.
  if (!own_view_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void GridScrollEx::Create(const Param& param, std::function<void()> on_built) {
  if (view_) return;
  param_ = param;
  param_.columns = std::max(1, param.columns);
  param_.max_count = std::max(0, param.max_count);
  if (param_.cell_width <= 0) param_.cell_width = param_.w / static_cast<float>(param_.columns);
  on_built_ = std::move(on_built);
  own_view_ = XUI::CreateScrollView(0, 0, param_.w, param_.h, ScrollDirection::Vertical);
  view_ = own_view_.get();
  LayoutInner();
  if (param_.step <= 0 || !GlobalTimerQuest::Instance) {
    BuildSome(param_.max_count);
    return;
  }
  // Keeps running until BuildSome resets it after the last cell.
  build_quest_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { BuildSome(param_.step); }, 0));
}

void GridScrollEx::AddTo(Node* parent, float x, float y, int z) {
  if (!parent || !own_view_) return;
  own_view_->setPosition(x, y);
  parent->addChild(std::move(own_view_), z);
}

// Rows keep the height they were given: a cell is scaled to its slot (FitCell), and a grid
// given no row height takes its cells' height.
float GridScrollEx::RowPitch() const { return param_.row_height > 0 ? param_.row_height : cell_height_; }

// Rounds up: 10 slots in 4 columns give (10 + 3) / 4 = 3 rows.
int GridScrollEx::GetRowCount() const { return (param_.max_count + param_.columns - 1) / param_.columns; }

void GridScrollEx::LayoutInner() {
  ScrollView* v = GetView();
  if (!v) return;
  // Never lower than the view itself, so a grid with few rows still starts at the top edge.
  v->setInnerContainerSize(Size(param_.w, std::max(param_.h, GetRowCount() * RowPitch())));
  for (size_t i = 0; i < cells_.size(); ++i) Place(*cells_[i], static_cast<int>(i));
}

void GridScrollEx::Place(BaseRender& cell, int index) const {
  const ScrollView* v = GetView();
  if (!v) return;
  const float inner_h = v->getInnerContainerSize().height;
  // Slot 5 in 4 columns is column 1, row 1; with a pitch of 100 and an inner height of 300 its
  // slot begins at 300 - 2 * 100 = 100.
  const int c = index % param_.columns, r = index / param_.columns;
  const Node* view = cell.GetView();
  // The content size ignores the scale BuildCell may have set, so centring works with the drawn
  // size.
  const float scale = view ? view->getScaleX() : 1;
  const Size s(cell.GetContentSize().width * scale, cell.GetContentSize().height * scale);
  const float pitch = RowPitch();
  // Centred in its slot; rows from the top.
  cell.SetPosition(c * param_.cell_width + (param_.cell_width - s.width) / 2,
                   inner_h - (r + 1) * pitch + (pitch - s.height) / 2);
}

void GridScrollEx::BuildSome(int n) {
  // k ends the loop even when BuildCell adds nothing, as when the factory returns null.
  for (int k = 0; k < n && static_cast<int>(cells_.size()) < param_.max_count; ++k)
    BuildCell(static_cast<int>(cells_.size()));
  if (static_cast<int>(cells_.size()) < param_.max_count || built_all_) return;
  built_all_ = true;
  build_quest_.Reset();
  if (jump_top_when_built_) JumpToTop();
  if (on_built_) {
    // Taken out of the member before the call, so that a later growth through SetMaxCount does not
    // run it again.
    auto fn = std::move(on_built_);
    on_built_ = nullptr;
    fn();
  }
}

void GridScrollEx::BuildCell(int index) {
  ScrollView* v = GetView();
  if (!v) return;
  std::unique_ptr<BaseRender> cell = param_.itemRender ? param_.itemRender() : std::make_unique<BaseCell>();
  if (!cell) return;
  cell->SetIndex(index);
  cell->SetClickCallBack([this](BaseRender* clicked) { OnCellClick(clicked); });
  cell->AddTo(v->getInnerContainer());
  Draw(*cell, index);
  // Stored before the layout below, because LayoutInner places only what is in cells_.
  cells_.push_back(std::move(cell));
  // A cell larger than its slot (the column's width by the row's height) is scaled down to it,
  // so that neighbouring cells never overlap and the first row shows whole.
  const Size s = cells_.back()->GetContentSize();
  // The half pixel of slack leaves a cell alone that misses its slot by a rounding error. A 120 by
  // 120 cell in a slot 90 wide and 80 high first gets 90 / 120 = 0.75, is still 90 high, and so
  // ends at 80 / 120.
  float fit = 1;
  if (s.width > param_.cell_width + 0.5f && s.width > 0) fit = param_.cell_width / s.width;
  if (param_.row_height > 0 && s.height * fit > param_.row_height + 0.5f) fit = param_.row_height / s.height;
  if (Node* view = cells_.back()->GetView(); view && fit < 1) view->setScale(fit);
  if (const float h = s.height * fit; h > cell_height_) {
    cell_height_ = h;
    // Here the tallest cell sets the pitch, so a new tallest one moves every row.
    if (param_.row_height <= 0) {
      LayoutInner();
      return;
    }
  }
  Place(*cells_.back(), index);
}

void GridScrollEx::Draw(BaseRender& cell, int index) {
  // A nil value counts as no data, like a position past the end of the list.
  const bool has = index >= 0 && static_cast<size_t>(index) < data_.size() && !data_[static_cast<size_t>(index)].IsNil();
  if (has) {
    cell.SetData(data_[static_cast<size_t>(index)]);
  } else if (auto* bc = dynamic_cast<BaseCell*>(&cell)) {
    if (!bc->IsCreated()) bc->Flush();
    bc->ClearData();
  } else {
    cell.SetData(ViewValue());
    if (!cell.IsCreated()) cell.Flush();
  }
  if (param_.multi_select) cell.SetSelect(IsSelected(index));
}

void GridScrollEx::SetDataList(std::vector<ViewValue> list) {
  data_ = std::move(list);
  for (size_t i = 0; i < cells_.size(); ++i) Draw(*cells_[i], static_cast<int>(i));
}

BaseRender* GridScrollEx::GetCell(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<size_t>(index)].get();
}

std::vector<BaseRender*> GridScrollEx::GetAllCell() const {
  std::vector<BaseRender*> out;
  for (const auto& c : cells_) out.push_back(c.get());
  return out;
}

void GridScrollEx::SetMaxCount(int count) {
  count = std::max(0, count);
  param_.max_count = count;
  while (static_cast<int>(cells_.size()) > count) cells_.pop_back();
  LayoutInner();
  // data_ and selected_ are not cut with the slots, so a slot that comes back shows its old data.
  if (built_all_ || static_cast<int>(cells_.size()) < count) {
    built_all_ = false;
    BuildSome(count);
  }
}

void GridScrollEx::JumpToTop() {
  // Until the last cell exists the inner height may still change, so BuildSome makes the jump
  // later.
  if (!built_all_) {
    jump_top_when_built_ = true;
    return;
  }
  jump_top_when_built_ = false;
  if (ScrollView* v = GetView()) v->jumpToTop();
}

bool GridScrollEx::IsSelected(int index) const {
  return index >= 0 && static_cast<size_t>(index) < selected_.size() && selected_[static_cast<size_t>(index)];
}

void GridScrollEx::SetSelected(int index, bool on) {
  if (index < 0) return;
  // A slot can be marked before its cell exists; in multi-select mode Draw applies the mark when
  // the cell is built.
  if (static_cast<size_t>(index) >= selected_.size()) selected_.resize(static_cast<size_t>(index) + 1, false);
  selected_[static_cast<size_t>(index)] = on;
  if (BaseRender* cell = GetCell(index)) cell->SetSelect(on);
}

void GridScrollEx::OnCellClick(BaseRender* cell) {
  if (!cell) return;
  const int index = cell->GetIndex();
  int kind = CLICK_TYPE::SINGLE;
  if (index == last_click_index_ && Status::NowTime - last_click_time_ <= kDoubleClickGap) {
    kind = CLICK_TYPE::DOUBLE;
    // Forgetting the cell makes a quick third click a single one again.
    last_click_index_ = -1;
  } else {
    last_click_index_ = index;
    last_click_time_ = Status::NowTime;
  }
  if (!param_.multi_select) {
    for (auto& c : cells_) c->SetSelect(c.get() == cell);
  }
  if (select_cb_) select_cb_(cell, kind);
}
