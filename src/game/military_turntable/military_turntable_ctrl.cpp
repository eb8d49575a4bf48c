#include "game/military_turntable/military_turntable_ctrl.h"

MilitaryTurntableCtrl::MilitaryTurntableCtrl()
    : Singleton(this, "[MilitaryTurntableCtrl] Attemp to create a singleton twice !"),
      data(std::make_unique<MilitaryTurntableData>()) {}

MilitaryTurntableCtrl::~MilitaryTurntableCtrl() = default;
