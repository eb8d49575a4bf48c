#pragma once
// LilianPassView: the stage pass window after a won ladder fight (no view name; the trial's
// controller keeps it as lilian_pass_view and the ladders open it directly). It reads the pass
// state of YueLingData when it shows; here it carries its frame, its title and the button that
// closes it.
#include "game/common/xui_base_view.h"

class LilianPassView : public XuiBaseView {
 public:
  LilianPassView();
  ~LilianPassView() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
};
