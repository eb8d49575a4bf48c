#include "game/guan_wei/guan_wei_ctrl.h"

GuanWeiCtrl::GuanWeiCtrl() : Singleton(this, "[GuanWeiCtrl]:Attempt to create singleton twice!") {}
