#pragma once
// SettingData: the player's settings as the features read them. For now the check boxes of the
// settings window, each off until the player sets it; the window itself comes with its feature.
#include <set>

#include "game/common/module_object.h"

// The settings window's check boxes.
enum class CHECK_BOX_TYPE {
  SHIELD_EFFECT = 1,  // no effects of other players (login banners)
  INJURED_RED = 2,    // no red screen while the role's HP is low
};

class SettingData : public Singleton<SettingData> {
 public:
  SettingData() : Singleton(this, "[SettingData] Attemp to create a singleton twice !") {}
  bool GetCheckBoxState(CHECK_BOX_TYPE type) const { return set_.count(type) > 0; }
  void SetCheckBoxState(CHECK_BOX_TYPE type, bool on) {
    if (on) {
      set_.insert(type);
    } else {
      set_.erase(type);
    }
  }

 private:
  std::set<CHECK_BOX_TYPE> set_;
};
