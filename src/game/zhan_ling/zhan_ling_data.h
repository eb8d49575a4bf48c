#pragma once
// ZhanLingData: the season pass as other features read it: the season stage, the seasons opened
// and whether the pass (and with it the myth window) is on. Everything is 0 / off until the
// server's season-pass message (ZhanLingCtrl); the function-opening gate asks GetIsOpen for the
// pass window and the myth window.

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ZhanLingData {
 public:
  bool GetIsOpen() const { return is_open; }
  // The season stage (1 the first season, counting on past the last season's number).
  int GetSaiJiCount() const { return saiji_count; }
  // The seasons opened so far.
  int GetCurSession() const { return cur_session; }

  bool is_open = false;
  int saiji_count = 0;
  int cur_session = 0;

 private:
  FunOpenCheck fun_open_check_zhan_ling_{ViewName::ZhanLing, [this] { return GetIsOpen(); }};
  FunOpenCheck fun_open_check_myth_view_{ViewName::MythView, [this] { return GetIsOpen(); }};
};
