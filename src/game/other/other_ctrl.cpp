#include "game/other/other_ctrl.h"

OtherCtrl::OtherCtrl() : Singleton(this, "OtherCtrl"), data_(std::make_unique<OtherData>()) {}
