/*
 * Builds and moves the overlay that points a player at one widget and blocks touches elsewhere.
 * Open builds the nodes when needed and sets the skip image, arrow and text; SetCenterRect then
 * fits the layers to the target, and SetCenterNode cuts the target's shape out of the dimming,
 * relying on the position stored just before. A tap on the target or the skip image goes back to
 * GuideCtrl. The nodes hang under one root, and the root's reference decides whether the overlay
 * counts as open.
 */
#include "game/guide/guide_view.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/res_path_ui.h"
#include "game/guide/guide_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/count_down.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// z-orders inside the overlay's root.
constexpr int kStencilZ = -1;
constexpr int kCatchZ = 0;
constexpr int kEffectZ = 1;
// Above the catch layer, so a touch on the target reaches the centre layer first and is not
// swallowed as a touch outside.
constexpr int kCenterZ = 2;
constexpr int kDrawZ = 3;
constexpr int kJumpZ = 4;
constexpr int kArrowRootZ = 11;
// Orders the ring inside the effect layer, so it does not compete with the arrow root's 11.
constexpr int kRingZ = 10;
// Counts inside the bobbing node, and kBubbleTextZ counts inside the bubble.
constexpr int kBubbleZ = 99;
constexpr int kBubbleTextZ = 999;
constexpr Size kBubbleTextSize{185, 18};

Size Screen() { return Size(GlobalData::screen_w, GlobalData::screen_h); }

// The clock the countdowns run on.
double CountDownNow() {
  TimeService* ts = TimeService::Instance;
  return ts && ts->HasServerTime() ? ts->GetServerTime() : Status::NowTime;
}

}  // namespace

GuideView::~GuideView() {
  // The countdown's callbacks capture this view, so it must not outlive it.
  if (CountDownManager::Instance && root_) CountDownManager::Instance->RemoveCountDown(kDrawRectKey);
}

// Offsets are measured from the target's centre. For "left" the bubble stands 185 to the left and
// the arrow 60 to the left, turned by 180 degrees, and the group swings 10 further left and back.
// An empty or unknown direction gets the layout for the right side.
GuideView::ArrowLayout GuideView::LayoutFor(const std::string& direction) {
  if (direction == "up") return {{0, 120}, {0, 60}, -90, {0, 10}};
  if (direction == "down") return {{0, -120}, {0, -60}, 90, {0, -10}};
  if (direction == "left") return {{-185, 0}, {-60, 0}, 180, {-10, 0}};
  return {{185, 0}, {60, 0}, 0, {10, 0}};
}

void GuideView::Build() {
  if (!HandleRenderUnit) {
    ErrorLog("[GuideView] no stage: the guide overlay cannot be shown");
    return;
  }
  const Size screen = Screen();
  auto root = Node::create();
  root->setContentSize(screen);
  Node* r = HandleRenderUnit->AddUi(std::move(root), COMMON_CONSTS::ZORDER_GUIDE, COMMON_CONSTS::ZORDER_GUIDE);
  if (!r) return;
  root_ = r;

  auto catch_layer = Layout::create();
  catch_layer->setContentSize(screen);
  catch_layer->setBackGroundColor(kBlack3B);
  // The layer is invisible but still takes touches, which is what blocks the screen around the
  // target.
  catch_layer->setBackGroundColorOpacity(0);
  catch_layer->setTouchEnabled(true);
  catch_layer->setSwallowTouches(true);
  catch_layer->addTouchEventListener([this](Widget*, TouchEventType t) {
    if (t == TouchEventType::BEGAN) OnTouchOutside();
  });
  catch_layer_ = r->addChild(std::move(catch_layer), kCatchZ);

  auto center = Layout::create();
  center->setTouchEnabled(true);
  center->setSwallowTouches(true);
  center->addClickEventListener([](Widget*) {
    if (GuideCtrl::Instance) GuideCtrl::Instance->OnClick();
  });
  center_layer_ = r->addChild(std::move(center), kCenterZ);

  effect_layer_ = r->addChild(Layout::create(), kEffectZ);
  draw_node_ = r->addChild(DrawNode::create(), kDrawZ);

  auto jump = ImageView::create(ResPath::GetFGuide("txt_1"));
  jump->setTouchEnabled(true);
  jump->setVisible(false);
  jump->addClickEventListener([this](Widget*) { EndGuide(); });
  jump_img_ = r->addChild(std::move(jump), kJumpZ);
}

// Prepares the overlay for a step but does not place it on the target; the caller does that next.
// With an overlay still standing from the previous step, only what differs is changed.
void GuideView::Open(const FunctionGuideStepCfg* step) {
  if (!step) return;
  is_modal_ = step->is_modal;
  if (!IsOpen()) Build();
  // Build leaves root_ empty when there is no stage, so a second test is needed before the nodes
  // are used.
  if (!IsOpen()) return;
  if (Node* s = stencil_layer_.get()) s->setVisible(is_modal_);
  jump_pos_ = step->jump_pos.value_or("right");
  if (Node* j = jump_img_.get()) j->setVisible(step->is_jump);
  const std::string dir = step->arrow.value_or("");
  // Two steps in a row with the same direction keep the arrow group and its running swing.
  if (dir != arrow_dir_ || !arrow_built_) {
    arrow_dir_ = dir;
    LayoutArrow();
  }
  // Undoes the hiding that a click on the previous step left behind.
  SetArrowVisible(true);
  Node* bubble = bubble_.get();
  RichText* text = bubble_text_.as<RichText>();
  if (step->arrow_text && !step->arrow_text->empty()) {
    const C3b c = COLOR3B.COLOR_FFE6B7;
    if (text) RichTextUtil::ParseRichText(text, *step->arrow_text, 20, Color3B{c.r, c.g, c.b});
    if (text) XUI::RichTextSetCenter(text);
    if (bubble) bubble->setVisible(true);
  } else if (bubble) {
    bubble->setVisible(false);
  }
}

void GuideView::LayoutArrow() {
  Node* r = root_.get();
  if (!r) return;
  if (!arrow_built_) {
    auto arrow_root = Node::create();
    Node* ar = r->addChild(std::move(arrow_root), kArrowRootZ);
    arrow_root_ = ar;
    Node* bob = ar->addChild(Node::create());
    arrow_bob_ = bob;
    arrow_img_ = bob->addChild(ImageView::create(ResPath::GetFGuide("guide_jiantou")));
    arrow_img_->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The ring lives in the effect layer and not under the arrow root, which is why
    // SetArrowVisible has to switch both.
    if (Node* eff = effect_layer_.get()) {
      EffectArgs args;
      args.zorder = kRingZ;
      ring_ = RenderUnit::CreateEffect(kRingEffect, eff, args);
      if (Node* ring = ring_.get()) ring->setAnchorPoint(Vec2(0.5f, 0.5f));
    }
    auto bubble = ImageView::create(ResPath::GetFGuide("text_bg"));
    bubble->setAnchorPoint(Vec2(0.5f, 0.5f));
    Node* b = bob->addChild(std::move(bubble), kBubbleZ);
    bubble_ = b;
    const Size bs = b->getContentSize();
    auto text = XUI::CreateRichText(bs.width / 2, bs.height / 2 + 2, kBubbleTextSize.width, kBubbleTextSize.height);
    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    bubble_text_ = b->addChild(std::move(text), kBubbleTextZ);
    arrow_built_ = true;
  }
  const ArrowLayout l = LayoutFor(arrow_dir_);
  if (Node* b = bubble_.get()) b->setPosition(l.bubble);
  if (Node* a = arrow_img_.get()) {
    a->setPosition(l.arrow);
    a->setRotation(l.rotation);
  }
  if (Node* bob = arrow_bob_.get()) {
    // Without the stop, the old endless swing would go on moving the node alongside the new one.
    // The position is reset too, so the new swing starts from the centre.
    bob->stopAllActions();
    bob->setPosition(0, 0);
    bob->runAction(RepeatForever::create(
        Sequence::create(MakeActionList(MoveTo::create(kBobTime, l.bob), MoveTo::create(kBobTime, Vec2(0, 0))))));
  }
  ++arrow_layouts_;
}

// Takes the target's lower left corner and size in screen coordinates. For (100, 200) and 80 x 40
// the ring goes to (40, 20) inside the effect layer and the arrow root to (140, 220) on the
// screen.
void GuideView::SetCenterRect(float x, float y, float w, float h) {
  if (!IsOpen()) return;
  target_pos_ = Vec2(x, y);
  const Size screen = Screen();
  if (Node* c = catch_layer_.get()) {
    c->setPosition(0, 0);
    c->setContentSize(screen);
  }
  for (Node* n : {center_layer_.get(), effect_layer_.get()}) {
    if (!n) continue;
    n->setPosition(x, y);
    n->setContentSize(Size(w, h));
  }
  if (Node* ring = ring_.get()) ring->setPosition(w / 2, h / 2);
  if (Node* j = jump_img_.get()) {
    // The anchor changes with the side so that the image's outer corner keeps the margin: on a
    // screen 1136 wide its right edge stands at 1086. Values other than "right" put it at the
    // left.
    if (jump_pos_ == "right") {
      j->setAnchorPoint(Vec2(1, 0));
      j->setPosition(screen.width - kJumpMargin, kJumpMargin);
    } else {
      j->setAnchorPoint(Vec2(0, 0));
      j->setPosition(kJumpMargin, kJumpMargin);
    }
  }
  if (Node* a = arrow_root_.get()) a->setPosition(x + w / 2, y + h / 2);
}

void GuideView::SetCenterNode(Node* widget) {
  Node* r = root_.get();
  if (!widget || !r) return;
  std::unique_ptr<Node> copy = XUI::cloneUINode(widget);
  if (!copy) return;
  // With the anchor in the corner, target_pos_ is where the copy's lower left corner lands,
  // matching the real widget.
  copy->setAnchorPoint(Vec2(0, 0));
  copy->setPosition(target_pos_);
  if (Node* old = stencil_layer_.get()) old->removeFromParent();
  auto clip = ClippingNode::create(std::move(copy));
  // Inverted clipping draws the dimming everywhere except where the copy has pixels.
  clip->setInverted(true);
  clip->setAlphaThreshold(0);
  auto dim = Layout::create();
  dim->setContentSize(Screen());
  dim->setBackGroundColor(kBlack3B);
  dim->setBackGroundColorOpacity(kModalOpacity);
  clip->addChild(std::move(dim));
  // The stencil is built for non-modal steps as well and merely hidden.
  clip->setVisible(is_modal_);
  stencil_layer_ = r->addChild(std::move(clip), kStencilZ);
}

void GuideView::SetArrowVisible(bool visible) {
  if (Node* a = arrow_root_.get()) a->setVisible(visible);
  if (Node* ring = ring_.get()) ring->setVisible(visible);
}

void GuideView::OnTouchOutside() {
  CountDownManager* cd = CountDownManager::Instance;
  // Touches during a running hint are ignored, so quick tapping does not restart the animation.
  if (!cd || cd->HasCountDown(kDrawRectKey)) return;
  cd->AddCountDown(
      kDrawRectKey, [this](double elapse, double total) { DrawRect(elapse, total); },
      [this] {
        if (DrawNode* d = draw_node_.as<DrawNode>()) d->clear();
      },
      CountDownNow() + kDrawRectTime, kDrawRectTime, 0);
}

void GuideView::DrawRect(double elapse, double total) {
  DrawNode* d = draw_node_.as<DrawNode>();
  Node* c = center_layer_.get();
  if (!d || !c) return;
  d->clear();
  // Runs from 1, with the corners at the screen's edges, to 0, with them on the target. On a
  // screen 1000 wide with a target at x 100 and width 50, halfway gives a left edge of 50 and a
  // right edge of 150 + 850 * 0.5 = 575. A total of 0 is replaced by 1 to avoid the division.
  const float rate = static_cast<float>(1 - elapse / (total == 0 ? 1 : total));
  const float x = c->getPositionX(), y = c->getPositionY();
  const float w = c->getContentSize().width, h = c->getContentSize().height;
  const Size screen = Screen();
  const float W = screen.width, H = screen.height;
  const Vec2 p1(x - x * rate, y - y * rate);
  const Vec2 p2(x + w + (W - x - w) * rate, y - y * rate);
  const Vec2 p3(x + w + (W - x - w) * rate, y + h + (H - y - h) * rate);
  const Vec2 p4(x - x * rate, y + h + (H - y - h) * rate);
  d->drawSegment(p1, p2, 1, RectColor);
  d->drawSegment(p2, p3, 1, RectColor);
  d->drawSegment(p3, p4, 1, RectColor);
  d->drawSegment(p4, p1, 1, RectColor);
}

void GuideView::Close() {
  if (Node* s = stencil_layer_.get()) s->removeFromParent();
  stencil_layer_.reset();
  if (Node* r = root_.get()) {
    if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(kDrawRectKey);
    // Close can run inside the click handler of a node below this root, such as the skip image, so
    // the root goes to the cleaner when there is one and it still has a parent.
    if (NodeCleaner::Instance && r->getParent()) {
      NodeCleaner::Instance->AddNode(r);
    } else {
      r->removeFromParent();
    }
  }
  root_.reset();
  // Clearing the direction and the flag makes the next Open build and lay out the arrow again,
  // since its nodes go with the root.
  arrow_dir_.clear();
  arrow_built_ = false;
  for (NodeRef* n : {&catch_layer_, &center_layer_, &effect_layer_, &ring_, &draw_node_, &jump_img_, &arrow_root_,
                     &arrow_bob_, &arrow_img_, &bubble_, &bubble_text_})
    n->reset();
}

void GuideView::EndGuide() {
  // The controller's EndGuide closes the view once more, which finds the root empty. The overlay
  // has to be closed first, because ending may start a chained guide.
  Close();
  if (GuideCtrl::Instance) GuideCtrl::Instance->EndGuide();
}
