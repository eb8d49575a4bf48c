#pragma once
// The charge table of the build's distribution channel. Each channel folder under vip/ may hold
// its own ChargeConfig module; the selector loads the build's one, or the default channel's when
// the build's channel has none. Loading it defines `ChargeConfig`; the selector keeps nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

// One offer of the charge page.
struct ChargeRow {
  int32_t id = 0;
  int32_t money = 0;  // price in real-money units
  int32_t yb = 0;     // game currency the offer gives
  std::optional<int32_t> first_double;  // 1: the first purchase gives double
  FIELDS(id, money, yb, first_double)
};
using ChargeConfigTable = std::vector<ChargeRow>;

// The charge table last loaded; null until one has loaded. A later load replaces it whole.
extern TableGlobal<ChargeConfigTable> ChargeConfig;

// "scripts/config/server/config/vip/<channel>/ChargeConfig", or nothing for a channel word that
// is not a plain folder name (letters, digits, '_' and '-'): the channel comes from the build's
// data and must not lead the path out of the vip folder.
std::optional<std::string> ChargeConfigModule(std::string_view channel);

// Loads the charge table module of SDK_CHANNEL or, when that channel has none, of the default
// channel (the build setting charge_default_channel), through ModuleRegistry::Instance. With
// SDK_CHANNEL unset nothing is loaded.
void loadChargeConfig();
void LoadChargeConfigWith(ModuleRegistry& registry);

// The charge tables of every channel folder, and the selector's module vip/ChargeConfigManager,
// which runs loadChargeConfig when it is loaded.
void RegisterChargeConfig(ModuleRegistry& registry);
