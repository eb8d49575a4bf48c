#pragma once
// The registry of table modules. A module is addressed by its path without extension
// ("scripts/config/auto_new/funopen_auto"); its loader reads assets/<path>.json and either
// yields a table or defines globals (then it yields the loaded mark). Require runs a module once
// and records what it yielded; Unload forgets the record so the next Require runs it again and
// yields a new table.
//
// Loaders are registered by exact path, or by path prefix for families of modules (one loader
// for every "scripts/config/scenes/scene_<id>"). Typed loaders come from config/core/table_reader.h
// (RegisterTable<T>, RegisterGlobals<T>); include that header only in .cpp files.
//
// A missing module, a missing file or a table that does not read is logged with the path and
// the reason; nothing is recorded, so a later Require tries again.
//
// The boot holds back the modules nothing reads on the way to the login window (Defer): a
// module that yields a table is read by Require when first asked for, and one that defines
// globals that load it themselves (TableGlobal in config/core/table_global.h, the text tables,
// the scene list) when such a global is first read. A held-back file that does not read is
// logged then, as it would have been at start.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "config/core/module_value.h"

// Where a module's data lives.
struct ModuleSource {
  const std::string& path;  // module path
  const std::string& file;  // <assets root>/<path>.json
};

class ModuleRegistry : public Singleton<ModuleRegistry> {
 public:
  // Fills `error` and yields nothing on failure.
  using Loader = std::function<ModuleValue(const ModuleSource& src, std::string& error)>;

  // assets_root: the folder that holds the module files (the shipped assets by default).
  explicit ModuleRegistry(std::string assets_root = {});
  ~ModuleRegistry();
  ModuleRegistry(const ModuleRegistry&) = delete;
  ModuleRegistry& operator=(const ModuleRegistry&) = delete;

  // `yields_table`: the module yields a table (callers always reach it through Require).
  void Register(std::string path, Loader loader, bool yields_table = false);
  // A loader for every path that starts with `prefix` and has no exact loader of its own.
  void RegisterPrefix(std::string prefix, Loader loader);
  bool HasModule(std::string_view path) const;

  // The recorded value, or the module run now. Nothing when there is no module or it failed.
  ModuleValue Require(const std::string& path);
  bool IsLoaded(std::string_view path) const;
  // Forgets the record of `path` (no-op when there is none).
  void Unload(std::string_view path);

  // Holds `path` back instead of running it now; the first Require runs it.
  void Defer(const std::string& path);
  bool IsDeferred(std::string_view path) const { return deferred_.find(path) != deferred_.end(); }
  // The held-back modules whose paths start with `prefix`, in path order.
  bool AnyDeferredUnder(std::string_view prefix) const;
  std::vector<std::string> DeferredUnder(std::string_view prefix) const;
  // Whether the boot may hold `path` back: a module yielding a table, or one whose globals load
  // it at their first read (a TableGlobal named after it, a text table, a table whose accessor
  // asks: table_globals::NoteModule / NoteFamily). Any other module may define plain globals
  // that are read without asking.
  bool CanDefer(std::string_view path) const;
  // Runs `path` now, or holds it back when it can wait for its first use.
  void RequireOrDefer(const std::string& path);

  const std::string& assets_root() const { return root_; }
  std::string FileOf(std::string_view path) const;

 private:
  const Loader* FindLoader(std::string_view path) const;

  std::string root_;
  std::map<std::string, Loader, std::less<>> loaders_;
  std::map<std::string, Loader, std::less<>> prefix_loaders_;
  std::map<std::string, ModuleValue, std::less<>> loaded_;
  std::set<std::string, std::less<>> running_;  // modules being loaded now (a cycle is an error)
  std::set<std::string, std::less<>> table_modules_;  // registered by exact path, yielding a table
  std::set<std::string, std::less<>> deferred_;  // held back at boot, run by their first Require
};
