#include "game/func_open_preview/func_open_preview_ctrl.h"

#include "game/common/view_def.h"
#include "runtime/view/view_manager.h"

FuncOpenPreviewCtrl::FuncOpenPreviewCtrl() : Singleton(this, "[FuncOpenPreviewCtrl] Attemp to create a singleton twice !") {}

void FuncOpenPreviewCtrl::OpenPreList() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::FuncOpenPreList);
  ViewManager::Instance->FlushView(ViewName::FuncOpenPreList);
}

void FuncOpenPreviewCtrl::OpenBeforeActiveMarView() {
  if (!ViewManager::Instance || ViewManager::Instance->IsOpen(ViewName::FuncOpenBeforeMar)) return;
  ViewManager::Instance->Open(ViewName::FuncOpenBeforeMar);
}
