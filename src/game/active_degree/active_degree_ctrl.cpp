/*
 * Wires the vitality model and window into the login event, the reminder count and NPC transport.
 * Construction registers a callback that holds this with RemindManager, and destruction
 * unregisters it before the window goes, so no count is asked of a half-destroyed controller. The
 * remaining methods pass calls on to the model or the window after a null check.
 */
#include "game/active_degree/active_degree_ctrl.h"

#include "game/active_degree/active_degree_view.h"
#include "game/scene/scene.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

ActiveDegreeCtrl::ActiveDegreeCtrl()
    : Singleton(this, "[ActiveDegreeCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<ActiveDegreeData>()),
      view_(std::make_unique<ActiveDegreeView>()) {
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendActivenessActivityReq(1); });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendActivenessActivityReq(3); });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); },
                                                 RemindName::ActiveDegree);
}

ActiveDegreeCtrl::~ActiveDegreeCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::ActiveDegree);
  // The view's own destructor calls DeleteMe as well, so DeleteMe has to tolerate a second call.
  if (view_) view_->DeleteMe();
  view_.reset();
}

void ActiveDegreeCtrl::SendActivenessActivityReq(int /*kind*/, int /*grade*/) {}

int ActiveDegreeCtrl::GetRemindNum(const std::string& remind_name) const {
  // The gate is asked on every count, so the number drops to 0 once the window is refused,
  // whatever rewards are waiting.
  if (!ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::ActiveDegree).allowed) return 0;
  if (remind_name == RemindName::ActiveDegree && data) return data->GetActiveIconRemindNum();
  return 0;
}

void ActiveDegreeCtrl::TransportToNpc(int32_t npc_id) {
  const std::optional<int32_t> point = data ? data->GetNpcQuicklyTransportId(npc_id) : std::nullopt;
  if (point) SceneCtrlEntry::SendQuicklyTransportReq(*point);
}

void ActiveDegreeCtrl::CloseMyView() {
  if (view_) view_->Close();
}
