#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/charge_first/charge_first_data.h"

class ChargeFirstCtrl : public BaseController, public Singleton<ChargeFirstCtrl>, public Resettable {
 public:
  ChargeFirstCtrl();
  // Drops the model and starts again from an empty one.
  void ReSetData() override { data_ = std::make_unique<ChargeFirstData>(); }
  ChargeFirstData& GetData() { return *data_; }

 private:
  std::unique_ptr<ChargeFirstData> data_ = std::make_unique<ChargeFirstData>();
};
