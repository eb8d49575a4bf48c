#pragma once
// The spirit levels of the worn-equipment slots (item/YuLingEquipConfig): each slot of
// STRENGTH_INDEX but the decoration slot rises through ten spirit levels, each adding attributes
// and costing a material. The table gives the spirit tab's opening, the attributes and costs per
// slot and level, the animations per level and slot names. One global, loaded at start.
//
// Lists by slot hold slot s at position s + 1; the decoration slot's position holds an empty
// list so that the later slots keep theirs. Lists by level hold level l at position l.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/core/keyed_rows.h"
#include "base/fields.h"
#include "config/server/server_rows.h"
#include "config/core/table_global.h"
#include "config/server/server_paths.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kYuLingEquipConfig = "item/YuLingEquipConfig";
}  // namespace server_path

struct YuLingLevelCost {
  ConsumeEntry consumes;  // the material paid to reach the level
  FIELDS(consumes)
};
struct YuLingEquipTable {
  std::vector<int32_t> openlevel;  // {rebirth count, level}
  int32_t MailCircle = 0;
  AwardList MailAward;
  std::vector<int32_t> EquipTipEffectId;    // by level: the effect of equipment tips
  std::vector<int32_t> ItemTipEffectId;     // by level: the effect of item tips
  std::vector<int32_t> WhiteTigerEffectId;  // by level: the large animation of the selected slot
  std::vector<int32_t> CellEffectId;        // by level: the animation on a slot cell; its length is the top level
  KeyedRows<int32_t, int32_t> ActiveLabel;   // level -> activation hint number
  KeyedRows<int32_t, std::string> EquiPosName;
  std::vector<std::vector<AttrList>> YuLingEquipAttrCfg;          // slot + 1, then level
  std::vector<std::vector<YuLingLevelCost>> YuLingEquipconsumes;  // slot + 1, then level
  FIELDS(openlevel, MailCircle, MailAward, EquipTipEffectId, ItemTipEffectId, WhiteTigerEffectId, CellEffectId,
         ActiveLabel, EquiPosName, YuLingEquipAttrCfg, YuLingEquipconsumes)
};

// The loaded global; null until its module has loaded.
extern TableGlobal<YuLingEquipTable> YuLingEquipConfig;

inline constexpr int32_t kYuLingTopLevel = 10;
// The animation a transformation-panel cell uses when the table has no entry for its level.
inline constexpr int32_t kYuLingDefaultCellEffect = 44;

// The attributes of a slot at a level; null for a slot or level outside the table and level 0.
const AttrList* YuLingAttrs(const YuLingEquipTable& t, int32_t slot, int32_t level);
// The material of reaching (slot, level) as (item id, count); (0, 0) when the slot has no list,
// the list is shorter than the level, or the material is bound coin.
std::pair<int32_t, int32_t> YuLingCost(const YuLingEquipTable& t, int32_t slot, int32_t level);
// The spirit tab shows at the rebirth count and, separately, the level of `openlevel`.
bool YuLingTabShown(const YuLingEquipTable& t, int32_t circle, int32_t level);
// Effects by level; 0 (none) at level 0 and past the lists.
int32_t YuLingWhiteTigerEffect(const YuLingEquipTable& t, int32_t level);
int32_t YuLingEquipTipEffect(const YuLingEquipTable& t, int32_t level);
// A cell's animation; a transformation-panel cell without an entry for its level uses 44.
int32_t YuLingCellEffect(const YuLingEquipTable& t, int32_t level, bool transformation_cell = false);

// A slot cell's red mark: below the top level, with the next level's material in the bag in the
// needed count. A level without an item to pay (cost (0, 0), or a resource) shows no mark, so a
// bound-coin level never lights a mark the player cannot clear.
using BagCountFn = std::function<int64_t(int32_t item_id)>;
bool YuLingCellRemind(const YuLingEquipTable& t, int32_t slot, int32_t level, const BagCountFn& bag_count);
// The workshop's spirit red dot: 1 when a cell's mark shows on any slot but the decoration slot.
// level_of: the slot's spirit level.
int32_t YuLingRemindNum(const YuLingEquipTable& t, const std::function<int32_t(int32_t slot)>& level_of,
                        const BagCountFn& bag_count);

void RegisterYuLingEquipTable(ModuleRegistry& registry);
