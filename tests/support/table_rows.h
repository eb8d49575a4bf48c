#pragma once
// Small table fixtures in tests: rows read from JSON text with the client's own table reader.
// It instantiates the reader (simdjson) for each row type in each including file: hosts read
// their tables in their own .cpp, and a test that only sets globals includes scoped_table.h.
#include <gtest/gtest.h>

#include <string>

#include "config/core/table_reader.h"
#include "support/scoped_table.h"

template <class T>
T RowsFromJson(const std::string& text) {
  T out{};
  std::string error;
  simdjson::padded_string json(text);
  EXPECT_TRUE(table_reader::ReadText(json, out, error)) << error;
  return out;
}
