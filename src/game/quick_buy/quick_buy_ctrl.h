#pragma once
// QuickBuyCtrl: makes the quick-purchase window, which features open by its view name.
#include <memory>

#include "game/common/base_controller.h"
#include "game/quick_buy/quick_buy_view.h"

class QuickBuyCtrl : public BaseController, public Singleton<QuickBuyCtrl> {
 public:
  QuickBuyCtrl();
  ~QuickBuyCtrl() override;
  QuickBuyView* GetView() const { return view_.get(); }

 private:
  std::unique_ptr<QuickBuyView> view_ = std::make_unique<QuickBuyView>();
};
