#include "game/other/other_ctrl.h"

OtherCtrl::OtherCtrl() : Singleton(this, "[OtherCtrl] Attemp to create a singleton twice !"), data_(std::make_unique<OtherData>()) {}
