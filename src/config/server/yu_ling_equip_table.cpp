/*
 * Answers lookups on the spirit levels of equipment slots from a table the caller passes in, so
 * the functions keep no state of their own; the registered loader fills the one global. A slot
 * number is checked first, then moved up by one to reach its list, and gaps come back as null or
 * zero. The red dot asks the cell mark, which in turn asks the cost lookup.
 */
#include "config/server/yu_ling_equip_table.h"

#include <utility>

#include "config/core/table_list.h"
#include "config/core/table_reader.h"
#include "config/server/server_paths.h"
#include "config/server/strength_index.h"

// The global the header declares.
TableGlobal<YuLingEquipTable> YuLingEquipConfig{ServerModule(server_path::kYuLingEquipConfig)};

namespace {

struct YuLingEquipFile {
  YuLingEquipTable YuLingEquipConfig;
  FIELDS(YuLingEquipConfig)
};

// The upper end is included, so StrengthCount itself counts as a slot, as it does in the loop of
// YuLingRemindNum.
bool IsSlot(int32_t slot) { return slot >= 0 && slot <= STRENGTH_INDEX::StrengthCount; }

int32_t AtLevel(const std::vector<int32_t>& list, int32_t level) {
  const int32_t* v = Nth(list, level);
  return v ? *v : 0;
}

}  // namespace

const AttrList* YuLingAttrs(const YuLingEquipTable& t, int32_t slot, int32_t level) {
  if (!IsSlot(slot) || level <= 0 || level > kYuLingTopLevel) return nullptr;
  const std::vector<AttrList>* levels = Nth(t.YuLingEquipAttrCfg, slot + 1);
  return levels ? Nth(*levels, level) : nullptr;
}

std::pair<int32_t, int32_t> YuLingCost(const YuLingEquipTable& t, int32_t slot, int32_t level) {
  if (!IsSlot(slot)) return {0, 0};
  const std::vector<YuLingLevelCost>* levels = Nth(t.YuLingEquipconsumes, slot + 1);
  const YuLingLevelCost* cost = levels ? Nth(*levels, level) : nullptr;
  // YuLingCellRemind takes item id 0 as nothing to look for in the bag, so bound coin must come
  // back as (0, 0) too.
  if (!cost || cost->consumes.type == tagAwardType::qatBindMoney) return {0, 0};
  return {cost->consumes.id, cost->consumes.count};
}

bool YuLingTabShown(const YuLingEquipTable& t, int32_t circle, int32_t level) {
  if (t.openlevel.size() < 2) return false;
  return circle >= t.openlevel[0] && level >= t.openlevel[1];
}

int32_t YuLingWhiteTigerEffect(const YuLingEquipTable& t, int32_t level) {
  return AtLevel(t.WhiteTigerEffectId, level);
}

int32_t YuLingEquipTipEffect(const YuLingEquipTable& t, int32_t level) { return AtLevel(t.EquipTipEffectId, level); }

int32_t YuLingCellEffect(const YuLingEquipTable& t, int32_t level, bool transformation_cell) {
  // Leaving here keeps the default animation off a transformation cell still at level 0.
  if (level <= 0) return 0;
  const int32_t* v = Nth(t.CellEffectId, level);
  if (v) return *v;
  return transformation_cell ? kYuLingDefaultCellEffect : 0;
}

bool YuLingCellRemind(const YuLingEquipTable& t, int32_t slot, int32_t level, const BagCountFn& bag_count) {
  if (level < 0 || level >= kYuLingTopLevel || !bag_count) return false;
  // A slot at level 9 is measured against the cost of level 10; at level 10 the test above has
  // already ended the call.
  const auto [item_id, count] = YuLingCost(t, slot, level + 1);
  if (item_id == 0 || count <= 0) return false;
  return bag_count(item_id) >= count;
}

int32_t YuLingRemindNum(const YuLingEquipTable& t, const std::function<int32_t(int32_t slot)>& level_of,
                        const BagCountFn& bag_count) {
  if (!level_of) return 0;
  // The index test comes first, so level_of is not called for a skipped slot. The first mark found
  // ends the search: the result is 0 or 1, not a number of slots.
  for (int32_t slot = 0; slot <= STRENGTH_INDEX::StrengthCount; ++slot)
    if (!IsCancelEquipIndex(slot) && YuLingCellRemind(t, slot, level_of(slot), bag_count)) return 1;
  return 0;
}

void RegisterYuLingEquipTable(ModuleRegistry& registry) {
  RegisterGlobals<YuLingEquipFile>(registry, ServerModule(server_path::kYuLingEquipConfig),
                                   [](const std::string&, YuLingEquipFile&& f) {
                                     YuLingEquipConfig =
                                         std::make_shared<const YuLingEquipTable>(std::move(f.YuLingEquipConfig));
                                   });
}
