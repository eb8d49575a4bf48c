#pragma once
// A node that draws its children only where its stencil draws (or, inverted, only where the
// stencil does not draw). The stencil is a node of its own, owned here but not a child: it is
// visited with this node's transform to make the mask and is never drawn itself. A stencil
// pixel counts when its alpha is above the alpha threshold (0: any drawn pixel counts; 1 and
// above: nothing counts, so an inverted node draws everywhere).
//
// Children with a negative z-order are drawn before the mask is set, so they are not clipped.
// Without a stencil the children draw unclipped.
#include <memory>

#include "platform/scene/node.h"

class ClippingNode : public Node {
 public:
  ClippingNode() { setVisitHook(kHookAfter, true); }
  static std::unique_ptr<ClippingNode> create(std::unique_ptr<Node> stencil = nullptr);
  void setStencil(std::unique_ptr<Node> stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setInverted(bool on) {
    inverted_ = on;
    markDrawDirty();
  }
  bool isInverted() const { return inverted_; }
  // 0..1 of the stencil pixel's alpha.
  void setAlphaThreshold(float t) {
    alpha_threshold_ = t;
    markDrawDirty();
  }
  float getAlphaThreshold() const { return alpha_threshold_; }

  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;
  void drawAfterChildren(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

 private:
  std::unique_ptr<Node> stencil_;
  bool inverted_ = false;
  float alpha_threshold_ = 1;
};
