#pragma once
// Small table fixtures in tests: rows read from JSON text with the client's own table reader.
#include <gtest/gtest.h>

#include <string>

#include "config/core/table_reader.h"

template <class T>
T RowsFromJson(const std::string& text) {
  T out{};
  std::string error;
  simdjson::padded_string json(text);
  EXPECT_TRUE(table_reader::ReadText(json, out, error)) << error;
  return out;
}

// A table global set for one scope: the value a test gives, read back as null afterwards.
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
