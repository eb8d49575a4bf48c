/*
 * Turns a total of equipment stars into the attribute rows it switches on. Callers take the total
 * from GetEquipStarByType and pass it with the table to the functions that count, lay out, sum or
 * score the rows. Those functions keep no state and test each row alone by `star <= total`, so a
 * row exactly at the total is reached.
 */
#include "config/server/equip_star_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/log.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<EquipStarAttrTable> EquipStarAttrConfig{ServerModule(server_path::kEquipStarAttrConfig)};
TableGlobal<GmTuLongEquipTable> GmTuLongEquipCfg{ServerModule(server_path::kGmTuLongEquipCfg)};

namespace {

struct StarFile {
  EquipStarAttrTable EquipStarAttrConfig;
  FIELDS(EquipStarAttrConfig)
};
struct GmTuLongFile {
  GmTuLongEquipTable GmTuLongEquipCfg;
  FIELDS(GmTuLongEquipCfg)
};

// Bad order is only logged and the table is published either way. The check comes before the move
// because `rows` refers into `f`.
void DefineStar(const std::string& path, StarFile&& f) {
  const std::vector<StarAttrRow>& rows = f.EquipStarAttrConfig.StarAttr;
  // The reached rows are a prefix of the list; a row out of order would be skipped or reached
  // before its turn.
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i].star < rows[i - 1].star)
      ErrorLog("[ServerConfig] ", path, ": StarAttr row ", i + 1, " needs ", rows[i].star, " stars, fewer than row ", i);
  EquipStarAttrConfig = std::make_shared<const EquipStarAttrTable>(std::move(f.EquipStarAttrConfig));
}

}  // namespace

int64_t GetEquipStarByType(const PieceList& worn) {
  int64_t total = 0;
  for (const ItemConfigRecord* p : worn)
    if (p && std::find(kEquipStarKinds.begin(), kEquipStarKinds.end(), p->type) != kEquipStarKinds.end()) total += p->star;
  return total;
}

int32_t StarRowsReached(const EquipStarAttrTable& t, int64_t total) {
  int32_t n = 0;
  for (const StarAttrRow& r : t.StarAttr)
    if (r.star <= total) ++n;
  return n;
}

// Cells are cut by index: 17 rows give cells of 8, 8 and 1, an empty table gives none. `row`
// points into `t`, which must outlive the result.
std::vector<std::vector<StarCellRow>> StarCells(const EquipStarAttrTable& t, int64_t total) {
  std::vector<std::vector<StarCellRow>> cells;
  const std::vector<StarAttrRow>& rows = t.StarAttr;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % kStarRowsPerCell == 0) cells.emplace_back();
    StarCellRow c;
    c.row = &rows[i];
    c.reached = rows[i].star <= total;
    // Looks across the cell border: a cell's eighth row takes this from the first row of the next
    // cell.
    if (i + 1 < rows.size()) c.next_reached = rows[i + 1].star <= total;
    cells.back().push_back(c);
  }
  return cells;
}

StarBonus StarTotalBonus(const EquipStarAttrTable& t, int64_t total) {
  StarBonus b;
  for (const StarAttrRow& r : t.StarAttr) {
    if (r.star > total) continue;
    for (const AttrEntry& e : r.attr) {
      // Counts before merging: two reached entries of one type make `entries` 2 but a single sum
      // in `attrs`.
      ++b.entries;
      auto it = std::find_if(b.attrs.begin(), b.attrs.end(), [&](const AttrSum& s) { return s.type == e.type; });
      if (it == b.attrs.end()) b.attrs.push_back({e.type, e.value});
      else it->value += e.value;
    }
  }
  return b;
}

int64_t StarCombatScore(const EquipStarAttrTable& t, int64_t total, const std::function<double(const AttrList&)>& score) {
  // Calling an empty std::function would throw, so no scorer means 0.
  if (!score) return 0;
  int64_t sum = 0;
  // Rounding per row matters: two rows at 10.6 give 10 + 10 = 20, not the 21 of a rounded sum.
  for (const StarAttrRow& r : t.StarAttr)
    if (r.star <= total) sum += static_cast<int64_t>(std::floor(score(r.attr)));
  return sum;
}

void RegisterEquipStarTables(ModuleRegistry& registry) {
  RegisterGlobals<StarFile>(registry, ServerModule(server_path::kEquipStarAttrConfig), DefineStar);
  RegisterGlobals<GmTuLongFile>(registry, ServerModule(server_path::kGmTuLongEquipCfg),
                                [](const std::string&, GmTuLongFile&& f) {
                                  GmTuLongEquipCfg = std::make_shared<const GmTuLongEquipTable>(std::move(f.GmTuLongEquipCfg));
                                });
}
