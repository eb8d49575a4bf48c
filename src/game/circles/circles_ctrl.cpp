#include "game/circles/circles_ctrl.h"

CirclesCtrl::CirclesCtrl() : Singleton(this, "CirclesCtrl") {}
