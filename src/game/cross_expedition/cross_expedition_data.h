#pragma once
// CrossExpeditionData: the cross-server expedition hub, always available (its rows gate it).
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class CrossExpeditionData {
 public:
  // The monster type of the expedition's totems (ours: the hub's tables carry no totem list).
  static constexpr int kTotemMonsterType = 9;

  bool IsOpen() const { return true; }
  // A totem: its camp's hold shows on the scene map. False for a monster without a row.
  static bool IsTotem(int boss_id);


 private:
  FunOpenCheck fun_open_check_{ViewName::CrossExpeditionView, [this] { return IsOpen(); }};
};
