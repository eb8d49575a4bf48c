/*
 * Hands the instance and its duplicate message to Singleton, nothing more.
 */
#include "game/title/title_ctrl.h"

TitleCtrl::TitleCtrl() : Singleton(this, "[TitleCtrl] Attemp to create a singleton twice !") {}
