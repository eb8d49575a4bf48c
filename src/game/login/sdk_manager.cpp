/*
 * Sits between the game and the channel kit: sign-in, sign-out and payment go out through
 * agent_helper, and the kit's text answers come back to callbacks. The constructor reads the
 * settings, clears pending purchases and hooks the polling into the frame; the destructor takes
 * the hook out. Login passes a good answer on to the login controller, while Pay returns its order
 * at once and leaves the answer to its caller.
 */
#include "game/login/sdk_manager.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "game/login/agent_adapter.h"
#include "game/login/login_controller.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "platform/sdk/agent_helper.h"
#include "platform/sdk/platform_binder.h"
#include "runtime/main_loop.h"
#include "runtime/models/game_vo_manager.h"

SdkManager::SdkManager() : Singleton(this, "[SdkManager] attempt to create singleton twice!") {
  show_user_agreement = Settings::GetBool("sdk_show_user_agreement", true);
  use_addiction = Settings::GetBool("sdk_use_addiction", false);
  disconnect_return_login = Settings::GetBool("sdk_disconnect_return_login", false);
  // An empty setting counts as none, so app_id then stays unset.
  if (auto id = Settings::Find("sdk_app_id"); id && !id->empty()) app_id = *id;
  // A new run of the models: no purchase of an earlier one is pending.
  ResetRealMoneyPurchases();
  // Without a main loop no hook is made, and poll_hook_ keeps the -1 that the destructor reads as
  // nothing to remove.
  if (MainLoop::Instance)
    poll_hook_ = MainLoop::Instance->AddStageHook(FrameStage::HttpPoll, "PlatformBinder", [](double) { PlatformBinder::Poll(); });
}

SdkManager::~SdkManager() {
  if (poll_hook_ >= 0 && MainLoop::Instance) MainLoop::Instance->RemoveStageHook(poll_hook_);
}

void SdkManager::Login() {
  agent_helper::Login([](const std::string& answer) {
    auto j = JsonDecode(answer);
    // Only a JSON object with code 1 is a success; a missing code reads as 0 and is refused.
    const bool ok = j && j->is_object() && j->value("code", 0) == 1;
    if (!ok) {
      // The answer is not logged: a kit may put the token anywhere in it.
      ::Log("[SdkManager] channel sign-in did not succeed");
      return;
    }
    // The answer comes through a callback, so the controller is looked up now and not when the
    // sign-in started.
    if (!LoginController::Instance) return;
    // A field that is missing or not a string becomes an empty text instead of raising a JSON type
    // error.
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

namespace {
const char* ProductName(ChargeRmbId key) {
  switch (key) {
    case ChargeRmbId::FestivalsGift: return "投资计划";
    case ChargeRmbId::ChangeNameGift: return "改名礼包";
    case ChargeRmbId::HandBookInvest: return "投资基金";
    case ChargeRmbId::BreakShieldGift: return "破盾礼包";
    case ChargeRmbId::ChargeRmbIdOpenGift: return "开服必买";
    case ChargeRmbId::DirectBuyGiftDay: return "每日直购";
    case ChargeRmbId::DirectBuyGiftWeek: return "每周直购";
    case ChargeRmbId::HeavenGoodGift: return "限时天降好礼";
  }
  // An unlisted product gets an empty name; the payment still goes out with its number.
  return "";
}
}  // namespace

std::string SdkManager::Pay(int64_t amount, std::optional<std::string> /*extra*/, ChargeRmbId key,
                            std::function<void(const std::string& answer)> on_answer) {
  // Both ids stay 0 when the game models do not exist.
  int64_t role_id = 0;
  int server_id = 0;
  if (GameVoManager::Instance) {
    role_id = GameVoManager::Instance->GetMainRoleVo().role_id;
    server_id = GameVoManager::Instance->GetUserVo().plat_server_id;
  }
  // The counter is raised before use: for role 1001 the first order is "1001_1" and the next
  // "1001_2".
  const std::string order = Str(role_id, "_", ++pay_sequence_);
  const nlohmann::json info = {{"order", order},
                               {"amount", amount},
                               {"product", static_cast<int32_t>(key)},
                               {"product_name", ProductName(key)},
                               {"role_id", role_id},
                               {"server_id", server_id}};
  ::Log("[SdkManager] payment ", order, " of product ", static_cast<int32_t>(key), " for ", amount, " units");
  // The handler is moved into the callback so that it outlives this call. It is empty by default,
  // hence the test before calling it.
  agent_helper::Pay(info.dump(), [on_answer = std::move(on_answer)](const std::string& answer) {
    if (on_answer) on_answer(answer);
  });
  return order;
}

void SdkManager::CreateRoleLog(sdkLog milestone, const std::string& role_name, int64_t role_id) {
  milestones.push_back(milestone);
  DebugLog("[SdkManager] role created: ", role_name, " ", role_id);
}

std::string SdkManager::TervikCheckUrl(const std::string& address, const std::string& guid, const std::string& text, int chatid) {
  // For chatid 0 on a platform other than iOS the query ends in "&chatid=0&ios=0".
  return Str(address, "?guid=", guid, "&detectionMessage=", HttpClient::UrlEncode(text), "&chatid=", chatid, "&ios=", IS_IOS ? 1 : 0);
}
