#include "game/strenfth_fb/strenfth_fb_ctrl.h"

StrenfthFbCtrl::StrenfthFbCtrl() : Singleton(this, "[StrenfthFbCtrl] Attemp to create a singleton twice !") {}
