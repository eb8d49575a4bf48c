#pragma once
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class PrimordialGiftCtrl : public BaseController, public Singleton<PrimordialGiftCtrl> {
 public:
  PrimordialGiftCtrl();
  // Whether the primordial gift shows: off until the feature's own state handling sets the flag.
  bool GetIsOpen() const { return icon_open; }
  bool icon_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::PrimordialGiftView, [this] { return GetIsOpen(); }};
};
