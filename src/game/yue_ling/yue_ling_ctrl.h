#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/yue_ling/yue_ling_data.h"

class YueLingCtrl : public BaseController, public Singleton<YueLingCtrl> {
 public:
  YueLingCtrl();
  YueLingData& GetData() { return *data_; }

 private:
  std::unique_ptr<YueLingData> data_ = std::make_unique<YueLingData>();
};
