#pragma once
// The scene controller's entry of the module list. The world's model (`Scene`, with the scene
// id and the objects in sight) lives in runtime/models so that every feature can read it; this
// entry owns it for the run, created and destroyed in the controller order.
#include "game/common/module_object.h"
#include "runtime/models/scene.h"

class SceneCtrlEntry : public ModuleObject {
 public:
  Scene scene;
};
