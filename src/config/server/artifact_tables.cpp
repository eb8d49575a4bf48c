/*
 * Loads the artifact and treasure tables and works out what can be activated, claimed or raised.
 * Loading only logs inconsistent rows and still publishes the table. The calculations read no
 * globals: tables, player state and lookups come in as arguments. For treasures, BuildFabaoMap
 * must run first, since FabaoShow and FabaoRemind search the nested map it builds.
 */
#include "config/server/artifact_tables.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<ArtifactTable> ArtifactConfig{ServerModule(server_path::kArtifactConfig)};
TableGlobal<ThreeCountriesFabaoTable> ThreeCountriesFabaoCfg{ServerModule(server_path::kThreeCountriesFabaoCfg)};

namespace {

struct ArtifactFile {
  ArtifactTable ArtifactConfig;
  FIELDS(ArtifactConfig)
};
struct FabaoFile {
  ThreeCountriesFabaoTable ThreeCountriesFabaoCfg;
  FIELDS(ThreeCountriesFabaoCfg)
};

// A row whose index differs from its place is logged but kept; ArtifactRemindCount goes by place,
// so such a row is tested against the bit of its position.
void DefineArtifact(const std::string& path, ArtifactFile&& f) {
  // The active flags and the effect texts go by the artifact's place in the list.
  for (size_t i = 0; i < f.ArtifactConfig.artifact.size(); ++i)
    if (f.ArtifactConfig.artifact[i].index != static_cast<int32_t>(i + 1))
      ErrorLog("[ServerConfig] ", path, ": artifact ", i + 1, " carries index ", f.ArtifactConfig.artifact[i].index);
  ArtifactConfig = std::make_shared<const ArtifactTable>(std::move(f.ArtifactConfig));
}

// The names are checked before the move, which leaves `f` without its contents.
void DefineFabao(const std::string& path, FabaoFile&& f) {
  for (const std::string& name : f.ThreeCountriesFabaoCfg.indexToFb)
    if (!f.ThreeCountriesFabaoCfg.PageTable(name))
      ErrorLog("[ServerConfig] ", path, ": page table ", name, " does not exist; the page has no treasures");
  ThreeCountriesFabaoCfg = std::make_shared<const ThreeCountriesFabaoTable>(std::move(f.ThreeCountriesFabaoCfg));
}

// Searches with find at each step, so a missing page, treasure or level gives null. The result
// points into `map` and must not outlive it.
const FabaoLevelRow* FindLevel(const FabaoMap& map, int32_t page, int32_t treasure, int32_t level) {
  auto p = map.find(page);
  if (p == map.end()) return nullptr;
  auto t = p->second.find(treasure);
  if (t == p->second.end()) return nullptr;
  auto l = t->second.find(level);
  return l == t->second.end() ? nullptr : &l->second;
}

}  // namespace

// The conditions are alternatives: one that is met is enough, and other condition types are
// ignored. Gold is the last way in, and a needYb of 0 closes it rather than making activation
// free.
bool CanActivateArtifact(const ArtifactRow& row, const ArtifactPlayer& player) {
  for (const ArtifactCondition& c : row.condition) {
    if (c.type == kArtifactCondVip && c.value <= player.vip) return true;
    if (c.type == kArtifactCondLoginDays && c.value <= player.login_days) return true;
  }
  return row.needYb > 0 && player.gold >= row.needYb;
}

bool IsArtifactActive(uint32_t active_bits, int32_t index) {
  // Keeps the shift within 0 to 31, since shifting a 32-bit value by a negative amount or by 32 is
  // undefined. Index 1 reads the lowest bit, index 32 the highest.
  if (index < 1 || index > 32) return false;
  return (active_bits >> (index - 1)) & 1u;
}

// Rounds once, after summing: 3 × 0.5 plus 1 × 0.7 is 2.2 and gives 2, where rounding each product
// would give 1. Without a weight function every attribute counts as 0.
int64_t ArtifactFightPower(const ArtifactRow& row, const std::function<double(int32_t kind)>& weight) {
  double sum = 0;
  for (const AttrEntry& e : row.attr) sum += static_cast<double>(e.value) * (weight ? weight(e.type) : 0.0);
  return static_cast<int64_t>(std::floor(sum));
}

int32_t ArtifactOnlineClaimsLeft(const ArtifactRow& row, int32_t claims_made) {
  // Subtracts in 64 bits so that the difference cannot overflow. With 3 awards and 5 claims made
  // it is -2, which the next line turns into 0.
  int64_t left = static_cast<int64_t>(row.getAwardCount.value_or(0)) - claims_made;
  return left > 0 ? static_cast<int32_t>(left) : 0;
}

int32_t ArtifactRemindCount(const ArtifactTable& table, uint32_t active_bits, const ArtifactPlayer& player,
                            bool online_award_claimable) {
  int32_t n = online_award_claimable ? 1 : 0;
  for (size_t i = 0; i < table.artifact.size(); ++i)
    if (!IsArtifactActive(active_bits, static_cast<int32_t>(i + 1)) && CanActivateArtifact(table.artifact[i], player))
      ++n;
  return n;
}

const FabaoLevelTable* ThreeCountriesFabaoTable::PageTable(std::string_view name) const {
  if (name == "fabaoCfg1") return &fabaoCfg1;
  if (name == "fabaoCfg2") return &fabaoCfg2;
  if (name == "fabaoCfg3") return &fabaoCfg3;
  if (name == "fabaoCfg4") return &fabaoCfg4;
  return nullptr;
}

FabaoMap BuildFabaoMap(const ThreeCountriesFabaoTable& table) {
  FabaoMap map;
  int32_t page = 0;
  for (const std::string& name : table.indexToFb) {
    // Counts before the lookup, so an unknown name leaves a gap instead of shifting later pages:
    // if the second name has no table, the third is still page 3.
    ++page;
    const FabaoLevelTable* rows = table.PageTable(name);
    if (!rows) continue;
    // The row's key, not its index field, decides the place: 30012 becomes treasure 3, level 12.
    // Levels must therefore stay below 10000, or they would run into the treasure number.
    for (const auto& [key, row] : *rows) map[page][key / 10000][key % 10000] = row;
  }
  return map;
}

std::optional<FabaoLevelView> FabaoShow(const FabaoMap& map, int32_t page, int32_t treasure, int32_t level,
                                        const std::function<int64_t(int32_t item_id)>& bag_count) {
  FabaoLevelView v;
  const FabaoLevelRow* next = FindLevel(map, page, treasure, level + 1);
  if (level <= 0) {
    const FabaoLevelRow* first = FindLevel(map, page, treasure, 1);
    if (!first) return std::nullopt;
    v.attr = first->attr;
    // Keeps the attribute kinds of level 1 but zeroes their values, so a treasure not yet raised
    // shows the same lines as its first level.
    for (AttrEntry& e : v.attr) e.value = 0;
  } else {
    const FabaoLevelRow* cur = FindLevel(map, page, treasure, level);
    if (!cur) return std::nullopt;
    v.attr = cur->attr;
  }
  // At the top level only the current attributes are filled; the cost and score fields keep their
  // defaults.
  if (!next) return v;
  v.has_next = true;
  v.next_attr = next->attr;
  // The view carries either an item cost or a score: when a consume entry exists, need_score stays
  // unset even if the row has a value. Only the first entry is read.
  if (next->consume && !next->consume->empty()) {
    const ConsumeEntry& c = next->consume->front();
    v.cost_item_id = c.id;
    v.cost_count = c.count;
    v.bag_count = bag_count ? bag_count(c.id) : 0;
    v.cost_enough = v.bag_count >= c.count;
  } else {
    v.need_score = next->value.value_or(0);
  }
  return v;
}

// Unlike FabaoShow, this applies the item cost and the score together. A first entry of 5 items
// with 4 in the bag fails whatever the score, and a missing bag_count counts as an empty bag.
bool FabaoRemind(const FabaoMap& map, int32_t page, int32_t treasure, int32_t level,
                 const std::function<int64_t(int32_t item_id)>& bag_count, int64_t page_score) {
  const FabaoLevelRow* next = FindLevel(map, page, treasure, level + 1);
  if (!next) return false;
  if (next->consume && !next->consume->empty()) {
    const ConsumeEntry& c = next->consume->front();
    if (c.id > 0 && (bag_count ? bag_count(c.id) : 0) < c.count) return false;
  }
  // Reached with or without an item cost; an absent value asks for 0, so a page score of 0 passes.
  return page_score >= next->value.value_or(0);
}

void RegisterArtifactTables(ModuleRegistry& registry) {
  RegisterGlobals<ArtifactFile>(registry, ServerModule(server_path::kArtifactConfig), DefineArtifact);
  RegisterGlobals<FabaoFile>(registry, ServerModule(server_path::kThreeCountriesFabaoCfg), DefineFabao);
}
