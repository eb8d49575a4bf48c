#pragma once
// SettingData: the player's settings, read each time they matter: the check boxes other
// features read and the hot-key slots the server keeps for the player (the skill bar's cells,
// the automatic-skill switches, the once-only guide bits) beside the item bar's local slots.
// SettingCtrl fills the slots from the server and sends the player's changes.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/core/config_other.h"
#include "game/common/module_object.h"
#include "protocol/setting_msg.h"

// Check boxes of the settings (the numbers are ours).
// The settings check boxes announced with SettingEventType::SYSTEM_SETTING_CHANGE; checked
// closes the music or the sound effects.
namespace SETTING_TYPE {
inline constexpr int CLOSE_BG_MUSIC = 1;
inline constexpr int CLOSE_SOUND_EFFECT = 2;
// Checked: the guild voice room's audio starts paused.
inline constexpr int AUTO_JOIN_SOUND = 3;
}  // namespace SETTING_TYPE

namespace CHECK_BOX_TYPE {
inline constexpr int SHIELD_PRI_CHAT = 1;  // ignore private chat
inline constexpr int SHIELD_EFFECT = 2;
inline constexpr int AUTO_JOIN_SOUND = 3;  // join the guild voice room by itself
inline constexpr int INJURED_RED = 4;      // no red screen while the role's HP is low
inline constexpr int REFUSE_GUILD_INVITE = 5;  // guild invitations are dropped unseen
}  // namespace CHECK_BOX_TYPE

// What a hot-key slot holds.
namespace SKILL_BAR_TYPE {
inline constexpr int SKILL = 0;
inline constexpr int ITEM = 1;
inline constexpr int VIEW = 2;
}  // namespace SKILL_BAR_TYPE

// The hot keys by name. The item bar's slots "ITEM_BAR_1", ... stay on the device; the others
// are kept by the server.
namespace HOT_KEY {
inline constexpr int SKILL_BAR_COUNT = 8;
inline std::string ItemBar(int slot) { return "ITEM_BAR_" + std::to_string(slot); }
// The skill wheel's cells 1 to 8.
inline std::string SkillBar(int slot) { return "SKILL_BAR_" + std::to_string(slot); }
inline bool IsSkillBar(const std::string& key) { return key.rfind("SKILL_BAR_", 0) == 0; }
// The automatic-skill switches: bit n - 1 set means the skill of client index n is switched off.
inline const std::string AutoSkill = "AUTO_SKILL";
// The once-only guide bits (32 bits, least significant first).
inline const std::string GuideOpenView = "GuideOpenView";
}  // namespace HOT_KEY

// A hot-key slot: `type` of SKILL_BAR_TYPE and `id` (the skill or item id; the view name's
// number for other types).
using ShortCutRecord = config_other::ShortCut;

class SettingData : public Singleton<SettingData> {
 public:
  // Client indexes of the automatic-skill switches go from 1 to this.
  static constexpr int kAutoSkillBits = 62;

  SettingData() : Singleton(this, "[SettingData] Attemp to create a singleton twice !") {}

  // Nothing for a box that was never set.
  std::optional<bool> GetCheckBoxState(int type) const {
    auto it = check_boxes_.find(type);
    return it == check_boxes_.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  void SetCheckBoxState(int type, bool on) { check_boxes_[type] = on; }

  // The record an item-bar hot key holds; nothing for an empty slot.
  std::optional<ShortCutRecord> GetOneShowItem(const std::string& hot_key) const { return Record(hot_key); }
  // The player put a record on an item-bar hot key (nothing: emptied it); fires ITEM_BAR_CHANGE.
  void SetOneShowItem(const std::string& hot_key, std::optional<ShortCutRecord> record);
  // The record of a skill-bar slot (HOT_KEY::SkillBar); nothing for an empty slot or one whose
  // type is neither a skill nor an item.
  std::optional<ShortCutRecord> GetOneShowSkill(const std::string& hot_key) const;

  // A slot's number (the id of a bar slot); 0 for a slot never set.
  int64_t GetDataByIndex(const std::string& hot_key) const;
  // Every server-kept slot at once (the ones left out are emptied), and one slot.
  void SetHotKeyList(const std::vector<HotKeyVo>& slots);
  void SetHotKey(const HotKeyVo& slot);

  // Whether the automatic use of the skill of this client index is on (on unless switched off).
  bool GetAutoSkillSetting(int client_index) const;
  // The AUTO_SKILL slot's number with this one switch changed; indexes outside 1 to
  // kAutoSkillBits leave it as it is.
  int64_t AutoSkillValueWith(int client_index, bool on) const;

 private:
  std::optional<ShortCutRecord> Record(const std::string& hot_key) const;

  std::unordered_map<int, bool> check_boxes_;
  std::unordered_map<std::string, HotKeyVo> hot_keys_;
};
