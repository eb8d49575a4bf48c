#include "game/scene/scene.h"

#include "base/log.h"
#include "core/gamemap_helper.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"

SceneCtrlEntry::SceneCtrlEntry() {
  on_main_role_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); }));
}

void SceneCtrlEntry::OnMainRoleInfo() {
  if (!GameVoManager::Instance) return;
  const int scene_id = GameVoManager::Instance->GetMainRoleVo().scene_id;
  if (scene_id <= 0 || scene_id == scene.GetSceneId()) return;
  scene.ChangeScene(scene_id, 0, "");
  if (HandleGameMapHandler) HandleGameMapHandler->ChangeScene(scene_id);
  Log("[Scene] enter scene ", scene_id);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
}
