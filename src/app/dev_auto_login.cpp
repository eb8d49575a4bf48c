/*
 * Walks the login windows into the game world by polling: calls to Update are thinned to one step
 * per half second, and a step presses the button of the open window furthest along the road. No
 * position on the road is stored; it is read afresh from which windows are open, so a reply that
 * opens or closes one redirects the next step. The main-role event ends the walk by setting the
 * flag Update tests first.
 */
#include "app/dev_auto_login.h"

#include "base/log.h"
#include "game/login/agent_login_view.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"
#include "game/login/role_create_view.h"
#include "game/login/role_select_view.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/status.h"

namespace {
// Seconds between two clicks: windows finish loading and replies arrive in between.
constexpr double kStepSeconds = 0.5;
constexpr double kRepeatSeconds = 5;
}  // namespace

DevAutoLogin::DevAutoLogin(std::string account) : account_(std::move(account)) {
  on_main_role_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // Set before the null check, so the road counts as done even when there is no role data to
    // log.
    done_ = true;
    if (GameVoManager::Instance) {
      const auto& role = GameVoManager::Instance->GetMainRoleVo();
      Log("[DevAutoLogin] role ", role.name, " entered scene ", role.scene_id);
    }
  }));
  Runner::Instance->AddRunObj(this, 9);
}

DevAutoLogin::~DevAutoLogin() = default;

void DevAutoLogin::Update(double now_time, double) {
  if (done_ || now_time < next_step_) return;
  next_step_ = now_time + kStepSeconds;
  Act();
}

// Only the latest target is held back; another window may be clicked at once. A refusal leaves
// last_click_ alone: after a click at 10.0, steps up to 14.5 are refused and 15.0 passes.
bool DevAutoLogin::MayClick(const void* target) {
  if (target == last_target_ && Status::NowTime - last_click_ < kRepeatSeconds) return false;
  last_target_ = target;
  last_click_ = Status::NowTime;
  return true;
}

// One click per step, on the front-most window of the road.
bool DevAutoLogin::Act() {
  LoginController* ctrl = LoginController::Instance;
  if (!ctrl) return false;
  if (auto* create = dynamic_cast<RoleCreateView*>(ctrl->GetRoleCreateView()); create && create->IsOpen()) {
    // A held-back click ends the step here, so the windows tested below are not clicked instead.
    if (!MayClick(create)) return false;
    create->RandomName();
    create->EnterCreateRole();
    return true;
  }
  if (auto* select = dynamic_cast<CombineSelectRoleView*>(ctrl->GetRoleSelectView()); select && select->IsOpen()) {
    if (!MayClick(select)) return false;
    select->OnClickEnter();
    return true;
  }
  auto* agent = dynamic_cast<AgentLoginView*>(ctrl->GetAgentLoginView());
  if (agent && agent->IsOpen() && agent->IsLoaded()) {
    if (!MayClick(agent)) return false;
    // The tick is tested first because this branch can run again after five seconds with the
    // agreement already ticked.
    if (agent->logic().agreement_row_shown && !agent->logic().tick_shown) agent->logic().OnClickHook();
    agent->logic().OnClickLogin(account_);
    return true;
  }
  auto* login = dynamic_cast<LoginView*>(ctrl->GetLoginView());
  // Readiness is tested before MayClick, so a window still waiting for its server data does not
  // start the five-second hold.
  if (login && login->IsOpen() && login->IsLoadedIndex(0) && login->logic().cur_server_data &&
      ctrl->GetLoginState() != LOGIN_STATE_LOADING) {
    if (!MayClick(login)) return false;
    login->logic().OnLoginConfirm();
    return true;
  }
  return false;
}
