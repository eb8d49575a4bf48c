#pragma once
// MonthCardCtrl: the month cards. It keeps the card-state and gift messages in its model and
// redraws the window; the gift message and the main role's arrival recount the reminder; a
// change of a card's expiry attribute redraws the window. Every buy, renewal, claim and the
// bundle are one request with an operation code, sent without a client check: the server
// answers with the two messages and the expiry attributes.
#include <memory>

#include "game/common/base_controller.h"
#include "game/month_card/month_card_data.h"
#include "runtime/models/role_data.h"

class MonthCardView;

class MonthCardCtrl : public BaseController, public Singleton<MonthCardCtrl> {
 public:
  // The operation codes of CSMonthCardOp.
  enum OpType : int { kBuy = 1, kRenew = 2, kClaim = 3, kBuyAll = 4 };

  MonthCardCtrl();
  ~MonthCardCtrl() override;

  void OnMonthCardState(const SCMonthCardState& msg);
  void OnMonthCardGift(const SCMonthCardGift& msg);
  // Sends CSMonthCardOp {monthCardType, opType}.
  static void OnBuyCard(int monthCardType, int opType);
  int GetRemindNum(const std::string& remind_name) const;

  MonthCardView* GetView() const { return view_.get(); }

  std::unique_ptr<MonthCardData> data;

 private:
  std::unique_ptr<MonthCardView> view_;
  AttrNotifyHandle attr_handle_ = 0;
};
