#pragma once
// The guide triggers kept by hand (module scripts/config/config_guide): the guides that run at
// most once for the player, the guides started the first time a window opens or an item enters
// the bag (each naming its entry of the player's 32 once-only guide bits, 1 to 32), and the
// voice played with the welcome window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

struct GuideOnceCfg {
  int32_t nOpenIndex = 0;
  FIELDS(nOpenIndex)
};

struct GuideFirstStartCfg {
  int32_t nOpenIndex = 0;
  int32_t nStartGuideId = 0;
  FIELDS(nOpenIndex, nStartGuideId)
};

struct WelcomeEffectCfg {
  std::string effect;  // the guide voice's id
  double interval = 0;
  FIELDS(effect, interval)
};

struct GuideTriggerConfig {
  KeyedRows<int32_t, GuideOnceCfg> OnlyOneTriggerGuide;         // guide id
  KeyedRows<std::string, GuideFirstStartCfg> OpenViewGuide;     // window name
  KeyedRows<int32_t, GuideFirstStartCfg> GetItemGuide;          // item id
  std::optional<WelcomeEffectCfg> WelcomeEffect;
  FIELDS(OnlyOneTriggerGuide, OpenViewGuide, GetItemGuide, WelcomeEffect)
};

// The shipped table; null when the module is missing or does not read.
std::shared_ptr<const GuideTriggerConfig> GetGuideTriggerConfig();

class ModuleRegistry;
// Registers the loader of the guide trigger table with the module registry.
void RegisterGuideTriggerTable(ModuleRegistry& registry);
