#pragma once
// EquipStarData: the equipment star model, held as `data` of the single EquipStarCtrl.
//
// GetEquipStarByType is the one star total every reader takes (the bag's wear condition, the
// boss areas, the companion's skins, the four-symbols conditions and the star window): the `star`
// of the item configs of the worn pieces of the ten star kinds, walked kind by kind. The worn
// pieces come from the source that the worn-equipment model's owner installs (the item configs
// of the worn pieces of one item type; null for a piece without config), so this folder needs nothing of the bag; without a source nothing
// counts as worn. Nothing is cached: each call reads what is worn at that moment.
//
// The star window's lists come from the star table (EquipStarAttrConfig.StarAttr) and the total
// through the table's own lookups; the table itself is never changed.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/equip_star_tables.h"
#include "runtime/view/view_value.h"

class EquipStarData : public Singleton<EquipStarData> {
 public:
  // The item configs of the worn pieces of one item type, by rising slot.
  using WornSource = std::function<PieceList(int item_type)>;
  static void SetWornSource(WornSource source);

  // One row of the get-way popup: the window and tab a click on its image opens, with the
  // parameter it hands over ("" or a table).
  struct GetWayRow {
    const char* str;
    const char* viewName;
    int tab;
    ViewValue param;
  };
  static const std::array<GetWayRow, 6>& GetWay();

  // A star of the star window: a table row with its lit flags.
  struct StarListEntry {
    StarAttrRow row;  // a copy of the table row
    bool curActiveState = false;   // the row's star is reached
    bool nextActiveState = false;  // the next row's star is reached (every row but the last)
    bool isLastIndex = false;      // the table's last row
  };
  using StarGroup = std::vector<StarListEntry>;

  EquipStarData();
  ~EquipStarData();

  // The star total of what is worn now (0 or more).
  int64_t GetEquipStarByType() const;
  // The star table's rows (empty without the table).
  std::vector<StarAttrRow> GetStarCfgByType() const;
  // The rows in groups of eight, in table order; the last group may be shorter.
  std::vector<StarGroup> GetStarListData() const;
  // The reached rows' attributes merged by kind (copies; one record per kind).
  AttrList GetTotalAttr() const;
  // Adds each record of `list` into `map` by kind: to the kind's record, or as a copy.
  static void SetAttrMap(std::map<int32_t, AttrEntry>& map, const AttrList& list);
  // The battle value of the reached rows: each row's score rounded down, summed.
  int64_t GetTotalBattle() const;

  // The total recorded by the last EquipStarCtrl::UpdateEquipStar.
  int64_t lastEquipStar = 0;
};
