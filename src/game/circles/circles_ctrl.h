#pragma once
#include <memory>

#include "game/common/base_controller.h"

class CirclesData;

// CirclesCtrl: the rebirth controller; it owns the rebirth model.
class CirclesCtrl : public BaseController, public Singleton<CirclesCtrl> {
 public:
  CirclesCtrl();
  ~CirclesCtrl() override;

 private:
  std::unique_ptr<CirclesData> data_;
};
