/*
 * Loads the card book's base table and its optional second table from one module, and gives access
 * to them by card type. A single callback sets both globals, so they change together. ImageCard
 * and SuitCfg turn a type number into one of the numbered fields, and OverlaidBy merges the second
 * table over the first into a new table, leaving both sources unchanged.
 */
#include "config/server/hand_book_table.h"

#include <utility>

#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<BossImageCardTable> BossImageCardConfig{ServerModule(server_path::kBossImageCardConfig)};
// Bound to the same path as the first global, since one module carries both.
TableGlobal<BossImageCardTable> BossImageCardConfig2{ServerModule(server_path::kBossImageCardConfig)};

namespace {

struct BossImageCardFile {
  BossImageCardTable BossImageCardConfig;
  // Optional so that a module without this table can be told apart from one carrying an empty
  // table.
  std::optional<BossImageCardTable> BossImageCardConfig2;
  FIELDS(BossImageCardConfig, BossImageCardConfig2)
};

// Presence alone decides: a key that is present but empty still replaces the old value, and rows
// are never merged one by one.
template <class T>
void Overlay(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

}  // namespace

// The pointer refers into this table, so it is valid only while the table lives.
const BossImageCardRows* BossImageCardTable::ImageCard(int type) const {
  const std::optional<BossImageCardRows>* keys[] = {&imageCard1, &imageCard2, &imageCard3, &imageCard4,
                                                    &imageCard5, &imageCard6, &imageCard7};
  // Must come before the indexing below. The array has to hold kTypes entries, so raising kTypes
  // means extending both arrays too.
  if (type < 1 || type > kTypes) return nullptr;
  // Types count from 1 and the array from 0: type 3 reads keys[2], which is imageCard3.
  const auto& k = *keys[type - 1];
  return k ? &*k : nullptr;
}

const BossImageCardSuits* BossImageCardTable::SuitCfg(int type) const {
  const std::optional<BossImageCardSuits>* keys[] = {&suitCfg1, &suitCfg2, &suitCfg3, &suitCfg4,
                                                     &suitCfg5, &suitCfg6, &suitCfg7};
  if (type < 1 || type > kTypes) return nullptr;
  const auto& k = *keys[type - 1];
  return k ? &*k : nullptr;
}

// Works on a full copy. Every optional key needs its own line here; a newly added key without one
// would keep its base value even when the overlay carries it.
BossImageCardTable BossImageCardTable::OverlaidBy(const BossImageCardTable& o) const {
  BossImageCardTable t = *this;
  Overlay(t.imageCard1, o.imageCard1);
  Overlay(t.imageCard2, o.imageCard2);
  Overlay(t.imageCard3, o.imageCard3);
  Overlay(t.imageCard4, o.imageCard4);
  Overlay(t.imageCard5, o.imageCard5);
  Overlay(t.imageCard6, o.imageCard6);
  Overlay(t.imageCard7, o.imageCard7);
  Overlay(t.suitCfg1, o.suitCfg1);
  Overlay(t.suitCfg2, o.suitCfg2);
  Overlay(t.suitCfg3, o.suitCfg3);
  Overlay(t.suitCfg4, o.suitCfg4);
  Overlay(t.suitCfg5, o.suitCfg5);
  Overlay(t.suitCfg6, o.suitCfg6);
  Overlay(t.suitCfg7, o.suitCfg7);
  Overlay(t.lockLevel, o.lockLevel);
  Overlay(t.indexToCard, o.indexToCard);
  return t;
}

void RegisterBossImageCardTable(ModuleRegistry& registry) {
  RegisterGlobals<BossImageCardFile>(registry, ServerModule(server_path::kBossImageCardConfig),
                                     [](const std::string&, BossImageCardFile&& f) {
                                       BossImageCardConfig = std::make_shared<const BossImageCardTable>(
                                           std::move(f.BossImageCardConfig));
                                       // Without the reset, a load lacking the second table would
                                       // leave the one from an earlier load in place, to be laid
                                       // over the new base.
                                       if (f.BossImageCardConfig2)
                                         BossImageCardConfig2 = std::make_shared<const BossImageCardTable>(
                                             std::move(*f.BossImageCardConfig2));
                                       else
                                         BossImageCardConfig2.reset();
                                     });
}
