#pragma once
// CrossExpeditionData: the cross-server expedition hub, always available (its rows gate it).
#include "config/server/cross_totem_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class CrossExpeditionData {
 public:
  bool IsOpen() const { return true; }
  // The normal or the special totem monster of the totem table (false before it loaded).
  static bool IsTotem(int monster_id) {
    if (!CrossTotemConfig || monster_id == 0) return false;
    return monster_id == CrossTotemConfig->normalTotemId || monster_id == CrossTotemConfig->specialTotemId;
  }

 private:
  FunOpenCheck fun_open_check_{ViewName::CrossExpeditionView, [this] { return IsOpen(); }};
};
