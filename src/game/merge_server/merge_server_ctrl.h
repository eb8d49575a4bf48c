#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class MergeServerCtrl : public BaseController, public Singleton<MergeServerCtrl> {
 public:
  MergeServerCtrl();
  // Within the celebration's day count after the merge; otherwise closes the celebration window.
  bool GetMergeServerIconOpen();
  // In that period with special offers left; otherwise closes the offer window and answers why.
  CanShowResult GetMergeServerTehuiIconOpen();

  int merge_server_count = 1;  // servers merged: picks the celebration's library
  int tehui_buy_index = 0;     // special offers bought so far

 private:
  FunOpenCheck merge_check_{ViewName::MergeServerView, [this] { return GetMergeServerIconOpen(); }};
  FunOpenCheck tehui_check_{ViewName::MergeServerTeHuiView, {},
                            [this](const std::string&, std::optional<int>) { return GetMergeServerTehuiIconOpen(); }};
};
