#include "platform/scene/grid_layer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace {
// Far-away and broken coordinates (NaN, infinities) land in the outermost cells instead of
// overflowing the cell number.
// Rounded down by hand: every moved child asks, and std::floor is a library call here.
int ToCell(float v, float size) {
  const double q = static_cast<double>(v) / size;
  if (!(q > INT_MIN / 2)) return INT_MIN / 2;  // NaN too
  if (q > INT_MAX / 2) return INT_MAX / 2;
  const int i = static_cast<int>(q);  // towards zero
  return q < i ? i - 1 : i;
}

// Positions along one axis that surely round to cell `c` (a span a little inside the cell's
// edges, checked at both ends: the rounding only grows with the position). Empty where the
// check fails (the outermost cells of far-away coordinates).
void SpanOf(int c, float size, float& lo, float& hi) {
  lo = std::nextafter(static_cast<float>(static_cast<double>(c) * size), INFINITY);
  hi = std::nextafter(static_cast<float>((static_cast<double>(c) + 1) * size), -INFINITY);
  if (!(ToCell(lo, size) == c && ToCell(hi, size) == c)) lo = 1, hi = 0;
}
}  // namespace

std::unique_ptr<GridLayer> GridLayer::create(Size cell, float margin) {
  return std::make_unique<GridLayer>(cell, margin);
}

GridLayer::GridLayer(Size cell, float margin)
    : cell_(Size(cell.width > 1 ? cell.width : 1, cell.height > 1 ? cell.height : 1)),
      margin_(margin > 0 ? margin : 0) {
  notifies_children_ = true;
  setVisitHook(kHookSome, true);
}

GridLayer::~GridLayer() {
  // The children go with the base node, which must not call back into the members gone.
  notifies_children_ = false;
}

int GridLayer::CellX(float x) const { return ToCell(x, cell_.width); }
int GridLayer::CellY(float y) const { return ToCell(y, cell_.height); }

bool GridLayer::Reaches(Vec2 p) const {
  return !has_view_ || (p.x >= reach_.minX() && p.x <= reach_.maxX() && p.y >= reach_.minY() && p.y <= reach_.maxY());
}

template <class Fn>
void GridLayer::ForEachCellIn(const Range& r, Fn&& fn) {
  if (r.x1 < r.x0 || r.y1 < r.y0) return;
  if (r.Cells() <= cells_.size()) {
    for (int cy = r.y0; cy <= r.y1; ++cy)
      for (int cx = r.x0; cx <= r.x1; ++cx) {
        auto it = cells_.find(Key(cx, cy));
        if (it != cells_.end()) fn(it->second);
      }
    return;
  }
  // A reach far larger than the filled cells (zoomed far out): the filled cells are fewer.
  for (auto& [key, cell] : cells_) {
    const int cx = static_cast<int>(key >> 32), cy = static_cast<int>(static_cast<uint32_t>(key));
    if (r.Contains(cx, cy)) fn(cell);
  }
}

void GridLayer::SetRunning(Entry& e, bool running) {
  if (e.running == running) return;
  e.running = running;
  e.node->setSubtreeUpdatesPaused(!running);
}

void GridLayer::SetView(const Rect& view) {
  const Rect reach(view.minX() - margin_, view.minY() - margin_, view.size.width + 2 * margin_,
                   view.size.height + 2 * margin_);
  const Range r{CellX(reach.minX()), CellY(reach.minY()), CellX(reach.maxX()), CellY(reach.maxY())};
  const bool had_view = has_view_;
  const Range old = range_;
  has_view_ = true;
  reach_ = reach;
  if (had_view && r == old) return;
  // What stands in cells that left the range stops; childrenInView starts what comes into the
  // reach. Before the first view every child ran.
  auto stop_outside = [&](Cell& cell) {
    for (Entry& e : cell) {
      if (!r.Contains(e.node->grid_cx_, e.node->grid_cy_)) SetRunning(e, false);
    }
  };
  if (had_view) {
    ForEachCellIn(old, stop_outside);
  } else {
    for (auto& [key, cell] : cells_) stop_outside(cell);
  }
  range_ = r;
  order_dirty_ = true;
  if (listenerNodesInSubtree()) bumpTreeVersion();
}

const std::vector<Node*>* GridLayer::childrenInView() {
  picked_.clear();
  bool changed = order_dirty_;
  auto pick = [&](Cell& cell) {
    for (Entry& e : cell) {
      const bool near = Reaches(e.pos);
      if (near != e.running) {
        changed = true;
        SetRunning(e, near);
        // A listener came into the reach or left it: the touch order is stale.
        if (e.node->listenerNodesInSubtree()) bumpTreeVersion();
      }
      if (near) picked_.push_back(&e);
    }
  };
  if (has_view_) {
    ForEachCellIn(range_, pick);
  } else {
    for (auto& [key, cell] : cells_) pick(cell);
  }
  // The same children as the last time, none filed anew or reordered: the same order.
  if (!changed) return &in_view_;
  order_dirty_ = false;
  std::sort(picked_.begin(), picked_.end(), [](const Entry* a, const Entry* b) {
    return a->z != b->z ? a->z < b->z : a->arrival < b->arrival;
  });
  in_view_.clear();
  for (const Entry* e : picked_) in_view_.push_back(e->node);
  return &in_view_;
}

// A cell's list lives in its map node, which stays where it is while the map grows, so a filed
// child keeps its address.
GridLayer::Cell& GridLayer::CellOf(Node* child) { return *static_cast<Cell*>(child->grid_cell_); }

GridLayer::Entry& GridLayer::EntryOf(Node* child) { return CellOf(child)[child->grid_slot_]; }

void GridLayer::File(Node* child, int cx, int cy, bool running) {
  const int64_t key = Key(cx, cy);
  auto it = cells_.find(key);
  if (it == cells_.end()) {
    if (spare_.empty()) {
      it = cells_.emplace(key, Cell{}).first;
    } else {
      // The storage of a cell that emptied: objects walking into new ground allocate nothing.
      auto node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = key;
      it = cells_.insert(std::move(node)).position;
    }
  }
  Cell& cell = it->second;
  if (cell.empty()) {
    SpanOf(cx, cell_.width, cell.x0, cell.x1);
    SpanOf(cy, cell_.height, cell.y0, cell.y1);
  }
  child->grid_cx_ = cx;
  child->grid_cy_ = cy;
  child->grid_cell_ = &cell;
  child->grid_slot_ = static_cast<uint32_t>(cell.size());
  order_dirty_ = true;
  cell.push_back(Entry{child, child->getPosition(), child->getLocalZOrder(), child->getArrivalOrder(), running});
}

bool GridLayer::Unfile(Node* child) {
  if (!child->grid_cell_) return true;
  Cell& cell = CellOf(child);
  child->grid_cell_ = nullptr;
  const uint32_t i = child->grid_slot_;
  if (i >= cell.size() || cell[i].node != child) return true;
  const bool running = cell[i].running;
  order_dirty_ = true;
  cell[i] = cell.back();
  cell[i].node->grid_slot_ = i;
  cell.pop_back();
  // An emptied cell keeps its storage for the next cell to be filled.
  if (cell.empty())
    if (auto emptied = cells_.extract(Key(child->grid_cx_, child->grid_cy_))) spare_.push_back(std::move(emptied));
  return running;
}

void GridLayer::onChildAttached(Node* child) {
  const Vec2 p = child->getPosition();
  // Away from the reach it waits; childrenInView starts it once it is near.
  const bool running = !has_view_ || Reaches(p);
  File(child, CellX(p.x), CellY(p.y), running);
  if (!running) child->setSubtreeUpdatesPaused(true);
}

void GridLayer::onChildTaken(Node* child) {
  // The node taking it decides whether it updates (a detached node runs).
  Unfile(child);
}

void GridLayer::onChildMoved(Node* child) {
  const Vec2 p = child->getPosition();
  // Every moved child asks, and nearly every one stays in its cell: a test against the cell's
  // span instead of two divisions.
  if (child->grid_cell_) {
    Cell& cell = CellOf(child);
    if (p.x >= cell.x0 && p.x <= cell.x1 && p.y >= cell.y0 && p.y <= cell.y1) {
      cell[child->grid_slot_].pos = p;
      return;
    }
  }
  const int cx = CellX(p.x), cy = CellY(p.y);
  if (cx == child->grid_cx_ && cy == child->grid_cy_) {
    EntryOf(child).pos = p;
    return;
  }
  const bool running = Unfile(child);
  File(child, cx, cy, running);
  // Out of the range nothing else looks at it: it stops here (into the range, the next
  // childrenInView starts it).
  if (running && has_view_ && !range_.Contains(cx, cy)) SetRunning(EntryOf(child), false);
  if (child->listenerNodesInSubtree()) bumpTreeVersion();
}

void GridLayer::onChildReordered(Node* child) {
  Entry& e = EntryOf(child);
  e.z = child->getLocalZOrder();
  e.arrival = child->getArrivalOrder();
  order_dirty_ = true;
}

void GridLayer::onChildrenCleared() {
  for (auto it = cells_.begin(); it != cells_.end();) {
    auto next = std::next(it);
    for (Entry& e : it->second) e.node->grid_cell_ = nullptr;
    it->second.clear();
    spare_.push_back(cells_.extract(it));
    it = next;
  }
  in_view_.clear();
  picked_.clear();
  order_dirty_ = true;
}
