#pragma once
// FuBenLeftView: the dungeon progress panel on the left of the screen. Its pass and fail screens are
// built hidden beside it. FubenCtrl hands it the kill count and closes it when the dungeon ends.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class FuBenLeftView : public XuiBaseView {
 public:
  FuBenLeftView();
  ~FuBenLeftView() override;

  // The kill count the panel judges the pass from.
  void SetKillFubenMonsterNum(int count) { kill_count_ = count; }
  int GetKillFubenMonsterNum() const { return kill_count_; }
  void CloseFubenVisible() { Close(); }

 private:
  int kill_count_ = 0;
};
