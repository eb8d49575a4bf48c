#pragma once
// GodCastRender: a slot cell of the god equipment window's god-cast tab, kept beside the
// workshop's other position cells (the god equipment's headers stay below the workshop's). It
// is the workshop's position cell (QianghuaRender: picture, level label "+ <level>", selection
// frame "seclect_cell_2" 87 x 85) with its index the god slot (1 .. 10), whose silhouette comes
// from item_res_id, its data the slot's strengthen record, and its frame above everything
// (z 999).
#include <array>

#include "game/equipment/qianghua_render.h"
#include "game/god_equip/god_equip_data.h"

class GodCastRender : public QianghuaRender {
 public:
  // The silhouette number of each slot ("equip_cell_<n>", common atlas).
  static constexpr std::array<int, 10> item_res_id = {0, 1, 2, 3, 7, 6, 9, 10, 11, 12};
  static constexpr float kLabelFont = 16;

  static int ResIdOf(int slot) {
    return slot >= 1 && slot <= static_cast<int>(item_res_id.size()) ? item_res_id[static_cast<size_t>(slot - 1)] : 0;
  }
  void SetLevelLabel(LabelPlace place) { QianghuaRender::SetLevelLabel(place, kLabelFont); }
  void SetGodRecord(const GodCastStrengthRecord& record) {
    EQUIP_STRENGTHEN_INFO shown;
    shown.slot = record.pos;
    shown.strengthen_level = record.strengthen_level;
    SetRecord(shown);
  }

 protected:
  int PictureNumber(const EQUIP_STRENGTHEN_INFO&) const override { return ResIdOf(GetIndex()); }
  int SelectFrameZ() const override { return 999; }
};
