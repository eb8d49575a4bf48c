#pragma once
// KFHDSpecialCtrl: the open-server limited offers. It owns the model and the window; each of the
// three messages fills its tab's part of the model and flushes that tab of the window; the buy
// requests of the three tabs are sent without a client check (the server answers with the tab's
// message).
#include <memory>

#include "game/common/base_controller.h"
#include "game/kfhd_teshu/kfhd_teshu_data.h"

class KFHDSpecialView;

class KFHDSpecialCtrl : public BaseController, public Singleton<KFHDSpecialCtrl> {
 public:
  KFHDSpecialCtrl();
  ~KFHDSpecialCtrl() override;

  void OnOpenServerAcitivitData(const SCKFHDSpecialData& msg);
  void OnSCSpecialDiscountMoneyData(const SCSpecialDiscountMoneyData& msg);
  void OnLimitBuyShopInfo(const SCLimitBuyShopInfo& msg);
  // Tab 1 and 2 buys: `index` is the row's position in the server's list, from 1.
  static void CSOpenServerActivityOperator(int index);
  static void CSDiscountMoneyOperator(int index);
  // Tab 3 buy: `index` is the table row's index.
  static void CSReqLimitBuyShop(int index);

  KFHDSpecialView* GetView() const { return view_.get(); }

  std::unique_ptr<KFHDSpecialData> data = std::make_unique<KFHDSpecialData>();

 private:
  std::unique_ptr<KFHDSpecialView> view_;
};
