#pragma once
// ChargeEveryDayCtrl: the daily recharge families. It keeps their state from the four family
// messages in its model, answers their six reminders, sends the claims, and tells the HUD to
// re-lay its icons when the daily grades or the recharge gifts change. The server sends every
// state by itself; nothing here asks for one.
#include <memory>
#include <string>

#include "game/charge_everyday/charge_every_day_data.h"
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class ChargeEveryDayView;

namespace RemindGroupName {
// The group of the daily recharge window's HUD icon.
inline constexpr const char* ChargeEveryDayView = "ChargeEveryDayView";
}  // namespace RemindGroupName

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl> {
 public:
  // The six reminders the controller answers, every one registered.
  static constexpr const char* kRemindNames[] = {RemindName::ChargeEveryDay,   RemindName::ChargeEveryDayLoginmind,
                                                 RemindName::RechargeGift,     RemindName::ThreeDayCharge,
                                                 RemindName::SingleCharge,     RemindName::MultiStageCharge};

  ChargeEveryDayCtrl();
  ~ChargeEveryDayCtrl() override;

  void OnEveryDayChargeDataRet(const SCEveryDayChargeDataRet& msg);
  void OnRechargeGiftInfo(const SCRechargeGiftInfo& msg);
  void OnNewRechargeGiftInfo(const SCNewRechargeGiftInfo& msg);
  void OnSCMultiStageChargeInfo(const SCMultiStageChargeInfo& msg);

  // ---- requests ----
  static void EveryDayChargeDrawAwardReq(int index);
  static void CSRechargeGiftReq(int index = 0);
  static void CSNewRechargeGiftReq(int actType = 0, int index = 0);
  static void CSMultiStageChargeReq(int onType = 0, int day = 0);
  static void EveryDayChargeDataReq();

  // The daily recharge is always offered.
  bool IsEveryDayChargeOpen() const { return true; }
  int GetRemindNum(const std::string& remind_name);
  // The five families' counts (the login flag is not one of them).
  int GetRemindMaxNum();

  std::unique_ptr<ChargeEveryDayData> data = std::make_unique<ChargeEveryDayData>();
  ChargeEveryDayView* GetView() const { return view_.get(); }

 private:
  void OnPassDay();

  std::unique_ptr<ChargeEveryDayView> view_;

  FunOpenCheck fun_open_check_{ViewName::ChargeEveryDay, [this] { return IsEveryDayChargeOpen(); }};
};
