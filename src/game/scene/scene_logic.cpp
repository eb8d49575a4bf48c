/*
 * Reads the live scene model on every call; the shared object itself holds no state.
 */
#include "game/scene/scene_logic.h"

#include "config/server/fuben_table.h"
#include "runtime/models/scene.h"

int SceneLogic::GetFubenType() const {
  const int fb = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  // Also taken when no scene model exists.
  if (fb == 0) return 0;
  const FuBenRow* row = FuBenRowOf(fb);
  return row ? row->fbType : 0;
}

const SceneLogic& GetSceneLogic() {
  static const SceneLogic logic;
  return logic;
}
