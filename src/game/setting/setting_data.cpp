/*
 * Stores hot-key slots by name in one map and reads them as bar records, plain numbers or switch
 * bits. Device-local item-bar slots share the map with the server's and are told apart by key
 * prefix alone. Only the item-bar setter fires an event here; for the other slots the caller does
 * that.
 */
#include "game/setting/setting_data.h"

#include "runtime/event_system.h"
#include "runtime/event_types.h"

std::optional<ShortCutRecord> SettingData::Record(const std::string& hot_key) const {
  auto it = hot_keys_.find(hot_key);
  if (it == hot_keys_.end()) return std::nullopt;
  ShortCutRecord r;
  r.type = it->second.type;
  // Bar ids are narrowed to 32 bits; GetDataByIndex returns the number in full.
  r.id = static_cast<int32_t>(it->second.value);
  return r;
}

void SettingData::SetOneShowItem(const std::string& hot_key, std::optional<ShortCutRecord> record) {
  if (record) hot_keys_[hot_key] = HotKeyVo{hot_key, record->type, record->id};
  else hot_keys_.erase(hot_key);
  GlobalEventSystem::Fire(SettingEventType::ITEM_BAR_CHANGE);
}

// An id of 0 or less counts as an empty cell, and a VIEW record is refused too.
std::optional<ShortCutRecord> SettingData::GetOneShowSkill(const std::string& hot_key) const {
  auto r = Record(hot_key);
  if (!r || r->id <= 0 || (r->type != SKILL_BAR_TYPE::SKILL && r->type != SKILL_BAR_TYPE::ITEM)) return std::nullopt;
  return r;
}

int64_t SettingData::GetDataByIndex(const std::string& hot_key) const {
  auto it = hot_keys_.find(hot_key);
  return it == hot_keys_.end() ? 0 : it->second.value;
}

void SettingData::SetHotKeyList(const std::vector<HotKeyVo>& slots) {
  // The device's own item-bar slots survive a new list from the server.
  for (auto it = hot_keys_.begin(); it != hot_keys_.end();)
    it = it->first.rfind("ITEM_BAR_", 0) == 0 ? std::next(it) : hot_keys_.erase(it);
  // Stored one by one, so of two entries with the same key the later wins, and entries with an
  // empty key are skipped.
  for (const HotKeyVo& s : slots) SetHotKey(s);
}

void SettingData::SetHotKey(const HotKeyVo& slot) {
  if (slot.key.empty()) return;
  hot_keys_[slot.key] = slot;
}

// A set bit means off: with 5 (binary 101), indexes 1 and 3 are off and 2 is on. Indexes out of
// range read as on.
bool SettingData::GetAutoSkillSetting(int client_index) const {
  if (client_index < 1 || client_index > kAutoSkillBits) return true;
  return ((GetDataByIndex(HOT_KEY::AutoSkill) >> (client_index - 1)) & 1) == 0;
}

// Only computes the number and stores nothing. From 5, switching 1 on gives 4 and switching 2 off
// gives 7.
int64_t SettingData::AutoSkillValueWith(int client_index, bool on) const {
  int64_t v = GetDataByIndex(HOT_KEY::AutoSkill);
  if (client_index < 1 || client_index > kAutoSkillBits) return v;
  const int64_t bit = int64_t{1} << (client_index - 1);
  return on ? (v & ~bit) : (v | bit);
}
