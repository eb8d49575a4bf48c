#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/military/military_data.h"

class MilitaryCtrl : public BaseController, public Singleton<MilitaryCtrl> {
 public:
  MilitaryCtrl();
  ~MilitaryCtrl() override;
  MilitaryData* GetData() const { return data.get(); }

  std::unique_ptr<MilitaryData> data;
};
