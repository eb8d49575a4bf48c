#pragma once
// GuideView: the highlight overlay a guide step puts over the screen. It is not a window of the
// window manager: it builds its own nodes on the UI layer (z-order ZORDER_GUIDE, also its tag)
// and stays when windows are closed.
//
//   catch layer   the whole screen, transparent; a touch on it draws the shrinking hint
//                 rectangle (countdown "guide_draw_rect", 0.5 s) towards the target
//   centre layer  on the target rectangle, swallows touches; a touch is the guide click
//   effect layer  on the target rectangle, lets touches through; holds the ring (UI effect 33)
//   draw node     the hint rectangle
//   skip image    "txt_1"; a tap ends the guide
//   arrow group   arrow root -> bobbing node -> arrow image and bubble with its rich text; laid
//                 out again only when the direction changes
//   stencil layer an inverted clipping node over a copy of the target widget, shown for modal
//                 steps: it dims the screen but for the target's shape
//
// Everything is built on the first Open after a Close; between steps of one guide the overlay
// stays and only moves.
#include <memory>
#include <optional>
#include <string>

#include "config/server/guide_tables.h"
#include "platform/scene/geometry.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "platform/scene/node.h"

class DrawNode;
class Layout;
class RichText;

class GuideView {
 public:
  static constexpr int kRingEffect = 33;
  static constexpr const char* kDrawRectKey = "guide_draw_rect";
  static constexpr double kDrawRectTime = 0.5;
  static constexpr float kJumpMargin = 50;
  static constexpr double kBobTime = 0.5;
  static constexpr uint8_t kModalOpacity = 150;  // the dimming of a modal step
  static constexpr Color4B RectColor{255, 255, 0, 255};

  // The arrow group's layout per direction.
  struct ArrowLayout {
    Vec2 bubble;
    Vec2 arrow;
    float rotation;
    Vec2 bob;
  };
  static ArrowLayout LayoutFor(const std::string& direction);

  GuideView() = default;
  ~GuideView();
  GuideView(const GuideView&) = delete;
  GuideView& operator=(const GuideView&) = delete;

  void Open(const FunctionGuideStepCfg* step);
  void SetCenterRect(float x, float y, float w, float h);
  void SetCenterNode(Node* widget);
  void SetArrowVisible(bool visible);
  bool IsOpen() const { return root_.get() != nullptr; }
  void Close();
  // The skip image's action: closes the overlay, then ends the running guide.
  void EndGuide();

  // ---- for readers (tests, the developer tools) ----
  Node* GetRoot() const { return root_.get(); }
  Layout* GetCatchLayer() const { return catch_layer_.as<Layout>(); }
  Layout* GetCenterLayer() const { return center_layer_.as<Layout>(); }
  Node* GetEffectLayer() const { return effect_layer_.get(); }
  Node* GetRing() const { return ring_.get(); }
  DrawNode* GetDrawNode() const { return draw_node_.as<DrawNode>(); }
  Node* GetJumpImage() const { return jump_img_.get(); }
  Node* GetArrowRoot() const { return arrow_root_.get(); }
  Node* GetArrowBob() const { return arrow_bob_.get(); }
  Node* GetArrowImage() const { return arrow_img_.get(); }
  Node* GetBubble() const { return bubble_.get(); }
  RichText* GetBubbleText() const { return bubble_text_.as<RichText>(); }
  Node* GetStencilLayer() const { return stencil_layer_.get(); }
  const std::string& GetArrowDirection() const { return arrow_dir_; }
  // Times the arrow group was laid out (a new direction or a new overlay).
  int GetArrowLayoutCount() const { return arrow_layouts_; }

 private:
  void Build();
  void LayoutArrow();
  void OnTouchOutside();
  void DrawRect(double elapse, double total);

  NodeRef root_;
  NodeRef catch_layer_;
  NodeRef center_layer_;
  NodeRef effect_layer_;
  NodeRef ring_;
  NodeRef draw_node_;
  NodeRef jump_img_;
  NodeRef arrow_root_;
  NodeRef arrow_bob_;
  NodeRef arrow_img_;
  NodeRef bubble_;
  NodeRef bubble_text_;
  NodeRef stencil_layer_;
  std::string arrow_dir_;
  bool arrow_built_ = false;
  bool is_modal_ = false;
  std::string jump_pos_ = "right";
  Vec2 target_pos_;
  int arrow_layouts_ = 0;
};
