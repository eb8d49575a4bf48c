#pragma once
// FuncOpenPreviewCtrl: the feature preview's controller: its model and the openings of its
// windows that other features call.
#include <memory>

#include "game/common/base_controller.h"
#include "game/func_open_preview/func_open_preview_data.h"

class FuncOpenPreviewCtrl : public BaseController, public Singleton<FuncOpenPreviewCtrl> {
 public:
  FuncOpenPreviewCtrl();
  // Opens the preview list window and flushes it (the HUD's preview panel).
  void OpenPreList();
  // Opens the before-companion window unless it is open.
  void OpenBeforeActiveMarView();

  std::unique_ptr<FuncOpenPreviewData> data = std::make_unique<FuncOpenPreviewData>();
};
