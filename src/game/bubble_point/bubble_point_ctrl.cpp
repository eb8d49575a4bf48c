#include "game/bubble_point/bubble_point_ctrl.h"

BubblePointCtrl::BubblePointCtrl() : Singleton(this, "[BubblePointCtrl] attempt to create singleton twice!") {}
