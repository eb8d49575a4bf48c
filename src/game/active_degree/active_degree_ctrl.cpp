#include "game/active_degree/active_degree_ctrl.h"

ActiveDegreeCtrl::ActiveDegreeCtrl() : Singleton(this, "ActiveDegreeCtrl") {}
