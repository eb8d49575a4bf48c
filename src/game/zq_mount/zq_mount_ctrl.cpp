#include "game/zq_mount/zq_mount_ctrl.h"

ZQMountCtrl::ZQMountCtrl() : Singleton(this, "[ZQMountCtrl] Attemp to create a singleton twice !") {}
