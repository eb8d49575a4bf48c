#pragma once
// What each treasure map can yield (TreasureMapCfg.DropItem, module TreasureMap/TreasureMapCfg),
// by map item: the dig window's award list. Loaded with the rest of the module
// (treasure_map_table.cpp); kept apart from TreasureMapTable so that only the dig reads it.
#include <cstdint>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"
#include "config/server/treasure_map_table.h"

struct TreasureDropRow {
  AwardList itemGroup;
  FIELDS(itemGroup)
};
struct TreasureMapDropTable {
  KeyedRows<int32_t, TreasureDropRow> DropItem;
  FIELDS(DropItem)
};

// The loaded global; null until the module has loaded.
extern TableGlobal<TreasureMapDropTable> TreasureMapDropCfg;
