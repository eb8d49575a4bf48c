/*
 * Constructs the controller, handing Singleton its own pointer and a message.
 */
#include "game/kettar/kettar_ctrl.h"

KettarCtrl::KettarCtrl() : Singleton(this, "[KettarCtrl] Attemp to create a singleton twice !") {}
