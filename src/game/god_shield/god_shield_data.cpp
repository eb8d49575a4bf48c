/*
 * Reads the dungeon table and compares each row's ticket need with the bag; the dot count, the row
 * dots and the enter button all rest on HasTickets.
 */
#include "game/god_shield/god_shield_data.h"

#include "config/server/scene_activity_tables.h"
#include "game/bag/item_data.h"

GodShieldData::GodShieldData() : Singleton(this, "[GodShieldData]:Attempt to create singleton twice!") {}

const std::vector<GodShieldFbRow>& GodShieldData::GetGodShieldCfg() {
  // Static because the function returns a reference: a local empty vector would be gone before the
  // caller read it.
  static const std::vector<GodShieldFbRow> kNone;
  const auto table = GodShieldFbConfig.get();
  return table ? *table : kNone;
}

int GodShieldData::TicketId(const GodShieldFbRow& row) { return row.showConsumes.empty() ? 0 : row.showConsumes.front().id; }

int64_t GodShieldData::TicketCount(const GodShieldFbRow& row) {
  return row.showConsumes.empty() ? 0 : row.showConsumes.front().count;
}

bool GodShieldData::HasTickets(const GodShieldFbRow& row) {
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(TicketId(row)) : 0;
  // A row that takes 2 tickets fails with 1 held and passes with 2. A row without a ticket asks
  // for 0, so it passes.
  return held >= TicketCount(row);
}

int GodShieldData::GetRemindConsume() const {
  int n = 0;
  for (const GodShieldFbRow& row : GetGodShieldCfg())
    if (HasTickets(row)) ++n;
  return n;
}
