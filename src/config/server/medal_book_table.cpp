/*
 * Keeps the medal book in one global table, which the registered callback replaces whole, and
 * turns a page number into one of the optional page members.
 */
#include "config/server/medal_book_table.h"

#include <memory>
#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The global the header declares.
TableGlobal<MedalBookTable> MedalBookConfig{ServerModule(server_path::kMedalBookConfig)};

namespace {
struct MedalBookFile {
  MedalBookTable MedalBookConfig;
  FIELDS(MedalBookConfig)
};
}  // namespace

const MedalPage* MedalBookTable::Page(int page) const {
  const std::optional<MedalPage>* pages[] = {&page1, &page2, &page3, &page4};
  // The range check must come before the subscript: page 4 reads pages[3], while 0 and 5 return
  // null. The result points into this table and dies with it.
  if (page < 1 || page > kMaxPages) return nullptr;
  const auto& p = *pages[page - 1];
  return p ? &*p : nullptr;
}

void RegisterMedalBookTable(ModuleRegistry& registry) {
  RegisterGlobals<MedalBookFile>(registry, ServerModule(server_path::kMedalBookConfig), [](const std::string&, MedalBookFile&& f) {
    MedalBookConfig = std::make_shared<const MedalBookTable>(std::move(f.MedalBookConfig));
  });
}
