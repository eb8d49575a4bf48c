#include "game/change_profressional/change_profression_ctrl.h"

ChangeProfressionCtrl::ChangeProfressionCtrl()
    : Singleton(this, "[ChangeProfressionCtrl]:Attempt to create singleton twice!") {}
