/*
 * Resolves item ids to table rows, registers the loaders of the item modules and checks the loaded
 * data. The loader callbacks fill shared globals, and the lookups read them, so a lookup finds
 * nothing until its module has loaded. The table is chosen from the first ids of the two dense
 * lists, in one helper used by both the live lookup and the checker. The checker works on the
 * tables handed to it in a view, not on the globals.
 */
#include "config/tables/item_tables.h"

#include <set>

#include "base/text.h"
#include "config/core/module_registry.h"
#include "config/core/table_list.h"
#include "config/core/table_reader.h"

// The globals the header declares.
TableGlobal<ItemRowTable> StdItems{std::string(table_path::kStdItems)};
TableGlobal<ItemRowList> StdItems2{std::string(table_path::kStdItems2)};
TableGlobal<ItemRowList> StdItems3{std::string(table_path::kStdItems3)};
TableGlobal<AwardItemTable> tagAwardItemIdDef{std::string(table_path::kAwardItemIdDef)};
TableGlobal<IdentyTreasureTable> IdentyTreasureCfg{std::string(table_path::kIdentyTreasureCfg)};

namespace {

// A dense list's row for an id at or above its first id; null past its end.
const ItemConfigRecord* InList(const ItemRowList& list, int32_t item_id) {
  // Positions count from 1: in a list whose first id is 500, id 503 gives position 4. The
  // subtraction is done in 64 bits so that distant ids cannot overflow. The list must not be
  // empty, since its first row is read here.
  const int64_t pos = int64_t{item_id} - list.front().id + 1;
  return Nth(list, pos);
}

// Tests the highest range first, because an id that belongs to StdItems3 also passes the StdItems2
// test. With lists starting at 100 and 200, id 250 goes to StdItems3, 150 to StdItems2 and 50 to
// the keyed table. The choice is final: an id past the end of its list gives null, with no second
// try elsewhere.
const ItemConfigRecord* FindRowIn(const ItemRowTable* items, const ItemRowList* items2, const ItemRowList* items3,
                                  int32_t item_id) {
  // An absent or empty list claims no ids, and its range falls to the table below it. Emptiness
  // has to be ruled out before front() is called.
  const bool has2 = items2 && !items2->empty();
  const bool has3 = items3 && !items3->empty();
  if (has3 && item_id >= items3->front().id) return InList(*items3, item_id);
  if (has2 && item_id >= items2->front().id) return InList(*items2, item_id);
  if (!items) return nullptr;
  auto it = items->find(item_id);
  return it == items->end() ? nullptr : &it->second;
}

}  // namespace

// The result points into the loaded table, so it is valid only as long as that table lives.
const ItemConfigRecord* FindItemRow(int32_t item_id) {
  return FindRowIn(StdItems.get(), StdItems2.get(), StdItems3.get(), item_id);
}

std::optional<int32_t> AwardItemId(int32_t award_type) {
  if (!tagAwardItemIdDef) return std::nullopt;
  auto it = tagAwardItemIdDef->find(award_type);
  if (it == tagAwardItemIdDef->end()) return std::nullopt;
  return it->second;
}

// A 0 can mean a missing column or a stored zero; callers cannot tell the two apart.
int64_t GiftColumn(const GiftRow& row, std::string_view name) {
  auto it = row.find(std::string(name));
  return it == row.end() ? 0 : it->second;
}

// Modules with a global get a callback that moves the parsed table into a shared constant object,
// replacing what the global held. The generated tables and the forge rows have no global here, so
// they are registered by path and type alone.
void RegisterItemTables(ModuleRegistry& registry) {
  RegisterGlobals<ItemRowTable>(registry, std::string(table_path::kStdItems), [](const std::string&, ItemRowTable&& t) {
    StdItems = std::make_shared<const ItemRowTable>(std::move(t));
  });
  RegisterGlobals<ItemRowList>(registry, std::string(table_path::kStdItems2), [](const std::string&, ItemRowList&& t) {
    StdItems2 = std::make_shared<const ItemRowList>(std::move(t));
  });
  RegisterGlobals<ItemRowList>(registry, std::string(table_path::kStdItems3), [](const std::string&, ItemRowList&& t) {
    StdItems3 = std::make_shared<const ItemRowList>(std::move(t));
  });
  RegisterGlobals<AwardItemTable>(registry, std::string(table_path::kAwardItemIdDef),
                                  [](const std::string&, AwardItemTable&& t) {
                                    tagAwardItemIdDef = std::make_shared<const AwardItemTable>(std::move(t));
                                  });
  RegisterGlobals<IdentyTreasureTable>(registry, std::string(table_path::kIdentyTreasureCfg),
                                       [](const std::string&, IdentyTreasureTable&& t) {
                                         IdentyTreasureCfg = std::make_shared<const IdentyTreasureTable>(std::move(t));
                                       });
  for (std::string_view name : {table_path::kExpenseAuto, table_path::kEquipmentAuto, table_path::kOtherAuto,
                                table_path::kVirtualAuto})
    RegisterTable<ItemAutoTable>(registry, Str(table_path::kAutoItemFolder, name));
  // Registered apart from the loop above because gift rows are maps of named numbers, not item
  // records.
  RegisterTable<GiftAutoTable>(registry, Str(table_path::kAutoItemFolder, table_path::kGiftAuto));
  RegisterTable<EquipForgeTable>(registry, Str("scripts/config/auto_new/", table_path::kEquipForge));
}

std::vector<std::string> CheckItemTables(const ItemTablesView& v) {
  std::vector<std::string> bad;
  std::set<int32_t> seen;
  // One set of ids serves all three tables, so an id repeated across tables is caught as well as
  // one repeated within a list. The text names the table where the repeat was met.
  auto note = [&](int32_t id, std::string_view where) {
    if (!seen.insert(id).second) bad.push_back(Str(where, ": id ", id, " stands in another row too"));
  };
  if (v.items)
    for (const auto& [key, row] : *v.items) {
      if (row.id != key) bad.push_back(Str("StdItems ", key, ": id ", row.id));
      note(row.id, "StdItems");
    }
  // Holds the last id of the nearest non-empty table before the list being checked. A missing
  // StdItems2 leaves it unchanged, so StdItems3 is then compared with StdItems.
  int32_t below = v.items && !v.items->empty() ? v.items->rbegin()->first : 0;
  for (const auto& [name, list] : {std::pair<const char*, const ItemRowList*>{"StdItems2", v.items2},
                                   std::pair<const char*, const ItemRowList*>{"StdItems3", v.items3}}) {
    if (!list || list->empty()) continue;
    if (list->front().id <= below) bad.push_back(Str(name, " starts at ", list->front().id, ", not above ", below));
    for (size_t i = 0; i < list->size(); ++i) {
      // Lookup goes by position, so a gap would shift every later row: in a list starting at 500,
      // position 3 must hold 502.
      const int32_t want = list->front().id + static_cast<int32_t>(i);
      if ((*list)[i].id != want) bad.push_back(Str(name, " position ", i + 1, ": id ", (*list)[i].id, ", not ", want));
      note((*list)[i].id, name);
    }
    below = list->back().id;
  }
  // Uses the same table choice as the live lookup, so an id counts as resolvable here only if that
  // choice finds it.
  auto resolvable = [&](int32_t id) { return FindRowIn(v.items, v.items2, v.items3, id) != nullptr; };
  if (v.award_items)
    for (const auto& [type, id] : *v.award_items)
      if (!resolvable(id)) bad.push_back(Str("tagAwardItemIdDef ", type, ": item ", id, " has no row"));
  for (const auto& [name, table] : v.autos) {
    if (!table) continue;
    for (const auto& [key, row] : *table) {
      if (row.id != key) bad.push_back(Str(name, " ", key, ": id ", row.id));
      if (!resolvable(key)) bad.push_back(Str(name, " ", key, ": no row in the item tables"));
    }
  }
  if (v.gifts)
    for (const auto& [key, row] : *v.gifts) {
      if (GiftColumn(row, "id") != key) bad.push_back(Str("gift_auto ", key, ": id ", GiftColumn(row, "id")));
      const int64_t n = GiftColumn(row, "item_num");
      // A missing item_num reads as 0 and is reported here; the loop below then runs zero times.
      if (n < 1) bad.push_back(Str("gift_auto ", key, ": item_num ", n));
      for (int64_t i = 1; i <= n; ++i) {
        const int64_t id = GiftColumn(row, Str("item_", i, "_id"));
        if (!resolvable(static_cast<int32_t>(id))) bad.push_back(Str("gift_auto ", key, ": item ", id, " has no row"));
      }
    }
  return bad;
}
