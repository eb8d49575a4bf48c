#pragma once
// The shipped mount tables for one test: the server mount modules and the client ride table
// loaded through a module registry. Going, it puts the mounts' item open limit back as it found
// it and resets the mount table globals, so no other test sees either. It works either over a
// registry of its own on the test assets (the client, server and layout tables registered, with
// the config manager, dropped before the registry) or over one its host already has, the mount
// tables registered on it first (registering them again gives the same loaders).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/mount_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/client_tables.h"
#include "game/common/ui_layout_modules.h"
#include "support/test_paths.h"

class MountTables {
 public:
  MountTables() : owned_(std::make_unique<ModuleRegistry>(std::string(test_paths::AssetsDir()))), registry_(*owned_) {
    RegisterClientTables(registry_);
    RegisterServerTables(registry_);
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    Load();
  }
  explicit MountTables(ModuleRegistry& registry) : registry_(registry) {
    RegisterMountTables(registry_);
    Load();
  }
  ~MountTables() {
    config_.reset();
    Config.ItemOpenLimit.Mounts = kept_limit_;
    RideGameConfig.reset();
    RideConfig.reset();
    NeedShowRideAppear.reset();
    RideHoleConfig.reset();
    RideSoulConfig.reset();
    ClientRideConfig.reset();
  }
  MountTables(const MountTables&) = delete;
  MountTables& operator=(const MountTables&) = delete;

  ModuleRegistry& registry() { return registry_; }
  // The modules that did not load (empty when every one did).
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  void Load() {
    for (std::string_view p : kMountModules)
      if (!registry_.Require(ServerModule(p)).is_loaded_mark()) missing_.push_back(ServerModule(p));
    if (!registry_.Require(std::string(table_path::kClientRide)).is_loaded_mark())
      missing_.emplace_back(table_path::kClientRide);
    kept_limit_ = Config.ItemOpenLimit.Mounts;
  }

  std::unique_ptr<ModuleRegistry> owned_;
  ModuleRegistry& registry_;
  std::unique_ptr<ConfigManager> config_;
  config_other::OpenLimit kept_limit_;
  std::vector<std::string> missing_;
};
