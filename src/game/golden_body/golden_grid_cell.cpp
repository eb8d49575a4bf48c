/*
 * Greys a marked cell whose piece GoldenBodyData reports as not wearable now.
 */
#include "game/golden_body/golden_grid_cell.h"

#include "game/golden_body/golden_body_data.h"

void GoldenGridCell::FlushCallBack() {
  if (is_golden_equip) MakeGray(!GoldenBodyData::IsWearableNow(GetCellItem().item_id));
}
