#pragma once
// The current scene's logic as the dungeon layer asks it: the kind of dungeon being played
// (FubenType: fbType of the dungeon table's row of the scene's dungeon id, Scene::GetCurFbId;
// 0 outside dungeons or for a dungeon without a row).
class SceneLogic {
 public:
  int GetFubenType() const;
};

// The logic of the current scene.
const SceneLogic& GetSceneLogic();
