#pragma once
// What loading a table module yields: nothing (no module, or it failed), a bare "loaded" mark
// (a module that defines globals instead of yielding a table), or one shared immutable table.
// Whoever keeps the table keeps it alive: dropping a cache entry or a registry record never
// invalidates a table that a caller still holds.
#include <memory>
#include <typeinfo>
#include <utility>

class ModuleValue {
 public:
  ModuleValue() = default;

  static ModuleValue LoadedMark() {
    ModuleValue v;
    v.mark_ = true;
    return v;
  }
  template <class T>
  static ModuleValue Table(std::shared_ptr<const T> table) {
    ModuleValue v;
    if (!table) return v;
    v.type_ = &typeid(T);
    v.table_ = std::move(table);
    return v;
  }

  // False for "nothing"; true for a table and for the loaded mark.
  explicit operator bool() const { return mark_ || table_ != nullptr; }
  bool is_table() const { return table_ != nullptr; }
  bool is_loaded_mark() const { return mark_; }

  // The table when it is a T; null for any other type, for the mark and for nothing.
  template <class T>
  std::shared_ptr<const T> As() const {
    if (!table_ || *type_ != typeid(T)) return nullptr;
    return std::static_pointer_cast<const T>(table_);
  }
  // The same table object (not merely equal content).
  bool SameTable(const ModuleValue& o) const { return table_ && table_ == o.table_; }

 private:
  std::shared_ptr<const void> table_;
  const std::type_info* type_ = nullptr;
  bool mark_ = false;
};
