#pragma once
// A node drawn from primitives in its own space: line segments and filled or outlined rectangles.
#include <memory>
#include <vector>

#include "platform/scene/node.h"

class DrawNode : public Node {
 public:
  static std::unique_ptr<DrawNode> create();
  void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
  void drawLine(Vec2 from, Vec2 to, Color4B color) { drawSegment(from, to, 0.5f, color); }
  void drawSolidRect(Vec2 origin, Vec2 dest, Color4B color);
  void drawRect(Vec2 origin, Vec2 dest, Color4B color);
  void clear() {
    items_.clear();
    markBoundsDirty();
  }
  size_t getItemCount() const { return items_.size(); }
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  struct Item {
    bool rect;
    Vec2 a, b;
    float width;
    Color4B color;
  };
  std::vector<Item> items_;
};
