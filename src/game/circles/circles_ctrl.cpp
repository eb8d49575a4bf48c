#include "game/circles/circles_ctrl.h"

CirclesCtrl::CirclesCtrl() : Singleton(this, "[CirclesCtrl] Attemp to create a singleton twice !") {}
