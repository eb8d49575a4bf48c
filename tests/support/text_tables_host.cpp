/*
 * Owns the text tables and keeps the last load's result.
 */
#include "support/text_tables_host.h"

#include "config/text/text_modules.h"

TextTablesHost::TextTablesHost(bool load_shipped) {
  tables_ = std::make_unique<TextTables>();
  if (load_shipped) loaded_ = LoadAllTextModules();
}

TextTablesHost::~TextTablesHost() = default;

void TextTablesHost::Restart() {
  // Without this, the new tables would be constructed while the old ones still existed.
  tables_.reset();
  tables_ = std::make_unique<TextTables>();
  loaded_ = LoadAllTextModules();
}
