#pragma once
// The magic skin tab's renders, both built from their cell layouts (mounts_ui_cfg page 2).
//
// MagicMountsItem: one cell of the skin grid, data a MagicRideRecord (as an object) of the shown
// kind, or none. It draws the skin's icon (the item image of its showIcon), the worn mark, grey
// unless owned, and the red dot while the bag pays the next level below the top; its selection
// frame is the nine-slice "seclect_cell_2" centred above the cell.
//
// MountsMagicCurAttrItem: one attribute row of the chosen skin, data an AttrShowRow (as an
// object): the name, and the value with the next level's gain while the chosen skin is below its
// top. No selection frame.
#include <vector>

#include "runtime/ui/base_render.h"

class BaseGrid;
struct MagicRideRecord;

// Fills a skin grid (the magic skin, double-ride and current-mount grids) with the shown list and
// selects the cell at the list position (from 1), which runs the grid's selection.
void ShowSkinList(BaseGrid& grid, std::vector<MagicRideRecord> list, int position);

class MagicMountsItem : public BaseRender {
 public:
  MagicMountsItem();
  void SetGrey(bool grey);

 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class MountsMagicCurAttrItem : public BaseRender {
 protected:
  void CreateChild() override { BaseRender::CreateChild(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
