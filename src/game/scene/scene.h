#pragma once
// The scene controller's entry of the module list. The world's model (`Scene`, with the scene
// id and the objects in sight) lives in runtime/models so that every feature can read it; this
// entry owns it for the run, created and destroyed in the controller order. When the main
// role's information names a scene other than the current one, it changes the scene: the model,
// the map owner's map, and `SCENE_LOADING_STATE_ENTER`, on which the loading screen may close,
// then `SCENE_CHANGE_COMPLETE` with the old scene (its type and id).
#include "game/common/module_object.h"
#include "runtime/event_system.h"
#include "runtime/models/scene.h"

class SceneCtrlEntry : public ModuleObject {
 public:
  SceneCtrlEntry();
  Scene scene;
  // A scene's type from the scene list; 0 for a scene it lacks.
  static int SceneTypeOf(int scene_id);

 private:
  void OnMainRoleInfo();
  ScopedEvent on_main_role_;
};
