#include "game/continu_recharge/continu_recharge_ctrl.h"

#include <algorithm>

#include "runtime/status.h"

ContinuRechargeCtrl::ContinuRechargeCtrl()
    : Singleton(this, "[ContinuRechargeCtrl] Attemp to create a singleton twice !") {}

bool ContinuRechargeCtrl::GetContinuRechargeIconOpen() const {
  return close_time > Status::NowTime && std::any_of(award_drawn.begin(), award_drawn.end(), [](bool d) { return !d; });
}
