#pragma once
// MainuiMultiLayout: the node the whole HUD is built from. One bundle is up to three plain
// layouts that share position, anchor, size, scale, visibility and actions: a texture layer for
// pictures, a text layer for labels and an effect layer for animated effects. A child bundle
// puts each of its layers inside the parent's layer of the same kind, so across the HUD every
// picture lies below every label and every label below every effect, whatever the parts' own
// z-orders; inside one layer, widgets keep their own z-orders.
//
// The bundle does not own its layers: each layer belongs to its parent node in the scene graph,
// the bundle keeps weak handles. An operation on a layer that was not created (CreateHalf) or
// is gone skips it.
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/geometry.h"
#include "platform/scene/widgets.h"

class Action;

class MainuiMultiLayout {
 public:
  enum Kind { kTexture = 0, kText = 1, kEffect = 2 };
  static constexpr float kPressScaleAdd = 0.1f;
  static constexpr Color3B kDefaultBgColor{0, 0, 255};
  static constexpr uint8_t kBgOpacity = 128;

  MainuiMultiLayout() = default;
  MainuiMultiLayout(const MainuiMultiLayout&) = delete;
  MainuiMultiLayout& operator=(const MainuiMultiLayout&) = delete;

  // The three layers as siblings under one plain node, z-orders zorder_begin + 1, + 2, + 3.
  void CreateByParent(Node* parent_node, int zorder_begin = 0);
  // Each layer under the parent bundle's layer of its kind, all at `zorder`.
  void CreateByMultiLayout(const MainuiMultiLayout* parent, int zorder = 0);
  // The texture layer always; the text and effect layers only when asked for.
  void CreateHalf(const MainuiMultiLayout* parent, bool exist_text, bool exist_eff);
  // A new bundle under `parent` (CreateByMultiLayout), placed, anchored and sized.
  static std::unique_ptr<MainuiMultiLayout> CreateMultiLayout(float x, float y, Vec2 anchor_point, Size size,
                                                              const MainuiMultiLayout* parent, int zorder = 0);

  Layout* TextureLayout() const { return Layer(kTexture); }
  Layout* TextLayout() const { return Layer(kText); }
  Layout* EffectLayout() const { return Layer(kEffect); }
  // One of the present layers (they all carry the same geometry); null without layers.
  Layout* AnyLayout() const;

  void setPosition(float x, float y);
  void setPosition(Vec2 p) { setPosition(p.x, p.y); }
  void setPositionX(float x);
  void setPositionY(float y);
  Vec2 getPosition() const;
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  void setAnchorPoint(Vec2 p);
  Vec2 getAnchorPoint() const;
  void setContentSize(Size s);
  Size getContentSize() const;
  void setScale(float s);
  void setScaleX(float s);
  void setScaleY(float s);
  float getScale() const;
  float getScaleX() const;
  float getScaleY() const;
  // Also records the visibility that setOpacity respects.
  void setVisible(bool visible);
  bool isVisible() const;
  // Opacity 0 hides the layers of a bundle that is visible, above 0 shows them again; a bundle
  // hidden through setVisible (false) stays hidden whatever its opacity.
  void setOpacity(int opacity);
  int getOpacity() const;
  Vec2 convertToWorldSpace(Vec2 p) const;
  Vec2 convertToNodeSpace(Vec2 p) const;
  Node* getParent() const;
  // The children of every present layer, texture layer first.
  std::vector<Node*> getChildren() const;

  // Each layer runs its own copy of the action.
  void runAction(const Action& action);
  void stopAllActions();
  // Each stops what it runs first, so the layers always end at the same point.
  void MoveTo(double time_s, float x, float y);
  void MoveBy(double time_s, float dx, float dy);
  void FadeIn(double time_s);
  void FadeOut(double time_s);
  // Empties each layer, then takes it out of its parent.
  void removeFromParent();

  // Texture layer only.
  void setSwallowTouches(bool flag);
  void SetBgColor(Color3B color = kDefaultBgColor);
  // The texture layer's click, with press feedback that scales the whole bundle: +0.1 while the
  // touch is down and inside, back to the rest scale when it leaves or ends. Nothing without a
  // texture layer.
  void AddClickEventListener(std::function<void()> callback);
  int TouchCount() const { return touch_count_; }

  void SetData(std::any value) { data_ = std::move(value); }
  const std::any& GetData() const { return data_; }

 private:
  Layout* Layer(Kind k) const { return layers_[k].as<Layout>(); }
  Layout* MakeLayer(Kind k, Node* parent, int zorder);
  template <class Fn>
  void Each(Fn&& fn) const {
    for (const NodeRef& r : layers_)
      if (Layout* l = r.as<Layout>()) fn(*l);
  }
  void OnTouch(Widget* w, TouchEventType type);

  NodeRef layers_[3];
  // The layers may outlive the bundle (their parents own them): their touch callback checks it.
  std::shared_ptr<char> life_ = std::make_shared<char>();
  bool is_visible_ = true;
  std::any data_;
  int touch_count_ = 0;
  float rest_scale_ = 1;
  bool enlarged_ = false;
};
