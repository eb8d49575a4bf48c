/*
 * Records primitives in call order and replays them as one draw command each whenever the node is
 * drawn, so later items paint over earlier ones.
 */
#include "platform/scene/draw_node.h"

#include <algorithm>

std::unique_ptr<DrawNode> DrawNode::create() { return std::make_unique<DrawNode>(); }

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
  // A line is stored by its full width: drawLine's radius of 0.5 gives width 1.
  items_.push_back({false, from, to, radius * 2, color});
  markBoundsDirty();
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 dest, Color4B color) {
  items_.push_back({true, origin, dest, 0, color});
  markBoundsDirty();
}

// Adds four separate line items, so getItemCount grows by 4.
void DrawNode::drawRect(Vec2 origin, Vec2 dest, Color4B color) {
  drawLine(origin, {dest.x, origin.y}, color);
  drawLine({dest.x, origin.y}, dest, color);
  drawLine(dest, {origin.x, dest.y}, color);
  drawLine({origin.x, dest.y}, origin, color);
}

void DrawNode::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  for (auto& it : items_) {
    DrawCommand& c = addCommand(list, it.rect ? DrawCommand::Kind::Rect : DrawCommand::Kind::Line, world, opacity);
    c.color = Color4B{it.color.r, it.color.g, it.color.b, MulOpacity(it.color.a, opacity)};
    if (it.rect) {
      // The corners may come in any order: (10, 2) and (4, 8) give origin (4, 2) and size 6 by 6.
      float x0 = std::min(it.a.x, it.b.x), y0 = std::min(it.a.y, it.b.y);
      c.local = Rect(x0, y0, std::max(it.a.x, it.b.x) - x0, std::max(it.a.y, it.b.y) - y0);
    } else {
      c.from = it.a;
      c.to = it.b;
      c.line_width = it.width;
    }
  }
}
