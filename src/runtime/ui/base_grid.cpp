/*
 * Lays out cells page by page in a horizontal scroll view, fills them from a keyed list and
 * handles their selection, clicks and page turns. CreateCells makes the view and either all cells
 * or a first batch; QueueCells then chains the other batches through the step pool. A data list
 * that arrives while batches are outstanding is kept in pending_data_, and MakeCells gives each
 * new cell its entry. Clicks pass through OnCellClick, which asks the guard, sorts single from
 * double, selects and then reports.
 */
#include "runtime/ui/base_grid.h"

#include <algorithm>
#include <cmath>

#include "runtime/status.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/step_pool.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

BaseGrid::~BaseGrid() {
  // The queued step holds this pointer, so it has to leave the pool before the grid goes.
  StepPool::Instance().DelStep(this);
  cells_.clear();
  if (!own_view_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void BaseGrid::CreateCells(const CellsParam& param) {
  if (view_) return;
  param_ = param;
  param_.col = std::max(1, param.col);
  param_.row = std::max(1, param.row);
  const int per_page = param_.col * param_.row;
  // Rounds up: 50 cells on pages of 5 x 4 give (50 + 19) / 20 = 3 pages. Zero cells still give one
  // page.
  pages_ = std::max(1, (param.cell_count + per_page - 1) / per_page);
  const float page_w = param_.col * param_.w, page_h = param_.row * param_.h;
  own_view_ = XUI::CreateScrollView(0, 0, page_w, page_h, ScrollDirection::Horizontal);
  own_view_->setInnerContainerSize(Size(page_w * pages_, page_h));
  view_ = own_view_.get();
  cells_.reserve(static_cast<size_t>(std::max(0, param.cell_count)));
  if (param_.cells_per_step <= 0) {
    MakeCells(0);
    return;
  }
  MakeCells(param_.cells_per_step);
  // Without the step pool the rest is made now.
  if (!QueueCells()) MakeCells(0);
}

void BaseGrid::MakeCells(int n) {
  ScrollView* v = GetView();
  if (!v) return;
  Node* inner = v->getInnerContainer();
  const int per_page = param_.col * param_.row;
  const float page_w = param_.col * param_.w, page_h = param_.row * param_.h;
  const int to = n <= 0 ? param_.cell_count : std::min(param_.cell_count, next_cell_ + n);
  for (; next_cell_ < to; ++next_cell_) {
    const int k = next_cell_;
    std::unique_ptr<BaseRender> cell = param_.itemRender ? param_.itemRender() : std::make_unique<BaseCell>();
    if (!cell) continue;
    if (auto* bc = dynamic_cast<BaseCell*>(cell.get())) bc->SetIsShowTips(param_.is_show_tips);
    cell->SetContentSize(Size(param_.w, param_.h));
    // Rows count from the top while y grows upward. With 5 columns and 4 rows, cell 27 is on page
    // 1 at in_page 7, so c = 2 and r = 1; it stands at x = 5w + 2w and y = 4h - 2h.
    const int page = k / per_page, in_page = k % per_page;
    const int c = in_page % param_.col, r = in_page / param_.col;
    cell->SetIndex(k);
    cell->SetPosition(page * page_w + c * param_.w, page_h - (r + 1) * param_.h);
    cell->SetClickCallBack([this](BaseRender* clicked) { OnCellClick(clicked); });
    cell->AddTo(inner);
    if (has_pending_data_) ApplyData(*cell);
    if (auto* bc = dynamic_cast<BaseCell*>(cell.get()); bc && is_open_) bc->MakeGray(!IsCellOpen(k));
    // Builds and draws a cell that got no data above; without it such a cell would have no
    // children yet.
    cell->Flush();
    cells_.push_back(std::move(cell));
  }
  if (IsAllCellsMade()) {
    pending_data_.clear();
    has_pending_data_ = false;
  }
  if (n <= 0) RefreshOpenCells();
}

// Each step makes one batch and queues the next. With 12 cells and 5 per step, 5 are made in
// CreateCells, then 5, then 2. A refusal by the pool inside a step makes the remainder there and
// then, so no cell is left out.
bool BaseGrid::QueueCells() {
  if (IsAllCellsMade()) return true;
  return StepPool::Instance().AddStep(this, [this] {
    MakeCells(param_.cells_per_step);
    if (!QueueCells()) MakeCells(0);
  });
}

void BaseGrid::ApplyData(BaseRender& cell) const {
  // List keys are shifted by start_index: when it is 1, cell 0 takes key 1.
  auto it = pending_data_.find(cell.GetIndex() + param_.start_index);
  const bool has = it != pending_data_.end();
  if (has) {
    cell.SetData(it->second);
  } else if (auto* bc = dynamic_cast<BaseCell*>(&cell)) {
    bc->ClearData();
  } else {
    cell.SetData(ViewValue());
  }
  if (param_.show_has_data_cell) cell.SetVisible(has);
}

void BaseGrid::CreateCellsByPos(float w, float h, const std::vector<Vec2>& places, RenderFactory factory,
                                const LayoutRecord* cell_layout) {
  if (view_) return;
  // Back to the defaults, so list keys start at 0 here and a cell without a layout gets the
  // default size.
  param_ = CellsParam{};
  param_.cell_count = static_cast<int>(places.size());
  param_.itemRender = factory;
  pages_ = 1;
  own_view_ = XUI::CreateScrollView(0, 0, w, h, ScrollDirection::Horizontal);
  own_view_->setInnerContainerSize(Size(w, h));
  view_ = own_view_.get();
  Node* inner = own_view_->getInnerContainer();
  for (size_t k = 0; k < places.size(); ++k) {
    std::unique_ptr<BaseRender> cell = factory ? factory() : std::make_unique<BaseCell>();
    if (!cell) continue;
    if (cell_layout) cell->SetUiConfig(*cell_layout);
    else cell->SetContentSize(Size(param_.w, param_.h));
    cell->SetIndex(static_cast<int>(k));
    cell->SetPosition(places[k].x, places[k].y);
    cell->SetClickCallBack([this](BaseRender* clicked) { OnCellClick(clicked); });
    cell->AddTo(inner);
    cell->Flush();
    cells_.push_back(std::move(cell));
  }
}

void BaseGrid::RefreshOpenCells() {
  for (auto& cell : cells_)
    if (auto* bc = dynamic_cast<BaseCell*>(cell.get())) bc->MakeGray(!IsCellOpen(cell->GetIndex()));
}

void BaseGrid::OnCellClick(BaseRender* cell) {
  const int index = cell->GetIndex();
  // Only a move to another cell asks the guard; a click on the selected cell goes straight on.
  if (index != select_ && select_guard_ && !select_guard_()) return;
  int kind = CLICK_TYPE::SINGLE;
  if (index == last_click_index_ && Status::NowTime - last_click_time_ <= GridScrollEx::kDoubleClickGap) {
    kind = CLICK_TYPE::DOUBLE;
    // Forgetting the index makes a third quick click count as a new single one. Three quick clicks
    // on a cell report single, double, single.
    last_click_index_ = -1;
  } else {
    last_click_index_ = index;
    last_click_time_ = Status::NowTime;
  }
  // Selection comes first, so the click callback already sees the clicked cell as selected.
  SelectCellByIndex(index);
  if (click_cb_) click_cb_(cell, kind);
}

void BaseGrid::TurnPage(int page) {
  if (page < 1 || page > pages_) return;
  const int prev = GetCurPageIndex();
  // The callback runs before the flag is read, so it can refuse this very turn. The flag keeps its
  // value until it is set again, and a refusal moves the radio button back to the page still
  // shown.
  if (page_cb_) page_cb_(this, page, prev);
  if (!can_change_page_) {
    if (radio_) radio_->ChangeToIndex(prev);
    return;
  }
  ChangeToPage(page);
}

void BaseGrid::AddTo(Node* parent, float x, float y, int z) {
  if (!parent || !own_view_) return;
  // AddTo hands the view over, which empties own_view_; a second call therefore returns early, and
  // the destructor knows to take the view from its parent.
  own_view_->setPosition(x, y);
  parent->addChild(std::move(own_view_), z);
}

void BaseGrid::SetDataList(const std::map<int, ViewValue>& list) {
  pending_data_ = list;
  has_pending_data_ = true;
  for (auto& cell : cells_) ApplyData(*cell);
  // Every cell made: nothing waits for the list.
  if (IsAllCellsMade()) {
    pending_data_.clear();
    has_pending_data_ = false;
  }
}

void BaseGrid::SetDataList(const std::vector<ViewValue>& list) {
  std::map<int, ViewValue> m;
  for (size_t k = 0; k < list.size(); ++k) m[static_cast<int>(k) + param_.start_index] = list[k];
  SetDataList(m);
}

void BaseGrid::SelectCellByIndex(int index) {
  BaseRender* cell = GetCell(index);
  if (!cell) return;
  select_ = index;
  // Every cell is told, which clears the old selection. The callback below runs even when the
  // index was already selected.
  for (auto& c : cells_) c->SetSelect(c.get() == cell);
  if (select_cb_) select_cb_(cell, index);
}

BaseRender* BaseGrid::GetCell(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<size_t>(index)].get();
}

void BaseGrid::ChangeToPage(int page) {
  ScrollView* v = GetView();
  if (!v || page < 1 || page > pages_) return;
  // The container moves left as pages go up: page 3 of a 400 wide view puts it at x = -800.
  v->setInnerContainerPosition(Vec2(-(page - 1) * v->getContentSize().width, 0));
  if (radio_) radio_->ChangeToIndex(page);
}

int BaseGrid::GetCurPageIndex() const {
  ScrollView* v = GetView();
  if (!v || v->getContentSize().width <= 0) return 1;
  // The inverse of ChangeToPage, rounded to the nearest page: at x = -250 with width 400 the
  // quotient 0.625 rounds to 1, which is page 2.
  const int page = static_cast<int>(std::lround(-v->getInnerContainerPosition().x / v->getContentSize().width)) + 1;
  return std::clamp(page, 1, pages_);
}

void BaseGrid::SetRadioBtn(RadioButton* radio) {
  radio_ = radio;
  if (radio_) radio_->ChangeToIndex(GetCurPageIndex());
}
