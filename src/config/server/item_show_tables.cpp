/*
 * Loads the choose-one gifts, the random boxes and the saint sword's model into three globals, and
 * looks up a gift's rewards by item id. RegisterItemShowTables connects each module path with a
 * wrapper struct and a function that publishes the parsed table. ItemGiftRewards works on what
 * that step published, so it finds nothing before the load.
 */
#include "config/server/item_show_tables.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<ItemGiftTable> ItemGiftConfig{ServerModule(server_path::kItemGiftConfig)};
TableGlobal<RandomItemTable> RandomItem{ServerModule(server_path::kRandomItem)};
TableGlobal<SaintSwordTable> SaintSwordConfig{ServerModule(server_path::kSaintSwordConfig)};

namespace {

struct ItemGiftFile {
  ItemGiftTable ItemGiftConfig;
  FIELDS(ItemGiftConfig)
};
// The wrapped table is itself a list of rows, so the field list here names the whole list and
// RandomItemRow names the fields of each row.
struct RandomItemFile {
  RandomItemTable RandomItem;
  FIELDS(RandomItem)
};
struct SaintSwordFile {
  SaintSwordTable SaintSwordConfig;
  FIELDS(SaintSwordConfig)
};

}  // namespace

// The result points into the loaded table and is not a copy, so it must not outlive that table.
// Null covers both an unloaded table and an unknown id, while a gift listed without rewards gives
// an empty vector.
const std::vector<AwardEntry>* ItemGiftRewards(int32_t item_id) {
  if (!ItemGiftConfig) return nullptr;
  auto it = ItemGiftConfig->find(item_id);
  return it == ItemGiftConfig->end() ? nullptr : &it->second;
}

void RegisterItemShowTables(ModuleRegistry& registry) {
  RegisterGlobals<ItemGiftFile>(registry, ServerModule(server_path::kItemGiftConfig),
                                [](const std::string&, ItemGiftFile&& f) {
                                  ItemGiftConfig = std::make_shared<const ItemGiftTable>(std::move(f.ItemGiftConfig));
                                });
  RegisterGlobals<RandomItemFile>(registry, ServerModule(server_path::kRandomItem),
                                  [](const std::string&, RandomItemFile&& f) {
                                    RandomItem = std::make_shared<const RandomItemTable>(std::move(f.RandomItem));
                                  });
  RegisterGlobals<SaintSwordFile>(registry, ServerModule(server_path::kSaintSwordConfig),
                                  [](const std::string&, SaintSwordFile&& f) {
                                    SaintSwordConfig =
                                        std::make_shared<const SaintSwordTable>(std::move(f.SaintSwordConfig));
                                  });
}
