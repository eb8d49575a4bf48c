#pragma once
// The owner of the current scene's tile map (GameMapHelper, the global HandleGameMapHandler):
// loads the host's map for each scene, drives it every frame, keeps the camera's view centre and
// scale (holding view-centre changes back while a scene is still loading), switches the
// ignore-block mode, answers whether a tile is blocked and draws a debug tile grid.
//
// The camera scale, the ignore-block mode and the view centre stay recorded across scene
// changes; a new map gets the scale only when it changes and the centre when loading ends.
#include <functional>
#include <string>

#include "base/singleton.h"
#include "platform/host/game_map.h"
#include "platform/scene/node.h"

class RenderUnit;

class GameMapHelper {
 public:
  // True while the loading screen still loads a scene (the loading view answers it).
  using LoadingCheck = std::function<bool()>;

  explicit GameMapHelper(RenderUnit* render_unit);
  ~GameMapHelper();
  GameMapHelper(const GameMapHelper&) = delete;
  GameMapHelper& operator=(const GameMapHelper&) = delete;

  void ReleaseAllMap();
  void Update(double now, double elapse);
  GameMap* GetGameMap() const { return map_.as<GameMap>(); }
  void ChangeScene(int map_id);
  void OnLoadingSceneQuit();
  void SetLoadingCheck(LoadingCheck check) { loading_check_ = std::move(check); }
  bool IsMapLoading() const { return map_loading_; }

  void setViewCenterPoint(float x, float y);
  // The stored point itself: a caller that keeps the reference sees later changes.
  const Vec2& GetViewCenterPoint() const { return view_center_; }
  void ResetViewCenterPoint();
  void SetCameraScale(double scale);
  double GetCameraScale() const { return camera_scale_; }
  void SetIsInnoreBlock(bool on);
  bool GetIsIgnoreBlock() const { return ignore_block_; }
  // Needs a current map; false without one.
  static bool IsBlock(int x, int y);
  // A zone value that blocks: the block value, with or without the shadow mark.
  static bool IsBlockZone(int zone);

  void DrawMesh(int map_id);
  Node* GetDebugGrid() const { return debug_grid_.get(); }

 private:
  RenderUnit* render_unit_ = nullptr;
  NodeRef map_;
  double camera_scale_ = 1;
  bool ignore_block_ = false;
  bool map_loading_ = false;
  Vec2 view_center_;
  NodeRef debug_grid_;
  LoadingCheck loading_check_;
};

inline GameMapHelper* HandleGameMapHandler = nullptr;
