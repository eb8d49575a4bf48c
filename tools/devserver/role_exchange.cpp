/*
 * Looks up and removes trades in the shared list, and tells from the item table which items may be
 * offered.
 */
#include "role_exchange.h"

#include <fstream>

#include <nlohmann/json.hpp>

// The pointer refers into trades, so adding or removing a trade can invalidate it.
RoleExchanges::Trade* RoleExchanges::Of(int64_t role_id, bool done) {
  for (Trade& t : trades) {
    if (t.done && !done) continue;
    if (t.a.role_id == role_id && !t.a.left) return &t;
    if (t.b.role_id == role_id && !t.b.left) return &t;
  }
  return nullptr;
}

void RoleExchanges::DropDone(int64_t role_id) {
  std::erase_if(trades, [&](const Trade& t) { return t.done && (t.a.role_id == role_id || t.b.role_id == role_id); });
}

// Matches by address, so t must point into trades; a copy of a trade removes nothing.
void RoleExchanges::Remove(const Trade* t) {
  std::erase_if(trades, [t](const Trade& x) { return &x == t; });
}

bool RoleExchanges::Tradeable(const std::string& assets_dir, int item_id) {
  // Read once, on the first call, and kept for later ones. A missing or unparsable file leaves the
  // set empty, so no item is tradeable.
  static const std::set<int> tradeable = [&] {
    std::set<int> out;
    std::ifstream in(assets_dir + "/scripts/config/item/StdItems.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return out;
    for (const auto& [key, row] : doc.items()) {
      if (!row.is_object() || !row.contains("flags") || !row["flags"].is_object()) continue;
      const auto& flags = row["flags"];
      if (flags.contains("canDeal") && flags["canDeal"].is_boolean() && flags["canDeal"].get<bool>())
        out.insert(row.value("id", 0));
    }
    return out;
  }();
  return tradeable.count(item_id) > 0;
}

