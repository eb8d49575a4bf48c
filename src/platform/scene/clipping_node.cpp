/*
 * Brackets the children's draw commands with mask markers. draw emits StencilBegin, the stencil's
 * own commands and StencilContent; drawAfterChildren closes with StencilEnd. Both test stencil_,
 * so it must not be set or cleared between them, or the markers no longer pair up.
 */
#include "platform/scene/clipping_node.h"

#include <cmath>
#include <utility>

std::unique_ptr<ClippingNode> ClippingNode::create(std::unique_ptr<Node> stencil) {
  auto n = std::make_unique<ClippingNode>();
  n->setStencil(std::move(stencil));
  return n;
}

void ClippingNode::setStencil(std::unique_ptr<Node> stencil) {
  stencil_ = std::move(stencil);
  markBoundsDirty();
}

void ClippingNode::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!stencil_) return;
  DrawCommand& begin = addCommand(list, DrawCommand::Kind::StencilBegin, world, opacity);
  begin.stencil_inverted = inverted_;
  // Clamped before scaling so the cast cannot wrap: 0.5 gives 128, 2 gives 255, and NaN becomes 0.
  begin.stencil_alpha = static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, alpha_threshold_)) * 255));
  // The stencil draws with full opacity: its shape is the mask, not how it would look.
  stencil_->visit(list, world, 255, false, nullptr);
  addCommand(list, DrawCommand::Kind::StencilContent, world, opacity);
}

void ClippingNode::drawAfterChildren(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!stencil_) return;
  addCommand(list, DrawCommand::Kind::StencilEnd, world, opacity);
}
