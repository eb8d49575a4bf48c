#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/bai_piao_gift/bai_piao_gift_data.h"

class BaiPiaoGiftCtrl : public BaseController, public Singleton<BaiPiaoGiftCtrl> {
 public:
  BaiPiaoGiftCtrl();
  std::unique_ptr<BaiPiaoGiftData> data = std::make_unique<BaiPiaoGiftData>();
};
