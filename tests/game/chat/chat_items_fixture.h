#pragma once
// A few item rows for the chat pickers' tests (the bag's own test host cannot share a file with
// the HUD's): ids, names and plain equipment for the worn tab.
#include <memory>

#include "config/tables/item_tables.h"

inline void InstallChatTestItems() {
  ItemRowTable t;
  auto add = [&](int id, int type, const char* name) {
    ItemConfigRecord r;
    r.id = id;
    r.type = type;
    r.name = name;
    r.icon = id;
    t[id] = r;
  };
  add(34, ItemType::itDailyUse, "回城石");
  add(561, ItemType::itMedicaments, "回血药剂");
  add(630, ItemType::itFunctionItem, "改名卡");
  add(1001, ItemType::itMedicaments, "金创药");
  add(11011, ItemType::itBaseEquip, "装备");
  add(11061, ItemType::itBaseEquip, "戒指");
  StdItems = std::make_shared<const ItemRowTable>(std::move(t));
  StdItems2 = std::make_shared<const ItemRowList>();
  StdItems3 = std::make_shared<const ItemRowList>();
  tagAwardItemIdDef = std::make_shared<const AwardItemTable>();
}
