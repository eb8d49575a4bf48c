#include "game/activity/activity_ctrl.h"

#include "runtime/view/view_manager.h"

ActivityCtrl::ActivityCtrl() : Singleton(this, "[ActivityCtrl] attempt to create singleton twice!") {}

void ActivityCtrl::SetActivityIcon(bool show) {
  if (show == show_activity_icon) return;
  show_activity_icon = show;
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}
