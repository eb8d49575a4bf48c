/*
 * The constructor only claims the singleton and sets up nothing else.
 */
#include "game/zodiac/zodiac_ctrl.h"

ZodiacCtrl::ZodiacCtrl() : Singleton(this, "[ZodiacCtrl] Attemp to create a singleton twice !") {}
