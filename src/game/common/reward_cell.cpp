/*
 * Shows the cell only while it holds data, and skips the base drawing otherwise.
 */
#include "game/common/reward_cell.h"

void RewardCell::OnFlush() {
  const bool has_data = HasData();
  SetVisible(has_data);
  if (has_data) BaseCell::OnFlush();
}
