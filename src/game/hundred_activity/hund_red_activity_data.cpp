#include "game/hundred_activity/hund_red_activity_data.h"

#include "runtime/view/view_manager.h"

void HundRedActivityData::SetActState(int state) {
  is_open = state != 0;
  if (!is_open && ViewManager::Instance) ViewManager::Instance->Close(ViewName::HundRedActivityView);
}
