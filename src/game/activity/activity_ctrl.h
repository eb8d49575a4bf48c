#pragma once
#include <memory>

#include "game/activity/activity_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl> {
 public:
  ActivityCtrl();
  // The daily-activity HUD icon: set while an activity icon type is set; a change re-lays the HUD.
  bool IsShowActivityIcon() const { return show_activity_icon; }
  void SetActivityIcon(bool show);

 private:
  std::unique_ptr<ActivityData> data_ = std::make_unique<ActivityData>();
  bool show_activity_icon = false;
  FunOpenCheck fun_open_check_{ViewName::Activity, [this] { return IsShowActivityIcon(); }};
};
