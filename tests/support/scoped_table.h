#pragma once
// A table global set for one scope: the value a test gives, read back as null afterwards.
#include <memory>
#include <utility>

template <class Global, class T>
class ScopedTable {
 public:
  ScopedTable(Global& global, T value) : global_(global) { global_ = std::make_shared<const T>(std::move(value)); }
  ~ScopedTable() { global_.reset(); }
  ScopedTable(const ScopedTable&) = delete;
  ScopedTable& operator=(const ScopedTable&) = delete;

 private:
  Global& global_;
};
template <class Global, class T>
ScopedTable(Global&, T) -> ScopedTable<Global, T>;
