#pragma once
// The scene graph's base node.
//
// Ownership: a parent owns its children (unique_ptr); `parent_` is a plain back pointer.
// addChild takes ownership and returns the plain pointer; removeFromParent destroys the node;
// detachFromParent hands ownership back (actions and input listeners stay with the node, so a
// detached node can be added elsewhere and keeps running).
//
// Anything that may outlive a node holds a NodeRef: a weak handle that reads as null once the
// node has been destroyed.
//
// Drawing order among siblings: lower local z-order first; equal z-orders in order of arrival.
// Every setLocalZOrder (even with the same value) counts as a new arrival, so re-applying the
// z-order brings a node to the front of its equals.
//
// Transform: the anchor point (fraction of the content size) sits at `position` in the parent's
// space; rotation is in degrees, clockwise; scale applies about the anchor point.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/scene/geometry.h"
#include "platform/scene/stand_in_kind.h"

class Node;
class Action;

class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(Node* n);  // NOLINT: implicit on purpose, handles are made from plain pointers
  Node* get() const { return alive_.expired() ? nullptr : node_; }
  template <class T>
  T* as() const { return dynamic_cast<T*>(get()); }
  explicit operator bool() const { return get() != nullptr; }
  Node* operator->() const { return get(); }
  void reset() { alive_.reset(); node_ = nullptr; }
  bool operator==(const NodeRef& o) const { return get() == o.get(); }

 private:
  std::weak_ptr<void> alive_;
  Node* node_ = nullptr;
};

class Node {
 public:
  static constexpr int kKeep = INT32_MIN;  // addChild: keep the child's own z-order / tag
  static constexpr int kInvalidTag = -1;

  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  static std::unique_ptr<Node> create();

  // ---- tree ----
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = kKeep, int tag = kKeep) {
    T* p = child.get();
    attachChild(std::unique_ptr<Node>(std::move(child)), z, tag);
    return p;
  }
  Node* getParent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& getChildren() const;
  size_t getChildrenCount() const { return children_.size() - holes_; }
  // Every node below this one (children, their children, ...).
  size_t getDescendantCount() const;
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  // Depth-first search below this node.
  Node* findDescendantByName(std::string_view name) const;
  // Destroys this node (its parent owned it). Does nothing without a parent.
  void removeFromParent();
  // Takes this node out of its parent and gives it to the caller, actions and listeners kept.
  std::unique_ptr<Node> detachFromParent();
  std::unique_ptr<Node> detachChild(Node* child);
  void removeChild(Node* child);
  void removeChildByTag(int tag);
  virtual void removeAllChildren();
  bool isAncestorOf(const Node* n) const;

  // ---- properties ----
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(x, position_.y); }
  void setPositionY(float y) { setPosition(position_.x, y); }
  void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s);
  Size getContentSize() const { return content_size_; }
  void setScale(float s) { setScaleX(s); setScaleY(s); }
  void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
  void setScaleX(float s);
  void setScaleY(float s);
  float getScale() const { return scale_x_; }
  float getScaleX() const { return scale_x_; }
  float getScaleY() const { return scale_y_; }
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (listener_nodes_) ++tree_version_;
    markBoundsDirty();
    // A hidden child is left out of its parent's extent, whatever its own state.
    parentBoundsDirty();
  }
  bool isVisible() const { return visible_; }
  // True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  void setOpacity(uint8_t o) {
    if (o == opacity_) return;
    opacity_ = o;
    markDrawDirty();
  }
  uint8_t getOpacity() const { return opacity_; }
  // Own opacity times every ancestor's (opacity cascades to children).
  uint8_t getDisplayedOpacity() const;
  void setColor(Color3B c) {
    if (c == color_) return;
    color_ = c;
    markDrawDirty();
  }
  Color3B getColor() const { return color_; }
  // Draws this node and its children in grey.
  void setGray(bool on) {
    if (on == gray_) return;
    gray_ = on;
    markDrawDirty();
  }
  bool isGray() const { return gray_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return z_order_; }
  // Ties of equal z-orders draw in this order (see the header comment).
  uint64_t getArrivalOrder() const { return arrival_; }
  void setTag(int t) { tag_ = t; }
  int getTag() const { return tag_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& getName() const { return name_; }
  // What a missing image of this node stands for (Auto: its kind and path decide), and for a
  // figure the direction it faces (0 up, clockwise to 7). Nothing reads them for real images.
  void setStandIn(StandIn kind) {
    stand_in_ = kind;
    markDrawDirty();
  }
  StandIn getStandIn() const { return stand_in_; }
  void setStandInFacing(int dir) {
    stand_in_facing_ = static_cast<uint8_t>(dir & 7);
    markDrawDirty();
  }
  int getStandInFacing() const { return stand_in_facing_; }

  // ---- space conversion ----
  AffineTransform getNodeToParentTransform() const {
    if (xf_dirty_) updateLocalTransform();
    return local_xf_;
  }
  AffineTransform getNodeToWorldTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // The content rectangle in the parent's space (axis-aligned bounds).
  Rect getBoundingBox() const;
  // True when the world point lies inside the content rectangle (half-open).
  bool hitTest(Vec2 world) const;

  // ---- actions and per-frame update (need a Director) ----
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  size_t getNumberOfRunningActions() const;
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(double /*dt*/) {}

  // ---- drawing ----
  // Appends this node's own commands (not its children's). `world` maps node space to screen.
  virtual void draw(DrawList& /*list*/, const AffineTransform& /*world*/, uint8_t /*opacity*/) {}
  // Appended after the children's commands (a node that brackets its children, as a mask).
  virtual void drawAfterChildren(DrawList& /*list*/, const AffineTransform& /*world*/, uint8_t /*opacity*/) {}
  // Visits the subtree in drawing order.
  void visit(DrawList& list, const AffineTransform& parent_world, uint8_t parent_opacity, bool parent_gray,
             const Rect* clip);
  // Children sorted into drawing order.
  void sortChildren();
  // Clips children (and own drawing) to the content rectangle.
  virtual bool clipsChildren() const { return false; }
  // The children the visit and the input walk enter, in drawing order, when a node enters only
  // some of them (GridLayer); nullptr: all children.
  virtual const std::vector<Node*>* childrenInView() { return nullptr; }
  // A subclass that overrides clipsChildren, childrenInView or drawAfterChildren says so with
  // setVisitHook (see visit_hooks_): the visit asks only the nodes that do. kHookLive: what the
  // node draws changes from frame to frame without it saying so (markDrawDirty), so no cached
  // commands of a subtree that holds it are replayed (see setDrawCache).
  enum VisitHook : uint8_t { kHookClip = 1, kHookSome = 2, kHookAfter = 4, kHookLive = 8 };

  // ---- cached drawing ----
  // A node with a draw cache keeps the commands its subtree appended at its last visit and, while
  // nothing inside changed since (see markDrawDirty) and the node is visited with the same
  // transform (or one only moved, where culling leaves nothing out), opacity, grey, clip and view,
  // appends them again (moved along) instead of walking the subtree. Pays for subtrees that stay
  // still or only move (panels, scene objects): one that changes every frame copies them again.
  void setDrawCache(bool on);
  bool hasDrawCache() const { return draw_cache_ != nullptr; }

  // ---- per-frame updates of a subtree ----
  // Pauses (or resumes) the per-frame update of this node and of everything below it; nodes
  // added below a paused node are paused too. A node taken out with detachFromParent resumes.
  void setSubtreeUpdatesPaused(bool paused);
  bool isUpdatePaused() const { return update_paused_; }

  // Bumped by every change that can reorder or hide nodes that carry input listeners (children
  // added or taken, z-order, visibility of a subtree holding such a node), so input routing knows
  // when its cached listener order is stale. Changes to subtrees without listeners (scene
  // objects, effects, floating numbers) leave it alone.
  static uint64_t TreeVersion() { return tree_version_; }
  // Marks this node as carrying an input listener; counted in this node's and its ancestors'
  // subtree counts (the mark stays after the listener goes, which only costs a longer walk).
  void markHasListeners();
  // The nodes carrying listeners in this subtree, this one included.
  uint32_t listenerNodesInSubtree() const { return listener_nodes_; }

  // Owned by the scene internals: bookkeeping flags so destruction only calls back where needed.
  bool has_actions_ = false;
  bool has_listeners_ = false;
  bool has_update_ = false;
  uint32_t update_slot_ = 0;  // the Director's update entry while has_update_
  // Scratch of the input dispatcher: this node's place in drawing order at its last walk.
  uint64_t dispatch_stamp_ = 0;
  uint32_t dispatch_order_ = 0;
  // Scratch of a GridLayer parent: the cell this child is filed in (its column and row, and the
  // cell's list itself, so a move within it needs no lookup) and its slot there.
  int32_t grid_cx_ = 0, grid_cy_ = 0;
  uint32_t grid_slot_ = 0;
  void* grid_cell_ = nullptr;
  const std::shared_ptr<char>& lifeToken() const { return life_; }

 protected:
  // What this node draws changed in a way its content size does not show (drawn items, a
  // late-loaded image): the cached bounds of it and its ancestors are recomputed at the next
  // visit, so culling never hides something that moved onto the screen.
  void markBoundsDirty();
  // What this node draws changed (a colour, a text, an image, a state) or its place among its
  // siblings: no cached commands of it or of an ancestor are replayed until they are drawn anew.
  // markBoundsDirty implies it.
  void markDrawDirty() {
    draw_dirty_ = true;
    // The first step always goes up: a hidden node may be dirty with its ancestors clean.
    for (Node* n = parent_; n && !n->draw_dirty_; n = n->parent_) n->draw_dirty_ = true;
  }
  // A command with this node's transform, opacity and clip filled in.
  DrawCommand& addCommand(DrawList& list, DrawCommand::Kind kind, const AffineTransform& world, uint8_t opacity);
  const Rect* current_clip_ = nullptr;  // valid during draw()
  bool current_gray_ = false;           // valid during draw()

  // A node that files its children (GridLayer) sets notifies_children_ and hears of every
  // child added, taken (also to be destroyed), moved, re-ordered, and of all of them going.
  bool notifies_children_ = false;
  virtual void onChildAttached(Node* /*child*/) {}
  virtual void onChildTaken(Node* /*child*/) {}
  virtual void onChildMoved(Node* /*child*/) {}
  virtual void onChildReordered(Node* /*child*/) {}
  virtual void onChildrenCleared() {}
  // For nodes whose input-relevant order changes without a tree change (see TreeVersion).
  static void bumpTreeVersion() { ++tree_version_; }
  void setVisitHook(VisitHook hook, bool on) {
    visit_hooks_ = static_cast<uint8_t>(on ? visit_hooks_ | hook : visit_hooks_ & ~hook);
  }

 private:
  void attachChild(std::unique_ptr<Node> child, int z, int tag);
  // `kept`: the caller keeps the child (detaching), so its updates resume; otherwise it is
  // about to be destroyed.
  std::unique_ptr<Node> takeChild(Node* child, bool kept);
  // Drops the empty slots left by taken children and renumbers the rest.
  void compactChildren();
  void reindexChildren();
  // Adds `delta` to the listener-node count of this node and every ancestor.
  void addListenerNodes(int64_t delta);
  void parentBoundsDirty() {
    if (parent_) parent_->markBoundsDirty();
  }

  static inline uint64_t tree_version_ = 0;

  std::shared_ptr<char> life_;
  Node* parent_ = nullptr;
  uint32_t listener_nodes_ = 0;  // see listenerNodesInSubtree
  // A taken child leaves an empty slot (so taking is O(1) by child_index_); slots are compacted
  // before the list is next read in order.
  std::vector<std::unique_ptr<Node>> children_;
  uint32_t holes_ = 0;
  uint32_t child_index_ = 0;    // this node's slot in its parent's children_
  uint32_t order_changes_ = 0;  // children whose order key changed since the last sort
  bool order_dirty_ = false;
  // The area everything in this subtree drew at its last visit, in this node's space. Valid
  // until something inside changes (see markBoundsDirty); an invalid node's ancestors are
  // invalid too, up to a hidden node (left out of its parent's extent until it shows again), so
  // marking stops at the first one already marked.
  bool bounds_valid_ = false;
  Rect sub_bounds_;
  Vec2 position_;
  Vec2 anchor_;
  Size content_size_;
  float scale_x_ = 1, scale_y_ = 1, rotation_ = 0;
  bool visible_ = true;
  bool update_paused_ = false;  // see setSubtreeUpdatesPaused
  bool gray_ = false;
  // The overridables of the visit this node answers itself (VisitHook bits); for the rest the
  // base's answers hold (no clip, all children, nothing after them), and the visit, which runs
  // for every node drawn, spares their virtual calls.
  uint8_t visit_hooks_ = 0;
  StandIn stand_in_ = StandIn::Auto;
  uint8_t stand_in_facing_ = 4;
  uint8_t opacity_ = 255;
  Color3B color_ = kWhite3B;
  int z_order_ = 0;
  uint64_t arrival_ = 0;
  int tag_ = kInvalidTag;
  // Something in this subtree may draw differently than at its last visit. A node clean after
  // a visit has every visible child clean, so marking stops at the first dirty ancestor.
  bool draw_dirty_ = true;
  struct DrawCache;
  std::unique_ptr<DrawCache> draw_cache_;
  std::string name_;
  // Brings local_xf_ up to date with the position, anchor, size, scale and rotation.
  void updateLocalTransform() const;
  mutable bool xf_dirty_ = true;
  mutable AffineTransform local_xf_;
};

// Multiplies two 0-255 opacities.
inline uint8_t MulOpacity(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
