#pragma once
// SceneText: texts shown over the scene. CapabilityEffect is the battle-power change display:
// it compares a new power with the last one it keeps (old_role_capability, below 0 until first
// set) and shows the difference over the scene.
#include <cstdint>

namespace SceneText {

struct CapabilityEffect {
  static inline int64_t old_role_capability = -1;
  // The last change shown (from, to) and how many were shown in this run.
  static inline int64_t last_from = 0, last_to = 0;
  static inline int play_count = 0;
  // Shows the change from old_role_capability to new_value and keeps new_value.
  static void PlayCapabilityChangeEffect(int64_t new_value);
};

}  // namespace SceneText
