#pragma once
// AcitivityTipsView: the popup that tells an activity has opened, under
// ViewName.AcitivityTipsView. It keeps the id of the activity it is about (SetData); for now it
// opens and closes and draws nothing.
#include <cstdint>

#include "game/common/xui_base_view.h"

class AcitivityTipsView : public XuiBaseView {
 public:
  AcitivityTipsView();
  ~AcitivityTipsView() override;

  // The activity the popup shows: its StdActivityCfg id (0 or an id without a row: none).
  void SetData(int32_t act_id) { act_id_ = act_id; }
  int32_t GetData() const { return act_id_; }

 private:
  int32_t act_id_ = 0;
};
