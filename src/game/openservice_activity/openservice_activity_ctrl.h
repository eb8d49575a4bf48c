#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/openservice_activity/openservice_activity_data.h"

class OpenserviceActivityCtrl : public BaseController, public Singleton<OpenserviceActivityCtrl> {
 public:
  OpenserviceActivityCtrl();
  // Whether the open-server activity icon shows: off until the feature's own state handling sets the flag.
  bool GetOpenServerActivityIconOpen() const { return icon_open; }
  bool icon_open = false;
  std::unique_ptr<OpenserviceActivityData> data = std::make_unique<OpenserviceActivityData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::OpenserviceActivityView, [this] { return GetOpenServerActivityIconOpen(); }};
};
