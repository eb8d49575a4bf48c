#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/mounts/mounts_data.h"

class MountsCtrl : public BaseController, public Singleton<MountsCtrl> {
 public:
  MountsCtrl();
  ~MountsCtrl() override;
  MountsData* GetData() const { return data.get(); }
  std::unique_ptr<MountsData> data;
};
