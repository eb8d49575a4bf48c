/*
 * Swaps the scene's tile map and passes view centre, camera scale and block mode on to it.
 * ChangeScene starts the loading state, in which view centres are only recorded;
 * OnLoadingSceneQuit ends it and hands the last one to the map. The map is reached through a node
 * reference that can be empty, so it is tested before use.
 */
#include "core/gamemap_helper.h"

#include <cmath>

#include "base/log.h"
#include "core/core_consts.h"
#include "core/map_data.h"
#include "core/render_unit.h"
#include "game/common/res_path_anim.h"
#include "platform/scene/draw_node.h"
#include "runtime/models/game_vo_manager.h"

GameMapHelper::GameMapHelper(RenderUnit* render_unit) : render_unit_(render_unit) {
  if (HandleGameMapHandler) ErrorLog("[GameMapHelper] Attemp to create a singleton twice !");
  // A second helper is logged but still takes over the global.
  HandleGameMapHandler = this;
}

GameMapHelper::~GameMapHelper() {
  render_unit_ = nullptr;
  ReleaseAllMap();
  if (Node* g = debug_grid_.get()) g->removeFromParent();
  // Left alone when a later helper has taken it over.
  if (HandleGameMapHandler == this) HandleGameMapHandler = nullptr;
}

void GameMapHelper::ReleaseAllMap() {
  if (GameMap* m = GetGameMap()) m->Release();
  map_.reset();
}

void GameMapHelper::Update(double, double elapse) {
  if (GameMap* m = GetGameMap()) m->Update(elapse);
}

void GameMapHelper::ChangeScene(int map_id) {
  map_loading_ = true;
  ReleaseAllMap();
  GameScene* scene = render_unit_ ? render_unit_->GetCoreScene() : nullptr;
  if (!scene) scene = GameScene::Instance;
  if (!scene) {
    ErrorLog("[GameMapHelper] no core scene for map ", map_id);
    return;
  }
  GameMap* m = GameMap::Create(*scene);
  // Paired with the Release in ReleaseAllMap, which must come before map_ is reset.
  m->Hold();
  map_ = m;
  m->Load(ResPath::GetGameMapConfigPath(map_id));
  if (HandleGameMapHandler) HandleGameMapHandler->SetCameraScale(COMMON_CONSTS::SCENE_SCALE);
}

void GameMapHelper::OnLoadingSceneQuit() {
  // Without a check, loading counts as over.
  if (loading_check_ && loading_check_()) return;
  map_loading_ = false;
  if (GameMap* m = GetGameMap()) m->SetViewCenter(view_center_.x, view_center_.y);
}

void GameMapHelper::setViewCenterPoint(float x, float y) {
  GameMap* m = GetGameMap();
  // Without a map the point is not even recorded.
  if (!m) return;
  view_center_ = Vec2(x, y);
  if (!map_loading_) m->SetViewCenter(x, y);
}

void GameMapHelper::ResetViewCenterPoint() {
  if (!GameVoManager::Instance) return;
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  // A zero coordinate counts as a position not yet known; the centre stays as it is.
  if (vo.pos_x == 0 || vo.pos_y == 0) return;
  auto [x, y] = RenderUnit::LogicToWorldXY(vo.pos_x, vo.pos_y);
  setViewCenterPoint(static_cast<float>(x), static_cast<float>(y + COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y));
}

void GameMapHelper::SetCameraScale(double scale) {
  GameMap* m = GetGameMap();
  if (scale == camera_scale_ || !m) return;
  camera_scale_ = scale;
  m->SetCameraScale(static_cast<float>(scale));
  // The stored centre is set again under the new scale; during loading this passes nothing to the
  // map.
  setViewCenterPoint(view_center_.x, view_center_.y);
}

void GameMapHelper::SetIsInnoreBlock(bool on) {
  GameMap* m = GetGameMap();
  if (!m) return;
  ignore_block_ = on;
  m->SetIgnoreBlock(on);
}

bool GameMapHelper::IsBlockZone(int zone) {
  return zone == ZoneType::ZONE_TYPE_BLOCK || zone == ZoneType::ZONE_TYPE_BLOCK + ZoneType::ShadowDelta;
}

bool GameMapHelper::IsBlock(int x, int y) {
  // Static, so it finds the map through the global; no helper or no map means not blocked.
  GameMap* m = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  return m && IsBlockZone(m->GetZoneValue(x, y));
}

void GameMapHelper::DrawMesh(int map_id) {
  // The old grid goes first, so a call that fails below leaves none.
  if (Node* g = debug_grid_.get()) g->removeFromParent();
  debug_grid_.reset();
  GameScene* scene = render_unit_ ? render_unit_->GetCoreScene() : nullptr;
  const MapXmlConfig* cfg = MapData::Instance ? MapData::Instance->GetMapXmlConfig(map_id) : nullptr;
  if (!scene || !cfg) return;
  // The logic sizes are divisors below and must be above 0; the pixel sizes need only be present.
  if (!cfg->pixel_width || !cfg->pixel_height || !cfg->logic_width || !cfg->logic_height || *cfg->logic_width <= 0 ||
      *cfg->logic_height <= 0) {
    ErrorLog("[GameMapHelper] map ", map_id, " has no usable sizes for the grid");
    return;
  }
  const int cols = *cfg->logic_width, rows = *cfg->logic_height;
  const float pw = static_cast<float>(*cfg->pixel_width), ph = static_cast<float>(*cfg->pixel_height);
  // Rounded down to whole pixels: 1000 pixels over 30 columns give boxes of 33.
  const float box_w = std::floor(pw / cols), box_h = std::floor(ph / rows);
  auto grid = DrawNode::create();
  grid->setName("debug_grid");
  grid->setAnchorPoint({0, 0});
  const Color4B line{255, 255, 255, 128};
  for (int i = 1; i <= cols; ++i) {
    float x = i * box_w + box_w / 2;
    grid->drawLine({x, 0}, {x, ph}, line);
  }
  for (int i = 1; i <= rows; ++i) {
    float y = i * box_h + box_h / 2;
    grid->drawLine({0, y}, {pw, y}, line);
  }
  grid->setPosition(0, 0);
  debug_grid_ = scene->AddToRenderGroup(std::move(grid), GRQ_DEBUG);
}
