/*
 * Connects the stored chapter records with the red dot, the window and the HUD entry. The
 * constructor creates the model and window first, since the callbacks it registers next use them.
 * Changes come in through the server message or the role's attribute callbacks, and the message
 * handler stores the records before it asks anything to redraw from them. Most collaborators are
 * reached through instance pointers that are tested at the point of use.
 */
#include "game/legend_road/legend_road_ctrl.h"

#include "game/common/view_def.h"
#include "game/legend_road/legend_road_view.h"
#include "protocol/activity_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

LegendRoadCtrl::LegendRoadCtrl() : Singleton(this, "[LegendRoadCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<LegendRoadData>();
  view_ = std::make_unique<LegendRoadView>();
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&LegendRoadCtrl::OnSCLegendRoadInfo);
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return GetRemindNum(); }, RemindName::LegendRoad);
    // The HUD's legend-road entry shows the group's dot.
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::LegendRoadGroup, RemindName::LegendRoad);
  }
  // Held in shared pointers because the destructor must pass the same objects to cancel the
  // subscriptions.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([](OBJ_ATTR key, int64_t, int64_t) {
    if (key == OBJ_ATTR::ACTOR_TRANFER_JOB) {
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::LegendRoad);
      if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_change_prof_task");
    } else if (key == OBJ_ATTR::CREATURE_LEVEL) {
      DecideHudEntry();
    }
  });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>([](OTHER_OBJ_ATTR key, int64_t, int64_t) {
    if (key == OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG) DecideHudEntry();
  });
  Subscribe();
  // The role model may come after this controller.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Subscribe(); });
}

LegendRoadCtrl::~LegendRoadCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::LegendRoad);
  // The owner may have been replaced or destroyed since Subscribe; comparing the pointers first
  // avoids calling into a role model that is no longer the current one.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) {
    attr_owner_->UnNotifyAttrChange(attr_fn_);
    attr_owner_->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  // The window goes before the model, so the model still exists while the window is torn down.
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

// Runs from the constructor and again on login; attr_owner_ makes a repeated call do nothing, so
// the callbacks are not registered twice.
void LegendRoadCtrl::Subscribe() {
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
  attr_owner_->NotifyOtherAttrChange(other_attr_fn_);
}

void LegendRoadCtrl::DecideHudEntry() {
  if (hud.setChangeProfIconVisible) hud.setChangeProfIconVisible();
}

// The model's count rebuilds its per-chapter masks, so the window is flushed after it and not
// before.
int LegendRoadCtrl::GetRemindNum() {
  const int num = data ? data->GetRemindNum() : 0;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::LegendRoad, 0, "refresh");
  return num;
}

void LegendRoadCtrl::ReqGetReward(int op_type, int chapter, int task_index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSReqLegendRoad>();
  req.opType = op_type;
  req.chapter = chapter;
  req.taskIndex = task_index;
  req.EncodeAndSend();
}

// SetInfo's result is not used: a message without a list changes no record, yet the steps below
// still run.
void LegendRoadCtrl::OnSCLegendRoadInfo(const SCLegendRoadInfo& msg) {
  if (!data) return;
  data->SetInfo(msg);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::LegendRoad);
  DecideHudEntry();
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::LegendRoad, 0, "refresh");
  if (view_ && view_->IsOpen()) view_->ShowIndexCallBack(view_->GetShowIndex());
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_change_prof_task");
}
