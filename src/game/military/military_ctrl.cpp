#include "game/military/military_ctrl.h"

MilitaryCtrl::MilitaryCtrl()
    : Singleton(this, "[MilitaryCtrl] attempt to create singleton twice!"), data(std::make_unique<MilitaryData>()) {}

MilitaryCtrl::~MilitaryCtrl() = default;
