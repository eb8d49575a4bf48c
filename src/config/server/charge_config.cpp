/*
 * Chooses and loads the charge table for the build's channel. The selector turns a channel word
 * into a module path, tests whether that file exists and requires either it or the default
 * channel's module. The registry then calls the prefix loader, which parses the file and sets the
 * global. Registration must therefore come before the selector runs.
 */
#include "config/server/charge_config.h"

#include <filesystem>

#include "base/log.h"
#include "config/core/module_registry.h"
#include "config/core/startup_config.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<ChargeConfigTable> ChargeConfig{ServerModule(server_path::kChargeConfigManager)};

namespace {

struct ChargeConfigFile {
  ChargeConfigTable ChargeConfig;
  FIELDS(ChargeConfig)
};

bool IsFolderWord(std::string_view w) {
  if (w.empty() || w.size() > 64) return false;
  for (char c : w) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Built during static initialization, so ChargeConfigModule must not be called from another file's
// static initializers.
const std::string kVipPrefix = ServerModule(server_path::kVipFolder);

}  // namespace

std::optional<std::string> ChargeConfigModule(std::string_view channel) {
  if (!IsFolderWord(channel)) return std::nullopt;
  return kVipPrefix + std::string(channel) + std::string(server_path::kChargeConfigName);
}

void loadChargeConfig() {
  if (ModuleRegistry::Instance) LoadChargeConfigWith(*ModuleRegistry::Instance);
}

void LoadChargeConfigWith(ModuleRegistry& reg) {
  if (SDK_CHANNEL.empty()) return;
  ModuleRegistry* registry = &reg;
  std::optional<std::string> own = ChargeConfigModule(SDK_CHANNEL);
  if (!own) {
    ErrorLog("[ChargeConfig] channel \"", SDK_CHANNEL, "\" is not a folder name; the default channel's table is used");
  } else {
    std::error_code ec;
    // The error code overload keeps a file system error from throwing; such an error counts as an
    // absent file and leads to the default channel. Once the file is found the choice is final:
    // the default is not tried even if loading it fails.
    if (std::filesystem::exists(registry->FileOf(*own), ec)) {
      registry->Require(*own);
      return;
    }
  }
  // Every build ships the default channel's table, so it is loaded without a test; a missing one
  // is logged by the registry.
  std::string fallback = build_settings::ChargeDefaultChannel();
  std::optional<std::string> def = ChargeConfigModule(fallback);
  if (!def) {
    ErrorLog("[ChargeConfig] setting ", build_settings::kChargeDefaultChannel, " \"", fallback,
             "\" is not a folder name; no charge table is loaded");
    return;
  }
  registry->Require(*def);
}

void RegisterChargeConfig(ModuleRegistry& registry) {
  // Every vip/<channel>/ChargeConfig, whatever the channel: one loader for the family.
  registry.RegisterPrefix(kVipPrefix, [](const ModuleSource& src, std::string& error) -> ModuleValue {
    std::string_view rest = std::string_view(src.path).substr(kVipPrefix.size());
    std::string_view name = server_path::kChargeConfigName;
    // For "abc/ChargeConfig" after the prefix, the ending is cut off and "abc" is tested as a
    // folder word. The size test comes first so that the subtraction cannot wrap around.
    bool charge = rest.size() > name.size() && rest.substr(rest.size() - name.size()) == name &&
                  IsFolderWord(rest.substr(0, rest.size() - name.size()));
    if (!charge) {
      error = "no such module";
      return {};
    }
    ChargeConfigFile file;
    // A failed read returns before the assignment, so the global keeps the table it had.
    if (!table_reader::ReadFile(src.file, file, error)) return {};
    ChargeConfig = std::make_shared<const ChargeConfigTable>(std::move(file.ChargeConfig));
    return ModuleValue::LoadedMark();
  });
  // The registry owns this loader, so the reference cannot outlive it.
  registry.Register(ServerModule(server_path::kChargeConfigManager), [&registry](const ModuleSource&, std::string&) {
    LoadChargeConfigWith(registry);
    return ModuleValue::LoadedMark();
  });
}
