#include "game/heaven_treasure/heaven_treasure_data.h"

#include "runtime/time_service.h"
#include "runtime/view/view_manager.h"

void HeavenTreasureData::SetTreasureState(int64_t end_time) {
  const double now = TimeService::Instance ? TimeService::Instance->GetServerMiniTime() : 0;
  is_open = static_cast<double>(end_time) > now;
  if (!is_open && ViewManager::Instance) ViewManager::Instance->Close(ViewName::HeavenTreasureView);
}
