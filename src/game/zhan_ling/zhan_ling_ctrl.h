#pragma once
// ZhanLingCtrl: the season pass. It keeps the server's season-pass message (SCZhanLingInfo) in
// its model; a negative stage or session is logged and read as 0.
#include <memory>

#include "game/common/base_controller.h"
#include "game/zhan_ling/zhan_ling_data.h"

struct SCZhanLingInfo;

class ZhanLingCtrl : public BaseController, public Singleton<ZhanLingCtrl> {
 public:
  ZhanLingCtrl();
  void OnSCZhanLingInfo(const SCZhanLingInfo& msg);
  std::unique_ptr<ZhanLingData> data = std::make_unique<ZhanLingData>();
};
