#pragma once
// TableGlobal<T>: a loaded table that features read as a global, like a
// std::shared_ptr<const T> (->, *, get, a test for null, a copy as a shared_ptr), named after
// the module that defines it. The client's boot does not read such a module: it holds it back in
// the module registry (ModuleRegistry::Defer), and the global's first read loads it. So the
// tables the login road never reads cost nothing at start, and a feature that reads one later
// finds it there as before.
//
// Writing (=, reset) is what a module's definition and tests do; it never loads anything. A
// global whose module is not held back (no registry, a unit test's own registry, a module loaded
// already or one that failed) reads as whatever was last written, exactly like the shared_ptr.
// A module is held back only when some TableGlobal names it, so a table declared as a plain
// shared_ptr global keeps being read at start.
//
// A table's header declares its globals `extern` and the table's source file defines them: an
// inline global in the header had every file that included it run (and compile) the global's
// construction, its module path and its destruction at start.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace table_globals {
// How many modules the registry holds back now; an empty global looks further only then.
inline int held_back = 0;
// Loads `module` when the registry holds it back (once: the mark goes as the load starts). True
// when it was held back, whether its load then worked or not.
bool LoadHeldBack(std::string_view module);
// Loads every module the registry holds back whose path starts with `prefix`.
void LoadHeldBackUnder(std::string_view prefix);
// Whether the registry holds back any module whose path starts with `prefix`.
bool HeldBackUnder(std::string_view prefix);
// Whether some global loads `module` at its first read; the boot holds back only those.
bool NamedByGlobal(std::string_view module);
void NoteModule(std::string module);
// The same for a family of modules: every path that starts with `prefix`.
void NoteFamily(std::string prefix);
// For a global that is not a TableGlobal (a plain table its accessor reads, a text table): loads
// its module before a read when the boot held it back.
inline void BeforeRead(std::string_view module) {
  if (held_back > 0) LoadHeldBack(module);
}

// What a global holds whatever its table's type: the table, behind a shared_ptr<const void>,
// and the module it is named after. Its construction, copies and destruction are compiled once
// (module_registry.cpp), not again for each table type.
class Slot {
 public:
  Slot() noexcept = default;  // constant-initialised: a global of no module is set before any start code runs
  explicit Slot(std::string module);  // notes the module (NoteModule)
  Slot(const Slot& o);
  Slot& operator=(const Slot& o);  // the value only: the module a global is named after never changes
  ~Slot();

  const std::string& module() const { return module_; }

 protected:
  const void* Get() const {
    Ensure();
    return value_.get();
  }
  void Ensure() const {
    if (!value_ && held_back > 0 && !module_.empty()) LoadHeldBack(module_);
  }
  void Set(std::shared_ptr<const void> v);
  void Reset();

  std::shared_ptr<const void> value_;

 private:
  std::string module_;
};
}  // namespace table_globals

template <class T>
class TableGlobal : public table_globals::Slot {
 public:
  using element_type = const T;

  TableGlobal() = default;
  explicit TableGlobal(std::string module) : Slot(std::move(module)) {}
  TableGlobal& operator=(std::shared_ptr<const T> v) {
    Set(std::move(v));
    return *this;
  }
  void reset() { Reset(); }

  const T* get() const { return static_cast<const T*>(Get()); }
  const T& operator*() const { return *get(); }
  const T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator std::shared_ptr<const T>() const { return shared(); }
  std::shared_ptr<const T> shared() const {
    Ensure();
    return std::static_pointer_cast<const T>(value_);
  }
  friend bool operator==(const TableGlobal& g, std::nullptr_t) { return g.get() == nullptr; }
};
