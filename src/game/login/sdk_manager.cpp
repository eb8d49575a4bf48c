#include "game/login/sdk_manager.h"

#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_controller.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/sdk/agent_helper.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/main_loop.h"

SdkManager::SdkManager() : Singleton(this, "[SdkManager] attempt to create singleton twice!") {
  show_user_agreement = Settings::GetBool("sdk_show_user_agreement", true);
  use_addiction = Settings::GetBool("sdk_use_addiction", false);
  disconnect_return_login = Settings::GetBool("sdk_disconnect_return_login", false);
  if (auto id = Settings::Find("sdk_app_id"); id && !id->empty()) app_id = *id;
  if (MainLoop::Instance)
    poll_hook_ = MainLoop::Instance->AddStageHook(FrameStage::HttpPoll, "PlatformBinder", [](double) { PlatformBinder::Poll(); });
}

SdkManager::~SdkManager() {
  if (poll_hook_ >= 0 && MainLoop::Instance) MainLoop::Instance->RemoveStageHook(poll_hook_);
}

void SdkManager::Login() {
  agent_helper::Login([](const std::string& answer) {
    auto j = JsonDecode(answer);
    const bool ok = j && j->is_object() && j->value("code", 0) == 1;
    if (!ok) {
      // The answer is not logged: a kit may put the token anywhere in it.
      ::Log("[SdkManager] channel sign-in did not succeed");
      return;
    }
    if (!LoginController::Instance) return;
    auto text = [&](const char* k) {
      auto it = j->find(k);
      return it != j->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    LoginController::Instance->LoginPlatSucc(text("account"), text("token"), text("arg"));
  });
}

void SdkManager::Logout() {
  ++logouts;
  agent_helper::Logout();
}

void SdkManager::CreateRoleLog(sdkLog milestone, const std::string& role_name, int64_t role_id) {
  milestones.push_back(milestone);
  DebugLog("[SdkManager] role created: ", role_name, " ", role_id);
}

std::string SdkManager::TervikCheckUrl(const std::string& address, const std::string& guid, const std::string& text, int chatid) {
  return Str(address, "?guid=", guid, "&detectionMessage=", HttpClient::UrlEncode(text), "&chatid=", chatid, "&ios=", IS_IOS ? 1 : 0);
}
