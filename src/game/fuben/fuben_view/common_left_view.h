#pragma once
// CommonLeftView: the generic side panel the server drives in dungeons and activity scenes; it draws
// the shared side-panel record of the dungeon model. Its layout shows once its nodes have loaded.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include "game/common/xui_base_view.h"

class CommonLeftView : public XuiBaseView {
 public:
  CommonLeftView();
  ~CommonLeftView() override;

  // The top countdown of nTime seconds the dungeon starts; the panel keeps the seconds (its drawing
  // comes with the panel).
  void StartTopTimeLeft(int seconds) { top_time_left_ = seconds; }
  int GetTopTimeLeft() const { return top_time_left_; }

 private:
  int top_time_left_ = 0;
};
