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
}  // namespace table_globals

template <class T>
class TableGlobal {
 public:
  using element_type = const T;

  TableGlobal() = default;
  explicit TableGlobal(std::string module) : module_(std::move(module)) { table_globals::NoteModule(module_); }
  TableGlobal(const TableGlobal&) = default;
  TableGlobal& operator=(const TableGlobal& o) {
    value_ = o.value_;  // the module a global is named after never changes
    return *this;
  }
  TableGlobal& operator=(std::shared_ptr<const T> v) {
    value_ = std::move(v);
    return *this;
  }
  void reset() { value_.reset(); }

  const T* get() const {
    Ensure();
    return value_.get();
  }
  const T& operator*() const { return *get(); }
  const T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator std::shared_ptr<const T>() const { return shared(); }
  const std::shared_ptr<const T>& shared() const {
    Ensure();
    return value_;
  }
  friend bool operator==(const TableGlobal& g, std::nullptr_t) { return g.get() == nullptr; }

  const std::string& module() const { return module_; }

 private:
  void Ensure() const {
    if (!value_ && table_globals::held_back > 0 && !module_.empty()) table_globals::LoadHeldBack(module_);
  }

  std::shared_ptr<const T> value_;
  std::string module_;
};
