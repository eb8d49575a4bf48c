#include "game/guide/guide_ctrl.h"

GuideCtrl::GuideCtrl() : Singleton(this, "GuideCtrl") {}
