#include "game/guide/guide_ctrl.h"

GuideCtrl::GuideCtrl() : Singleton(this, "[GuideCtrl] attempt to create singleton twice!") {}
