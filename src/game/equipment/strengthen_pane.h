#pragma once
// The parts that the level-growth tabs of the equipment screens (the workshop's strengthen and
// temper tabs, the rebirth window's refine tab) draw alike: the attributes now and at the next
// level, the stars of a level, the material and coin lines of a cost, and the swap of the
// selected cell with a clicked one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/equipment/equipment_data.h"
#include "platform/scene/node.h"
#include "runtime/view/view_value.h"

class QianghuaRender;

namespace StrengthenPane {

// The attribute content at the level (at level 0, where `cur` is null, the next level's with
// every value 0) and the next level's type/value rows for its list (none at the top).
struct LevelAttrs {
  std::string now;
  std::vector<ViewValue> next_rows;
};
LevelAttrs FormatLevelAttrs(const AttrList* cur, const AttrList* next);

// Lights the first stars of the level's grade and unlights the rest; `image (grade, lit)` names
// a grade's picture, or "" for a grade that has none: then the stars stay as they are.
void ShowStars(const std::vector<NodeRef>& stars, int level, const std::function<std::string(int grade, bool lit)>& image);
// The (unlit, lit) star pictures of the three grades of the refine tabs (plain, moon, sun): ""
// for a grade past the third, or, with `past_as_last`, the third grade's.
std::string GradeStarImage(int grade, bool lit, bool past_as_last = false);

// The material line ("NeedMaterial1" when the bag holds enough, else "NeedMaterial2") and the
// coin line ("NeedCoin") of a cost. Null when the material has no item config: a data error.
struct CostLines {
  std::string material;
  std::string coin;
  bool enough = false;
};
std::optional<CostLines> FormatCost(const EquipmentData::StrengthenCost& cost);

// The swap after a click on another cell: `leaving` (showing the old selection) moves from the
// selected cell's place to the old cell's and hides; `arriving` (showing the new one) moves from
// the clicked cell's place to the selected cell's, then `on_end` runs. Both cells are shown at
// their start; the owner keeps them and drops them, with their actions, before it goes.
void RunSwap(QianghuaRender& leaving, QianghuaRender& arriving, Vec2 select_pos, Vec2 clicked_pos, Vec2 old_pos,
             double seconds, std::function<void()> on_end);

}  // namespace StrengthenPane
