#pragma once
// The text tables for a test: creates them and, unless asked not to, loads every shipped text
// module, as the client does before any feature code runs. Destroying it is a restart for them.
#include <memory>

#include "config/text/text_tables.h"

class TextTablesHost {
 public:
  explicit TextTablesHost(bool load_shipped = true);
  ~TextTablesHost();

  TextTables& tables() { return *tables_; }
  bool loaded() const { return loaded_; }
  // Drops the tables and loads them again from the shipped files.
  void Restart();

 private:
  std::unique_ptr<TextTables> tables_;
  bool loaded_ = false;
};
