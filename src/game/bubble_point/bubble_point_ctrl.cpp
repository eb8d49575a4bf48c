/*
 * Ties the activity's window to the player's scene and its server message to a walk. The
 * constructor makes model and window before registering the handlers, since OnSceneLoading uses
 * the window without a null test.
 */
#include "game/bubble_point/bubble_point_ctrl.h"

#include "game/bubble_point/bubble_point_data.h"
#include "game/bubble_point/bubble_point_view.h"
#include "game/common/view_def.h"
#include "protocol/bubble_point_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"

BubblePointCtrl::BubblePointCtrl() : Singleton(this, "[BubblePointCtrl] attempt to create singleton twice!") {
  data_ = std::make_unique<BubblePointData>();
  view_ = std::make_unique<BubblePointView>();
  RegisterProtocol(&BubblePointCtrl::OnGoToExpBubblePointArea);
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnSceneLoading(); });
}

BubblePointCtrl::~BubblePointCtrl() {
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

bool BubblePointCtrl::IsCanFlyToScene(int scene_id, int npc_id) {
  const int here = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // All three must match to block: from scene 193, NPC 24 of scene 3 is refused but NPC 25 there
  // is not.
  return !(here == kBlockedScene && scene_id == kBlockedFlyScene && npc_id == kBlockedFlyNpc);
}

void BubblePointCtrl::OnGoToExpBubblePointArea(const SCGoToExpBubblePointArea& msg) {
  if (GuajiOperate::Instance) GuajiOperate::Instance->MoveToPos(msg.scene_id, msg.posX, msg.posY, 0);
}

void BubblePointCtrl::OnSceneLoading() {
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // Scene 0 is ruled out because GetActSceneId also gives 0 without its table; the two zeros would
  // otherwise match and open the window.
  const bool here = scene != 0 && scene == BubblePointData::GetActSceneId();
  if (!ViewManager::Instance) return;
  if (here && !view_->IsOpen()) ViewManager::Instance->Open(ViewName::BubblePoint);
  else if (!here && view_->IsOpen()) ViewManager::Instance->Close(ViewName::BubblePoint);
}
