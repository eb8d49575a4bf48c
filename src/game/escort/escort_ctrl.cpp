#include "game/escort/escort_ctrl.h"

EscortCtrl::EscortCtrl() : Singleton(this, "[EscortCtrl] Attemp to create a singleton twice !") {}
