#pragma once
// The build's start-up switches (module scripts/config, read from assets/scripts/config.json)
// and the settings of the build that come from assets/settings.json (environment overrides as
// CLIENT_<KEY>). Set once before the login screen opens and read-only afterwards.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ModuleRegistry;

// A text that must never reach a log line or the screen. It has no text form: Str(), print()
// and the log functions do not accept it, so it can only be used on purpose through value().
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::string v) : value_(std::move(v)) {}
  const std::string& value() const { return value_; }
  bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

inline bool SHOW_FPS = false;       // the engine's frame-rate counter
inline bool USE_SDK = true;         // sign-in and exit through the channel's software kit
inline std::string SDK_CHANNEL = "morvash";  // selects the channel's charge table
inline bool IS_EXAMINE = false;     // store-review build (audit flag of the login verification)
inline bool IS_NEW = false;
inline bool NEW_USE_CHAT_SDK = false;   // the channel's audio kit for chat voice messages
inline bool NEW_USE_YAYA_SDK = false;   // real-time voice kit: always off at run time
inline bool NEW_USE_YAYA_CHAT = false;  // real-time voice bridge for chat: always off at run time
inline bool USE_PACKET_UPDATE = false;
// Signs the login, server-lock and notice queries; 32 lowercase hexadecimal characters.
inline SecretText LOGIN_VERIFY_KEY;

namespace build_settings {
// Settings keys in assets/settings.json.
inline constexpr std::string_view kLoginVerifyKey = "login_verify_key";
inline constexpr std::string_view kChargeDefaultChannel = "charge_default_channel";

// The channel folder whose charge table is used when the build's channel has none.
std::string ChargeDefaultChannel();
// A URL of the operator's services by settings key ("login_verify_url", ...); empty when unset.
std::string Endpoint(std::string_view key);
bool IsValidVerifyKey(std::string_view key);
}  // namespace build_settings

// Registers the start-up module and the list of configuration modules (scripts/config,
// scripts/config/config).
void RegisterStartupModules(ModuleRegistry& registry);

// Registers the start-up module and the configuration modules of this library
// (scripts/config, scripts/config/config, scripts/config/config_map, scripts/config/config_other).
void RegisterConfigCoreModules(ModuleRegistry& registry);

// Runs the start-up module: the switches above and the verification key. False (logged) when its
// file cannot be read; the switches then keep the values of this build shown above.
bool LoadStartupConfig(ModuleRegistry& registry);

// The ordered module paths of the configuration list (module scripts/config/config); empty
// when it cannot be read.
std::vector<std::string> ConfigListPaths(ModuleRegistry& registry);
