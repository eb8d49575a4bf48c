#include "game/active_degree/active_degree_ctrl.h"

ActiveDegreeCtrl::ActiveDegreeCtrl()
    : Singleton(this, "[ActiveDegreeCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<ActiveDegreeData>()) {}

ActiveDegreeCtrl::~ActiveDegreeCtrl() = default;
