#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/shop/shop_data.h"

class ShopCtrl : public BaseController, public Singleton<ShopCtrl> {
 public:
  ShopCtrl();
  ~ShopCtrl() override;
  ShopData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<ShopData> data_;
};
