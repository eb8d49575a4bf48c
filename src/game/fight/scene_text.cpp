/*
 * Floats the signed difference between a new power and the last one kept.
 */
#include "game/fight/scene_text.h"

#include "base/format.h"
#include "runtime/ui/system_hint.h"

namespace SceneText {

void CapabilityEffect::PlayCapabilityChangeEffect(int64_t new_value) {
  const int64_t from = old_role_capability;
  old_role_capability = new_value;
  if (from < 0 || from == new_value) return;
  last_from = from;
  last_to = new_value;
  ++play_count;
  if (SystemHint::Instance) {
    // A loss needs no sign in the format, as the number brings its own: 500 to 480 shows -20.
    const int64_t diff = new_value - from;
    SystemHint::Instance->FloatingLayoutText(FormatText(diff > 0 ? "战力 +%d" : "战力 %d", diff));
  }
}

}  // namespace SceneText
