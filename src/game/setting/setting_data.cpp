#include "game/setting/setting_data.h"

#include "runtime/event_system.h"
#include "runtime/event_types.h"

void SettingData::SetOneShowItem(const std::string& hot_key, std::optional<ShortCutRecord> record) {
  if (record) hot_keys_[hot_key] = *record;
  else hot_keys_.erase(hot_key);
  GlobalEventSystem::Fire(SettingEventType::ITEM_BAR_CHANGE);
}
