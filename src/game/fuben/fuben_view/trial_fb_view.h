#pragma once
// TrialFbView: the entry screen of the trial dungeons (guard and mount equipment).
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class TrialFbView : public XuiBaseView {
 public:
  TrialFbView();
  ~TrialFbView() override;

  // The dungeon the screen shows next (set without opening it).
  void SetFuBenId(int fuben_id) { fuben_id_ = fuben_id; }
  int GetFuBenId() const { return fuben_id_; }

 private:
  int fuben_id_ = 0;
};
