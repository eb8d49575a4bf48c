#pragma once
// The arena scene for tests of the readers of CrossKingBattleCtrl's scene flags: a Cross1v1Cfg
// naming the arena scene, kept for the scope, and a scene change as the world makes it (the scene
// model moves, then the loading event fires, which the arena's scene hook follows).
#include "config/server/cross_king_battle_tables.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "support/scoped_table.h"

inline Cross1v1CfgTable ArenaCfg(int scene_id) {
  Cross1v1CfgTable t;
  t.SceneId = scene_id;
  return t;
}

class ScopedArenaScene {
 public:
  explicit ScopedArenaScene(int scene_id) : table_(Cross1v1Cfg, ArenaCfg(scene_id)) {}

 private:
  ScopedTable<TableGlobal<Cross1v1CfgTable>, Cross1v1CfgTable> table_;
};

// The scene starts loading: Scene holds its id, then SCENE_LOADING_STATE_ENTER fires.
inline void LoadScene(int scene_id, int fb_id = 0) {
  if (Scene::Instance) Scene::Instance->ChangeScene(scene_id, fb_id, "");
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
}
