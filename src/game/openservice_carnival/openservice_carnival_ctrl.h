#pragma once
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class OpenserviceCarnivalCtrl : public BaseController, public Singleton<OpenserviceCarnivalCtrl> {
 public:
  OpenserviceCarnivalCtrl();
  // Whether the open-server carnival icon shows: off until the feature's own state handling sets the flag.
  bool GetOpenServerActivityIconOpen() const { return icon_open; }
  bool icon_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::OpenserviceCarnivalView, [this] { return GetOpenServerActivityIconOpen(); }};
};
