/*
 * Runs module loaders on demand, caches what they yield, and can hold a module back until it is
 * asked for. Loaders are registered by exact path or by prefix; Require answers from the cache or
 * runs the loader and keeps a non-empty result. Defer puts a path on a waiting list and Require
 * takes it off. The table_globals functions note module names and reach that list through
 * ModuleRegistry::Instance. The held_back counter moves with the list, so they can skip the search
 * when nothing waits.
 */
#include "config/core/module_registry.h"

#include <utility>

#include "base/log.h"
#include "base/settings.h"
#include "config/core/table_global.h"

namespace table_globals {
namespace {
// Built on first use, so a Slot constructed during another file's static initialization finds it
// ready.
std::set<std::string, std::less<>>& Named() {
  static std::set<std::string, std::less<>> modules;
  return modules;
}
std::set<std::string, std::less<>>& Families() {
  static std::set<std::string, std::less<>> prefixes;
  return prefixes;
}
// The prefix alone is no member: with prefix "a/", "a/x" matches and "a/" does not.
bool InFamily(std::string_view s, std::string_view prefix) {
  return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}
}  // namespace
void NoteModule(std::string module) { Named().insert(std::move(module)); }

Slot::Slot(std::string module) : module_(std::move(module)) { NoteModule(module_); }
Slot::Slot(const Slot& o) = default;
// Only the value is copied; the slot keeps the module name it was built with.
Slot& Slot::operator=(const Slot& o) {
  value_ = o.value_;
  return *this;
}
Slot::~Slot() = default;
void Slot::Set(std::shared_ptr<const void> v) { value_ = std::move(v); }
void Slot::Reset() { value_.reset(); }
void NoteFamily(std::string prefix) { Families().insert(std::move(prefix)); }
bool NamedByGlobal(std::string_view module) {
  if (Named().count(module) != 0) return true;
  for (const std::string& prefix : Families())
    if (InFamily(module, prefix)) return true;
  return false;
}
// True means a load was attempted, not that it succeeded: Require's result is dropped.
bool LoadHeldBack(std::string_view module) {
  ModuleRegistry* r = ModuleRegistry::Instance;
  if (!r || !r->IsDeferred(module)) return false;
  r->Require(std::string(module));
  return true;
}
bool HeldBackUnder(std::string_view prefix) {
  ModuleRegistry* r = ModuleRegistry::Instance;
  return held_back > 0 && r && r->AnyDeferredUnder(prefix);
}
void LoadHeldBackUnder(std::string_view prefix) {
  ModuleRegistry* r = ModuleRegistry::Instance;
  if (!r || held_back <= 0) return;
  // Each load takes its module off the list, and a module that fails is not held back again.
  for (const std::string& module : r->DeferredUnder(prefix)) r->Require(module);
}
}  // namespace table_globals

ModuleRegistry::ModuleRegistry(std::string assets_root)
    : Singleton(this, "[ModuleRegistry] attempt to create singleton twice!"),
      root_(assets_root.empty() ? Settings::AssetsDir() : std::move(assets_root)) {}

// Gives back the counts of modules still waiting, which would otherwise outlive their list.
ModuleRegistry::~ModuleRegistry() { table_globals::held_back -= static_cast<int>(deferred_.size()); }

// Registering a path again replaces both its loader and its table mark. The path is moved from
// last, after the set has used it.
void ModuleRegistry::Register(std::string path, Loader loader, bool yields_table) {
  if (yields_table) table_modules_.insert(path);
  else table_modules_.erase(path);
  loaders_[std::move(path)] = std::move(loader);
}

void ModuleRegistry::RegisterPrefix(std::string prefix, Loader loader) {
  prefix_loaders_[std::move(prefix)] = std::move(loader);
}

const ModuleRegistry::Loader* ModuleRegistry::FindLoader(std::string_view path) const {
  if (auto it = loaders_.find(path); it != loaders_.end()) return &it->second;
  // The longest registered prefix wins, so a family can carve out a sub-family.
  const Loader* best = nullptr;
  size_t best_len = 0;
  for (const auto& [prefix, loader] : prefix_loaders_) {
    // For "a/b/c", prefixes "a/" and "a/b/" both match, and length 4 beats 2.
    if (prefix.size() >= best_len && path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix) {
      best = &loader;
      best_len = prefix.size();
    }
  }
  return best;
}

bool ModuleRegistry::HasModule(std::string_view path) const { return FindLoader(path) != nullptr; }

std::string ModuleRegistry::FileOf(std::string_view path) const { return Str(root_, "/", path, ".json"); }

ModuleValue ModuleRegistry::Require(const std::string& path) {
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  // Off the list before the loader runs, so a LoadHeldBack for the same path during the load
  // returns false instead of entering again.
  if (auto it = deferred_.find(path); it != deferred_.end()) {
    deferred_.erase(it);
    --table_globals::held_back;
  }
  const Loader* loader = FindLoader(path);
  if (!loader) {
    ErrorLog("[ModuleRegistry] module ", path, " not found");
    return {};
  }
  // If A requires B and B requires A, the inner call for A gets an empty value and B's loader
  // carries on with that.
  if (running_.count(path)) {
    ErrorLog("[ModuleRegistry] module ", path, " requires itself while loading");
    return {};
  }
  const std::string file = FileOf(path);
  std::string error;
  running_.insert(path);
  ModuleValue value;
  try {
    // Copied: a loader may register further modules, which can move the map's nodes' contents.
    Loader run = *loader;
    value = run(ModuleSource{path, file}, error);
  } catch (const std::exception& e) {
    error = e.what();
    value = {};
  }
  running_.erase(path);
  // An empty value counts as failure even without an error text. It is not cached, so the next
  // Require tries again.
  if (!value) {
    ErrorLog("[ModuleRegistry] load of ", path, " failed: ", error.empty() ? "the module yields nothing" : error);
    return {};
  }
  loaded_.insert_or_assign(path, value);
  return value;
}

bool ModuleRegistry::IsLoaded(std::string_view path) const { return loaded_.find(path) != loaded_.end(); }

void ModuleRegistry::Defer(const std::string& path) {
  // A second Defer of the same path inserts nothing and must not raise the counter twice.
  if (IsLoaded(path) || !deferred_.insert(path).second) return;
  ++table_globals::held_back;
}

bool ModuleRegistry::AnyDeferredUnder(std::string_view prefix) const {
  // Names sharing a prefix are neighbours in the sorted set, so testing the first one not below
  // the prefix is enough. Here a name equal to the prefix counts, unlike in InFamily.
  auto it = deferred_.lower_bound(prefix);
  return it != deferred_.end() && it->compare(0, prefix.size(), prefix) == 0;
}

// Copies the names, because Require erases from deferred_ while the caller walks the result.
std::vector<std::string> ModuleRegistry::DeferredUnder(std::string_view prefix) const {
  std::vector<std::string> out;
  for (auto it = deferred_.lower_bound(prefix); it != deferred_.end() && it->compare(0, prefix.size(), prefix) == 0; ++it)
    out.push_back(*it);
  return out;
}

bool ModuleRegistry::CanDefer(std::string_view path) const {
  return table_modules_.count(path) != 0 || table_globals::NamedByGlobal(path);
}

void ModuleRegistry::RequireOrDefer(const std::string& path) {
  if (CanDefer(path)) Defer(path);
  else Require(path);
}

// The loader stays registered, so a later Require runs it afresh.
void ModuleRegistry::Unload(std::string_view path) {
  if (auto it = loaded_.find(path); it != loaded_.end()) loaded_.erase(it);
}
