/*
 * Passes the singleton base its instance and the duplicate-creation message.
 */
#include "game/society/society_ctrl.h"

SocietyCtrl::SocietyCtrl() : Singleton(this, "[SocietyCtrl] Attemp to create a singleton twice !") {}
