/*
 * Registers the controller as a singleton and builds its data model with it.
 */
#include "game/circles/circles_ctrl.h"

#include "game/circles/circles_data.h"

CirclesCtrl::CirclesCtrl()
    : Singleton(this, "[CirclesCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<CirclesData>()) {}

CirclesCtrl::~CirclesCtrl() = default;
