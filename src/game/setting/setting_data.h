#pragma once
// SettingData: the player's settings, read each time they matter. For now the check boxes other
// features read and the item bar's hot keys; the settings window and its messages fill them.
#include <optional>
#include <string>
#include <unordered_map>

#include "config/core/config_other.h"
#include "game/common/module_object.h"

// Check boxes of the settings (the numbers are ours).
// The settings check boxes announced with SettingEventType::SYSTEM_SETTING_CHANGE; checked
// closes the music or the sound effects.
namespace SETTING_TYPE {
inline constexpr int CLOSE_BG_MUSIC = 1;
inline constexpr int CLOSE_SOUND_EFFECT = 2;
}  // namespace SETTING_TYPE

namespace CHECK_BOX_TYPE {
inline constexpr int SHIELD_PRI_CHAT = 1;  // ignore private chat
inline constexpr int SHIELD_EFFECT = 2;
inline constexpr int AUTO_JOIN_SOUND = 3;  // join the guild voice room by itself
inline constexpr int INJURED_RED = 4;      // no red screen while the role's HP is low
}  // namespace CHECK_BOX_TYPE

// What a hot-key slot holds.
namespace SKILL_BAR_TYPE {
inline constexpr int SKILL = 0;
inline constexpr int ITEM = 1;
inline constexpr int VIEW = 2;
}  // namespace SKILL_BAR_TYPE

// The hot keys by name: the item bar's slots are "ITEM_BAR_1", "ITEM_BAR_2", ...
namespace HOT_KEY {
inline std::string ItemBar(int slot) { return "ITEM_BAR_" + std::to_string(slot); }
}  // namespace HOT_KEY

// A hot-key slot: `type` of SKILL_BAR_TYPE and `id` (the item id; the view name's number for
// other types).
using ShortCutRecord = config_other::ShortCut;

class SettingData : public Singleton<SettingData> {
 public:
  SettingData() : Singleton(this, "[SettingData] Attemp to create a singleton twice !") {}

  // Nothing for a box that was never set.
  std::optional<bool> GetCheckBoxState(int type) const {
    auto it = check_boxes_.find(type);
    return it == check_boxes_.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void SetCheckBoxState(int type, bool on) { check_boxes_[type] = on; }

  // The record a hot key holds; nothing for an empty slot.
  std::optional<ShortCutRecord> GetOneShowItem(const std::string& hot_key) const {
    auto it = hot_keys_.find(hot_key);
    return it == hot_keys_.end() ? std::nullopt : std::optional<ShortCutRecord>(it->second);
  }
  // The player put a record on a hot key (nothing: emptied it); fires ITEM_BAR_CHANGE.
  void SetOneShowItem(const std::string& hot_key, std::optional<ShortCutRecord> record);

 private:
  std::unordered_map<int, bool> check_boxes_;
  std::unordered_map<std::string, ShortCutRecord> hot_keys_;
};
