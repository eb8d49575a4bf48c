#pragma once
// EquipStarData: the equipment star model, held as `data` of the single EquipStarCtrl.
// GetEquipStarByType is the star total of the worn equipment (the star table's count over the
// worn pieces). The worn pieces come from the source that the worn-equipment model's owner
// installs, so this folder needs nothing of the bag; without a source nothing counts as worn.
#include <cstdint>
#include <functional>

#include "config/server/equip_piece.h"

class EquipStarData {
 public:
  using WornSource = std::function<PieceList()>;
  static void SetWornSource(WornSource source);

  int64_t GetEquipStarByType() const;
};
