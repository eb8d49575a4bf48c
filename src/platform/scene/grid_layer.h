#pragma once
// A layer for many children spread over a large space (the world's scene objects): besides
// owning them as any node does, it files each child by its position in a grid of cells, and
// only the cells around the view take part in a frame.
//
// The reach is the view (SetView, in this layer's space) grown by the margin. Only the cells
// that overlap the reach are entered, and of their children only those standing inside it: the
// visit enters just these, the input dispatcher's walk reaches listeners only there, and the
// per-frame updates (animations) of everything below any other child are paused. As an
// animation counts its time from the frame clock, a paused one catches up when its object
// comes near again. Before the first SetView every child takes part.
//
// Drawing order is a plain node's: lower z-order first, equal z-orders in order of arrival.
// Each cell keeps its children's positions and order keys next to them, so choosing the
// children of a frame reads no node outside the reach; moving a child within its cell only
// updates its entry. A child is filed by its position alone, so what it draws should stay
// within the margin of it.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/node.h"

class GridLayer : public Node {
 public:
  GridLayer(Size cell, float margin);
  ~GridLayer() override;
  static std::unique_ptr<GridLayer> create(Size cell, float margin);

  void SetView(const Rect& view);
  Size GetCellSize() const { return cell_; }
  // The children standing in the reach, in drawing order (see the header comment).
  const std::vector<Node*>* childrenInView() override;
  // The cells that hold children, for tests and benchmarks.
  size_t CellCount() const { return cells_.size(); }

 protected:
  void onChildAttached(Node* child) override;
  void onChildTaken(Node* child) override;
  void onChildMoved(Node* child) override;
  void onChildReordered(Node* child) override;
  void onChildrenCleared() override;

 private:
  struct Entry {
    Node* node;
    Vec2 pos;
    int z;
    uint64_t arrival;
    bool running;  // its subtree's updates run
  };
  // A cell's children, and the positions that surely file into it (see onChildMoved).
  struct Cell : std::vector<Entry> {
    float x0 = 1, x1 = 0, y0 = 1, y1 = 0;  // from x0 to x1 and from y0 to y1; none at first
  };
  struct Range {
    int x0, y0, x1, y1;  // inclusive cell columns and rows
    bool operator==(const Range&) const = default;
    bool Contains(int cx, int cy) const { return cx >= x0 && cx <= x1 && cy >= y0 && cy <= y1; }
    uint64_t Cells() const { return uint64_t(int64_t{x1} - x0 + 1) * uint64_t(int64_t{y1} - y0 + 1); }
  };
  static int64_t Key(int cx, int cy) { return (int64_t{cx} << 32) ^ static_cast<uint32_t>(cy); }
  int CellX(float x) const;
  int CellY(float y) const;
  bool Reaches(Vec2 p) const;
  Cell& CellOf(Node* child);
  Entry& EntryOf(Node* child);
  void File(Node* child, int cx, int cy, bool running);
  // Takes the child's entry out of its cell; returns whether its updates were running.
  bool Unfile(Node* child);
  static void SetRunning(Entry& e, bool running);
  // Calls fn(cell) for every filled cell of `r`.
  template <class Fn>
  void ForEachCellIn(const Range& r, Fn&& fn);

  Size cell_;
  float margin_;
  std::unordered_map<int64_t, Cell> cells_;
  bool has_view_ = false;
  Rect reach_;
  Range range_{0, 0, -1, -1};
  // Cells that emptied, kept with their storage.
  std::vector<std::unordered_map<int64_t, Cell>::node_type> spare_;
  // Set when a child is filed, taken, reordered or the range of cells moves: the children in
  // view and their order are then chosen again (else only a child crossing the reach does).
  bool order_dirty_ = true;
  // Scratch of childrenInView, kept for its storage.
  std::vector<const Entry*> picked_;
  std::vector<Node*> in_view_;
};
