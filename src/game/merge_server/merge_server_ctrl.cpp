#include "game/merge_server/merge_server_ctrl.h"

MergeServerCtrl::MergeServerCtrl() : Singleton(this, "[MergeServerCtrl] Attemp to create a singleton twice !") {}
