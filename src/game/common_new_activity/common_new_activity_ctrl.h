#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common_new_activity/common_new_activity_data.h"

class CommonNewActivityCtrl : public BaseController, public Singleton<CommonNewActivityCtrl>, public Resettable {
 public:
  CommonNewActivityCtrl();
  // Drops the model and starts again from an empty one.
  void ReSetData() override { data_ = std::make_unique<CommonNewActivityData>(); }
  CommonNewActivityData& GetData() { return *data_; }

 private:
  std::unique_ptr<CommonNewActivityData> data_ = std::make_unique<CommonNewActivityData>();
};
