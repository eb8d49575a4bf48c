/*
 * Turns each channel operation into a PlatformBinder call under a fixed text name. Operations go
 * through JsonCall, which returns a text at once and leaves the callback for a later
 * PlatformBinder::Poll. Standing listeners go through JsonBind, which keeps one callback per event
 * name, so setting a second one replaces the first. No state is held here, and answer texts reach
 * the caller unparsed.
 */
#include "platform/sdk/agent_helper.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/platform_binder.h"

namespace agent_helper {

void Login(Callback callback, std::optional<std::string> arg) {
  // An absent arg becomes "" here, so the kit records a present, empty text and not std::nullopt.
  PlatformBinder::JsonCall("call_agent_login", arg.value_or(""), "", std::move(callback));
}
void Logout(std::optional<std::string> info_str) { PlatformBinder::JsonCall("call_agent_logout", info_str.value_or("")); }
void Pay(const std::string& info_str, Callback callback) {
  PlatformBinder::JsonCall("call_agent_pay", info_str, "", std::move(callback));
}
std::string GetSessionId() { return PlatformBinder::JsonCall("call_agent_get_sid"); }
void SetLogoutCallback(Callback callback) { PlatformBinder::JsonBind("event_agent_logout", std::move(callback)); }
void ShowFloatButton(int x, int y, bool visable) {
  // The kit reads the keys in this order, the third spelt "visable".
  nlohmann::ordered_json arg = {{"x", x}, {"y", y}, {"visable", visable}};
  // A plain nlohmann::json would sort the keys and put "visable" first; ordered_json keeps them as
  // written, so (1, 2, true) gives {"x":1,"y":2,"visable":true}.
  PlatformBinder::JsonCall("call_agent_show_float_button", arg.dump());
}
void SubmitExtendData(const std::string& data) { PlatformBinder::JsonCall("call_agent_submit_extend_data", data); }
void EnterUserCenter(Callback callback) { PlatformBinder::JsonCall("call_agent_enter_user_center", "", "", std::move(callback)); }
void Exit(Callback callback) { PlatformBinder::JsonCall("call_agent_exit", "", "", std::move(callback)); }
void SetUIEventCallback(Callback callback) { PlatformBinder::JsonBind("event_agent_sdk_ui", std::move(callback)); }
void GoInServer(const std::string& data) { PlatformBinder::JsonCall("call_agent_goInServer", data); }
// With no callback, only the immediate text comes back; a later outcome has to arrive through the
// "event_agent_recharge" binding.
std::string Recharge(const std::string& recharge_info) { return PlatformBinder::JsonCall("call_agent_recharge", recharge_info, ""); }
void SetRechargeCallback(Callback callback) { PlatformBinder::JsonBind("event_agent_recharge", std::move(callback)); }
std::string GetPayInfo() { return PlatformBinder::JsonCall("call_agent_get_pay_info", "", ""); }
void SetBatteryChangeCallback(Callback callback) { PlatformBinder::JsonBind("event_battery_change", std::move(callback)); }
void SetUserAgeChangeCallback(Callback callback) { PlatformBinder::JsonBind("event_user_age_result", std::move(callback)); }

}  // namespace agent_helper
