#include "game/equip_star/equip_star_ctrl.h"

EquipStarCtrl::EquipStarCtrl()
    : Singleton(this, "[EquipStarCtrl]:Attempt to create singleton twice!"), data(std::make_unique<EquipStarData>()) {}

EquipStarCtrl::~EquipStarCtrl() = default;
