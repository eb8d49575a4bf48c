/*
 * Holds the nodes of one scene object: a core node per render group with numbered layers beneath
 * it, and the position, scale, colour and visibility they share. The scene owns the nodes and may
 * drop them, so references are checked before use and EnsureGroup builds a missing core again from
 * the stored state. Animation requests go through ChangeLayerResFrameAnim, which records each one
 * before acting on it. While the object is hidden it creates no sprites; SetVisible(true) replays
 * the recorded requests.
 */
#include "core/draw_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "core/core_consts.h"
#include "core/render_unit.h"
#include "core/story_player.h"
#include "platform/scene/actions.h"
#include "runtime/status.h"

namespace {
constexpr int64_t kCacheKeyGroupFactor = 100000;
constexpr double kDeadMoveDistance = 200;
constexpr double kDeadMoveSeconds = 0.1;

template <size_t N>
bool InList(const int (&list)[N], int v) {
  return std::find(std::begin(list), std::end(list), v) != std::end(list);
}
}  // namespace

DrawObj::DrawObj(DrawObjOwner* owner)
    : owner_(owner), core_scene_(HandleRenderUnit ? HandleRenderUnit->GetCoreScene() : GameScene::Instance) {}

DrawObj::~DrawObj() {
  // Drops the pending end event first, so that it does not reach the owner once this object is
  // being torn down.
  callback_timer_.Reset();
  for (Group& g : groups_)
    if (Node* n = g.core.get()) n->removeFromParent();
  groups_.clear();
}

// ---- rules ----

bool DrawObj::IsMain(int group, int layer) { return group == GRQ_SCENE_OBJ && layer == InnerLayerType::Main; }

// Tells whether SetVisible and creation while hidden may touch a layer; false leaves its
// visibility alone. SetAllVisible does not ask.
bool DrawObj::CanVisible(int group, int layer) {
  if (group == GRQ_SHADOW) return false;
  // Outside a cut-scene, a hidden object keeps its name, title and selection ring.
  if (group == GRQ_SCENE_OBJ && !StoryPlayer::IsStoring() &&
      (layer == InnerLayerType::Select || layer == InnerLayerType::Name || layer == InnerLayerType::Title))
    return false;
  return true;
}

bool DrawObj::CanScale(int group, int layer) { return !(group == GRQ_SCENE_OBJ && InList(NotScaleLayer, layer)); }

bool DrawObj::CanOpacity(int group, int layer) {
  return !(group == GRQ_SCENE_OBJ + 1 && layer == InnerLayerType::AutoEffect);
}

bool DrawObj::CanSetColor(int group, int layer) { return group == GRQ_SCENE_OBJ && layer >= 40 && layer <= 60; }

bool DrawObj::IsShieldSetColor(int layer) { return InList(SHIELD_COLOR_LAYER, layer); }

bool DrawObj::HasHeightOffset(int group) { return group != GRQ_SHADOW; }

// ---- groups and layers ----

DrawObj::Group* DrawObj::FindGroup(int group) {
  // An entry whose node is gone counts as absent here but stays in the list, where EnsureGroup
  // fills it again.
  for (Group& g : groups_)
    if (g.group == group) return g.core ? &g : nullptr;
  return nullptr;
}

Node* DrawObj::GetCoreNode(int group) const {
  for (const Group& g : groups_)
    if (g.group == group) return g.core.get();
  return nullptr;
}

DrawObj::Group& DrawObj::EnsureGroup(int group) {
  for (Group& g : groups_) {
    if (g.group != group) continue;
    if (g.core) return g;
    g.layers.clear();  // the scene dropped the node (and its layers) under us
    break;
  }
  auto node = Node::create();
  // A standing object draws the same frame after frame: its layers are replayed from the
  // group node's kept commands until one of them changes (an animation step, a new name).
  node->setDrawCache(true);
  // A group that appears late, or again, takes over the stored state so that it lines up with the
  // groups already moved, turned or scaled.
  node->setPosition(pos_);
  if (rotation_ != DEF_ROTATION) node->setRotation(rotation_);
  // The scene-object group's visibility is applied to its children, so its core node itself is
  // never hidden (SetVisible would never show it again).
  if (!visible_ && group != GRQ_SCENE_OBJ && CanVisible(group, 0)) node->setVisible(false);
  // Other groups carry the object's scale on the core node (SetScale does the same).
  if (group != GRQ_SCENE_OBJ && scale_ != DEF_SCALE) node->setScale(scale_);
  Node* core = nullptr;
  if (core_scene_) {
    core = core_scene_->AddToRenderGroup(std::move(node), group);
  } else {
    // The group is still recorded, with a null core. Callers therefore have to test g.core, and
    // the next EnsureGroup tries again.
    ErrorLog("[DrawObj] no core scene");
  }
  for (Group& g : groups_)
    if (g.group == group) {
      g.core = core;
      return g;
    }
  groups_.push_back(Group{group, core, {}});
  return groups_.back();
}

DrawObj::Layer* DrawObj::FindLayer(Group& g, int layer) {
  // A layer whose node has gone reads as missing; SaveLayer then reuses its entry, so an id is not
  // listed twice.
  for (Layer& l : g.layers)
    if (l.id == layer) return l.node ? &l : nullptr;
  return nullptr;
}

void DrawObj::SaveLayer(Group& g, int layer, Node* node, AnimateSprite* anim) {
  for (Layer& l : g.layers)
    if (l.id == layer) {
      l.node = node;
      l.anim = anim;
      return;
    }
  g.layers.push_back(Layer{layer, node, anim});
}

Node* DrawObj::GetLayerNode(int group, int layer) {
  // Asking for a layer creates its group when there is none, unlike GetCoreNode, which only looks.
  Group& g = EnsureGroup(group);
  Layer* l = FindLayer(g, layer);
  return l ? l->node.get() : nullptr;
}

DrawObj::CacheEntry& DrawObj::CacheFor(int group, int layer) {
  // Group and layer share one number: group 3, layer 40 gives 300040. Layers must stay within
  // 0..99999 for keys to be distinct. SetVisible builds the same key from a child's tag.
  int64_t key = group * kCacheKeyGroupFactor + layer;
  for (CacheEntry& e : cache_)
    if (e.key == key) return e;
  cache_.push_back(CacheEntry{key, group, layer, {}, {}, {}});
  return cache_.back();
}

// ---- position and depth ----

void DrawObj::SetLocalZOrder(double z) {
  zorder_ = static_cast<int>(std::floor(z)) + zorder_offset_;
  Group& g = EnsureGroup(GRQ_SCENE_OBJ);
  if (Node* n = g.core.get()) n->setLocalZOrder(zorder_);
}

void DrawObj::SetPos(float x, float y) {
  pos_ = Vec2(x, y);
  Node* core = nullptr;
  for (Group& g : groups_)
    if (Node* n = g.core.get()) {
      n->setPosition(pos_);
      if (g.group == GRQ_SCENE_OBJ) core = n;
    }
  // Re-applying an unchanged z-order would re-sort the group for nothing (and bring the object
  // to the front of its equals on every step of a walk along a row). -y rounded down, by hand:
  // every step of every walking object asks, and std::floor is a library call here.
  const double depth = -static_cast<double>(y);
  // The cast cuts towards zero, so a negative fraction needs one less: y = 120.5 gives depth
  // -120.5, whole -120 and a z-order of -121 before the offset. For y = 120 the two are equal and
  // it stays -120.
  const double whole = static_cast<double>(static_cast<long long>(depth));
  const int z = static_cast<int>(depth < whole ? whole - 1 : whole) + zorder_offset_;
  // The core's own order is compared too, since a node built anew does not carry zorder_ yet.
  // Without a core, SetLocalZOrder creates the group.
  if (z != zorder_ || !core || core->getLocalZOrder() != z) SetLocalZOrder(depth);
}

Node* DrawObj::AttachNode(Node* node, std::optional<Vec2> pos, int group, int layer, bool save) {
  if (!node) return nullptr;
  // Ownership can only be taken over from a parent. A loose node's owner is unknown here, so it is
  // refused and has to come in through the unique_ptr form.
  std::unique_ptr<Node> owned = node->getParent() ? node->detachFromParent() : nullptr;
  if (!owned) {
    ErrorLog("[DrawObj] AttachNode: a node without a parent must be handed over");
    return nullptr;
  }
  return AttachNode(std::move(owned), pos, group, layer, save);
}

Node* DrawObj::AttachNode(std::unique_ptr<Node> node, std::optional<Vec2> pos, int group, int layer, bool save) {
  if (!node) return nullptr;
  Group& g = EnsureGroup(group);
  Node* core = g.core.get();
  if (!core) return nullptr;
  if (!visible_ && CanVisible(group, layer)) node->setVisible(false);
  if (pos) node->setPosition(*pos);
  // The layer number is both z-order and tag; SetScale and SetVisible read the tag back to apply
  // the layer rules.
  Node* n = core->addChild(std::move(node), layer, layer);
  if (group == GRQ_SHADOW && layer == InnerLayerType::Shadow) shadow_ = n;
  // Only saved layers are reached by MakeGray, SetOpacity, SetColor and SetHeightOffset, which
  // walk the layer list. SetScale and SetVisible walk the children of the scene-object core, so
  // they reach unsaved nodes as well. For a node that is not an animation the cast gives null, and
  // SetAllFrameInterval passes it by.
  if (save) SaveLayer(g, layer, n, dynamic_cast<AnimateSprite*>(n));
  return n;
}

void DrawObj::SetShowEffectId(Node* node, int effect_id) {
  if (!node) return;
  for (auto& [ref, id] : show_effects_)
    if (ref.get() == node) {
      id = effect_id;
      return;
    }
  show_effects_.emplace_back(node, effect_id);
}

void DrawObj::FlushOneLayerOffY(Vec2 pos, int group) {
  Node* core = GetCoreNode(group);
  if (!core) return;
  for (auto& [ref, id] : show_effects_) {
    Node* n = ref.get();
    // Moves only effects sitting directly on this group's core; those that are gone or hang
    // elsewhere are left alone.
    if (n && n->getParent() == core) n->setPosition(pos);
  }
}

// ---- animations ----

void DrawObj::ListenTo(AnimateSprite* s) {
  DrawObjOwner* owner = owner_;
  // Captures the owner instead of this object, so the owner has to outlive the sprite's events.
  s->SetEventListener([owner](AnimateSprite* sender, AnimateEventType kind, int frame) {
    if (owner) owner->OnMainAnimateCallback(sender, kind, frame);
  });
}

// Records the request, then reuses the layer's sprite or creates one, and starts the animation on
// it. Returns null while the object is hidden and the layer follows its visibility, so callers
// must expect no sprite. Empty names stop the sprite but leave it on its layer.
AnimateSprite* DrawObj::ChangeLayerResFrameAnim(int group, int layer, std::string_view sheet, std::string_view anim,
                                                const LayerAnimOptions& opt) {
  Group& g = EnsureGroup(group);
  // Recorded before the hidden check below, because a request made while hidden survives only here
  // until SetVisible replays it.
  CacheEntry& entry = CacheFor(group, layer);
  // A replay passes the entry's own strings, or the same names again: neither is copied.
  if (sheet.data() != entry.sheet.data() && sheet != entry.sheet) entry.sheet.assign(sheet);
  if (anim.data() != entry.anim.data() && anim != entry.anim) entry.anim.assign(anim);
  if (&opt != &entry.opt) entry.opt = opt;
  Layer* saved = FindLayer(g, layer);
  AnimateSprite* sprite = saved ? saved->anim : nullptr;

  if (sheet.empty() || anim.empty()) {
    if (sprite) sprite->Stop();
    return sprite;
  }
  // One timer serves all layers, so a new animation on any of them drops an end event still
  // pending.
  callback_timer_.Reset();

  if (!visible_ && CanVisible(group, layer)) {
    // Nothing plays while hidden, yet the owner may be waiting for the end. A main animation with
    // 1 loop therefore reports Stop after kHiddenEndDelay; with loops unset it counts as endless
    // and reports only if a callback was asked for.
    bool finite_main = opt.loops && *opt.loops < COMMON_CONSTS::MAX_LOOPS && IsMain(group, layer);
    if (opt.callback || finite_main) {
      // The sprite may not exist or may go before the timer fires, so the owner can receive a null
      // sender.
      NodeRef ref(sprite);
      DrawObjOwner* owner = owner_;
      callback_timer_ = GlobalTimerQuest::AddDelayTimer(
          [owner, ref] {
            if (owner) owner->OnMainAnimateCallback(ref.as<AnimateSprite>(), AnimateEventType::Stop, 0);
          },
          kHiddenEndDelay);
    }
    return nullptr;
  }

  const float layer_scale = opt.layer_scale.value_or(1);
  // A new sprite has missed the earlier object-wide setters and picks up their values here; an
  // existing one already has them.
  if (!sprite) {
    Node* core = g.core.get();
    if (!core) return nullptr;
    auto s = AnimateSprite::create();
    // The main sprite always reports to the owner; another layer does so only if the request that
    // creates it asks for a callback.
    if (IsMain(group, layer)) {
      main_anim_ = s.get();
      ListenTo(s.get());
    } else if (opt.callback) {
      ListenTo(s.get());
    }
    if (opacity_ != DEF_OPACITY && CanOpacity(group, layer)) s->setOpacity(opacity_);
    if (!InList(NotScaleLayer, layer)) {
      // Other groups carry the object's scale on their core node.
      float object_scale = group == GRQ_SCENE_OBJ ? scale_ : 1;
      // In the scene-object group both factors go on the sprite: object scale 1.5 and layer scale
      // 2 give 3. Elsewhere the core supplies the 1.5 and the sprite gets 2.
      if (object_scale != 1 || layer_scale != 1) s->setScale(object_scale * layer_scale);
    }
    if (color_ != kWhite3B && CanSetColor(group, layer) && !IsShieldSetColor(layer)) s->setColor(color_);
    if (HasHeightOffset(group)) s->setPositionY(s->getPositionY() + height_offset_);
    sprite = core->addChild(std::move(s), layer, layer);
    SaveLayer(g, layer, sprite, sprite);
  }
  if (opt.rotation) sprite->setRotation(*opt.rotation);
  // Sets the whole position, so the height offset has to be added again: y = 20 with offset 30
  // lands at 50. One coordinate without the other is ignored.
  if (opt.x && opt.y) sprite->setPosition(*opt.x, *opt.y + (HasHeightOffset(group) ? height_offset_ : 0));
  sprite->SetAnimation(sheet, anim, opt.loops.value_or(COMMON_CONSTS::MAX_LOOPS),
                       opt.frame_time.value_or(kDefaultFrameTime), opt.flip.value_or(false));
  if (opt.pause_last) sprite->SetPauseOnLastFrame(*opt.pause_last);
  // Catches up with an animation that began earlier: a start at 10 with NowTime at 12.5 skips 2.5
  // ahead. A start in the future is not delayed.
  if (opt.start_time && *opt.start_time < Status::NowTime) sprite->AdvanceTime(Status::NowTime - *opt.start_time);
  return sprite;
}

// ---- object-wide state ----

void DrawObj::MakeGray(bool on) {
  for (Group& g : groups_) {
    if (!g.core) continue;
    for (Layer& l : g.layers) {
      Node* n = l.node.get();
      if (!n) continue;
      // For a mount the tagged child sprite is greyed instead of the layer node; without that
      // child the layer is skipped.
      if (l.id == InnerLayerType::Mount) n = n->getChildByTag(MountBody::SpriteTag);
      if (n) n->setGray(on);
    }
  }
}

void DrawObj::SetAllFrameInterval(double seconds) {
  for (Group& g : groups_) {
    if (!g.core) continue;
    for (Layer& l : g.layers)
      if (l.node && l.anim) l.anim->SetFrameTime(seconds);
  }
}

Vec2 DrawObj::DeadMoveOffset(int dir) {
  // Angles as 0..360 degrees: the sign of the tiny cos/sin rests at 270 and 180 decides the rounding.
  double deg = std::fmod(90.0 - 45.0 * dir + 360.0, 360.0);
  double rad = deg * std::numbers::pi / 180.0;
  // Direction 0 points up and each step turns 45 degrees clockwise. Floor goes downwards, not
  // towards zero: direction 1 gives (141.42, 141.42), direction 3 gives (141.42, -141.43), and
  // direction 4 gives x = -0.01 because its cosine is a hair below zero.
  double x = std::floor(kDeadMoveDistance * std::cos(rad) * 100) / 100;
  double y = std::floor(kDeadMoveDistance * std::sin(rad) * 100) / 100;
  return Vec2(static_cast<float>(x), static_cast<float>(y));
}

void DrawObj::SetDeadMove(int dir) {
  if (dir < 0 || dir > 7) {
    ErrorLog("[DrawObj] SetDeadMove: no direction ", dir);
    return;
  }
  Vec2 offset = DeadMoveOffset(dir);
  for (Group& g : groups_) {
    Node* n = g.core.get();
    if (!n) continue;
    // Ends a move still running so that two do not add up. All cores get the same relative move
    // and stay together; pos_ keeps its old value.
    n->stopAllActions();
    n->runAction(MoveBy::create(kDeadMoveSeconds, offset));
  }
}

bool DrawObj::IsClick(float x, float y) const {
  // Only the main animation takes clicks, tested relative to pos_; without one the object cannot
  // be hit.
  AnimateSprite* m = GetMainAnimation();
  return m && m->HitTest(Vec2(x - pos_.x, y - pos_.y));
}

float DrawObj::GetHeight() const {
  AnimateSprite* m = GetMainAnimation();
  return m ? m->GetHeight() + height_offset_ : 0;
}

void DrawObj::SetScale(float scale, bool all) {
  scale_ = scale;
  for (Group& g : groups_) {
    Node* core = g.core.get();
    if (!core) continue;
    // The scene-object core keeps its own scale, because scaling it would also enlarge the layers
    // in NotScaleLayer. Its children are scaled one by one instead, and `all` includes the exempt
    // ones.
    if (g.group != GRQ_SCENE_OBJ) {
      core->setScale(scale);
      continue;
    }
    for (const auto& child : core->getChildren())
      if (all || CanScale(GRQ_SCENE_OBJ, child->getTag())) child->setScale(scale);
  }
}

void DrawObj::SetOpacity(uint8_t opacity) {
  // Layers created later take opacity_ when their sprite is made, so an unchanged value needs no
  // walk.
  if (opacity == opacity_) return;
  opacity_ = opacity;
  for (Group& g : groups_) {
    if (!g.core) continue;
    for (Layer& l : g.layers)
      if (Node* n = l.node.get(); n && CanOpacity(g.group, l.id)) n->setOpacity(opacity);
  }
}

void DrawObj::SetRotation(float degrees) {
  rotation_ = degrees;
  for (Group& g : groups_)
    if (Node* n = g.core.get()) n->setRotation(degrees);
}

void DrawObj::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Has to be set before the replay below, which would otherwise still find the object hidden and
  // create nothing.
  visible_ = visible;
  for (Group& g : groups_) {
    Node* core = g.core.get();
    if (!core) continue;
    if (g.group != GRQ_SCENE_OBJ) {
      if (CanVisible(g.group, 0)) core->setVisible(visible);
      continue;
    }
    for (const auto& child : core->getChildren()) {
      // Working child by child lets the exempt layers, such as the name, stay on screen.
      if (!CanVisible(GRQ_SCENE_OBJ, child->getTag())) continue;
      child->setVisible(visible);
      if (visible) continue;
      int64_t key = GRQ_SCENE_OBJ * kCacheKeyGroupFactor + child->getTag();
      bool cached = std::any_of(cache_.begin(), cache_.end(), [key](const CacheEntry& e) { return e.key == key; });
      // A recorded animation can be stopped, since showing the object replays it; other nodes are
      // only hidden.
      if (cached)
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) s->Stop();
    }
  }
  if (!visible) return;
  // Replays overwrite entries in place; no entry is added while this runs.
  for (size_t i = 0; i < cache_.size(); ++i) {
    CacheEntry& e = cache_[i];
    ChangeLayerResFrameAnim(e.group, e.layer, e.sheet, e.anim, e.opt);
  }
}

void DrawObj::SetAllVisible(bool visible) {
  // Overrides the layer rules, so names and shadow follow too. It neither stops nor replays
  // animations, and a later SetVisible with the same value returns at once.
  visible_ = visible;
  for (Group& g : groups_) {
    Node* core = g.core.get();
    if (!core) continue;
    if (g.group == GRQ_SCENE_OBJ) {
      for (const auto& child : core->getChildren()) child->setVisible(visible);
    } else {
      core->setVisible(visible);
    }
  }
  if (Node* s = shadow_.get()) s->setVisible(visible);
}

void DrawObj::SetHeightOffset(float offset) {
  if (offset == height_offset_) return;
  // Shifts by the difference so that each layer keeps its own position: from 10 to 25 everything
  // moves up 15. The shadow group stays on the ground.
  float diff = offset - height_offset_;
  for (Group& g : groups_) {
    if (!g.core || !HasHeightOffset(g.group)) continue;
    for (Layer& l : g.layers)
      if (Node* n = l.node.get()) n->setPositionY(n->getPositionY() + diff);
  }
  height_offset_ = offset;
}

void DrawObj::SetColor(Color3B color) {
  if (color == color_) return;
  // Stored even when no layer takes it now; a sprite created later in the colourable range starts
  // with it.
  color_ = color;
  for (Group& g : groups_) {
    if (!g.core) continue;
    for (Layer& l : g.layers)
      if (Node* n = l.node.get(); n && CanSetColor(g.group, l.id) && !IsShieldSetColor(l.id)) n->setColor(color);
  }
}
