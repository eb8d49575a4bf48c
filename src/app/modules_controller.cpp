#include "app/modules_controller.h"

#include <algorithm>

#include "base/log.h"
#include "game/common/module_object.h"
#include "game/common/view_def.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/view/view_manager.h"

#include "game/login/login_controller.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"

ModulesController::ModulesController() : Singleton(this, "[ModulesController] attempt to create singleton twice!") {
  CreateObjects();
  CreateControllers();
  // The resource check receives the controller list; nothing waits for it and it checks nothing
  // here, as the client ships no art to verify.
  AddResetCtrl();
  // An ordinary loss of the connection resets the controllers of the reset list.
  LoginController::ResetCtrAry = [] {
    if (ModulesController::Instance) ModulesController::Instance->ResetCtrAry();
  };
  LoginController::Instance->StartLogin();
}

ModulesController::~ModulesController() {
  LoginController::ResetCtrAry = nullptr;
  DeleteControllers();
  DeleteObjects();
}

template <class T>
void ModulesController::AddManager(const char* name) {
  objects_list.push_back({name, std::make_shared<T>()});
}

void ModulesController::CreateObjects() {
  AddManager<GameVoManager>("GameVoManager");
  AddManager<ViewManager>("ViewManager");
  AddManager<AvatarManager>("AvatarManager");
  AddManager<UiInstanceMgr>("UiInstanceMgr");
  AddManager<RemindManager>("RemindManager");
}

void ModulesController::CreateControllers() {
  ctrl_list.reserve(191);
  // The list runs through four files (modules_controller_list_1.cpp .. _4.cpp) in this order, so
  // no one file includes every feature's controller.
  CreateControllers1();
  CreateControllers2();
  CreateControllers3();
  CreateControllers4();
}

void ModulesController::AddResetCtrl() {
  resetCtr.push_back({"CommonNewActivityCtrl", [] { return static_cast<ModuleObject*>(CommonNewActivityCtrl::Instance); }});
  resetCtr.push_back({"ChargeFirstCtrl", [] { return static_cast<ModuleObject*>(ChargeFirstCtrl::Instance); }});
}

void ModulesController::ResetCtrAry() {
  for (const auto& r : resetCtr) {
    ModuleObject* obj = r.instance();
    if (!obj) continue;
    bool listed = std::any_of(ctrl_list.begin(), ctrl_list.end(), [&](const CtrlEntry& e) { return e.obj.get() == obj; });
    if (!listed) continue;
    if (auto* resettable = dynamic_cast<Resettable*>(obj)) {
      DebugLog("[ModulesController] reset ", r.name);
      resettable->ReSetData();
    }
  }
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void ModulesController::DeleteControllers() {
  while (!ctrl_list.empty()) {
    DebugLog("[ModulesController] delete ", ctrl_list.back().name);
    ctrl_list.pop_back();
  }
  resetCtr.clear();
}

void ModulesController::DeleteObjects() {
  while (!objects_list.empty()) {
    DebugLog("[ModulesController] delete ", objects_list.back().name);
    objects_list.pop_back();
  }
}
