#include "game/charge_everyday/charge_every_day_ctrl.h"

#include "runtime/remind/remind_manager.h"

ChargeEveryDayCtrl::ChargeEveryDayCtrl() : Singleton(this, "[ChargeEveryDayCtrl]:Attempt to create singleton twice!") {}

int ChargeEveryDayCtrl::GetRemindMaxNum() const {
  if (!RemindManager::Instance) return 0;
  int sum = 0;
  for (const char* name : kRemindNames) sum += RemindManager::Instance->GetRemind(name);
  return sum;
}
