#pragma once
// Drag and drop between places of the UI. A UiDrag makes one widget draggable and a drop target
// at once; it carries a source value and the name of its area. While the finger moves, the
// widget itself (or a proxy its owner supplies) follows it above every window; on release the
// registry UiDragMgr finds the drag under the finger, both sides are told, and a drop on nothing
// flies back to where it started.
//
// Source values reach callbacks as copies, so an owner that changes what it gets never changes
// a drag's own source.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/node.h"
#include "runtime/view/view_value.h"

class Widget;
class UiDrag;

class UiDragMgr : public Singleton<UiDragMgr> {
 public:
  UiDragMgr();
  // Releases every drag still registered: each lets go of its node, source and callbacks.
  ~UiDragMgr();
  UiDragMgr(const UiDragMgr&) = delete;
  UiDragMgr& operator=(const UiDragMgr&) = delete;

  void AddUiDrag(UiDrag* drag);
  void RemoveUiDrag(UiDrag* drag);
  size_t Count() const { return drags_.size(); }
  // The first registered drag under `world` (not the dragged one's node, with a parent, not
  // locked) and the point in its parent's space.
  std::pair<UiDrag*, Vec2> GetHitUiDrag(const UiDrag* dragged, Vec2 world) const;

 private:
  std::vector<UiDrag*> drags_;
};

class UiDrag {
 public:
  static constexpr float kWeakDistance = 40;
  static constexpr double kFlyBackSeconds = 0.2;

  using TouchBeganFn = std::function<std::unique_ptr<Node>()>;
  using PlainFn = std::function<void()>;
  // (hit drag, its source copy, its area name, weak flag); all but the flag empty after a miss.
  using DragCompleteFn = std::function<void(UiDrag*, std::optional<ViewValue>, std::optional<std::string>, bool)>;
  // (dragged node, dragged source copy, dragged area name, drop point in this node's parent).
  using OnHitFn = std::function<void(Node*, ViewValue, std::string, Vec2)>;

  UiDrag();
  ~UiDrag();
  UiDrag(const UiDrag&) = delete;
  UiDrag& operator=(const UiDrag&) = delete;

  void SetUi(Widget* node, ViewValue source, std::string area_name, std::optional<bool> need_call_back = {});
  Node* GetUi() const { return node_.get(); }
  const ViewValue& GetSource() const { return source_; }
  const std::string& GetAreaName() const { return area_name_; }
  std::optional<Vec2> GetUiOrginPos() const;
  void SetIsLock(bool on) { lock_ = on; }
  bool IsLock() const { return lock_; }
  void SetIsFlybackOnHitNothing(bool on) { fly_back_ = on; }
  bool IsDragging() const { return dragging_; }
  bool IsFlyingBack() const { return flying_back_; }
  Node* GetProxy() const { return proxy_.get(); }

  void BindTouchBegan(TouchBeganFn fn) { on_began_ = std::move(fn); }
  void BindTouchMove(PlainFn fn) { on_move_ = std::move(fn); }
  void BindTouchEnd(PlainFn fn) { on_end_ = std::move(fn); }
  void BindTouchCancle(PlainFn fn) { on_cancel_ = std::move(fn); }
  void BindDragComplete(DragCompleteFn fn) { on_complete_ = std::move(fn); }
  void BindOnHit(OnHitFn fn) { on_hit_ = std::move(fn); }

  // Lets go of the node, the source and every callback (the registry's teardown calls it).
  void Release();

 private:
  friend class UiDragMgr;
  void OnTouch(int phase);
  void Start(Vec2 world);
  void Move(Vec2 world);
  void Finish(Vec2 world, bool cancelled);
  void Complete(UiDrag* target, Vec2 point);
  void LetGoOfNode();

  NodeRef node_;
  float scale_ = 1;
  ViewValue source_;
  bool has_source_ = false;
  std::string area_name_;
  bool lock_ = false;
  bool dragging_ = false;
  bool fly_back_ = true;
  bool flying_back_ = false;
  bool need_call_back_ = true;
  bool weak_ = false;
  bool proxy_is_node_ = false;
  NodeRef origin_parent_;
  Vec2 origin_pos_;
  int origin_z_ = 0;
  Vec2 press_;
  NodeRef proxy_;
  bool registered_ = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  TouchBeganFn on_began_;
  PlainFn on_move_, on_end_, on_cancel_;
  DragCompleteFn on_complete_;
  OnHitFn on_hit_;
};
