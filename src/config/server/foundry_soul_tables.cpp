/*
 * Works out foundry and soul stone results from their tables and the caller's pieces, chips and
 * stones. For the foundry, a box number leads to equipment ids, the ids to matching bag pieces and
 * the pieces to chips, while FoundryAttrs and FoundryRemind look at the levels. For the souls,
 * SoulChainOf picks a row, SoulChainOfRow judges it and SoulCellEffect builds on that. The only
 * state kept here is the two globals the loaders set.
 */
#include "config/server/foundry_soul_tables.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "config/core/table_list.h"
#include "config/server/positional_row.h"
#include "config/server/server_paths.h"

// The globals the header declares.
TableGlobal<EquipFoundryTable> EquipFoundryConfig{ServerModule(server_path::kEquipFoundryConfig)};
TableGlobal<EquipmentSoulTable> EquipmentSoulConfig{ServerModule(server_path::kEquipmentSoulConfig)};

namespace {

struct FoundryFileTable {
  std::vector<int32_t> openlevel;
  std::vector<Positional<FoundryChipRow>> ChipexpTable;
  std::vector<std::vector<int32_t>> CircleChoose;
  int32_t maxRecycleCount = 0;
  std::vector<FoundryLevelRow> LevelAttrs;
  FIELDS(openlevel, ChipexpTable, CircleChoose, maxRecycleCount, LevelAttrs)
};
struct FoundryFile {
  FoundryFileTable EquipFoundryConfig;
  FIELDS(EquipFoundryConfig)
};
struct SoulFile {
  EquipmentSoulTable EquipmentSoulConfig;
  FIELDS(EquipmentSoulConfig)
};

void DefineFoundry(const std::string& path, FoundryFile&& f) {
  FoundryFileTable& src = f.EquipFoundryConfig;
  EquipFoundryTable t;
  t.openlevel = std::move(src.openlevel);
  for (Positional<FoundryChipRow>& r : src.ChipexpTable) t.ChipexpTable.push_back(r.row);
  t.CircleChoose = std::move(src.CircleChoose);
  t.maxRecycleCount = src.maxRecycleCount;
  t.LevelAttrs = std::move(src.LevelAttrs);
  // FoundryAttrs and FoundryRemind take the row count as the top level, which holds only while row
  // 1 is level 1, row 2 level 2 and so on. With levels 1, 2, 4 the count is 3, and level 4 is not
  // offered as the next one.
  for (size_t i = 0; i < t.LevelAttrs.size(); ++i)
    if (t.LevelAttrs[i].level != static_cast<int32_t>(i + 1))
      ErrorLog("[ServerConfig] ", path, ": LevelAttrs row ", i + 1, " is level ", t.LevelAttrs[i].level);
  EquipFoundryConfig = std::make_shared<const EquipFoundryTable>(std::move(t));
}

const FoundryLevelRow* FoundryLevel(const EquipFoundryTable& t, int32_t level) {
  for (const FoundryLevelRow& r : t.LevelAttrs)
    if (r.level == level) return &r;
  return nullptr;
}

// With `zeroed` the job's entries stay in the list at value 0, so their kinds can still be shown.
AttrList ForJob(const AttrList& list, int32_t job, bool zeroed) {
  AttrList out;
  for (const AttrEntry& e : list) {
    if (!e.IsForJob(job)) continue;
    out.push_back(e);
    if (zeroed) out.back().value = 0;
  }
  return out;
}

}  // namespace

// Ids from 1000 up stand for a circle, smaller ones for a level at circle 0: 3000 takes circle 3
// at whatever level, 80 only level 80 without a circle.
bool FoundryPieceMatches(int32_t equip_id, const ItemConfigRecord& piece, bool exclude_tianqi) {
  if (piece.type != ItemType::itBaseEquip || (exclude_tianqi && piece.tianQiLevel > 0)) return false;
  if (equip_id >= 1000) return PieceCircle(piece) == equip_id / 1000;
  return PieceCircle(piece) == 0 && PieceLevel(piece) == equip_id;
}

std::vector<std::vector<size_t>> FoundryBoxPieces(const EquipFoundryTable& t, int32_t box, const PieceList& bag,
                                                  const std::function<bool(const ItemConfigRecord&)>& recyclable) {
  std::vector<std::vector<size_t>> out;
  const std::vector<int32_t>* ids = Nth(t.CircleChoose, box);
  if (!ids) return out;
  // Each id gets a list even when nothing matches; FoundryChosenChips relies on that to pair lists
  // with ids by index. The numbers stored are positions in `bag` from 0.
  for (int32_t id : *ids) {
    std::vector<size_t>& pieces = out.emplace_back();
    for (size_t i = 0; i < bag.size(); ++i)
      if (bag[i] && FoundryPieceMatches(id, *bag[i]) && (!recyclable || recyclable(*bag[i]))) pieces.push_back(i);
  }
  return out;
}

int64_t FoundryChipsOfId(const EquipFoundryTable& t, int32_t equip_id) {
  int64_t chips = 0;
  // No early exit: of several rows with the id, the last one counts.
  for (const FoundryChipRow& r : t.ChipexpTable)
    if (r.equip_id == equip_id) chips = r.chips;
  return chips;
}

int64_t FoundryChosenChips(const EquipFoundryTable& t, const std::vector<int32_t>& box_states, const PieceList& bag,
                           const std::function<bool(const ItemConfigRecord&)>& recyclable) {
  int64_t total = 0;
  // State k belongs to box k + 1, and only state 1 means chosen. Four pieces at 50 chips and two
  // at 120 add 200 + 240 = 440.
  for (size_t k = 0; k < box_states.size(); ++k) {
    if (box_states[k] != 1) continue;
    const auto box = static_cast<int32_t>(k + 1);
    const std::vector<int32_t>* ids = Nth(t.CircleChoose, box);
    if (!ids) continue;
    const std::vector<std::vector<size_t>> pieces = FoundryBoxPieces(t, box, bag, recyclable);
    for (size_t j = 0; j < ids->size(); ++j)
      total += static_cast<int64_t>(pieces[j].size()) * FoundryChipsOfId(t, (*ids)[j]);
  }
  return total;
}

// Level 0 has no row of its own: `current` then holds level 1's entries at value 0 and `next` the
// same entries with their real values. At the top level `next` is left unset.
FoundryAttrView FoundryAttrs(const EquipFoundryTable& t, int32_t level, int32_t job) {
  FoundryAttrView v;
  const FoundryLevelRow* row = FoundryLevel(t, std::max(level, 1));
  if (!row) return v;
  v.current = ForJob(row->attr, job, level <= 0);
  const int32_t next_level = std::max(level, 0) + 1;
  if (next_level <= static_cast<int32_t>(t.LevelAttrs.size()))
    if (const FoundryLevelRow* next = FoundryLevel(t, next_level)) v.next = ForJob(next->attr, job, false);
  return v;
}

// With 10 rows, level 9 compares row 10's NeedExp with the chips, and level 10 has nothing left to
// reach.
bool FoundryRemind(const EquipFoundryTable& t, int32_t level, int64_t chips) {
  if (level + 1 > static_cast<int32_t>(t.LevelAttrs.size())) return false;
  const FoundryLevelRow* next = FoundryLevel(t, std::max(level, 0) + 1);
  return next && next->NeedExp <= chips;
}

const SoulStoneRow* SoulStone(const EquipmentSoulTable& t, int32_t stone_id) {
  if (stone_id == 0) return nullptr;
  const SoulStoneRow* found = nullptr;
  for (const SoulStoneRow& r : t.BasicAddRate)
    if (r.itemId == stone_id) found = &r;
  return found;
}

SoulBasicBonus SoulBasicBonusOf(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s) {
  SoulBasicBonus b;
  b.row = SoulStone(t, s.stone ? s.stone(pos) : 0);
  const int32_t rate = b.row ? b.row->addRate : 0;
  // An addRate of 250 gives 2.5 percent; the figure is filled in even when `grey` is set.
  b.percent = rate / 100.0;
  b.grey = rate == 0 || !s.worn || !s.worn(pos);
  return b;
}

// A chain is found only from the first position of its row; asking for the second one passes that
// row over.
std::optional<SoulChainView> SoulChainOf(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s) {
  for (const SoulChainRow& row : t.ChainAttrCfg)
    if (row.needPos.size() >= 2 && row.needPos[0] == pos) return SoulChainOfRow(row, s);
  return std::nullopt;
}

SoulChainView SoulChainOfRow(const SoulChainRow& row, const SoulPositions& s) {
  SoulChainView v;
  if (row.needPos.size() < 2) return v;
  const int32_t pos = row.needPos[0];
  v.row = &row;
  v.partner = row.needPos[1];
  const int32_t mine = s.stone ? s.stone(pos) : 0;
  const int32_t theirs = s.stone ? s.stone(v.partner) : 0;
  v.active = mine != 0 && theirs != 0;
  // An empty position or a missing level function counts as level 1, so a chain without stones
  // still looks up the attributes of level 1.
  auto level_of = [&](int32_t stone) { return stone != 0 && s.stone_level ? s.stone_level(stone) : 1; };
  v.level = level_of(mine);
  v.partner_level = level_of(theirs);
  for (const SoulChainLevel& l : row.LevelAttrs)
    if (l.level == v.level) v.attrs = &l.attrs;
  const bool both_worn = s.worn && s.worn(pos) && s.worn(v.partner);
  // The own level must not exceed the partner's: 3 beside 5 is reached, 5 beside 3 is not.
  v.reached = v.active && both_worn && v.level <= v.partner_level;
  return v;
}

int32_t SoulCellEffect(const EquipmentSoulTable& t, int32_t pos, const SoulPositions& s) {
  const std::optional<SoulChainView> chain = SoulChainOf(t, pos, s);
  if (!chain || !chain->active) return 0;
  // `active` needs two nonzero stones, which only a set `s.stone` can give, so it is called
  // without another test. The effect does not depend on `reached`.
  const SoulStoneRow* stone = SoulStone(t, s.stone(pos));
  return stone ? stone->effect : 0;
}

void RegisterFoundrySoulTables(ModuleRegistry& registry) {
  RegisterGlobals<FoundryFile>(registry, ServerModule(server_path::kEquipFoundryConfig), DefineFoundry);
  RegisterGlobals<SoulFile>(registry, ServerModule(server_path::kEquipmentSoulConfig),
                            [](const std::string&, SoulFile&& f) {
                              EquipmentSoulConfig = std::make_shared<const EquipmentSoulTable>(std::move(f.EquipmentSoulConfig));
                            });
}
