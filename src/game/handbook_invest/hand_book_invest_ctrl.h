#pragma once
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class HandBookInvestCtrl : public BaseController, public Singleton<HandBookInvestCtrl> {
 public:
  HandBookInvestCtrl();
  // One of its funds is open: the card-book fund, the second fund or the growth gift's fund.
  bool GetIsOpen() const { return card_book_fund_open || second_fund_open || grow_up_fund_open; }

  bool card_book_fund_open = false;
  bool second_fund_open = false;
  bool grow_up_fund_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::HandBookInvestView, [this] { return GetIsOpen(); }};
};
