/*
 * Shows a long data list through a screenful of renders that move from row to row as the view
 * scrolls. SetDataList stores the array and calls Relayout, which sizes the inner container and
 * lets Refresh match the shown rows to the scroll position. Refresh sends rows that left to the
 * pool through Release and fills the rows that entered through Assign, which builds a render when
 * the pool is empty. The scroll view's frame update runs the same Refresh, so drags need no extra
 * call. With variable heights RelayoutVariable takes over and gives each row a render.
 */
#include "runtime/ui/list_view.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

// The list's widget: a scroll view that re-lays its owner's renders when its inner container
// has moved (a drag, a jump). The owner clears `owner` before it goes.
class ListView::Scroller : public ScrollView {
 public:
  ListView* owner = nullptr;
  void update(double) override {
    if (!owner) return;
    // A new frame gets a new build allowance. With a limit of 3 and 10 rows in range, an empty
    // pool fills up in passes of 3, 3, 3 and 1.
    owner->created_this_frame_ = 0;
    owner->Refresh();
    owner->RunFreshEnd();
  }
};

std::unique_ptr<ListView> ListView::Create(float x, float y, float w, float h, ScrollDirection dir,
                                           RenderFactory factory, const LayoutRecord* item_config) {
  auto lv = std::make_unique<ListView>(dir, std::move(factory), item_config, 1);
  ScrollView* v = lv->GetView();
  v->setPosition(x, y);
  // The size has to stand before the first fill: MeasureItem scales items against it once and
  // keeps the result.
  v->setContentSize(Size(w, h));
  return lv;
}

std::unique_ptr<GridScroll> GridScroll::Create(float x, float y, float w, float h, int columns,
                                               RenderFactory factory, const LayoutRecord* item_config) {
  auto g = std::make_unique<GridScroll>(std::max(1, columns), std::move(factory), item_config);
  ScrollView* v = g->GetView();
  v->setPosition(x, y);
  v->setContentSize(Size(w, h));
  return g;
}

ListView::ListView(ScrollDirection dir, RenderFactory factory, const LayoutRecord* item_config, int columns)
    : columns_(std::max(1, columns)), dir_(dir), factory_(std::move(factory)) {
  // The layout is copied, so the caller's record need not outlive the list.
  if (item_config) item_config_ = *item_config;
  auto s = std::make_unique<Scroller>();
  s->owner = this;
  s->setDirection(dir);
  s->setClippingEnabled(true);
  s->setAnchorPoint({0, 0});
  // view_ still finds the widget after AddTo or TakeView has moved own_view_ away, so the methods
  // go through GetView.
  view_ = s.get();
  own_view_ = std::move(s);
  own_view_->scheduleUpdate();
}

// Out of line: the list header is included by every window with a list, and inline these
// compiled the callbacks' assignments and the scroll view's destruction in each of them.
std::unique_ptr<ScrollView> ListView::TakeView() { return std::move(own_view_); }
void ListView::SetSelectCallBack(SelectCallback fn) { select_cb_ = std::move(fn); }
void ListView::SetSelectGuard(std::function<bool()> fn) { select_guard_ = std::move(fn); }
void ListView::SetScrollCallBack(std::function<void()> fn) { scroll_cb_ = std::move(fn); }

GridScroll::GridScroll(int columns, RenderFactory factory, const LayoutRecord* item_config)
    : ListView(ScrollDirection::Vertical, std::move(factory), item_config, columns) {}
GridScroll::~GridScroll() = default;

ListView::~ListView() {
  // The widget may belong to a parent by now, so its back pointer is cut before anything is torn
  // down. The renders go next, and a widget that was given away is taken off its parent last; one
  // still held goes with own_view_.
  if (auto* s = dynamic_cast<Scroller*>(view_.get())) s->owner = nullptr;
  shown_.clear();
  pool_.clear();
  if (!own_view_)
    if (Node* v = view_.get()) v->removeFromParent();
}

void ListView::AddTo(Node* parent, int z) {
  // Works once: after the move own_view_ is empty and a second call does nothing. With a null
  // parent the list keeps its widget.
  if (parent && own_view_) parent->addChild(std::move(own_view_), z);
}

std::unique_ptr<BaseRender> ListView::MakeItem() {
  if (!factory_) return nullptr;
  std::unique_ptr<BaseRender> item = factory_();
  if (!item) return nullptr;
  if (item_config_) item->SetUiConfig(*item_config_);
  item->SetClickCallBack([this](BaseRender* clicked) {
    // The index is read at click time, because a recycled render stands for a different row than
    // when it was made. A click on the row already selected skips the guard but still reaches the
    // select callback.
    const int index = clicked->GetIndex();
    if (index != select_index_ && select_guard_ && !select_guard_()) return;
    SelectIndex(index);
  });
  return item;
}

void ListView::MeasureItem() {
  // Measured once and kept until RemoveAllItems clears it; this also stops the scale below from
  // being applied twice.
  if (item_size_.width > 0 && item_size_.height > 0) return;
  if (item_config_ && item_config_->w > 0 && item_config_->h > 0) {
    item_size_ = Size(item_config_->w, item_config_->h);
  } else {
    // Without a sized item layout, a render with no data yet gives the size. It goes to the pool
    // afterwards, so the first row filled uses it instead of building another.
    auto probe = MakeItem();
    if (!probe) return;
    item_size_ = probe->GetContentSize();
    pool_.push_back(std::move(probe));
  }
  // An item thicker than the list (a cell in a strip lower than the cell) is scaled to the
  // list's thickness, so that every item shows whole from the first on; the placed size counts.
  fit_ = 1;
  const ScrollView* v = GetView();
  if (!v || item_size_.width <= 0 || item_size_.height <= 0) return;
  const Size vs = v->getContentSize();
  const bool vertical = dir_ != ScrollDirection::Horizontal;
  const float across = vertical ? item_size_.width * static_cast<float>(columns_) : item_size_.height;
  const float room = vertical ? vs.width : vs.height;
  // Half a unit of overhang is tolerated. Four columns of 100 in a view 300 wide need 400, so fit_
  // becomes 0.75 and each item is placed 75 wide.
  if (room > 0 && across > room + 0.5f) {
    fit_ = room / across;
    item_size_ = Size(item_size_.width * fit_, item_size_.height * fit_);
  }
}

void ListView::RunFreshEnd() {
  if (!fresh_end_pending_) return;
  // Cleared before the call, so a fill made inside the callback sets it again and gets its own run
  // on the next frame.
  fresh_end_pending_ = false;
  // A copy: the callback may give the list a new array or drop its own hook.
  if (auto fn = fresh_view_end_callback) fn();
}

void ListView::SetDataList(std::vector<ViewValue> list) {
  // Keep: the distance of the view's top from the inner container's top, restored after the fill.
  std::optional<float> from_top;
  // Must be read before Relayout changes the inner size. With a view 300 high, an inner height of
  // 1000 and y at -600, the distance is 100; if the list grows to 1200, y becomes 300 - 1200 + 100
  // = -800 and the same rows stay in view.
  if (ScrollView* v = GetView(); v && jump_ == Keep) {
    const Vec2 inner = v->getInnerContainerPosition();
    from_top = dir_ == ScrollDirection::Horizontal ? inner.x
                                                   : inner.y - (v->getContentSize().height - v->getInnerContainerSize().height);
  }
  data_ = std::move(list);
  fresh_end_pending_ = true;
  // The selection is a position, not a record: it survives a fill as long as that position still
  // exists.
  if (select_index_ > GetCount()) select_index_ = 0;
  // Rows keep their renders; Assign redraws each shown row with its (possibly new) data.
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first > GetCount()) {
      it->second->SetVisible(false);
      pool_.push_back(std::move(it->second));
      it = shown_.erase(it);
    } else {
      it->second->SetIndex(0);  // forces a redraw in Assign
      ++it;
    }
  }
  Relayout();
  if (from_top) {
    ScrollView* v = GetView();
    const Vec2 inner = v->getInnerContainerPosition();
    if (dir_ == ScrollDirection::Horizontal)
      v->setInnerContainerPosition(Vec2(*from_top, inner.y));
    else
      v->setInnerContainerPosition(Vec2(inner.x, v->getContentSize().height - v->getInnerContainerSize().height + *from_top));
    Refresh();
  } else if (jump_ == Bottom) {
    JumpToBottom();
  } else {
    JumpToTop();
  }
}

void ListView::UpdateOneItem(int index, ViewValue data) {
  if (index < 1 || index > GetCount()) return;
  data_[static_cast<size_t>(index - 1)] = std::move(data);
  // A row without a render needs nothing more now; Assign draws it from data_ when it comes into
  // range.
  if (auto it = shown_.find(index); it != shown_.end()) it->second->SetData(data_[static_cast<size_t>(index - 1)]);
}

void ListView::SetItemsInterval(float interval) {
  interval_ = interval;
  Relayout();
}
void ListView::SetCentred(bool on) {
  centred_ = on;
  Relayout();
}
void ListView::SetMargin(float margin) {
  margin_ = margin;
  Relayout();
}

void ListView::Relayout() {
  ScrollView* v = GetView();
  if (!v) return;
  if (variable_) return RelayoutVariable();
  MeasureItem();
  const int n = GetCount();
  // Rounds up, so 10 items in 3 columns make 4 lines.
  const int lines = (n + columns_ - 1) / columns_;
  const bool vertical = dir_ != ScrollDirection::Horizontal;
  const float along = vertical ? item_size_.height : item_size_.width;
  // Four lines of 50 with a gap of 10 and a margin of 5 take 200 + 30 + 10 = 240. Centred in a
  // span of 300, they start 30 in.
  const float extent = lines > 0 ? lines * along + (lines - 1) * interval_ + 2 * margin_ : 0;
  const Size vs = v->getContentSize();
  const float span = vertical ? vs.height : vs.width;
  lead_ = centred_ && extent < span ? (span - extent) / 2 : 0;
  // The inner container is at least as large as the view, which keeps a short list at the top and
  // gives JumpToIndex a valid clamp range.
  v->setInnerContainerSize(vertical ? Size(vs.width, std::max(extent, vs.height))
                                    : Size(std::max(extent, vs.width), vs.height));
  // A position no scroll reaches, so that Refresh does a full pass even though the view has not
  // moved.
  last_inner_ = Vec2(-1e9f, -1e9f);
  for (auto& [index, r] : shown_) r->SetPosition(ItemPos(index).x, ItemPos(index).y);
  Refresh();
}

Vec2 ListView::ItemPos(int index) const {
  const ScrollView* v = GetView();
  const int k = index - 1;
  if (variable_) {
    const float inner_h = v ? v->getInnerContainerSize().height : 0;
    // Assign asks for a position before RelayoutVariable has measured a new row; this is a
    // stand-by place until the heights are known.
    if (k < 0 || k >= static_cast<int>(tops_.size())) return Vec2(0, inner_h - margin_);
    return Vec2(0, inner_h - margin_ - tops_[static_cast<size_t>(k)] - heights_[static_cast<size_t>(k)]);
  }
  const int line = k / columns_, col = k % columns_;
  if (dir_ == ScrollDirection::Horizontal)
    return Vec2(lead_ + margin_ + line * (item_size_.width + interval_), 0);
  const float inner_h = v ? v->getInnerContainerSize().height : 0;
  return Vec2(col * (item_size_.width + interval_),
              inner_h - lead_ - margin_ - (line + 1) * item_size_.height - line * interval_);
}

std::pair<int, int> ListView::VisibleRange() const {
  const ScrollView* v = GetView();
  const int n = GetCount();
  // First above last means an empty range: the loops in Refresh do nothing and its expected count
  // is 0.
  if (!v || n == 0) return {1, 0};
  if (variable_) return {1, n};
  const bool vertical = dir_ != ScrollDirection::Horizontal;
  const float along = (vertical ? item_size_.height : item_size_.width) + interval_;
  // Items without a size, or a negative gap that cancels it, would make the division below
  // meaningless, so all rows count as visible.
  if (along <= 0) return {1, n};
  const Vec2 inner = v->getInnerContainerPosition();
  const Size vs = v->getContentSize();
  float start;  // distance from the list's first row to the view's leading edge
  if (vertical) {
    const float inner_h = v->getInnerContainerSize().height;
    start = inner_h + inner.y - vs.height;
  } else {
    start = -inner.x;
  }
  const float span = vertical ? vs.height : vs.width;
  const int lines = (n + columns_ - 1) / columns_;
  // One spare line on each side. With a step of 60, start 100, margin 5 and span 300, the lines
  // are 1 - 1 = 0 to 6 + 1 = 7, which in 3 columns is items 1 to 24, cut to the item count.
  int first = static_cast<int>(std::floor((start - margin_) / along)) - 1;
  int last = static_cast<int>(std::floor((start - margin_ + span) / along)) + 1;
  first = std::clamp(first, 0, std::max(0, lines - 1));
  last = std::clamp(last, 0, std::max(0, lines - 1));
  return {first * columns_ + 1, std::min(n, (last + 1) * columns_)};
}

void ListView::Release(int index) {
  auto it = shown_.find(index);
  if (it == shown_.end()) return;
  it->second->SetVisible(false);
  it->second->SetSelect(false);
  pool_.push_back(std::move(it->second));
  shown_.erase(it);
}

// The index must lie within the data, as data_ is read without a check.
void ListView::Assign(int index) {
  ScrollView* v = GetView();
  if (!v) return;
  auto it = shown_.find(index);
  BaseRender* r = nullptr;
  bool redraw = false;
  if (it != shown_.end()) {
    r = it->second.get();
    redraw = r->GetIndex() != index;
  } else {
    std::unique_ptr<BaseRender> fresh;
    if (!pool_.empty()) {
      fresh = std::move(pool_.back());
      pool_.pop_back();
    } else if (factory_) {
      // Over the limit the row stays out of shown_; the count test in Refresh notices the gap and
      // tries again next frame.
      if (delay_create_count_ > 0 && created_this_frame_ >= delay_create_count_) return;
      ++created_this_frame_;
      fresh = MakeItem();
      if (!fresh) return;
    } else {
      return;
    }
    r = fresh.get();
    shown_[index] = std::move(fresh);
    // A pooled render may still carry the same index from earlier, with old data, so it is redrawn
    // without comparing.
    redraw = true;
  }
  if (r->GetView() && !r->GetView()->getParent()) r->AddTo(v->getInnerContainer());
  r->SetVisible(true);
  if (Node* view = r->GetView(); view && !variable_) view->setScale(fit_);
  const Vec2 p = ItemPos(index);
  r->SetPosition(p.x, p.y);
  if (redraw) {
    // Set before the data, so that code run by SetData already reads the new row from GetIndex.
    r->SetIndex(index);
    r->SetData(data_[static_cast<size_t>(index - 1)]);
  }
  r->SetSelect(index == select_index_);
}

void ListView::Refresh() {
  ScrollView* v = GetView();
  if (!v || in_refresh_) return;
  const Vec2 inner = v->getInnerContainerPosition();
  auto [first, last] = VisibleRange();
  // The count matters as well as the position: rows still waiting for a render keep the pass
  // running while the view stands still.
  if (inner == last_inner_ && shown_.size() == static_cast<size_t>(std::max(0, last - first + 1))) return;
  in_refresh_ = true;
  last_inner_ = inner;
  // Collected first, because Release erases from the map being walked. Releasing before assigning
  // lets the entering rows reuse these renders.
  std::vector<int> leaving;
  for (auto& [index, r] : shown_)
    if (index < first || index > last) leaving.push_back(index);
  for (int index : leaving) Release(index);
  for (int index = first; index <= last; ++index) Assign(index);
  in_refresh_ = false;
  // Runs after the guard is lifted, so the callback may jump or refresh. It also follows a
  // Relayout, not just a scroll.
  if (scroll_cb_) scroll_cb_();
}

void ListView::SelectIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  select_index_ = index;
  for (auto& [i, r] : shown_) r->SetSelect(i == index);
  // The render passed is null when the row is outside the shown range.
  if (select_cb_) select_cb_(GetItemAt(index), index);
}

void ListView::ChangeToIndex(int index) {
  if (index < 1 || index > GetCount()) return;
  select_index_ = index;
  // In a 3-column grid with items 4 to 18 in range, items up to 6 and from 16 on cause a jump;
  // those between are left where they are.
  const auto [first, last] = VisibleRange();
  // Rows at the edges of the range are the buffer rows, outside the view.
  if (index <= first + columns_ - 1 || index >= last - columns_ + 1) JumpToIndex(index);
  for (auto& [i, r] : shown_) r->SetSelect(i == index);
}

void ListView::CancelSelect() {
  select_index_ = 0;
  for (auto& [i, r] : shown_) r->SetSelect(false);
}

BaseRender* ListView::GetItemAt(int index) const {
  // The render found belongs to this row just until scrolling hands it to another.
  auto it = shown_.find(index);
  return it == shown_.end() ? nullptr : it->second.get();
}

std::vector<BaseRender*> ListView::GetAllItems() const {
  std::vector<BaseRender*> out;
  for (const auto& [i, r] : shown_) out.push_back(r.get());
  return out;
}

void ListView::JumpToTop() {
  if (ScrollView* v = GetView()) {
    if (dir_ == ScrollDirection::Horizontal)
      v->jumpToLeft();
    else
      v->jumpToTop();
  }
  Refresh();
}

void ListView::JumpToBottom() {
  if (ScrollView* v = GetView()) {
    if (dir_ == ScrollDirection::Horizontal)
      v->jumpToRight();
    else
      v->jumpToBottom();
  }
  Refresh();
}

void ListView::JumpToIndex(int index) {
  ScrollView* v = GetView();
  if (!v || index < 1 || index > GetCount()) return;
  const Vec2 p = ItemPos(index);
  const Size vs = v->getContentSize();
  const Size is = v->getInnerContainerSize();
  if (dir_ == ScrollDirection::Horizontal) {
    const float x = std::clamp(-(p.x - margin_), vs.width - is.width, 0.f);
    v->setInnerContainerPosition(Vec2(x, 0));
  } else {
    // The row's top edge at the view's top edge, within the scroll range.
    const float h = variable_ ? heights_[static_cast<size_t>(index - 1)] : item_size_.height;
    // Row 3 of height 50, gap 10 and margin 5 in an inner height of 1000 has p.y 825, so top is
    // 880; a view of 300 gives y = -580, inside the range -700 to 0.
    const float top = p.y + h + margin_;
    const float y = std::clamp(vs.height - top, vs.height - is.height, 0.f);
    v->setInnerContainerPosition(Vec2(0, y));
  }
  Refresh();
}

void ListView::jumpToPercentHorizontalByIndex(int n) {
  if (GetCount() == 0) return;
  JumpToIndex(std::clamp(n - 1, 1, GetCount()));
}

void ListView::SetSelectItemToLeft(int n) {
  if (GetCount() == 0) return;
  const int row = std::clamp(n - 1, 1, GetCount());
  ChangeToIndex(row);
  // ChangeToIndex leaves a row that is already well inside the view in place, so the jump is made
  // regardless.
  JumpToIndex(row);
}

void ListView::SetVariableHeight(bool on) {
  // Stays off for horizontal lists and grids, whatever was asked.
  variable_ = on && dir_ != ScrollDirection::Horizontal && columns_ == 1;
  Relayout();
}

void ListView::RequestLayout() {
  // Requests from rows being drawn by RelayoutVariable are dropped, since it measures them right
  // after.
  if (variable_ && !in_layout_) RelayoutVariable();
}

float ListView::GetItemTop(int index) const {
  const int k = index - 1;
  if (variable_) return k >= 0 && k < static_cast<int>(tops_.size()) ? tops_[static_cast<size_t>(k)] : 0;
  return margin_ + k * (item_size_.height + interval_);
}

void ListView::RelayoutVariable() {
  ScrollView* v = GetView();
  if (!v || in_layout_) return;
  in_layout_ = true;
  const int n = GetCount();
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (it->first > n) {
      it->second->SetVisible(false);
      pool_.push_back(std::move(it->second));
      it = shown_.erase(it);
    } else {
      ++it;
    }
  }
  // Draw every row first: its height is known only after its flush.
  for (int index = 1; index <= n; ++index) Assign(index);
  tops_.assign(static_cast<size_t>(n), 0);
  heights_.assign(static_cast<size_t>(n), 0);
  float y = margin_;
  for (int index = 1; index <= n; ++index) {
    const BaseRender* r = GetItemAt(index);
    // A row without a render counts as height 0.
    const float h = r ? r->GetContentSize().height : 0;
    tops_[static_cast<size_t>(index - 1)] = y;
    heights_[static_cast<size_t>(index - 1)] = h;
    y += h + interval_;
  }
  // Takes off the gap added after the last row. Heights 40 and 60 with margin 5 and gap 10 give
  // tops 5 and 55, y ends at 125 and the extent is 120.
  const float extent = n > 0 ? y - interval_ + margin_ : 0;
  const Size vs = v->getContentSize();
  v->setInnerContainerSize(Size(vs.width, std::max(extent, vs.height)));
  // Placed last, since ItemPos needs the new tops, heights and inner height.
  for (auto& [index, r] : shown_) r->SetPosition(ItemPos(index).x, ItemPos(index).y);
  last_inner_ = v->getInnerContainerPosition();
  in_layout_ = false;
}

void ListView::RemoveAllItems() {
  data_.clear();
  select_index_ = 0;
  shown_.clear();
  pool_.clear();
  tops_.clear();
  heights_.clear();
  // Makes the Relayout below measure and fit again; without a sized item layout that builds one
  // fresh render at once.
  item_size_ = Size();
  fit_ = 1;
  Relayout();
}
