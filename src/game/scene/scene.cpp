#include "game/scene/scene.h"

#include "base/log.h"
#include "config/core/scene_list.h"
#include "core/gamemap_helper.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"

SceneCtrlEntry::SceneCtrlEntry() {
  on_main_role_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); }));
}

void SceneCtrlEntry::OnMainRoleInfo() {
  if (!GameVoManager::Instance) return;
  const int scene_id = GameVoManager::Instance->GetMainRoleVo().scene_id;
  const int old_scene_id = scene.GetSceneId();
  if (scene_id <= 0 || scene_id == old_scene_id) return;
  scene.ChangeScene(scene_id, 0, "");
  if (HandleGameMapHandler) HandleGameMapHandler->ChangeScene(scene_id);
  Log("[Scene] enter scene ", scene_id);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, SceneTypeOf(old_scene_id), SceneTypeOf(scene_id),
                          old_scene_id);
}

int SceneCtrlEntry::SceneTypeOf(int scene_id) {
  const SceneListRow* row = FindSceneListRow(scene_id);
  return row ? row->sceneType : 0;
}
