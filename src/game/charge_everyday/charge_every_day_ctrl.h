#pragma once
// ChargeEveryDayCtrl: the daily-recharge family's controller: its model and the sum of its
// reminders.
#include <memory>

#include "game/charge_everyday/charge_every_day_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl> {
 public:
  // The family's reminders: every-day charge, recharge gift, three-day, single and multi charge.
  static constexpr const char* kRemindNames[] = {"ChargeEveryDay", "RechargeGift", "ThreeDayCharge", "SingleCharge",
                                                 "MultiCharge"};

  ChargeEveryDayCtrl();
  // The daily recharge is always offered.
  bool IsEveryDayChargeOpen() const { return true; }
  // The sum of the family's reminder counts.
  int GetRemindMaxNum() const;

  std::unique_ptr<ChargeEveryDayData> data = std::make_unique<ChargeEveryDayData>();

 private:
  FunOpenCheck fun_open_check_{ViewName::ChargeEveryDay, [this] { return IsEveryDayChargeOpen(); }};
};
