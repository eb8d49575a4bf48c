#pragma once
// The host's core scene: numbered render groups drawn in ascending order of their numbers.
// Groups below GRQ_UI hold the world and are seen through the camera; GRQ_UI and above are in
// screen points. The groups of the scene objects (GRQ_SHADOW, GRQ_SCENE_OBJ and its effect
// layers) are GridLayers of screen-sized cells: what is far from the camera costs no frame time.
#include <map>
#include <memory>

#include "base/singleton.h"
#include "platform/scene/node.h"

inline constexpr int GRQ_MAP = 0;         // the tile map
inline constexpr int GRQ_SHADOW = 10;     // shadows and ground effects
inline constexpr int GRQ_SCENE_OBJ = 20;  // scene-object bodies; +1 effect layers, +2 combat texts
inline constexpr int GRQ_BLOCK = 30;      // blocked-tile overlay
inline constexpr int GRQ_DEBUG = 50;      // debug drawing (tile grid)
inline constexpr int GRQ_UI = 100;        // the UI root, then the input layer
inline constexpr int GRQ_UI_UP = 110;     // above every window

// How far past the view the object groups still enter cells: an object's drawing (body, name,
// effects) reaches about this far from its position.
inline constexpr float kObjectLayerMargin = 128;

class Camera {
 public:
  void SetViewCenter(float x, float y) { center_ = Vec2(x, y); }
  Vec2 GetViewCenter() const { return center_; }
  // Non-positive scales are ignored.
  void SetScale(float s) {
    if (s > 0) scale_ = s;
  }
  float GetScale() const { return scale_; }
  void SetScreenSize(Size s) { screen_ = s; }
  Size GetScreenSize() const { return screen_; }
  // The world area on the screen.
  Rect GetViewRect() const;
  Vec2 ScreenToWorld(Vec2 p) const;
  Vec2 WorldToScreen(Vec2 p) const;

 private:
  Vec2 center_;
  float scale_ = 1;
  Size screen_{1136, 640};
};

class GameScene : public Node, public Singleton<GameScene> {
 public:
  GameScene();
  ~GameScene() override;

  // The group's root node (made on first use); a GridLayer for the object groups.
  Node* GetRenderGroup(int group);
  template <class T>
  T* AddToRenderGroup(std::unique_ptr<T> node, int group, int z = 0, int tag = kKeep) {
    return GetRenderGroup(group)->addChild(std::move(node), z, tag);
  }
  // Empties every render group; the groups themselves stay.
  void removeAllChildren() override;

  Camera& GetCamera() { return camera_; }
  Vec2 ScreenToWorld(Vec2 p) const { return camera_.ScreenToWorld(p); }
  Vec2 WorldToScreen(Vec2 p) const { return camera_.WorldToScreen(p); }
  Size GetWorldSize() const { return world_size_; }
  void SetWorldSize(Size s) { world_size_ = s; }
  // Applies the camera to the world groups (every step, after the map moved the camera).
  void ApplyCamera();
  void update(double dt) override;

 private:
  static bool IsObjectGroup(int group);
  std::map<int, Node*> groups_;
  Camera camera_;
  Size world_size_;
};
