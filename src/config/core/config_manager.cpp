/*
 * Loads configuration modules on request, keeps their values with the time of the last request,
 * and drops idle ones from a repeating timer. Ordinary modules are cached by path from the value
 * the registry returns. Scene modules deliver their record through Config.scenes instead, and it
 * is moved from there into a second cache. Both caches read the frame clock, and the sweep unloads
 * a module from the registry along with its entry.
 */
#include "config/core/config_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/core/module_registry.h"
#include "config/core/scene_list.h"
#include "runtime/status.h"

namespace {
// Without a registry the answer is an empty value, which the callers treat like a failed load.
ModuleValue RequireModule(const std::string& path) {
  if (!ModuleRegistry::Instance) {
    ErrorLog("[ConfigManager] no module registry to load ", path);
    return {};
  }
  return ModuleRegistry::Instance->Require(path);
}
void UnloadModule(std::string_view path) {
  if (ModuleRegistry::Instance) ModuleRegistry::Instance->Unload(path);
}
}  // namespace

ConfigManager::ConfigManager() : Singleton(this, "[ConfigManager] attempt to create singleton twice!") {
  // The callback captures this, so the quest must not outlive the object; the destructor resets
  // it.
  timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { TimerCallback(); }, kSweepInterval);
}

ConfigManager::~ConfigManager() {
  // The caches and the registry's records stay as they are; only the sweep stops.
  timer_quest_.Reset();
}

ModuleValue ConfigManager::GetConfig(const std::string& path) {
  if (auto it = cfg_list_.find(path); it != cfg_list_.end()) {
    // Each hit renews the time and so postpones the sweep for this entry.
    it->second.time = Status::NowTime;
    return it->second.cfg;
  }
  ModuleValue value = RequireModule(path);
  // A failed load is not cached, so the next request goes to the registry again.
  if (!value) return {};
  cfg_list_.emplace(path, CfgEntry{value, Status::NowTime});
  return value;
}

// The short forms only build the full path, so a table asked for by name and by path shares one
// cache entry.
ModuleValue ConfigManager::GetAutoConfig(std::string_view name) {
  return GetConfig(Str("scripts/config/auto_new/", name));
}
ModuleValue ConfigManager::GetAutoItemConfig(std::string_view name) {
  return GetConfig(Str("scripts/config/auto_new/item/", name));
}
ModuleValue ConfigManager::GetUiConfig(std::string_view name) { return GetConfig(Str("scripts/gameui/config/", name)); }
ModuleValue ConfigManager::GetServerConfig(std::string_view path) {
  return GetConfig(Str("scripts/config/server/config/", path));
}

std::string ConfigManager::ScenePath(long long scene_id) { return Str("scripts/config/scenes/scene_", scene_id); }

ModuleValue ConfigManager::GetSceneConfig(long long scene_id) {
  if (!FindSceneListRow(scene_id)) return {};
  const int id = static_cast<int>(scene_id);  // the scene list's keys are ints
  const std::string path = ScenePath(id);
  if (auto it = scene_cfg_list_.find(path); it != scene_cfg_list_.end()) {
    it->second.time = Status::NowTime;
    return it->second.cfg;
  }
  // The returned value only tells whether the module loaded; the record itself is looked up below.
  if (!RequireModule(path)) return {};
  // Running the module stored its record in Config.scenes; from now on only the cache holds it.
  auto rec = Config.scenes.find(id);
  // A module that ran but left no record under this id yields nothing, and no entry is cached.
  if (rec == Config.scenes.end() || !rec->second) return {};
  // Moved out before the erase, which destroys the map's element.
  ModuleValue record = std::move(rec->second);
  Config.scenes.erase(rec);
  scene_cfg_list_.emplace(path, SceneCfgEntry{record, Status::NowTime, id});
  return record;
}

void ConfigManager::ClearConfigByLoad(const std::string& path) {
  // `path` is used again after the erase, so it must not refer to a key inside cfg_list_.
  cfg_list_.erase(path);
  UnloadModule(path);
}

void ConfigManager::TimerCallback() {
  const double now = Status::NowTime;
  for (auto it = cfg_list_.begin(); it != cfg_list_.end();) {
    // The comparison is strict: an entry last requested at 100 survives a sweep at 220 and goes at
    // the first one after it.
    if (it->second.time + kIdleSeconds < now) {
      // Unload comes before the erase because it reads the path from the entry's key; erase then
      // returns the next entry to visit.
      UnloadModule(it->first);
      it = cfg_list_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = scene_cfg_list_.begin(); it != scene_cfg_list_.end();) {
    if (it->second.time + kIdleSeconds < now) {
      // Clears whatever record stands in Config.scenes under this id, so none outlasts the cache
      // entry.
      Config.scenes.erase(it->second.scene_id);
      UnloadModule(it->first);
      it = scene_cfg_list_.erase(it);
    } else {
      ++it;
    }
  }
}
