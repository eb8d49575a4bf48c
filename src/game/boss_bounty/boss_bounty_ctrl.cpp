/*
 * Turns scene and bounty events into window calls. Two events lead to OnBountyChange and the third
 * to AutoOpen, which OnBountyChange also uses, so the conditions for opening stand in one place.
 */
#include "game/boss_bounty/boss_bounty_ctrl.h"

#include "config/core/config_global.h"
#include "game/common/view_def.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

BossBountyCtrl::BossBountyCtrl() : Singleton(this, "[BossBountyCtrl] Attemp to create a singleton twice !") {
  if (!GlobalEventSystem::Instance) return;
  Bind(OtherEventType::SCENE_BOSS_POSITION_INFO_CHANGE, [this] { OnBountyChange(); });
  Bind(OtherEventType::BOUNTY_BOSS_INFO_CHANGE, [this] { OnBountyChange(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { AutoOpen(); });
}

void BossBountyCtrl::AutoOpen() {
  if (!ViewManager::Instance) return;
  // Without a scene the id is 0, and that is what the table is searched for.
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const bool listed = Config.NoAutoShowBountyScene.find(scene_id) != Config.NoAutoShowBountyScene.end();
  const bool cross = LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer();
  if (!listed && ViewManager::Instance->CanShowUi(ViewName::BossOffer).allowed && !cross && !data->GetState())
    ViewManager::Instance->Open(ViewName::BossBountyView);
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "flush_boss_bounty");
}

void BossBountyCtrl::OnBountyChange() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->FlushView(ViewName::BossBountyView, 0, "all");
  // The second value is the finished flag. It is also true when the boss offer's model is absent,
  // so in that case a change redraws but does not open the panel.
  if (!data->GetBossList().second) AutoOpen();
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "flush_boss_bounty");
}
