// The start-up module (scripts/config), the list of configuration modules
// (scripts/config/config) and the settings of the build.
#include "config/core/startup_config.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "base/settings.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"

namespace {

struct StartupSwitches {
  bool SHOW_FPS = false;
  bool USE_SDK = true;
  std::string SDK_CHANNEL = "morvash";
  bool IS_EXAMINE = false;
  bool IS_NEW = false;
  bool NEW_USE_CHAT_SDK = false;
  bool NEW_USE_YAYA_SDK = false;
  bool NEW_USE_YAYA_CHAT = false;
  bool USE_PACKET_UPDATE = false;
  // The verification key is deliberately no member: it comes from the build settings only.
  FIELDS(SHOW_FPS, USE_SDK, SDK_CHANNEL, IS_EXAMINE, IS_NEW, NEW_USE_CHAT_SDK, NEW_USE_YAYA_SDK, NEW_USE_YAYA_CHAT,
         USE_PACKET_UPDATE)
};

void DefineStartup(const std::string&, StartupSwitches s) {
  SHOW_FPS = s.SHOW_FPS;
  USE_SDK = s.USE_SDK;
  SDK_CHANNEL = s.SDK_CHANNEL;
  IS_EXAMINE = s.IS_EXAMINE;
  IS_NEW = s.IS_NEW;
  NEW_USE_CHAT_SDK = s.NEW_USE_CHAT_SDK;
  USE_PACKET_UPDATE = s.USE_PACKET_UPDATE;
  // Only the media-recorder variant of voice recording is built: the chat controller turns both
  // real-time voice switches off before anything reads them, whatever the start-up data says.
  NEW_USE_YAYA_SDK = false;
  NEW_USE_YAYA_CHAT = false;
  std::string key = Settings::GetString(build_settings::kLoginVerifyKey);
  if (!build_settings::IsValidVerifyKey(key)) {
    // The value itself is never written anywhere.
    ErrorLog("[Config] setting ", build_settings::kLoginVerifyKey,
             " is not 32 lowercase hexadecimal characters; signed login queries will be refused by the server");
  }
  LOGIN_VERIFY_KEY = SecretText(std::move(key));
}

}  // namespace

namespace build_settings {
std::string ChargeDefaultChannel() { return Settings::GetString(kChargeDefaultChannel, "default"); }
std::string Endpoint(std::string_view key) { return Settings::GetString(key); }
bool IsValidVerifyKey(std::string_view key) {
  if (key.size() != 32) return false;
  for (char c : key)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
}  // namespace build_settings

void RegisterStartupModules(ModuleRegistry& registry) {
  RegisterGlobals<StartupSwitches>(registry, "scripts/config", DefineStartup);
  RegisterTable<std::vector<std::string>>(registry, "scripts/config/config");
}

bool LoadStartupConfig(ModuleRegistry& registry) { return static_cast<bool>(registry.Require("scripts/config")); }

std::vector<std::string> ConfigListPaths(ModuleRegistry& registry) {
  auto list = registry.Require("scripts/config/config").As<std::vector<std::string>>();
  return list ? *list : std::vector<std::string>{};
}
