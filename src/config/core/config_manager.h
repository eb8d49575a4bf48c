#pragma once
// The loader of the tables that are not loaded at start: generated client tables, item parts,
// window layouts, server tables asked for by path, and the scene tables. A table is loaded on its
// first request through the module registry, answered from the cache afterwards, and dropped by
// the once-a-second sweep when nobody has asked for it for more than 120 s; the next request
// then loads a fresh table. Callers may keep what they were given for as long as they like.
//
// There is one instance (`Instance`). Constructing a second one logs and throws
// "[ConfigManager] attempt to create singleton twice!" (SingletonTwice): the second object never
// exists, and the first one keeps its caches and its sweep. The boot code creates it after the start-up load
// list and the timer service, before the module controller.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "config/core/module_value.h"
#include "runtime/timer_quest.h"

class ConfigManager : public Singleton<ConfigManager> {
 public:
  static constexpr double kIdleSeconds = 120;
  static constexpr double kSweepInterval = 1;

  struct CfgEntry {
    ModuleValue cfg;
    double time = 0;  // frame clock at the last request
  };
  struct SceneCfgEntry {
    ModuleValue cfg;
    double time = 0;
    int scene_id = 0;
  };

  ConfigManager();
  ~ConfigManager();
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  // The module's value (a table or the loaded mark), or nothing when it cannot be loaded.
  ModuleValue GetConfig(const std::string& path);
  ModuleValue GetAutoConfig(std::string_view name);      // scripts/config/auto_new/<name>
  ModuleValue GetAutoItemConfig(std::string_view name);  // scripts/config/auto_new/item/<name>
  ModuleValue GetUiConfig(std::string_view name);        // scripts/gameui/config/<name>
  ModuleValue GetServerConfig(std::string_view path);    // scripts/config/server/config/<path>
  // The scene's record; nothing for an id that the client scene list lacks (nothing is loaded).
  ModuleValue GetSceneConfig(long long scene_id);

  // Typed forms: null when the module is missing or yields another type.
  template <class T>
  std::shared_ptr<const T> GetConfigAs(const std::string& path) { return GetConfig(path).As<T>(); }
  template <class T>
  std::shared_ptr<const T> GetSceneConfigAs(long long scene_id) { return GetSceneConfig(scene_id).As<T>(); }

  // Drops the path's cache entry and its registry record (scene entries are not touched), so the
  // next request reads the module again.
  void ClearConfigByLoad(const std::string& path);
  static ModuleValue GetPlistConfig(std::string_view) { return {}; }

  // The sweep; runs once a second on the timer service.
  void TimerCallback();

  const std::map<std::string, CfgEntry, std::less<>>& cfg_list() const { return cfg_list_; }
  const std::map<std::string, SceneCfgEntry, std::less<>>& scene_cfg_list() const { return scene_cfg_list_; }

  static std::string ScenePath(long long scene_id);

 private:
  std::map<std::string, CfgEntry, std::less<>> cfg_list_;
  std::map<std::string, SceneCfgEntry, std::less<>> scene_cfg_list_;
  ScopedQuest timer_quest_;
};
