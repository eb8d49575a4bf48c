#pragma once
// One scene object's drawing. For each render group the object uses, the draw object keeps a
// plain "core node" at the object's world position in that group of the core scene; inside a
// core node every visual part is a layer whose id is both its z-order and its tag. Layers are
// animated sprites the draw object creates and re-targets (ChangeLayerResFrameAnim) or nodes
// the scene object attaches (AttachNode, e.g. its shadow).
//
// The object's scale, rotation, opacity, visibility, colour, grey state and height offset reach
// the layers by the rules below (Can*). The last animation request of every layer is cached, so
// a hidden object can be shown again in its current animations; while hidden, requests for
// layers that follow the object's visibility create and play nothing, and the owner still gets
// an end report 0.5 s after a finite main (or callback) animation was asked for.
//
// Hot path: re-targeting a layer with an unchanged animation allocates nothing (the cache entry
// and the sprite are reused in place).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"

namespace InnerLayerType {
inline constexpr int Shadow = 1;
inline constexpr int Select = 5;        // the selection ring
inline constexpr int MountDown = 41;    // the mount's back half
inline constexpr int Mount = 44;        // a node holding the mount's body sprite
inline constexpr int Wing = 47;
inline constexpr int Main = 50;         // the body
inline constexpr int Weapon = 53;
inline constexpr int WeaponEffect = 56;
inline constexpr int BodyEffect = 59;   // effects drawn over the body
inline constexpr int Name = 80;
inline constexpr int Title = 82;
inline constexpr int HpBar = 84;
inline constexpr int AutoEffect = 90;   // in GRQ_SCENE_OBJ + 1
}  // namespace InnerLayerType

namespace MountBody {
inline constexpr int SpriteTag = 1;
}

// What the object's scale does not reach, and what is never tinted.
inline constexpr int NotScaleLayer[] = {InnerLayerType::Name, InnerLayerType::Title, InnerLayerType::HpBar};
inline constexpr int SHIELD_COLOR_LAYER[] = {InnerLayerType::WeaponEffect, InnerLayerType::BodyEffect};

// The scene object that owns a draw object.
class DrawObjOwner {
 public:
  virtual ~DrawObjOwner() = default;
  // Every event of the main layer and of layers made with the callback flag, and the deferred
  // end report of a hidden object (sprite may be null then).
  virtual void OnMainAnimateCallback(AnimateSprite* sprite, AnimateEventType kind, int frame) = 0;
};

// The optional arguments of one layer animation request.
struct LayerAnimOptions {
  std::optional<bool> flip;           // not flipped
  std::optional<double> frame_time;   // 0.15 s
  bool callback = false;              // report this layer's events to the owner
  std::optional<int> loops;           // endless
  std::optional<bool> pause_last;     // hold the last frame at the end
  std::optional<float> x, y;          // position (both needed)
  std::optional<float> layer_scale;   // 1
  std::optional<float> rotation;
  std::optional<double> start_time;   // frame clock time the animation began
};

class DrawObj {
 public:
  static constexpr float DEF_SCALE = 1;
  static constexpr float DEF_ROTATION = 0;
  static constexpr uint8_t DEF_OPACITY = 255;
  static constexpr bool DEF_VISIBLE = true;
  static constexpr double kDefaultFrameTime = 0.15;
  static constexpr double kHiddenEndDelay = 0.5;

  explicit DrawObj(DrawObjOwner* owner);
  ~DrawObj();
  DrawObj(const DrawObj&) = delete;
  DrawObj& operator=(const DrawObj&) = delete;

  // Rules (group: a render group, layer: a layer id).
  static bool IsMain(int group, int layer);
  static bool CanVisible(int group, int layer);
  static bool CanScale(int group, int layer);
  static bool CanOpacity(int group, int layer);
  static bool CanSetColor(int group, int layer);
  static bool IsShieldSetColor(int layer);
  static bool HasHeightOffset(int group);

  // The saved layer or nothing (makes the group's core node).
  Node* GetLayerNode(int group, int layer);
  Node* GetCoreNode(int group) const;

  void SetZorderOffest(int offset) { zorder_offset_ = offset; }
  void SetLocalZOrder(double z);
  int GetLocalZOrder() const { return zorder_; }
  void SetPos(float x, float y);
  Vec2 GetPos() const { return pos_; }

  // Takes the node from its parent (or from the caller) into the group's core node as layer
  // `layer`. Only saved layers take part in opacity, colour, grey, frame time and height offset.
  Node* AttachNode(Node* node, std::optional<Vec2> pos = std::nullopt, int group = GRQ_SCENE_OBJ, int layer = 0,
                   bool save = false);
  Node* AttachNode(std::unique_ptr<Node> node, std::optional<Vec2> pos = std::nullopt, int group = GRQ_SCENE_OBJ,
                   int layer = 0, bool save = false);
  // Marks a child of a core node as an effect shown with this object (FlushOneLayerOffY moves it).
  void SetShowEffectId(Node* node, int effect_id);
  void FlushOneLayerOffY(Vec2 pos, int group);

  // Plays, re-targets or (with an empty sheet or name) stops a layer's animation.
  AnimateSprite* ChangeLayerResFrameAnim(int group, int layer, std::string_view sheet, std::string_view anim,
                                         const LayerAnimOptions& opt = {});

  void MakeGray(bool on);
  void SetAllFrameInterval(double seconds);
  // The death slide: 200 world pixels along direction 0-7 (0 up, clockwise) in 0.1 s.
  void SetDeadMove(int dir);
  static Vec2 DeadMoveOffset(int dir);
  bool IsClick(float x, float y) const;
  float GetHeight() const;
  float GetHightOffest() const { return height_offset_; }
  float GetScale() const { return scale_; }
  void SetScale(float scale, bool all = false);
  uint8_t GetOpacity() const { return opacity_; }
  void SetOpacity(uint8_t opacity);
  float GetRotation() const { return rotation_; }
  void SetRotation(float degrees);
  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  void SetAllVisible(bool visible);
  void SetHeightOffset(float offset);
  void SetColor(Color3B color);
  Color3B GetColor() const { return color_; }

  AnimateSprite* GetMainAnimation() const { return main_anim_.as<AnimateSprite>(); }
  Node* GetShadowSprite() const { return shadow_.get(); }

 private:
  struct Layer {
    int id = 0;
    NodeRef node;
    AnimateSprite* anim = nullptr;  // set for layers this object created (valid while node is)
  };
  struct Group {
    int group = 0;
    NodeRef core;
    std::vector<Layer> layers;
  };
  struct CacheEntry {
    int64_t key = 0;
    int group = 0, layer = 0;
    std::string sheet, anim;
    LayerAnimOptions opt;
  };
  Group* FindGroup(int group);
  Group& EnsureGroup(int group);
  Layer* FindLayer(Group& g, int layer);
  void SaveLayer(Group& g, int layer, Node* node, AnimateSprite* anim);
  CacheEntry& CacheFor(int group, int layer);
  void ListenTo(AnimateSprite* s);

  DrawObjOwner* owner_;
  GameScene* core_scene_;
  Vec2 pos_;
  std::vector<Group> groups_;
  NodeRef main_anim_;
  NodeRef shadow_;
  float scale_ = DEF_SCALE, rotation_ = DEF_ROTATION;
  uint8_t opacity_ = DEF_OPACITY;
  bool visible_ = DEF_VISIBLE;
  Color3B color_ = kWhite3B;
  float height_offset_ = 0;
  int zorder_offset_ = 0;
  int zorder_ = 0;
  std::vector<CacheEntry> cache_;
  std::vector<std::pair<NodeRef, int>> show_effects_;
  ScopedQuest callback_timer_;
};
