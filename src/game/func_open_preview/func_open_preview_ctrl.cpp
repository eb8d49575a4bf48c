#include "game/func_open_preview/func_open_preview_ctrl.h"

FuncOpenPreviewCtrl::FuncOpenPreviewCtrl()
    : Singleton(this, "[FuncOpenPreviewCtrl] Attemp to create a singleton twice !") {}
