#include "platform/host/game_scene.h"

#include "base/log.h"
#include "platform/scene/director.h"

Vec2 Camera::ScreenToWorld(Vec2 p) const {
  return Vec2((p.x - screen_.width / 2) / scale_ + center_.x, (p.y - screen_.height / 2) / scale_ + center_.y);
}

Vec2 Camera::WorldToScreen(Vec2 p) const {
  return Vec2((p.x - center_.x) * scale_ + screen_.width / 2, (p.y - center_.y) * scale_ + screen_.height / 2);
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
  auto n = Node::create();
  n->setName("render_group");
  Node* p = addChild(std::move(n), group, group);
  groups_[group] = p;
  ApplyCamera();
  return p;
}

void GameScene::removeAllChildren() {
  for (auto& [g, n] : groups_) n->removeAllChildren();
}

void GameScene::ApplyCamera() {
  if (Director::Instance) camera_.SetScreenSize(Director::Instance->GetWinSize());
  Vec2 origin = camera_.WorldToScreen({0, 0});
  for (auto& [g, n] : groups_) {
    if (g >= GRQ_UI) continue;
    n->setPosition(origin);
    n->setScale(camera_.GetScale());
  }
}

void GameScene::update(double) { ApplyCamera(); }
