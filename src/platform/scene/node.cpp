#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"

// What culling could do inside a subtree, gathered while it is walked: whether it left anything
// out, and the extreme sides of the screen areas of every node inside whose extent is known (the
// nodes a walk tests). While each of those areas still overlaps the screen, a walk leaves nothing
// out.
struct CullReach {
  bool culled = false;
  bool any = false;
  float min_right = 0, max_left = 0, min_top = 0, max_bottom = 0;
  void add(const Rect& r) {
    if (!any) {
      min_right = r.maxX(), max_left = r.minX(), min_top = r.maxY(), max_bottom = r.minY();
      any = true;
      return;
    }
    min_right = std::min(min_right, r.maxX());
    max_left = std::max(max_left, r.minX());
    min_top = std::min(min_top, r.maxY());
    max_bottom = std::max(max_bottom, r.minY());
  }
  // `o` moved by (dx, dy).
  void add(const CullReach& o, float dx, float dy) {
    culled = culled || o.culled;
    if (o.any) add(Rect(o.max_left + dx, o.max_bottom + dy, o.min_right - o.max_left, o.min_top - o.max_bottom));
  }
  // Nothing was left out, and moved by (dx, dy) nothing would be.
  [[gnu::always_inline]] bool keepsAll(const Rect& view, float dx, float dy) const {
    return !culled && (!any || (min_right + dx >= view.minX() && max_left + dx <= view.maxX() &&
                                min_top + dy >= view.minY() && max_bottom + dy <= view.maxY()));
  }
};

// The commands a subtree appended at its last visit and what they were drawn with.
struct Node::DrawCache {
  bool valid = false;
  AffineTransform world;
  uint8_t opacity = 0;
  bool gray = false;
  bool clipped = false;
  bool on_screen = false;
  bool cull = false;
  // Some command is clipped by a node inside the subtree (its clip moves with the subtree).
  bool inner_clip = false;
  // Kept from a visit that found the subtree as it was at the visit before.
  bool clean = false;
  // What culling did and could do inside the subtree when the commands were kept.
  CullReach reach;
  Rect clip;
  Rect view;
  std::vector<DrawCommand> commands;
};

namespace {
uint64_t g_arrival = 0;
constexpr float kPi = 3.14159265358979f;
}  // namespace

NodeRef::NodeRef(Node* n) {
  if (n) {
    alive_ = n->lifeToken();
    node_ = n;
  }
}

Node::Node() : life_(std::make_shared<char>(0)), arrival_(++g_arrival) {}

std::unique_ptr<Node> Node::create() { return std::make_unique<Node>(); }

Node::~Node() {
  life_.reset();  // handles read as empty from here on, also while the children go
  // Children go first, in reverse order of their creation, each telling the Director itself.
  auto kids = std::move(children_);
  while (!kids.empty()) {
    if (kids.back()) kids.back()->parent_ = nullptr;
    kids.pop_back();
  }
  if ((has_actions_ || has_listeners_ || has_update_) && Director::Instance) Director::Instance->OnNodeDestroyed(this);
}

const std::vector<std::unique_ptr<Node>>& Node::getChildren() const {
  const_cast<Node*>(this)->sortChildren();
  return children_;
}

size_t Node::getDescendantCount() const {
  size_t n = getChildrenCount();
  for (auto& c : children_)
    if (c) n += c->getDescendantCount();
  return n;
}

void Node::attachChild(std::unique_ptr<Node> child, int z, int tag) {
  if (!child) {
    ErrorLog("[Node] addChild: the child is null");
    return;
  }
  if (child->parent_) {
    // The caller holds the only owner, so this cannot be; refuse rather than have two owners.
    ErrorLog("[Node] addChild: the child already has a parent; detachFromParent it first");
    return;
  }
  if (child.get() == this || child->isAncestorOf(this)) {
    ErrorLog("[Node] addChild: a node cannot become a child of itself or of its descendant");
    return;
  }
  if (z != kKeep) child->z_order_ = z;
  if (tag != kKeep) child->tag_ = tag;
  child->arrival_ = ++g_arrival;
  child->parent_ = this;
  // Many children taken and none read in order since: compact now so the list stays bounded.
  if (holes_ > 32 && holes_ * 2 > children_.size()) compactChildren();
  child->child_index_ = static_cast<uint32_t>(children_.size());
  const uint32_t listener_nodes = child->listener_nodes_;
  Node* added = child.get();
  children_.push_back(std::move(child));
  order_dirty_ = true;
  ++order_changes_;
  if (listener_nodes) {
    addListenerNodes(listener_nodes);
    ++tree_version_;
  }
  markBoundsDirty();
  added->setSubtreeUpdatesPaused(update_paused_);
  if (notifies_children_) onChildAttached(added);
}

void Node::setSubtreeUpdatesPaused(bool paused) {
  // A subtree shares its root's state, so a node already in it has nothing below to change.
  if (update_paused_ == paused) return;
  update_paused_ = paused;
  if (has_update_ && Director::Instance) Director::Instance->SetNodeUpdatePaused(this, paused);
  for (auto& c : children_)
    if (c) c->setSubtreeUpdatesPaused(paused);
}

void Node::addListenerNodes(int64_t delta) {
  for (Node* n = this; n; n = n->parent_) n->listener_nodes_ = static_cast<uint32_t>(n->listener_nodes_ + delta);
}

void Node::markHasListeners() {
  if (has_listeners_) return;
  has_listeners_ = true;
  addListenerNodes(1);
  ++tree_version_;
}

Node* Node::getChildByTag(int tag) const {
  for (auto& c : children_)
    if (c && c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (auto& c : children_)
    if (c && c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::findDescendantByName(std::string_view name) const {
  for (auto& c : children_) {
    if (!c) continue;
    if (c->name_ == name) return c.get();
    if (Node* n = c->findDescendantByName(name)) return n;
  }
  return nullptr;
}

std::unique_ptr<Node> Node::takeChild(Node* child, bool kept) {
  if (!child || child->parent_ != this) return nullptr;
  const uint32_t i = child->child_index_;
  if (i >= children_.size() || children_[i].get() != child) {
    ErrorLog("[Node] takeChild: the child's slot is out of step; the child is left in place");
    return nullptr;
  }
  // The slot stays empty until the next ordered read, so taking many children is linear.
  std::unique_ptr<Node> owned = std::move(children_[i]);
  ++holes_;
  if (notifies_children_) onChildTaken(owned.get());
  owned->parent_ = nullptr;
  if (kept) owned->setSubtreeUpdatesPaused(false);
  if (owned->listener_nodes_) {
    addListenerNodes(-static_cast<int64_t>(owned->listener_nodes_));
    ++tree_version_;
  }
  markBoundsDirty();
  return owned;
}

void Node::compactChildren() {
  if (holes_ == 0) return;
  std::erase_if(children_, [](const std::unique_ptr<Node>& c) { return !c; });
  holes_ = 0;
  reindexChildren();
}

void Node::reindexChildren() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->child_index_ = static_cast<uint32_t>(i);
}

void Node::removeFromParent() {
  if (parent_) parent_->takeChild(this, false);  // the temporary owner destroys this node here
}

std::unique_ptr<Node> Node::detachFromParent() {
  if (!parent_) return nullptr;
  return parent_->takeChild(this, true);
}

std::unique_ptr<Node> Node::detachChild(Node* child) { return takeChild(child, true); }

void Node::removeChild(Node* child) { takeChild(child, false); }

void Node::removeChildByTag(int tag) {
  if (Node* c = getChildByTag(tag)) takeChild(c, false);
}

void Node::removeAllChildren() {
  // Moved out first so a child's destructor that looks at this node sees a consistent list.
  auto kids = std::move(children_);
  children_.clear();
  holes_ = 0;
  order_changes_ = 0;
  if (notifies_children_) onChildrenCleared();
  int64_t listener_nodes = 0;
  for (auto& k : kids)
    if (k) {
      k->parent_ = nullptr;
      listener_nodes += k->listener_nodes_;
    }
  if (listener_nodes) {
    addListenerNodes(-listener_nodes);
    ++tree_version_;
  }
  if (!kids.empty()) markBoundsDirty();
  kids.clear();
}

bool Node::isAncestorOf(const Node* n) const {
  for (const Node* p = n ? n->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// The setters of the transform do nothing for the value already there: a node put each frame
// where it stands keeps its ancestors' cached bounds.
void Node::setPosition(Vec2 p) {
  if (p == position_) return;
  position_ = p;
  xf_dirty_ = true;
  parentBoundsDirty();
  if (parent_ && parent_->notifies_children_) parent_->onChildMoved(this);
}
void Node::setAnchorPoint(Vec2 a) {
  if (a == anchor_) return;
  anchor_ = a;
  xf_dirty_ = true;
  parentBoundsDirty();
}
void Node::setContentSize(Size s) {
  content_size_ = s;
  xf_dirty_ = true;
  markBoundsDirty();
}

void Node::markBoundsDirty() {
  markDrawDirty();
  for (Node* n = this; n && n->bounds_valid_; n = n->parent_) n->bounds_valid_ = false;
}
void Node::setScaleX(float s) {
  if (s == scale_x_) return;
  scale_x_ = s;
  xf_dirty_ = true;
  parentBoundsDirty();
}
void Node::setScaleY(float s) {
  if (s == scale_y_) return;
  scale_y_ = s;
  xf_dirty_ = true;
  parentBoundsDirty();
}
void Node::setRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  xf_dirty_ = true;
  parentBoundsDirty();
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

uint8_t Node::getDisplayedOpacity() const {
  uint8_t o = opacity_;
  for (const Node* p = parent_; p; p = p->parent_) o = MulOpacity(o, p->opacity_);
  return o;
}

void Node::setLocalZOrder(int z) {
  z_order_ = z;
  arrival_ = ++g_arrival;
  if (listener_nodes_) ++tree_version_;
  if (parent_) {
    parent_->markDrawDirty();
    parent_->order_dirty_ = true;
    ++parent_->order_changes_;
    if (parent_->notifies_children_) parent_->onChildReordered(this);
  }
}

void Node::setDrawCache(bool on) {
  if (on == (draw_cache_ != nullptr)) return;
  if (on) {
    draw_cache_ = std::make_unique<DrawCache>();
    // Room for a small subtree's commands now, so that keeping them, often in a later frame
    // that received nothing, allocates nothing.
    draw_cache_->commands.reserve(4);
  } else {
    draw_cache_.reset();
  }
}

void Node::sortChildren() {
  compactChildren();
  if (!order_dirty_) return;
  order_dirty_ = false;
  auto before = [](const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
    if (a->z_order_ != b->z_order_) return a->z_order_ < b->z_order_;
    return a->arrival_ < b->arrival_;
  };
  if (order_changes_ <= 8) {
    // A few children changed place (a moved object, a new effect): insertion into the sorted
    // rest costs about one pass instead of a full sort.
    for (size_t i = 1; i < children_.size(); ++i) {
      if (!before(children_[i], children_[i - 1])) continue;
      std::unique_ptr<Node> moving = std::move(children_[i]);
      size_t j = i;
      for (; j > 0 && before(moving, children_[j - 1]); --j) children_[j] = std::move(children_[j - 1]);
      children_[j] = std::move(moving);
    }
  } else {
    std::sort(children_.begin(), children_.end(), before);
  }
  order_changes_ = 0;
  reindexChildren();
}

void Node::updateLocalTransform() const {
  if (rotation_ == 0) {
    // Unrotated (nearly every node): the general form below with its cosine 1 and sine 0.
    AffineTransform t;
    t.a = scale_x_;
    t.d = scale_y_;
    t.tx = position_.x - t.a * (anchor_.x * content_size_.width);
    t.ty = position_.y - t.d * (anchor_.y * content_size_.height);
    local_xf_ = t;
    xf_dirty_ = false;
    return;
  }
  float rad = -rotation_ * kPi / 180.0f;
  float cs = std::cos(rad);
  float sn = std::sin(rad);
  AffineTransform t;
  t.a = cs * scale_x_;
  t.b = sn * scale_x_;
  t.c = -sn * scale_y_;
  t.d = cs * scale_y_;
  float ax = anchor_.x * content_size_.width, ay = anchor_.y * content_size_.height;
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  local_xf_ = t;
  xf_dirty_ = false;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const { return getNodeToParentTransform().boundsOf(content_size_); }

bool Node::hitTest(Vec2 world) const {
  AffineTransform t = getNodeToWorldTransform();
  if (!t.invertible()) return false;
  Vec2 p = t.inverse().apply(world);
  return Rect(0, 0, content_size_.width, content_size_.height).containsPoint(p);
}

Action* Node::runAction(std::unique_ptr<Action> action) {
  if (!action) return nullptr;
  if (!Director::Instance) {
    ErrorLog("[Node] runAction: no Director, the action is dropped");
    return nullptr;
  }
  return Director::Instance->GetActionManager().addAction(std::move(action), this);
}

void Node::stopAllActions() {
  if (has_actions_ && Director::Instance) Director::Instance->GetActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (has_actions_ && Director::Instance) Director::Instance->GetActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (has_actions_ && Director::Instance) Director::Instance->GetActionManager().removeActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  if (!has_actions_ || !Director::Instance) return 0;
  return Director::Instance->GetActionManager().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
  if (!Director::Instance) {
    ErrorLog("[Node] scheduleUpdate: no Director");
    return;
  }
  Director::Instance->ScheduleNodeUpdate(this);
}

void Node::unscheduleUpdate() {
  if (has_update_ && Director::Instance) Director::Instance->UnscheduleNodeUpdate(this);
}

DrawCommand& Node::addCommand(DrawList& list, DrawCommand::Kind kind, const AffineTransform& world, uint8_t opacity) {
  DrawCommand& c = list.commands.emplace_back();
  c.kind = kind;
  c.xf = world;
  c.local = Rect(0, 0, content_size_.width, content_size_.height);
  c.color = Color4B{color_.r, color_.g, color_.b, opacity};
  c.gray = current_gray_;
  c.node = this;
  if (current_clip_) {
    c.clipped = true;
    c.clip = *current_clip_;
  }
  return c;
}

namespace {
// Grows `acc` (min/max corners) by `r`; zero-width rectangles (lines) count too.
struct Extent {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  void add(const Rect& r) {
    if (!any) {
      x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
      any = true;
      return;
    }
    x0 = std::min(x0, r.minX());
    y0 = std::min(y0, r.minY());
    x1 = std::max(x1, r.maxX());
    y1 = std::max(y1, r.maxY());
  }
};
}  // namespace

namespace {
// Grows `ext` by the areas of a node's own commands from `first` on (a mask's own commands
// cover nothing on the screen; a line's width reaches past its ends).
void AddOwnExtent(const DrawList& list, size_t first, Extent& ext) {
  int in_mask = 0;
  for (size_t k = first; k < list.commands.size(); ++k) {
    const DrawCommand& c = list.commands[k];
    if (c.kind == DrawCommand::Kind::StencilBegin) ++in_mask;
    if (c.kind == DrawCommand::Kind::StencilContent) --in_mask;
    if (in_mask > 0 || c.kind >= DrawCommand::Kind::StencilBegin) continue;
    const float w = c.kind == DrawCommand::Kind::Line ? c.line_width : 0;
    ext.add(Rect(c.local.minX() - w, c.local.minY() - w, c.local.size.width + 2 * w, c.local.size.height + 2 * w));
  }
}

// Padding of a kept extent: it covers line widths, outlines and shadows drawn a little past
// the covered area.
constexpr float kBoundsPad = 8;
Rect PaddedExtent(const Extent& ext) {
  return Rect(ext.x0 - kBoundsPad, ext.y0 - kBoundsPad, ext.x1 - ext.x0 + 2 * kBoundsPad,
              ext.y1 - ext.y0 + 2 * kBoundsPad);
}

bool Inside(const Rect& r, const Rect& view) {
  return r.minX() >= view.minX() && r.maxX() <= view.maxX() && r.minY() >= view.minY() && r.maxY() <= view.maxY();
}

// Set while a subtree that keeps its commands is walked: what culling did and could do in it.
CullReach* g_reach = nullptr;

// Runs `fn` when the scope ends.
template <class Fn>
struct AtExit {
  Fn fn;
  ~AtExit() { fn(); }
};
template <class Fn>
AtExit(Fn) -> AtExit<Fn>;

// Set while the visit is inside a subtree that lies wholly on the screen (by its bounds of the
// last visit, nothing inside changed since): no node below can be off it, so none is tested.
// The scene graph is visited on the main thread only.
bool g_subtree_on_screen = false;
struct OnScreenSubtree {
  bool entered = false;
  ~OnScreenSubtree() {
    if (entered) g_subtree_on_screen = false;
  }
};
}  // namespace

void Node::visit(DrawList& list, const AffineTransform& parent_world, uint8_t parent_opacity, bool parent_gray,
                 const Rect* clip) {
  if (!visible_) return;
  // A node's local transform, with no call where it is up to date (nearly every node).
  auto local_of = [](const Node* n) -> const AffineTransform& {
    if (n->xf_dirty_) n->updateLocalTransform();
    return n->local_xf_;
  };
  AffineTransform world = parent_world.concat(local_of(this));
  OnScreenSubtree on_screen;
  CullReach* const outer_reach = g_reach;
  if (list.cull && bounds_valid_ && !g_subtree_on_screen) {
    // Nothing inside changed since the last visit, so what it draws is where it drew then,
    // moved with this node: wholly off the screen means nothing of it is seen.
    Rect r = world.boundsOf(sub_bounds_);
    if (r.maxX() < list.view.minX() || r.minX() > list.view.maxX() || r.maxY() < list.view.minY() ||
        r.minY() > list.view.maxY()) {
      if (outer_reach) outer_reach->culled = true;
      return;
    }
    if (Inside(r, list.view)) g_subtree_on_screen = on_screen.entered = true;
  }
  // A walk of the subtree being gathered tests this node by its extent after this visit.
  auto note_extent = [&]() __attribute__((always_inline)) {
    if (outer_reach && list.cull && bounds_valid_) outer_reach->add(world.boundsOf(sub_bounds_));
  };
  uint8_t opacity = MulOpacity(opacity_, parent_opacity);
  bool gray = parent_gray || gray_;
  if (draw_cache_ && !draw_dirty_ && draw_cache_->valid) {
    // Nothing inside changed since the commands were kept: drawn in the same place, with the
    // same opacity, grey, clip and view, the subtree would append exactly them again.
    const DrawCache& k = *draw_cache_;
    const AffineTransform& w = k.world;
    if (w.a == world.a && w.b == world.b && w.c == world.c && w.d == world.d && k.opacity == opacity &&
        k.gray == gray && k.clipped == (clip != nullptr) && (!clip || k.clip == *clip) && k.cull == list.cull &&
        (!list.cull || k.view == list.view)) {
      const bool moved = w.tx != world.tx || w.ty != world.ty;
      const float dx = world.tx - w.tx, dy = world.ty - w.ty;
      if (!moved && ((k.clean && k.on_screen == g_subtree_on_screen) || k.reach.keepsAll(list.view, 0, 0))) {
        list.commands.insert(list.commands.end(), k.commands.begin(), k.commands.end());
        if (outer_reach) outer_reach->add(k.reach, 0, 0);
        note_extent();
        return;
      }
      // Moved only (a walking scene object): every command moves with it, as long as culling
      // left nothing out then and would leave nothing out now. A clip from inside the subtree
      // moves along, one from outside stays (the two mix only under an outer clip).
      if (moved && k.reach.keepsAll(list.view, dx, dy) && (!clip || !k.inner_clip)) {
        for (const DrawCommand& kept : k.commands) {
          DrawCommand& c = list.commands.emplace_back(kept);
          c.xf.tx += dx;
          c.xf.ty += dy;
          if (c.clipped && !clip) c.clip.origin = Vec2(c.clip.origin.x + dx, c.clip.origin.y + dy);
        }
        if (outer_reach) outer_reach->add(k.reach, dx, dy);
        note_extent();
        return;
      }
    }
  }
  const size_t first_cmd = list.commands.size();
  const bool draw_was_clean = !draw_dirty_;
  // Cleared on entry: a change made while the subtree is visited marks this node again.
  draw_dirty_ = false;
  if (children_.empty() && !draw_cache_ && !(visit_hooks_ & (kHookClip | kHookSome | kHookAfter))) {
    // A leaf (most nodes drawn: images, texts): the walk below without its children.
    current_clip_ = clip;
    current_gray_ = gray;
    draw(list, world, opacity);
    current_clip_ = nullptr;
    if (visit_hooks_ & kHookLive) draw_dirty_ = true;
    if (!bounds_valid_) {
      Extent ext;
      AddOwnExtent(list, first_cmd, ext);
      bounds_valid_ = ext.any;
      if (bounds_valid_) sub_bounds_ = PaddedExtent(ext);
    }
    note_extent();
    return;
  }
  // A subtree that keeps its commands gathers what culling does in it; on the way out, what it
  // gathered and this node's extent go to the subtree around it.
  CullReach reach;
  if (draw_cache_) g_reach = &reach;
  AtExit leave{[&] {
    g_reach = outer_reach;
    if (outer_reach && draw_cache_) outer_reach->add(reach, 0, 0);
    note_extent();
  }};
  // A visible child left dirty (not entered: off the screen), a live node or children left out
  // keep this subtree from counting as clean.
  bool subtree_dirty = (visit_hooks_ & kHookLive) != 0;
  Rect own_clip;
  const Rect* child_clip = clip;
  if ((visit_hooks_ & kHookClip) && clipsChildren()) {
    own_clip = world.boundsOf(content_size_);
    if (clip) own_clip = own_clip.intersection(*clip);
    child_clip = &own_clip;
  }
  // A node that enters only some of its children hands them over in drawing order.
  const std::vector<Node*>* some = (visit_hooks_ & kHookSome) ? childrenInView() : nullptr;
  // Nearly every node is in order already: no call to learn that.
  if (!some && (holes_ || order_dirty_)) sortChildren();
  const size_t count = some ? some->size() : children_.size();
  auto child_at = [&](size_t k) { return some ? (*some)[k] : children_[k].get(); };
  // The nodes lie apart on the heap and the visit waits on each child's first read: asking for
  // all of them now overlaps those waits, a large share of the frame in a big scene.
  for (size_t k = 0; k < count; ++k) {
    const Node* c = child_at(k);
    __builtin_prefetch(&c->visible_);
    __builtin_prefetch(&c->z_order_);
  }
  // This subtree's extent in this node's space: children's extents through their transforms,
  // own commands by their covered area. A hidden child counts for nothing (showing it marks
  // this node, see setVisible), so a scene object's hidden layers leave its extent usable. A
  // subtree whose extent is still valid on entry draws where it drew (nothing inside changed,
  // or this node would have been marked), so its extent is kept rather than measured again:
  // most of the scene, most frames.
  const bool keep_bounds = bounds_valid_ && !some;
  Extent ext;
  bool complete = !keep_bounds;
  auto visit_child = [&](Node* c) {
    // A hidden child is not entered: its visit would return at once.
    if (c->visible_) {
      c->visit(list, world, opacity, gray, child_clip);
      subtree_dirty = subtree_dirty || c->draw_dirty_;
    }
    if (keep_bounds || !c->visible_) return;
    if (!c->bounds_valid_) {
      complete = false;
      return;
    }
    // The extent serves only a subtree that can be cached (see below).
    if (complete && !some) ext.add(local_of(c).boundsOf(c->sub_bounds_));
  };
  size_t i = 0;
  for (; i < count && child_at(i)->z_order_ < 0; ++i) visit_child(child_at(i));
  current_clip_ = child_clip;
  current_gray_ = gray;
  const size_t first_own = list.commands.size();
  draw(list, world, opacity);
  current_clip_ = nullptr;
  if (complete && !some) AddOwnExtent(list, first_own, ext);
  for (; i < count; ++i) visit_child(child_at(i));
  if (visit_hooks_ & kHookAfter) drawAfterChildren(list, world, opacity);
  // A kept extent stays as it was. A subtree that draws nothing yet is not cached, so the first
  // thing drawn there is never missed; nor is one that leaves children out (they may come into
  // view anywhere).
  if (!keep_bounds) {
    bounds_valid_ = complete && ext.any && !some;
    if (bounds_valid_) sub_bounds_ = PaddedExtent(ext);
  }
  if (subtree_dirty || some) {
    draw_dirty_ = true;
    return;
  }
  // A node marked while it was visited (a draw that changed something inside) keeps nothing.
  if (!draw_cache_ || draw_dirty_) return;
  // Kept from a visit that found the subtree as it was at the visit before: that visit measured
  // every extent that can be measured, so what culling leaves out (by those extents) is what it
  // leaves out at every visit until something inside changes. Or from a visit that drew the
  // subtree anew where culling left nothing out and would leave nothing out at the next visit
  // (an animation's new frame is kept at once).
  DrawCache& k = *draw_cache_;
  k.clean = draw_was_clean;
  k.valid = draw_was_clean || (list.cull && reach.keepsAll(list.view, 0, 0));
  if (!k.valid) return;
  k.reach = reach;
  k.world = world;
  k.opacity = opacity;
  k.gray = gray;
  k.clipped = clip != nullptr;
  if (clip) k.clip = *clip;
  k.on_screen = g_subtree_on_screen;
  k.cull = list.cull;
  k.view = list.view;
  k.commands.assign(list.commands.begin() + static_cast<std::ptrdiff_t>(first_cmd), list.commands.end());
  k.inner_clip = std::any_of(k.commands.begin(), k.commands.end(),
                             [clip](const DrawCommand& c) { return c.clipped && (!clip || !(c.clip == *clip)); });
}

