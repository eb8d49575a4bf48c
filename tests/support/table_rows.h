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
