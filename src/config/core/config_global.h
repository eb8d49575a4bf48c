#pragma once
// `Config`: the client's one namespace of hand-kept tuning values (module
// scripts/config/config_other), plus `scenes`, where a scene table module leaves its record
// while it loads (the configuration loader moves it into its cache at once).
// Readers read fields in place and never write them; a missing map entry means that nothing
// special applies.
#include <map>

#include "config/core/config_other.h"
#include "config/core/module_value.h"

struct ConfigGlobal : ConfigOther {
  ConfigGlobal();  // with the tuning values' own, in config_other.cpp
  ~ConfigGlobal();
  std::map<int, ModuleValue> scenes;  // scene id -> record of a scene table being loaded
};

inline ConfigGlobal Config;
// The scene table of the scenes whose entry unfolds the HUD's icon bar (scene id -> true); it
// ships with the tuning values.
inline ConfigOther::Flags& ShowIconBarScene = Config.ShowIconBarScene;
