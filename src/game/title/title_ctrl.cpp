#include "game/title/title_ctrl.h"

TitleCtrl::TitleCtrl() : Singleton(this, "TitleCtrl") {}
