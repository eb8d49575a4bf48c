/*
 * Keeps the numbered render groups and moves the world ones with the camera. The constructor makes
 * the known groups, GetRenderGroup adds others on demand, and ApplyCamera turns the camera's
 * centre and scale into each world group's position and scale. groups_ holds plain pointers to
 * child nodes, so a group must stay a child as long as it is listed.
 */
#include "platform/host/game_scene.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/scene/director.h"
#include "platform/scene/grid_layer.h"

// The exact inverse of WorldToScreen. With a 1136 x 640 screen, centre (1000, 500) and scale 2,
// screen point (0, 0) is world point (716, 340).
Vec2 Camera::ScreenToWorld(Vec2 p) const {
  return Vec2((p.x - screen_.width / 2) / scale_ + center_.x, (p.y - screen_.height / 2) / scale_ + center_.y);
}

Vec2 Camera::WorldToScreen(Vec2 p) const {
  return Vec2((p.x - center_.x) * scale_ + screen_.width / 2, (p.y - center_.y) * scale_ + screen_.height / 2);
}

Rect Camera::GetViewRect() const {
  const Vec2 a = ScreenToWorld({0, 0}), b = ScreenToWorld({screen_.width, screen_.height});
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Decides both which groups are created as GridLayer and which ApplyCamera casts to it, so the two
// cannot disagree.
bool GameScene::IsObjectGroup(int group) {
  return group == GRQ_SHADOW || group == GRQ_SCENE_OBJ || group == GRQ_SCENE_OBJ + 1;
}

GameScene::GameScene() : Singleton(this, "[GameScene] Attemp to create a singleton twice !") {
  for (int g : {GRQ_MAP, GRQ_SHADOW, GRQ_SCENE_OBJ, GRQ_SCENE_OBJ + 1, GRQ_SCENE_OBJ + 2, GRQ_BLOCK, GRQ_DEBUG, GRQ_UI,
                GRQ_UI_UP})
    GetRenderGroup(g);
  if (Director::Instance) camera_.SetScreenSize(Director::Instance->GetWinSize());
  ApplyCamera();
}

GameScene::~GameScene() = default;

Node* GameScene::GetRenderGroup(int group) {
  auto it = groups_.find(group);
  if (it != groups_.end()) return it->second;
  // The combat texts (GRQ_SCENE_OBJ + 2) hang under one root at the origin, so they are no grid.
  std::unique_ptr<Node> n;
  if (IsObjectGroup(group)) {
    if (Director::Instance) camera_.SetScreenSize(Director::Instance->GetWinSize());
    n = GridLayer::create(camera_.GetScreenSize(), kObjectLayerMargin);
  } else {
    n = Node::create();
  }
  n->setName("render_group");
  Node* p = addChild(std::move(n), group, group);
  // Listed before ApplyCamera runs, so the new group is placed at once.
  groups_[group] = p;
  ApplyCamera();
  return p;
}

void GameScene::removeAllChildren() {
  // Emptying the groups rather than this node keeps the pointers in groups_ valid.
  for (auto& [g, n] : groups_) n->removeAllChildren();
}

void GameScene::ApplyCamera() {
  // Comes first, as origin and view both depend on the screen size.
  if (Director::Instance) camera_.SetScreenSize(Director::Instance->GetWinSize());
  Vec2 origin = camera_.WorldToScreen({0, 0});
  const Rect view = camera_.GetViewRect();
  for (auto& [g, n] : groups_) {
    if (g >= GRQ_UI) continue;
    n->setPosition(origin);
    n->setScale(camera_.GetScale());
    if (IsObjectGroup(g)) static_cast<GridLayer*>(n)->SetView(view);
  }
}

void GameScene::update(double) { ApplyCamera(); }
