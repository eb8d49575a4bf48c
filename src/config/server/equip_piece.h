#pragma once
// What the equipment tables read of a piece's item config: its required circle and level and its
// profession from the use conditions. The first condition of a kind counts; a piece without one
// has 0 (no profession: nothing).
#include <cstdint>
#include <optional>
#include <vector>

#include "config/tables/item_config.h"

inline std::optional<int32_t> FirstCondition(const ItemConfigRecord& cfg, int cond) {
  if (!cfg.conds) return std::nullopt;
  for (const ItemUseCond& c : *cfg.conds)
    if (c.cond == cond) return static_cast<int32_t>(c.value);
  return std::nullopt;
}

inline int32_t PieceCircle(const ItemConfigRecord& cfg) {
  return FirstCondition(cfg, UseCondition::ucMinCircle).value_or(0);
}
inline int32_t PieceLevel(const ItemConfigRecord& cfg) { return FirstCondition(cfg, UseCondition::ucLevel).value_or(0); }
// The profession a piece is made for (its job-transfer condition).
inline std::optional<int32_t> PieceJob(const ItemConfigRecord& cfg) {
  return FirstCondition(cfg, UseCondition::ucTransferJob);
}

// Bag or worn pieces as the lookups take them: item configs, in the caller's order.
using PieceList = std::vector<const ItemConfigRecord*>;
