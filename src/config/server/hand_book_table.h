#pragma once
// The card book (module BossImageCard/BossImageCardConfig, ours), per card type N from 1 to 7:
//
// - imageCardN: the card rows of type N keyed by card index x 10000 + level, from level 1 up to
//   the card's top level. The row of level L holds what reaching L costs (`consume`: the first
//   entry is the card's own item, whose name, showQuality and picture stand for the card; a
//   currency entry has id 0 and a positive award type), the attributes the card gives at L, the
//   percentage bonuses on them it has unlocked by L (`attrAdd`, some rows only), the position of
//   its suit in suitCfgN and that suit's card indexes;
// - suitCfgN: the suits of type N in display order, each with its card indexes (at most four)
//   and either flat attributes (`attr`) or percentages on its cards' attributes (`attrAdd`),
//   given while every card of the suit is active.
//
// lockLevel lists the levels at which a card's bonuses unlock, in order (the last one's row
// holds every bonus); indexToCard has one entry per card type the reminder counts.
//
// The same module may carry BossImageCardConfig2: each of its keys replaces the whole key of the
// same name of BossImageCardConfig when the card book's model is made (a whole imageCardN at
// once, say); keys it leaves out stay as they are.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"
#include "config/server/server_rows.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kBossImageCardConfig = "BossImageCard/BossImageCardConfig";
}

struct BossImageCardRow {
  ConsumeList consume;
  AttrList attr;
  std::optional<AttrList> attrAdd;
  int32_t suitIndex = 0;
  std::vector<int32_t> indexList;
  FIELDS(consume, attr, attrAdd, suitIndex, indexList)
};

struct BossImageCardSuit {
  std::vector<int32_t> indexList;
  std::optional<AttrList> attr;
  std::optional<AttrList> attrAdd;
  int32_t suitIndex = 0;
  FIELDS(indexList, attr, attrAdd, suitIndex)
};

using BossImageCardRows = KeyedRows<int32_t, BossImageCardRow>;  // by card index x 10000 + level
using BossImageCardSuits = std::vector<BossImageCardSuit>;

struct BossImageCardTable {
  static constexpr int kTypes = 7;
  static constexpr int kLevelKey = 10000;

  std::optional<BossImageCardRows> imageCard1, imageCard2, imageCard3, imageCard4, imageCard5, imageCard6, imageCard7;
  std::optional<BossImageCardSuits> suitCfg1, suitCfg2, suitCfg3, suitCfg4, suitCfg5, suitCfg6, suitCfg7;
  std::optional<std::vector<int32_t>> lockLevel;
  std::optional<std::vector<int32_t>> indexToCard;
  FIELDS(imageCard1, imageCard2, imageCard3, imageCard4, imageCard5, imageCard6, imageCard7, suitCfg1, suitCfg2,
         suitCfg3, suitCfg4, suitCfg5, suitCfg6, suitCfg7, lockLevel, indexToCard)

  // imageCardN / suitCfgN of a type from 1 to kTypes; null for another type or an absent key.
  const BossImageCardRows* ImageCard(int type) const;
  const BossImageCardSuits* SuitCfg(int type) const;
  // The table with every key `overlay` carries put in place of this table's.
  BossImageCardTable OverlaidBy(const BossImageCardTable& overlay) const;
};

// The loaded globals; null until the module has loaded (the second stays null when the module
// carries no BossImageCardConfig2).
extern TableGlobal<BossImageCardTable> BossImageCardConfig;
extern TableGlobal<BossImageCardTable> BossImageCardConfig2;

void RegisterBossImageCardTable(ModuleRegistry& registry);
