#include "game/mounts/mounts_ctrl.h"

MountsCtrl::MountsCtrl()
    : Singleton(this, "[MountsCtrl] Attemp to create a singleton twice !"), data(std::make_unique<MountsData>()) {}

MountsCtrl::~MountsCtrl() = default;
