#pragma once
// agent_helper: each channel operation as one named call or event binding of PlatformBinder.
// Callbacks receive the kit's answer text.
#include <functional>
#include <optional>
#include <string>

namespace agent_helper {
using Callback = std::function<void(const std::string&)>;

void Login(Callback callback, std::optional<std::string> arg = std::nullopt);
void Logout(std::optional<std::string> info_str = std::nullopt);
void Pay(const std::string& info_str, Callback callback);
// The channel sign-in token.
std::string GetSessionId();
void SetLogoutCallback(Callback callback);
void ShowFloatButton(int x, int y, bool visable);
void SubmitExtendData(const std::string& data);
void EnterUserCenter(Callback callback);
void Exit(Callback callback);
void SetUIEventCallback(Callback callback);
void GoInServer(const std::string& data);
std::string Recharge(const std::string& recharge_info);
void SetRechargeCallback(Callback callback);
std::string GetPayInfo();
void SetBatteryChangeCallback(Callback callback);
void SetUserAgeChangeCallback(Callback callback);
}  // namespace agent_helper
