#pragma once
// AgentAdapter: what the rest of the client asks of the channel (its code, the account's name on
// the channel platform) and a few optional hooks. A hook is an empty function when the channel
// has none; a caller tests it before the call and keeps its own default when the hook is missing
// or gives nothing or "". This build's adapter is the development one (MakeDevAdapter); a
// channel build installs its own with Install.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The platform the client runs on. The desktop build is neither; tests switch them.
inline bool IS_IOS = false;
inline bool IS_IOS_OR_ANDROID = false;

class AgentAdapter {
 public:
  using TextHook = std::function<std::optional<std::string>()>;

  std::function<std::string()> GetSpid;
  std::function<std::string()> GetOpenId;
  std::function<std::string()> GetPlatName;
  std::function<void(std::function<void(const std::string&)>)> Login;
  std::function<void()> Logout;
  std::function<void(int64_t role_id, const std::string& role_name, int amount, int server_id, std::function<void(const std::string&)>)> Pay;
  std::function<void(int64_t role_id, const std::string& role_name, int role_level, int zone_id, const std::string& zone_name)> SubmitRoleData;
  std::function<void()> EnterUserCenter;
  std::function<void()> ShowFloatButton;
  std::function<bool()> IsDynamicDownloadRes;

  // Optional hooks.
  std::function<void()> Init;
  std::function<void()> OnFirstEnterGameScene;
  std::function<std::pair<float, float>()> GetLoginViewLogoPosition;
  std::function<void()> OnClickBackLogin;
  TextHook GetLoadingbgName;
  TextHook GetLogoResName;
  TextHook GetGameName;

  // The installed adapter (the development one until a channel build installs its own).
  static AgentAdapter& Get();
  static void Install(std::unique_ptr<AgentAdapter> adapter);
  static std::unique_ptr<AgentAdapter> MakeDevAdapter();

  // A hook's text, or nothing when the hook is missing or gives nothing or "".
  static std::optional<std::string> HookText(const TextHook& hook);
};
