/*
 * Decides what a click on the account login screen does and keeps the flags the window draws.
 * Build sets the flags first; the click methods then change them, and the window has to redraw
 * itself afterwards. A login click passes the agreement tick, then the cooldown, then either the
 * channel kit or the account check.
 */
#include "game/login/agent_login_logic.h"

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "config/text/text_tables.h"
#include "game/login/agent_adapter.h"
#include "game/login/client_log.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "runtime/status.h"

namespace {
constexpr double kLoginClickWait = 3.0;
void Remind(const char* key) {
  if (SysMsgCtrl::Instance && Language::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Instance->Text("Login", key));
}
}  // namespace

std::string AgentLoginLogic::PasswordDefaultText() { return Settings::GetString("agent_login_password_text", "907385"); }

void AgentLoginLogic::Build() {
  agreement_row_shown = SdkManager::Instance && SdkManager::Instance->ShowUserAgreement();
  popup_shown = false;
  // Without an agreement row the player has nothing to tick, so the tick counts as given and login
  // is not blocked.
  tick_shown = !agreement_row_shown || login_store::GetXyTip() == 1;
}

void AgentLoginLogic::OnClickHook() {
  tick_shown = !tick_shown;
  // Stored also when the click clears the tick: the next start shows it ticked again.
  login_store::SetXyTip(1);
}

void AgentLoginLogic::OpenDocument(int page) {
  popup_shown = true;
  document_page = page;
}

void AgentLoginLogic::OnClickIKnow() {
  popup_shown = false;
  // The tick on screen changes only by the check box; the stored acceptance shows from the
  // next build.
  login_store::SetXyTip(1);
}

void AgentLoginLogic::OnClickLogin(const std::string& account_text) {
  if (!tick_shown) {
    Remind("DisagreeXieYiTip");
    return;
  }
  const double now = Status::NowTime;
  if (click_enter_cd_end_time && *click_enter_cd_end_time - now > 0) return;
  // The wait starts before the account check, so a refused account also has to wait. A click at
  // time 100 sets the end to 103: a click at 102 is ignored, one at 103 goes through.
  click_enter_cd_end_time = now + kLoginClickWait;
  ClentLogManager::Log(ClientLog::SendLogin);
  if (USE_SDK) {
    if (SdkManager::Instance) SdkManager::Instance->Login();
    return;
  }
  // size() counts bytes, so a name in multi-byte characters reaches the limit of 20 sooner.
  // Outside phones even an empty account passes.
  if (IS_IOS_OR_ANDROID && (account_text.empty() || account_text.size() > kMaxAccountBytes)) {
    Remind("IdErro");
    return;
  }
  login_store::SetLastAccount(account_text);
  if (LoginController::Instance) LoginController::Instance->LoginPlatSucc(account_text);
}
