/*
 * Connects two server state messages, the model and one window per event. Both messages end in
 * OnState, which stores the state under the event's view name and then refreshes or closes that
 * window, the main UI icons and the red dot. Requests go the other way, through the send function
 * in the event's table row.
 */
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"

#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

GodDomainTemporalCtrl::GodDomainTemporalCtrl()
    : Singleton(this, "[GodDomainTemporalCtrl] Attemp to create a singleton twice !") {
  for (const GodViewCfgRow& row : GodViewCfg())
    views_[row.view_name] = std::make_unique<GodDomainTemporalView>(row.view_name);
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&GodDomainTemporalCtrl::OnGodFieldActInfo);
    RegisterProtocol(&GodDomainTemporalCtrl::OnGodEraInfo);
  }
  if (RemindManager::Instance) {
    // The callback holds this, so it must be unregistered before the controller is gone; the
    // destructor does that first.
    RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return data ? data->GetCanGetTaskNum() : 0; },
                                                 RemindName::GodDomainTemporal);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::GodDomainTemporalGroup, RemindName::GodDomainTemporal);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::GodDomainTemporalGroup2, RemindName::GodDomainTemporal);
  }
}

// The windows go before the model, so data is still there while their DeleteMe runs.
GodDomainTemporalCtrl::~GodDomainTemporalCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::GodDomainTemporal);
  for (auto& [name, view] : views_) view->DeleteMe();
  views_.clear();
  data.reset();
}

void GodDomainTemporalCtrl::GodFieldActReq(int opType, int index, const std::string& view_name) {
  const GodViewCfgRow* row = GodViewCfgOf(view_name);
  if (row && row->send) row->send(opType, index);
}

GodDomainTemporalView* GodDomainTemporalCtrl::GetView(const std::string& view_name) const {
  auto it = views_.find(view_name);
  return it == views_.end() ? nullptr : it->second.get();
}

void GodDomainTemporalCtrl::OnGodFieldActInfo(const SCGodFieldActInfo& msg) { OnState(msg, ViewName::GodDomainTemporalView); }

void GodDomainTemporalCtrl::OnGodEraInfo(const SCGodEraInfo& msg) { OnState(msg, ViewName::GodDomainTemporalView2); }

// Storing comes first because the window, the icon gate and the red dot count all read the stored
// record; refreshing earlier would show the previous state. Any isOpen other than 1 closes the
// window.
void GodDomainTemporalCtrl::OnState(const GodDomainStateFields& msg, const std::string& view_name) {
  if (!data) return;
  data->SetGodInfoData(msg, view_name);
  if (GodDomainTemporalView* view = GetView(view_name)) {
    if (msg.isOpen == 1) {
      view->Flush();
    } else {
      view->Close();
    }
  }
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::GodDomainTemporal);
}
