#pragma once
// Module paths of the server's exported tables: "scripts/config/server/config/" followed by the
// server system's folder and the module name. ConfigManager::GetServerConfig takes the part after
// the root.
#include <string>
#include <string_view>

namespace server_path {
inline constexpr std::string_view kRoot = "scripts/config/server/config/";

inline constexpr std::string_view kCommonDef = "CommonDef";
inline constexpr std::string_view kVipFolder = "vip/";
inline constexpr std::string_view kChargeConfigManager = "vip/ChargeConfigManager";
inline constexpr std::string_view kChargeConfigName = "/ChargeConfig";
}  // namespace server_path

// kRoot followed by `below_root`. Out of line: the table headers name a module by it for each of
// their globals, and inline its string building was compiled into every file that included one.
std::string ServerModule(std::string_view below_root);
