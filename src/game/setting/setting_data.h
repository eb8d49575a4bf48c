#pragma once
// SettingData: the player's settings, read each time they matter. For now the check boxes other
// features read; the settings window and its messages fill them.
#include <optional>
#include <unordered_map>

#include "game/common/module_object.h"

// Check boxes of the settings (the numbers are ours).
namespace CHECK_BOX_TYPE {
inline constexpr int SHIELD_PRI_CHAT = 1;  // ignore private chat
inline constexpr int SHIELD_EFFECT = 2;
inline constexpr int AUTO_JOIN_SOUND = 3;  // join the guild voice room by itself
inline constexpr int INJURED_RED = 4;      // no red screen while the role's HP is low
}  // namespace CHECK_BOX_TYPE

class SettingData : public Singleton<SettingData> {
 public:
  SettingData() : Singleton(this, "[SettingData] Attemp to create a singleton twice !") {}

  // Nothing for a box that was never set.
  std::optional<bool> GetCheckBoxState(int type) const {
    auto it = check_boxes_.find(type);
    return it == check_boxes_.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void SetCheckBoxState(int type, bool on) { check_boxes_[type] = on; }

 private:
  std::unordered_map<int, bool> check_boxes_;
};
