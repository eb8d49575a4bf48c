#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/bai_piao_gift/bai_piao_gift_data.h"

struct SCBaiPiaoGiftInfo;

class BaiPiaoGiftCtrl : public BaseController, public Singleton<BaiPiaoGiftCtrl> {
 public:
  BaiPiaoGiftCtrl();
  // Keeps the state and asks the HUD to re-lay its icons.
  void OnBaiPiaoGiftInfo(const SCBaiPiaoGiftInfo& msg);
  std::unique_ptr<BaiPiaoGiftData> data = std::make_unique<BaiPiaoGiftData>();
};
