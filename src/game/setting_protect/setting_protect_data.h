#pragma once
// SettingProtectData: the player's protection settings the game reads. For now the channels
// whose voice messages play as soon as they arrive: one flag per channel, all off until the
// settings feature sets them.
#include <unordered_set>

#include "base/singleton.h"

class SettingProtectData : public Singleton<SettingProtectData> {
 public:
  SettingProtectData() : Singleton(this, "[SettingProtectData] Attemp to create a singleton twice !") {}

  // Whether voice messages of the channel play at once.
  bool SettingPlayNow(int channel_type) const { return play_now_.count(channel_type) > 0; }
  void SetPlayNow(int channel_type, bool on) {
    if (on) play_now_.insert(channel_type);
    else play_now_.erase(channel_type);
  }

 private:
  std::unordered_set<int> play_now_;
};
