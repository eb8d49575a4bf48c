/*
 * Connects the server's awakening state to the window, the HUD icons and the red dot. Each message
 * goes into the model first, because the later steps lead to code that reads it from there. The
 * red dot's count comes back through GetRemind, which asks the model.
 */
#include "game/holy_awaken/holy_awaken_ctrl.h"

#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "game/common/view_def.h"
#include "game/holy_awaken/holy_awaken_view.h"
#include "protocol/offer_state_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

HolyAwakenCtrl::HolyAwakenCtrl()
    : Singleton(this, "[HolyAwakenCtrl] Attemp to create a singleton twice !"),
      view(std::make_unique<HolyAwakenView>()),
      data(std::make_unique<HolyAwakenData>()) {
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemind(name); }, RemindName::HolyAwaken);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::HolyAwakenGroup, RemindName::HolyAwaken);
  }
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&HolyAwakenCtrl::OnHolyAwakenInfo);
  // Clearing the flag on main role info lets the window open by itself again after the next entry.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { login_opened_ = false; });
}

HolyAwakenCtrl::~HolyAwakenCtrl() {
  // The registered check captures this, so it is removed before the view and the data go.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::HolyAwaken);
  view.reset();
  data.reset();
}

int HolyAwakenCtrl::GetRemind(const std::string& remind_name) const {
  if (remind_name != RemindName::HolyAwaken || !data) return 0;
  return data->GetCanGetTaskNum();
}

bool HolyAwakenCtrl::MeetsLoginOpenLevel() {
  if (!ConfigManager::Instance) return false;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return false;
  auto row = table->funopen_list.find(std::string(ViewName::HolyAwakenView));
  if (row == table->funopen_list.end()) return false;
  const RoleData* role = RoleData::Instance;
  // Without role data both values count as 0 and still go through the level check, so the row's
  // need decides.
  const int32_t circle = role ? static_cast<int32_t>(role->GetAttr(OBJ_ATTR::ACTOR_CIRCLE)) : 0;
  const int32_t level = role ? static_cast<int32_t>(role->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  return MeetsLevelNeed(row->second.trigger_click_level, circle, level);
}

void HolyAwakenCtrl::OnHolyAwakenInfo(const SCHolyAwakenInfo& msg) {
  if (!data) return;
  data->SetHolyAwakenData(msg);
  if (view) {
    if (msg.isOpen == 1) {
      view->Flush(0, "all");
    } else {
      view->Close();
    }
  }
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  // The flag is set only when the window is really opened. A role below the level leaves it false,
  // so a later message can still open the window once the level is reached; after that, further
  // messages skip this branch.
  if (msg.isOpen == 1 && msg.login_open == 1 && !login_opened_ && MeetsLoginOpenLevel() && ViewManager::Instance) {
    login_opened_ = true;
    ViewManager::Instance->Open(ViewName::HolyAwakenView);
  }
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HolyAwaken);
}
