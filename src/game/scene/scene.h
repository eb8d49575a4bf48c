#pragma once
// The scene controller's entry of the module list. The world's model (`Scene`, with the scene
// id and the objects in sight by id and by kind) lives in runtime/models so that every feature
// can read it; this entry owns it for the run, created and destroyed in the controller order.
//
// Entering the world: when the main role's information names a scene other than the current
// one, the scene changes — the model, the map owner's map (ChangeScene), the stage's world size
// once the map has loaded (UpdateWorldSize) — and SCENE_LOADING_STATE_ENTER goes out, on which
// the loading screen may close. What the change loads (the scene table, the map file, the images
// of the first view and of the role's body) is counted by PerloadCtrl, which drives the loading
// screen's bar. The main role stands in the object layer as a MainRole; on its information and
// on each change of its tile the camera is centred on it (ResetViewCenterPoint). When the
// loading screen has closed (SCENE_LOADING_STATE_QUIT) the map leaves its loading state
// (OnLoadingSceneQuit) and shows the camera's centre. After a change SCENE_CHANGE_COMPLETE goes
// out with the old scene's type and id (the HUD's story scenes and icon bar read them).
#include <string>
#include <vector>

#include "game/common/module_object.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/event_system.h"
#include "runtime/models/scene.h"

class MainRole;

class SceneCtrlEntry : public ModuleObject {
 public:
  // The map art is cut into pieces of this many pixels a side.
  static constexpr int kMapPieceSize = 256;

  SceneCtrlEntry();
  ~SceneCtrlEntry() override;
  Scene scene;

  // The main role moved to tile (x, y): its record, its drawing and the camera follow.
  void SetMainRolePos(int x, int y);
  MainRole* GetMainRole() const;
  // A scene's type from the scene list; 0 for a scene it lacks.
  static int SceneTypeOf(int scene_id);

 private:
  void OnMainRoleInfo();
  void EnterScene(int scene_id);
  void ReleaseImages();
  std::vector<std::string> FirstViewMapPieces(int scene_id) const;

  struct ImageLoad {
    std::string path;
    int handle = 0;  // pending while non-zero
    bool loaded = false;
  };
  std::vector<ImageLoad> images_;
  ScopedEvent on_main_role_, on_loading_quit_;
  // The activity-opening reminder stays shut inside dungeons.
  FunOpenCheck act_open_remind_check_{ViewName::ActOpenRemind, [this] { return scene.GetCurFbId() <= 0; }};
};
