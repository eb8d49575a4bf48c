#pragma once
// AcitivityTipsView: the popup that tells an activity has opened, under
// ViewName.AcitivityTipsView (layout "activity_tips_ui_cfg" 1, beneath ordinary windows). Each
// showing draws the activity's icon and its tips text; a negative id closes it at once. Join runs
// the activity's join command the popup's way (ActivityData::TipsJoinJump) and closes; without a
// record of the activity it does nothing and the popup stays. Cancel closes. Closing forgets the
// id. It plays no window sound.
#include <cstdint>

#include "game/common/xui_base_view.h"

class AcitivityTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "activity_tips_ui_cfg";
  static constexpr float kTipsFontSize = 18;

  AcitivityTipsView();
  ~AcitivityTipsView() override;

  // The activity the popup shows: its StdActivityCfg id (0 or an id without a row: none).
  void SetData(int32_t act_id) { act_id_ = act_id; }
  int32_t GetData() const { return act_id_; }
  void OnClickJoin();
  // Draws the activity's icon and tips (or closes for a negative id): each showing runs it, and
  // the controller runs it for a notice that arrives while the popup is open.
  void ShowActivity();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;

 private:
  int32_t act_id_ = 0;
};
