#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/military_turntable/military_turntable_data.h"

class MilitaryTurntableCtrl : public BaseController, public Singleton<MilitaryTurntableCtrl> {
 public:
  MilitaryTurntableCtrl();
  ~MilitaryTurntableCtrl() override;
  MilitaryTurntableData* GetData() const { return data.get(); }

  std::unique_ptr<MilitaryTurntableData> data;
};
