#pragma once
// ActiveDegreeCtrl: the daily vitality controller; it makes the vitality model and keeps it for
// the run.
#include <memory>

#include "game/active_degree/active_degree_data.h"
#include "game/common/base_controller.h"

class ActiveDegreeCtrl : public BaseController, public Singleton<ActiveDegreeCtrl> {
 public:
  ActiveDegreeCtrl();
  ~ActiveDegreeCtrl() override;

  std::unique_ptr<ActiveDegreeData> data;
};
